/*
 * Builds the input window's controls in code, with every position in twips. BuildLayout sets up
 * the window and the tab strip, and stretches one Frame4 page over each tab. It then builds the
 * pages, the buttons and status bar below them, and finally the tab order. Page rows go through
 * InputRows, which wraps one RowKit. Each row gets a caption, an optional Greek letter and
 * subscript, a box in a column worked out from the frame width, and a unit with an optional raised
 * two. Each Greek label placed is recorded with its code in greekLetters_. SetTabOrder runs last
 * because it lists indexed controls that the page builders add.
 */
#include "app/InputWindow.h"

#include "kit/RowKit.h"
#include "platform/Symbols.h"
#include "platform/TextMetrics.h"

namespace kord {

namespace {

// Layout, in twips.
constexpr int kWindowWidth = 12960;
constexpr int kWindowHeight = 9720;
// Left column of each page (drawing, geometry, concrete) and right column (composite, steel,
// moments and the like). The 120-twip gap between them keeps them apart.
constexpr int kLeftX = 120, kLeftW = 6180;
constexpr int kRightX = 6420, kRightW = 6120;
constexpr int kBoxW = 1005, kBoxH = 285;
constexpr int kUnitW = 780;
// Vertical step between rows of one frame: 300, 645, 990 and 1335 each differ by 345.
constexpr int kPitch = 345;

// Left edge of a frame's box column. The box, a 75-twip gap and the unit width sit against a
// 120-twip right margin. For a left frame 6180 wide: 6180 - 120 - 780 - 75 - 1005 = 4200. For a
// right frame 6120 wide it is 4140.
int BoxColumn(int frameWidth) {
    return frameWidth - 120 - kUnitW - 75 - kBoxW;
}

// The input window's labels: a little wider than their text, tall subscripts, the raised two
// level with the box's top.
constexpr RowStyle kStyle{.pad = 15, .subscriptHeight = 210, .twoRise = 30};

}  // namespace

// The rows of the input window: captions from a frame's left, boxes in the frame's box column,
// units after the boxes. Rows are given by the top of their box.
class InputRows {
  public:
    // Holds only references, so the kit and the window's Greek list must outlive the rows.
    InputRows(RowKit& kit, std::vector<std::pair<Label*, int>>& greek)
        : kit_(kit), greekLetters_(greek) {}

    // Gives a RowKit from kit_.In for the given container. BuildBottom passes nullptr for the
    // labels below the pages.
    RowKit In(Control* c) const { return kit_.In(c); }

    // The parts of a row; a name left empty gives a fresh label.
    struct Parts {
        std::string caption;  // the caption label, the row's letter ending its text
        std::string captionText;
        std::string greek;  // a Greek letter placed after the caption, or ""
        // Passed to the kit's Greek placement and stored with the label in greekLetters_. It is
        // read only when greek is not empty.
        int greekCode = 0;
        std::string sub;  // the subscript label, when subText is given
        // With subText empty no subscript is placed, whatever sub says.
        std::string subText;
        std::string unit;
        // With unitText empty, PlaceBox places neither the unit nor the raised two.
        std::string unitText;
        std::string sup;  // the raised two after the unit ("" none, "*" a fresh label)
    };

    // A one-line row; the box stands in the frame's box column.
    void Row(Control& frame, TextBox& box, int y, const Parts& p) {
        RowKit k = In(&frame);
        // The caption starts at x 120, 30 twips below the box's top. Text returns where the
        // caption ends, so the symbol follows it directly.
        const int end = k.Text(k.Named(p.caption), p.captionText, 120, y + 30);
        Symbol(frame, p, end, y);
        // The box always goes to the frame's box column, however long the caption is.
        PlaceBox(frame, box, BoxColumn(frame.Width()), y, p);
    }

    // The Greek letter and subscript from x on; returns where they end.
    int Symbol(Control& frame, const Parts& p, int x, int y) {
        RowKit k = In(&frame);
        if (!p.greek.empty()) {
            Label& g = k.Named(p.greek);
            // Every Greek letter placed through Symbol is recorded, label with code, in the
            // window's list.
            greekLetters_.push_back({&g, p.greekCode});
            x = k.Greek(g, p.greekCode, x, y, 180);
        }
        if (!p.subText.empty()) x = k.Subscript(k.Named(p.sub), p.subText, x, y + 30);
        return x;
    }

    void PlaceBox(Control& frame, TextBox& box, int boxX, int y, const Parts& p) {
        RowKit k = In(&frame);
        // The box top is 30 below y, on the same line as the caption text.
        k.Box(box, boxX, y + 30, kBoxW, kBoxH);
        if (p.unitText.empty()) return;
        Label& unit = k.Named(p.unit);
        // sup "" passes a null pointer, so there is no raised two. "*" asks Named for a label with
        // an empty name, which is a fresh label. Any other value is the label's name.
        Label* two = p.sup.empty() ? nullptr : &k.Named(p.sup == "*" ? "" : p.sup);
        // The unit starts 1080 right of the box column. In a left frame that is 4200 + 1080 =
        // 5280, which leaves the 780-twip unit width and the 120 margin up to 6180.
        k.Unit(unit, two, p.unitText, boxX + kBoxW + 75, y + 30);
    }

    // A row whose description wraps over two lines; the symbol stands right before the box.
    void WrappedRow(Control& frame, TextBox& box, int y, const std::string& description,
                    const std::string& letter, const Parts& p) {
        RowKit k = In(&frame);
        const int boxX = BoxColumn(frame.Width());
        // The symbol's width is measured from its fonts, so the symbol ends 90 twips before the
        // box. For example, a box at 4200 and a symbol 300 wide put the symbol at 3810.
        int symbolW = TextWidthTwips(letter, kRowFont) + TextWidthTwips(p.subText, kSubscriptFont);
        if (!p.greek.empty()) symbolW += TextWidthTwips(SymbolChar(p.greekCode), kGreekFont);
        const int symbolX = boxX - 90 - symbolW;
        // The description is a fresh label running from x 120 to 240 twips short of the symbol. It
        // is 450 high and starts 60 above the row, so its two wrapped lines sit around the box's
        // line.
        k.Sized(k.Fresh(), description, 120, y - 60, symbolX - 240, 450).SetWordWrap(true);
        int x = symbolX;
        // An empty letter skips the text, as the shear page's angle row does, and the Greek letter
        // then starts at symbolX.
        if (!letter.empty()) x = k.Text(letter, x, y + 30);
        Symbol(frame, p, x, y);
        PlaceBox(frame, box, boxX, y, p);
    }

  private:
    RowKit& kit_;
    std::vector<std::pair<Label*, int>>& greekLetters_;
};

// The window, its tab strip and the three pages with the controls below them, in twips.
void FrmData::BuildLayout() {
    SetCaption("Kordelan");
    SetFont(kord::Font{"Arial", 9});
    SetSize(kWindowWidth, kWindowHeight);
    SetBorder(BorderStyle::FixedSingle);
    int freshLabel = 140;
    RowKit kit(*this, nullptr, freshLabel, kStyle);
    // rows writes the Greek labels it places into the window's greekLetters_.
    InputRows rows(kit, greekLetters_);
    // Width 12960 - 240 = 12720, which leaves 120 twips on each side of the tab strip.
    TabStrip1.Move(120, 120, kWindowWidth - 240, 8040);
    TabStrip1.AddTab("    ELEMENTY ZGINANE    ");
    TabStrip1.AddTab("    ELEMENTY ŚCINANE    ");
    TabStrip1.AddTab("    ELEMENTY ŚCISKANE    ");
    // Each page fills the tab strip's client area. The pages exist before the builders below
    // parent frames to them.
    for (int k = 0; k < 3; ++k) {
        Frame4(k).SetCaption("Wprowadzanie danych");
        Frame4(k).Move(TabStrip1.ClientLeft(), TabStrip1.ClientTop(), TabStrip1.ClientWidth(),
                       TabStrip1.ClientHeight());
    }
    // Pages first, then the bottom controls, then the tab order, which needs the indexed controls
    // the builders add.
    BuildPages(rows);
    BuildBottom(rows);
    SetTabOrder();
}

void FrmData::BuildPages(InputRows& r) {
    // Shared frames come first. The page builders fill frames made or moved here, such as
    // Frame1(0), Frame14(0), Frame7_0, Frame14_1 and Frame1_2, and they move each Command9(k)
    // created here.
    BuildSharedFrames(r);
    BuildFlexurePage(r);
    BuildShearPage(r);
    BuildConfinementPage(r);
}

// Parts shared by the three tabs: drawing, geometry, concrete and composite frames.
void FrmData::BuildSharedFrames(InputRows& r) {
    using P = InputRows::Parts;
    // One pass per page: k 0 is flexure, 1 is shear, 2 is confinement. Add makes a copy of a
    // control indexed by k, while some pages use a frame of their own instead.
    for (int k = 0; k < 3; ++k) {
        Frame& page = Frame4(k);
        // The drawing is centred in the left column: 120 + (6180 - 4050) / 2 = 1185.
        Add(Picture1, "Picture1", k, &page).Move(kLeftX + (kLeftW - 4050) / 2, 930, 4050, 3000);
        // Confinement uses its own Frame1_2, so Frame1 is added here only for pages 0 and 1.
        Frame& geometry = k == 2 ? Frame1_2 : Add(Frame1, "Frame1", k, &page);
        geometry.SetCaption("Geometria przekroju poprzecznego");
        geometry.Move(kLeftX, 3990, kLeftW, 1710);

        Frame& concrete = k == 0 ? Frame7_0 : Add(Frame7, "Frame7", k, &page);
        concrete.SetCaption("Beton");
        // Flexure's concrete frame is 1530 high, which leaves room for the creep row
        // BuildFlexurePage adds at 1080. The other pages use 1140.
        concrete.Move(kLeftX, 5760, kLeftW, k == 0 ? 1530 : 1140);
        OptionButton& klasa = Add(Option10, "Option10", k, &concrete);
        klasa.SetCaption("Klasa");
        klasa.Move(120, 300, 2500, 255);
        ComboBox& list = Add(Combo1, "Combo1", k, &concrete);
        // The list starts at 4200 - 495 = 3705 and is 1500 wide, so it ends at 5205, level with
        // the right edge of the boxes below it.
        list.Move(BoxColumn(kLeftW) - 495, 270, 1500, 315);
        OptionButton& mean = Add(Option11, "Option11", k, &concrete);
        mean.SetCaption("Średnia wytrzymałość");
        mean.Move(120, 690, 2500, 255);
        TextBox& fcm = Add(Text22, "Text22", k, &concrete);
        // The subscript and raised-two labels have unrelated names on each page, so they are
        // chosen by k.
        static const char* kSub[] = {"Label78", "Label77", "Label80"};
        static const char* kSup[] = {"Label111", "Label114", "Label116"};
        // Indexed names take the form "Name(k)", as in "Label7(0)" further on.
        const std::string idx = "(" + std::to_string(k) + ")";
        RowKit c = r.In(&concrete);
        const int fEnd = c.Text(c.Named("Label37" + idx), "f", 2700, 720);
        // The cm subscript is sized directly, 300 by 210 and 90 below the f, instead of going
        // through Symbol.
        c.Sized(c.Named(kSub[k]), "cm", fEnd, 810, 300, 210).SetFont(kSubscriptFont);
        r.PlaceBox(concrete, fcm, BoxColumn(kLeftW), 660,
                   P{.unit = "Label34" + idx, .unitText = "N/mm", .sup = kSup[k]});

        // Shear and confinement reuse dedicated frames. Only flexure adds Frame14, with index 0.
        Frame& composite = k == 1   ? Frame14_1
                           : k == 2 ? Frame14_2
                                    : Add(Frame14, "Frame14", 0, &page);
        composite.SetCaption("Kompozyt");
        // Each page's composite frame has its own height, because each holds a different number of
        // rows below this one.
        static const int kCompositeHeight[] = {1500, 2190, 2220};
        composite.Move(kRightX, 270, kRightW, kCompositeHeight[k]);
        TextBox& ef = Add(Text24, "Text24", k, &composite);
        // caption, sub and unit are empty and sup is "*", so every label in this row is fresh.
        r.Row(composite, ef, 300,
              P{.captionText = "Moduł sprężystości  E",
                .subText = "f",
                .unitText = "kN/mm",
                .sup = "*"});
        // The button is only created and captioned here. Each page builder moves it below its own
        // composite rows.
        CommandButton& sheet = Add(Command9, "Command9", k, &composite);
        sheet.SetCaption("Właściwości materiałów Vendrik Plankor");
    }
}

void FrmData::BuildFlexurePage(InputRows& r) {
    using P = InputRows::Parts;
    Frame5.SetCaption("Typ przekroju poprzecznego");
    Frame5.Move(kLeftX, 270, kLeftW, 600);
    Option4.SetCaption("Teowy");
    Option4.Move(240, 270, 1500, 255);
    Option5.SetCaption("Prostokątny");
    Option5.Move(2040, 270, 1800, 255);
    // The geometry rows sit one kPitch apart, at 300, 645, 990 and 1335.
    Frame& g0 = Frame1(0);
    r.Row(g0, Add(Text4, "Text4", 0, &g0), 300,
          P{.caption = "Label7(0)",
            .captionText = "Szerokość  b",
            .unit = "Label17(0)",
            .unitText = "m"});
    r.Row(g0, Add(Text3, "Text3", 0, &g0), 645,
          P{.caption = "Label6(0)",
            .captionText = "Szerokość półki  b",
            .sub = "Label59",
            .subText = "eff",
            .unit = "Label16(0)",
            .unitText = "m"});
    r.Row(g0, Add(Text1, "Text1", 0, &g0), 990,
          P{.caption = "Label4(0)",
            .captionText = "Wysokość  h",
            .unit = "Label14(0)",
            .unitText = "m"});
    r.Row(g0, Add(Text2, "Text2", 0, &g0), 1335,
          P{.caption = "Label5(0)",
            .captionText = "Grubość półki  h",
            .sub = "Label60",
            .subText = "f",
            .unit = "Label15(0)",
            .unitText = "m"});
    // The creep row goes into the extra height Frame7_0 was given.
    r.Row(Frame7_0, Text34, 1080,
          P{.captionText = "Współczynnik pełzania  ", .greek = "Label127", .greekCode = 106});

    Frame& c0 = Frame14(0);
    r.Row(c0, Add(Text26, "Text26", 0, &c0), 645,
          P{.captionText = "Odkształcenie graniczne  ",
            .greek = "Label101",
            .greekCode = 101,
            .subText = "f,lim",
            .unitText = "-"});
    // The button spans the frame less 120 on each side, below the strain row.
    Command9(0).Move(120, 1035, kRightW - 240, 360);

    Frame2_0.SetCaption("Zbrojenie");
    Frame2_0.Move(kRightX, 1830, kRightW, 2100);
    r.Row(
        Frame2_0, Text32, 300,
        P{.captionText = "Moduł sprężystości  E", .subText = "s", .unitText = "kN/mm", .sup = "*"});
    r.Row(Frame2_0, Text30, 645,
          P{.captionText = "Charakterystyczna granica plastyczności  f",
            .subText = "yk",
            .unitText = "N/mm",
            .sup = "*"});
    // Steel layers: area and distance side by side.
    struct Layer {
        const char* word;
        const char* sub;
        TextBox* area;
        TextBox* dist;
        const char* distSub;
    };
    // Only these four boxes are page-0 copies. The middle layer's Text16 and Text17 are used as
    // they are.
    TextBox& as2 = Add(Text5, "Text5", 0, &Frame2_0);
    TextBox& d2 = Add(Text9, "Text9", 0, &Frame2_0);
    TextBox& as11 = Add(Text6, "Text6", 0, &Frame2_0);
    TextBox& d11 = Add(Text10, "Text10", 0, &Frame2_0);
    const Layer layers[] = {{"Górne  A", "s2", &as2, &d2, "2"},
                            {"Dolne  A", "s12", &Text16, &Text17, "12"},
                            {"Dolne  A", "s11", &as11, &d11, "11"}};
    RowKit steel = r.In(&Frame2_0);
    // The three layers take rows 990, 1335 and 1680.
    int y = 990;
    for (const Layer& l : layers) {
        r.Symbol(Frame2_0, P{.subText = l.sub}, steel.Text(l.word, 120, y + 30), y);
        // Area boxes stand at a fixed 1500 rather than in the box column, which leaves room for
        // the distance caption at 3120. Area units get the raised two; distance units do not.
        r.PlaceBox(Frame2_0, *l.area, 1500, y, P{.unitText = "mm", .sup = "*"});
        r.Symbol(Frame2_0, P{.subText = l.distSub}, steel.Text("w odległości  d", 3120, y + 30), y);
        r.PlaceBox(Frame2_0, *l.dist, 4710, y, P{.unitText = "m"});
        y += kPitch;
    }

    Frame3.SetCaption("Momenty zginające");
    Frame3.Move(kRightX, 3990, kRightW, 3300);
    struct Moment {
        TextBox* box;
        const char* text;
        const char* sub;
    };
    const Moment moments[] = {
        {&Text7, "Moment zginający podczas wzmacniania (początkowy)", "o"},
        {&Text8, "Moment zginający wymagany po wzmocnieniu", "sd"},
        {&Text31, "Moment zginający od obciążenia zmiennego o wartościach wyjątkowych", "ser,r"},
        {&Text33, "Moment zginający od obciążenia zmiennego o wartościach prawie stałych",
         "ser,q-p"}};
    // The rows are 720 apart, room for each 450-high wrapped description: 360, 1080, 1800 and
    // 2520, inside the frame's 3300.
    y = 360;
    for (const Moment& m : moments) {
        r.WrappedRow(Frame3, *m.box, y, m.text, "M", P{.subText = m.sub, .unitText = "kNm"});
        y += 720;
    }
}

void FrmData::BuildShearPage(InputRows& r) {
    using P = InputRows::Parts;
    Frame10.SetCaption("Metoda zamocowania");
    Frame10.Move(kLeftX, 270, kLeftW, 600);
    Option1.SetCaption("Zamknięte wzmocnienie");
    Option1.Move(240, 270, 2700, 255);
    Option2.SetCaption("Otwarte wzmocnienie");
    Option2.Move(3120, 270, 2700, 255);
    Frame& g1 = Frame1(1);
    r.Row(g1, Add(Text4, "Text4", 1, &g1), 300,
          P{.caption = "Label7(1)",
            .captionText = "Szerokość  b",
            .unit = "Label17(1)",
            .unitText = "m"});
    r.Row(g1, Add(Text14, "Text14", 1, &g1), 645,
          P{.captionText = "Wysokość użyteczna  d", .unitText = "m"});
    // With an empty letter, only the Greek letter stands before the box.
    r.WrappedRow(g1, Add(Text13, "Text13", 1, &g1), 1080,
                 "Kąt między kierunkiem włókien wzmocnienia a osią elementu", "",
                 P{.greek = "Label104", .greekCode = 97, .unitText = "stopnie"});

    r.Row(Frame14_1, Add(Text15, "Text15", 1, &Frame14_1), 645,
          P{.captionText = "Wydłużenie przy zerwaniu  ",
            .greek = "Label102",
            .greekCode = 101,
            .subText = "fu",
            .unitText = "-"});
    r.Row(Frame14_1, Add(Text26, "Text26", 1, &Frame14_1), 990,
          P{.captionText = "Odkształcenie graniczne  ",
            .greek = "Label103",
            .greekCode = 101,
            .subText = "f,lim",
            .unitText = "-"});
    // An unnamed caption for the fibre list, 30 below the list's top.
    r.In(&Frame14_1).Text("Rodzaj włókien", 120, 1365);
    // The list starts at 4140 - 1500 = 2640 and is 3360 wide, so it ends at 6000, 120 short of the
    // frame's right edge.
    Combo3.Move(BoxColumn(kRightW) - 1500, 1335, 2505 + 855, 315);
    Command9(1).Move(120, 1725, kRightW - 240, 360);
    // The form frame sits at 2520, just below the composite frame, which ends at 270 + 2190 =
    // 2460. The six names are caption, subscript and unit for width, then the same for spacing.
    BuildFormFrame(r, Frame11_0, 2520, Option6, Option7, Text18, Text19,
                   {"Label40", "Label72", "Label38", "Label41", "Label73", "Label39"});

    Frame6.SetCaption("Przyrost siły ścinającej");
    Frame6.Move(kRightX, 3960, kRightW, 720);
    r.Row(Frame6, Text12, 300,
          P{.captionText = "Dodatkowe ścinanie  V", .subText = "fd", .unitText = "kN"});
}

void FrmData::BuildConfinementPage(InputRows& r) {
    using P = InputRows::Parts;
    Frame8.SetCaption("Typ przekroju poprzecznego");
    Frame8.Move(kLeftX, 270, kLeftW, 600);
    Option8.SetCaption("Prostokątny");
    Option8.Move(240, 270, 1800, 255);
    Option9.SetCaption("Kołowy");
    Option9.Move(2040, 270, 1500, 255);
    r.Row(Frame1_2, Add(Text4, "Text4", 2, &Frame1_2), 300,
          P{.caption = "Label7(2)",
            .captionText = "Szerokość  b",
            .unit = "Label17(2)",
            .unitText = "m"});
    r.Row(Frame1_2, Add(Text1, "Text1", 2, &Frame1_2), 645,
          P{.caption = "Label4(2)",
            .captionText = "Wysokość  h",
            .unit = "Label14(2)",
            .unitText = "m"});
    r.Row(
        Frame1_2, Text20, 990,
        P{.caption = "Label42", .captionText = "Wyoblenie  R", .unit = "Label44", .unitText = "m"});
    r.Row(
        Frame1_2, Text27, 1335,
        P{.caption = "Label52", .captionText = "Średnica  D", .unit = "Label53", .unitText = "m"});

    r.Row(Frame14_2, Text11, 645,
          P{.captionText = "Wydłużenie przy zerwaniu  ",
            .greek = "Label105",
            .greekCode = 101,
            .subText = "fu",
            .unitText = "-"});
    RowKit fu = r.In(&Frame14_2);
    // The caption line above the design-value row, with no box of its own.
    fu.Text("Obliczeniowa wartość wydłużenia przy zerwaniu", 120, 1020);
    {
        // ε_fu,e = [factor] x ε_fu
        const int boxX = BoxColumn(kRightW);
        const int y2 = 1335;
        // The width counts the Greek letter, its subscript and " =", so that " =" ends 90 twips
        // before the box, as WrappedRow does.
        const int symW = TextWidthTwips(SymbolChar(101), kGreekFont) +
                         TextWidthTwips("fu,e", kSubscriptFont) + TextWidthTwips(" =", Font());
        int x = r.Symbol(Frame14_2, P{.greek = "Label106", .greekCode = 101, .subText = "fu,e"},
                         boxX - 90 - symW, y2);
        fu.Text(" =", x, y2 + 30);
        // Text25 is moved directly at y2, unlike PlaceBox, which puts boxes 30 below the row.
        Text25.Move(boxX, y2, kBoxW, kBoxH);
        // After the box, "x " and a second Greek letter with subscript fu stand where a unit
        // would.
        r.Symbol(Frame14_2, P{.greek = "Label108", .greekCode = 101, .subText = "fu"},
                 fu.Text("x ", boxX + kBoxW + 75, y2 + 30), y2);
    }
    Command9(2).Move(120, 1740, kRightW - 240, 360);
    // Placed at 2550, below the composite frame, which ends at 270 + 2220 = 2490.
    BuildFormFrame(r, Frame11_1, 2550, Option3, Option12, Text28, Text29,
                   {"Label94", "Label91", "Label92", "Label95", "Label90", "Label93"});

    Frame12.SetCaption("Wymagania odnośnie przekroju wzmocnionego");
    Frame12.Move(kRightX, 3990, kRightW, 1860);
    Check1.SetCaption("Przyrost średniej wytrzymałości");
    Check1.Move(240, 270, 5000, 255);
    Check2.SetCaption("Przyrost odkształcenia przy zniszczeniu");
    Check2.Move(240, 975, 5000, 255);
    {
        const int y1 = 600;
        RowKit q = r.In(&Frame12);
        const int dEnd =
            q.Text(q.Named("Label43"), "Średnia wytrzymałość po wzmocnieniu  ", 120, y1 + 30);
        // The f follows the description directly. Symbol then adds only the cc subscript, since
        // greek is empty.
        const int fEnd = q.Text(q.Named("Label57"), "f", dEnd, y1 + 30);
        r.Symbol(Frame12, P{.sub = "Label89", .subText = "cc"}, fEnd, y1);
        r.PlaceBox(Frame12, Text21, BoxColumn(kRightW), y1,
                   P{.unit = "Label45", .unitText = "N/mm", .sup = "Label117"});
        // The long description wraps; the symbol stands right before the field.
        const int y2 = 1305;
        const int boxX = BoxColumn(kRightW);
        // The symbol is the Greek letter and its cu subscript, ending 90 before the box.
        const int symbolX = boxX - 90 - TextWidthTwips(SymbolChar(101), kGreekFont) -
                            TextWidthTwips("cu", kSubscriptFont);
        q.Sized(q.Named("Label47"), "Odkształcenie przy zniszczeniu po wzmocnieniu", 120, y2 - 60,
                symbolX - 240, 450)
            .SetWordWrap(true);
        // Label58 gets no text and a width of 15 at symbolX, where the Greek letter also starts.
        q.Sized(q.Named("Label58"), "", symbolX, y2 + 30, 15);
        r.Symbol(Frame12,
                 P{.greek = "Label107", .greekCode = 101, .sub = "Label88", .subText = "cu"},
                 symbolX, y2);
        r.PlaceBox(Frame12, Text23, BoxColumn(kRightW), y2, P{.unit = "Label49", .unitText = "-"});
    }
}

// "Forma wzmocnienia": a mat or strips, and the strips' width and spacing.
void FrmData::BuildFormFrame(InputRows& r, Frame& frame, int top, OptionButton& mat,
                             OptionButton& strips, TextBox& width, TextBox& spacing,
                             const std::array<const char*, 6>& labels) {
    frame.SetCaption("Forma wzmocnienia");
    frame.Move(kRightX, top, kRightW, 1380);
    mat.SetCaption("Mata");
    mat.Move(240, 270, 1500, 255);
    strips.SetCaption("Kształtki");
    strips.Move(2040, 270, 1800, 255);
    // names indexes labels: 0 to 2 for the width row and 3 to 5 for the spacing row, each in
    // caption, subscript, unit order.
    const struct {
        TextBox* box;
        int y;
        const char* caption;
        int names;
    } rows[] = {{&width, 630, "Szerokość L-kształtki  b", 0},
                {&spacing, 975, "Odległość w osiach L-kształtek  s", 3}};
    for (const auto& row : rows)
        r.Row(frame, *row.box, row.y,
              InputRows::Parts{.caption = labels[row.names],
                               .captionText = row.caption,
                               .sub = labels[row.names + 1],
                               .subText = "f",
                               .unit = labels[row.names + 2],
                               .unitText = "m"});
}

void FrmData::BuildBottom(InputRows& r) {
    const int y1 = 8340, y2 = 8820;
    struct Button {
        CommandButton* b;
        const char* caption;
        int x, y;
    };
    // Two button rows, at 8340 and 8820. Buttons are 1440 wide, so columns 8160, 9720 and 11280
    // leave 120 between buttons and end at 12720.
    const Button buttons[] = {
        {&Command6, "O programie...", 120, y1}, {&Command3, "Wyjście", 120, y2},
        {&Command5, "Opcje", 8160, y1},         {&Command7, "Pomoc", 8160, y2},
        {&Command8, "Otwórz", 9720, y1},        {&Command4, "Zapisz", 9720, y2},
        {&Command1, "Obliczanie", 11280, y1},   {&Command2, "Nowy", 11280, y2}};
    for (const Button& b : buttons) {
        b.b->SetCaption(b.caption);
        b.b->Move(b.x, b.y, 1440, 390);
    }
    Image1.Move(1920, 8310, 870, 870);
    Image1.SetStretch(true);
    kord::Font brand{"Arial", 11, true};
    RowKit k = r.In(nullptr);
    Label& name = k.Named("Label98");
    name.SetFont(brand);
    // The name label is made 30 twips wider than its measured text.
    k.Sized(name, "Vendrik   Plankor", 2940, 8580, TextWidthTwips("Vendrik   Plankor", brand) + 30,
            300);
    // The two small labels start at the measured end of the first word and of the whole name, 60
    // above its line, with font size 7.
    Label& r1 = k.Sized(k.Named("Label99"), "", 2940 + TextWidthTwips("Vendrik", brand), 8520, 150);
    Label& r2 = k.Sized(k.Named("Label100"), "", 2940 + TextWidthTwips("Vendrik   Plankor", brand),
                        8520, 150);
    r1.SetFontSize(7);
    r2.SetFontSize(7);

    // The status bar sits along the window's bottom edge. Its panel widths add up to 12960, the
    // window width.
    StatusBar1.Move(0, kWindowHeight - 360, kWindowWidth, 360);
    StatusBar1.AddPanel({"Projekt:", PanelStyle::Text, 3900});
    StatusBar1.AddPanel({"Autor:", PanelStyle::Text, 3300});
    StatusBar1.AddPanel({"Firma:", PanelStyle::Text, 3300});
    StatusBar1.AddPanel({"", PanelStyle::Date, 1230});
    StatusBar1.AddPanel({"", PanelStyle::Time, 1230});
}

// The Tab key follows the reading order: the tab strip, on each page the left column and then the
// right one, frames top to bottom and rows left to right; then the buttons below, row by row.
void FrmData::SetTabOrder() {
    // The buttons go row by row: the top row left to right, then the bottom row.
    const std::vector<Control*> order = {
        &TabStrip1,
        // Flexure.
        &Option4, &Option5, &Text4(0), &Text3(0), &Text1(0), &Text2(0), &Option10(0), &Combo1(0),
        &Option11(0), &Text22(0), &Text34, &Text24(0), &Text26(0), &Command9(0), &Text32, &Text30,
        &Text5(0), &Text9(0), &Text16, &Text17, &Text6(0), &Text10(0), &Text7, &Text8, &Text31,
        &Text33,
        // Shear.
        &Option1, &Option2, &Text4(1), &Text14(1), &Text13(1), &Option10(1), &Combo1(1),
        &Option11(1), &Text22(1), &Text24(1), &Text15(1), &Text26(1), &Combo3, &Command9(1),
        &Option6, &Option7, &Text18, &Text19, &Text12,
        // Confinement.
        &Option8, &Option9, &Text4(2), &Text1(2), &Text20, &Text27, &Option10(2), &Combo1(2),
        &Option11(2), &Text22(2), &Text24(2), &Text11, &Text25, &Command9(2), &Option3, &Option12,
        &Text28, &Text29, &Check1, &Text21, &Check2, &Text23,
        // Below the pages.
        &Command6, &Command5, &Command8, &Command1, &Command3, &Command7, &Command4, &Command2};
    int tab = 0;
    // Indices are consecutive from 0 in list order.
    for (Control* c : order) c->SetTabIndex(tab++);
}

}  // namespace kord
