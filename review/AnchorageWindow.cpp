/*
 * Collects the inputs for checking the anchorage of the strips at section A, lays its controls out
 * in twips, validates each box against rules built from the design state, runs the anchorage check
 * and shows its verdict. The constructor builds the frames, the result area, the buttons and the
 * rules. Form_Load and ShowForLaminate fill the boxes from DesignState through ProposeFromDesign,
 * which uses proposed_ to tell the window's own proposals from typed values. Command4_Click
 * validates every box in CheckInputs order, writes the values back into DesignState, runs
 * AnchorageRefusal and then AnchorageSearch, and records what it checked in checked_. From then
 * on, any edit that changes a recorded value hides the result.
 */
#include "review/AnchorageWindow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AnchorageCheck.h"
#include "engine/DesignState.h"
#include "engine/MessageTexts.h"
#include "kit/Exit.h"
#include "kit/Help.h"
#include "kit/ProgramState.h"
#include "kit/RowKit.h"
#include "platform/Host.h"
#include "platform/NumberFormat.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/TextMetrics.h"

namespace kord {

FormSlot<FrmBond> frmBond;

namespace {

// Aliases of the row kit's fonts, so widths measured here match the text RowKit draws.
const Font& kWindowFont = kRowFont;
const Font& kBoldFont = kRowBoldFont;

// Layout in twips.
constexpr int kClientWidth = 10710, kClientHeight = 6465;
constexpr int kMargin = 120;
constexpr int kInputTop = 60, kInputHeight = 4470;
// The frames of rows stand right of the drawing, within the input frame.
constexpr int kRightLeft = 4410;
// The room right of the drawing: 10710 - 240 - 4410 - 90 = 5970 twips.
constexpr int kRightWidth = kClientWidth - 2 * kMargin - kRightLeft - 90;
// The result frame starts 60 below the input frame: 60 + 4470 + 60 = 4590.
constexpr int kResultTop = kInputTop + kInputHeight + 60, kResultHeight = 1290;
constexpr int kLabelH = 240, kButtonH = 375, kButtonW = 1455;

int TextW(const std::string& text, const Font& f) {
    return TextWidthTwips(text, f);
}

// The letter followed by blanks wide enough for its subscript, then "=".
std::string SymbolText(const std::string& letter, const std::string& sub, const Font& font,
                       const Font& subFont) {
    // Adds one blank at a time until the caption is as wide as the letter plus its subscript plus
    // 45 twips. Because need is always more than the letter's width, at least one blank is added.
    std::string s = letter;
    const int need = TextW(letter, font) + TextW(sub, subFont) + 45;
    while (TextW(s, font) < need) s += " ";
    return s + "=";
}

// Besides being the verdict captions, both texts size Label17 to the wider of the two in bold.
const char* const kPositive = "Wynik sprawdzenia jest POZYTYWNY.";
const char* const kNegative = "Wynik sprawdzenia jest NEGATYWNY.";

// The letter with its subscript in the blanks after it and "="; returns where the sign ends.
int BondSymbol(RowKit& k, Label& letter, Label& sub, const std::string& l,
               const std::string& subText, int x, int y, bool bold = false) {
    // The bold variant measures with the bold fonts, so the padding matches the bold letter and
    // subscript the kit draws.
    const std::string caption = bold ? SymbolText(l, subText, kBoldFont, kBoldSubscriptFont)
                                     : SymbolText(l, subText, kWindowFont, kSubscriptFont);
    return k.Symbol(letter, sub, caption, subText, x, y, bold);
}
// Unlike the overload above, this one passes no labels of the window, so nothing can later show or
// hide this sign.
int BondSymbol(RowKit& k, const std::string& l, const std::string& subText, int x, int y) {
    return k.Symbol(SymbolText(l, subText, kWindowFont, kSubscriptFont), subText, x, y);
}

}  // namespace

FrmBond::FrmBond() : Window("frmBond") {
    SetCaption("Wzmacnianie elementów zginanych - sprawdzanie zakotwienia");
    SetFont(kWindowFont);
    SetSize(kClientWidth, kClientHeight);
    SetBorder(BorderStyle::FixedDialog);
    SetShowInTaskbar(false);

    BuildInputs();
    BuildResult();
    BuildButtons();
    BuildRules();
    // Every box the check reads hides a shown result once its value no longer matches the one
    // checked.
    for (TextBox* box : CheckInputs()) box->Change = [this] { ClearResultOfOtherInputs(); };

    // The tab order follows the boxes as they stand on screen and then the buttons, giving indexes
    // 0 to 14.
    Control* const order[] = {&Text1, &Text2,    &Text32,   &Text30,   &Text3,
                              &Text5, &Text16,   &Text17,   &Text4,    &Text6,
                              &Text7, &Command4, &Command3, &Command2, &Command1};
    int tab = 0;
    for (Control* c : order) c->SetTabIndex(tab++);
}

void FrmBond::BuildInputs() {
    Frame1.SetCaption("Wprowadzanie danych");
    Frame1.Move(kMargin, kInputTop, kClientWidth - 2 * kMargin, kInputHeight);
    Picture1.Move(60, 270, 4275, 4095);

    // Section A: two long rows, their boxes in one column.
    Frame3.SetCaption("Własności przekroju A");
    Frame3.Move(kRightLeft, 180, kRightWidth, 930);
    {
        RowKit k(*this, &Frame3, freshLabel_);
        const std::string strength = "Wytrzymałość średnia podłoża na rozciąganie ";
        const std::string moment = "Projektowany moment zginający w przekroju ";
        // Both symbols start after the longer of the two labels, and both boxes start after the
        // later symbol's end, so each column lines up.
        const int symbolX =
            kMargin + std::max(TextW(strength, kWindowFont), TextW(moment, kWindowFont));
        k.Text(strength, kMargin, 330);
        const int e1 = BondSymbol(k, "f", "ctm", symbolX, 330);
        k.Text(moment, kMargin, 630);
        const int e2 = BondSymbol(k, "M", "sd,A", symbolX, 630);
        const int boxX = std::max(e1, e2) + 60;
        k.Box(Text1, boxX, 330, 600);
        k.Box(Text2, boxX, 630, 600);
        k.Unit("[ N/mm   ]", boxX + 645, 330);
        k.Unit("[ kNm ]", boxX + 645, 630);
    }

    // Steel at A: modulus and yield strength, then the three layers with their distances.
    Frame2.SetCaption("Zbrojenie w przekroju A");
    Frame2.Move(kRightLeft, 1170, kRightWidth, 2130);
    {
        RowKit k(*this, &Frame2, freshLabel_);
        const std::string modulus = "Moduł sprężystości  ";
        const std::string yield = "Charakterystyczna granica plastyczności  ";
        const int symbolX =
            kMargin + std::max(TextW(modulus, kWindowFont), TextW(yield, kWindowFont));
        k.Text(modulus, kMargin, 330);
        const int e1 = BondSymbol(k, "E", "s", symbolX, 330);
        k.Text(yield, kMargin, 630);
        const int e2 = BondSymbol(k, "f", "yk", symbolX, 630);
        const int boxX = std::max(e1, e2) + 90;
        k.Box(Text32, boxX, 330, 750);
        k.Box(Text30, boxX, 630, 750);
        k.Unit("[ kN/mm   ]", boxX + 840, 330);
        k.Unit("[ N/mm   ]", boxX + 840, 630);

        struct Layer {
            const char* text;
            const char* areaSub;
            TextBox* area;
            const char* distSub;
            TextBox* dist;
            int y;
        };
        // One row per steel layer, 360 twips apart, each with an area box and a distance box.
        const Layer layers[] = {{"Górne", "s2", &Text3, "2", &Text5, 1050},
                                {"Dolne", "s12", &Text16, "12", &Text17, 1410},
                                {"Dolne", "s11", &Text4, "11", &Text6, 1770}};
        const int areaX = kMargin + TextW("Dolne  ", kWindowFont);
        // The widest subscripts, "s12" and "12", set the box columns, so the boxes of all three
        // rows line up.
        const int areaBoxX =
            areaX + TextW(SymbolText("A", "s12", kWindowFont, kSubscriptFont), kWindowFont) + 90;
        const int unitX = areaBoxX + 840;
        const int distTextX = unitX + TextW("[ mm   ]", kWindowFont) + 150;
        const int distX = distTextX + TextW("w odległości  ", kWindowFont);
        const int distBoxX =
            distX + TextW(SymbolText("d", "12", kWindowFont, kSubscriptFont), kWindowFont) + 90;
        for (const Layer& l : layers) {
            k.Text(l.text, kMargin, l.y);
            BondSymbol(k, "A", l.areaSub, areaX, l.y);
            k.Box(*l.area, areaBoxX, l.y, 750);
            k.Unit("[ mm   ]", unitX, l.y);
            k.Text("w odległości", distTextX, l.y);
            BondSymbol(k, "d", l.distSub, distX, l.y);
            k.Box(*l.dist, distBoxX, l.y, 600);
            k.Unit("[ m ]", distBoxX + 690, l.y);
        }
    }

    // The applied strips.
    Frame5.SetCaption("Wzmocnienie taśmami kompozytowymi w przekroju A");
    Frame5.Move(kRightLeft, 3360, kRightWidth, 1005);
    {
        RowKit k(*this, &Frame5, freshLabel_);
        const std::string layers = "Liczba warstw, w których ułożone są taśmy:";
        const int valueX = kMargin + TextW(layers, kWindowFont) + 150;
        k.Text("Liczba taśm:", kMargin, 330);
        // Label38 shows the strip count in bold. It reads "0" until SetMinLayers writes the
        // design's count.
        Label38.SetFont(kBoldFont);
        Label38.SetCaption("0");
        Label38.Move(valueX, 330, 600, kLabelH);
        k.Text(layers, kMargin, 660);
        k.Box(Text7, valueX, 660, 600);
        Text7.SetText("0");
    }
}

void FrmBond::BuildResult() {
    Frame4.SetCaption("Sprwdzanie przyczepności zamocowania");
    Frame4.Move(kMargin, kResultTop, kClientWidth - 2 * kMargin, kResultHeight);
    Command4.SetCaption("Obliczanie");
    Command4.Move(kMargin + 60, 450, kButtonW, kButtonH);

    RowKit k(*this, &Frame4, freshLabel_);
    const int row1 = 360, row2 = 840;
    // The values stand 60 after their symbols; the widest keeps its room from them.
    const int kValueW = PatternWidth("####0.00") + kValueGap - 60;
    // Units keep the room of "[ kN ]" before the verdict from whatever follows them.
    const int unitRoom = 225;
    // The first column starts right of Command4 plus unitRoom: 120 + 60 + 1455 + 225 = 1860.
    const int x0 = kMargin + 60 + kButtonW + unitRoom;

    // N_fd,A  <  N_bd,max [ kN ] and the verdict; under them l_bd,A [ mm ], l_bd,max [ mm ] and
    // the hints. The values of each column line up.
    const int fdEnd = BondSymbol(k, "N", "fd,A", x0, row1);
    // The l_bd,A sign is built on Label32 and Label33, so that ShowVerdict can show it only with a
    // positive verdict.
    const int lEnd = BondSymbol(k, Label32, Label33, "l", "bd,A", x0, row2, true);
    int x = std::max(fdEnd, lEnd) + 60;
    k.Value(Label11, x, row1, kValueW);
    k.Value(Label34, x, row2, kValueW, kBoldFont);
    x += kValueW + 60;
    Label16.SetCaption(" < ");
    Label16.SetAlignment(Alignment::Center);
    Label16.Move(x, row1, 360, kLabelH);
    const int lUnitEnd = k.Text(Label35, "[ mm ]", x + 30, row2, kBoldFont);
    // The second column starts after " < " or after the "[ mm ]" under it, whichever reaches
    // further right.
    x = std::max(x + 360, lUnitEnd) + unitRoom;

    const int bdEnd = BondSymbol(k, "N", "bd,max", x, row1);
    const int lMaxEnd = BondSymbol(k, "l", "bd,max", x, row2);
    x = std::max(bdEnd, lMaxEnd) + 60;
    k.Value(Label14, x, row1, kValueW);
    k.Value(Label27, x, row2, kValueW);
    const int unitX = x + kValueW + 90;
    k.Unit("[ kN ]", unitX, row1);
    k.Unit("[ mm ]", unitX, row2);

    const int verdictX = unitX + TextW("[ kN ]", kWindowFont) + unitRoom;
    Label17.SetFont(kBoldFont);
    Label17.SetCaption("Sprawdzenie");
    Label17.Move(verdictX, row1,
                 std::max(TextW(kPositive, kBoldFont), TextW(kNegative, kBoldFont)) + 60, kLabelH);

    // With row2 = 840 the hints' heading stands at 780 with its underline at 1020, and the two
    // hints stand at 660 and 900, right of the heading.
    const int hintsTop = row2 - 180;
    const int hintsEnd = k.Text(Label31, "Wskazówki:", verdictX, hintsTop + 120, kBoldFont);
    Line1.SetEnds(verdictX, hintsTop + 120 + kLabelH, hintsEnd, hintsTop + 120 + kLabelH);
    k.Text(Label29, "- Zwiększ przekrój taśm", hintsEnd + 150, hintsTop);
    k.Text(Label30, "- Zastosuj zakotwienie mechaniczne", hintsEnd + 150, hintsTop + kLabelH);
}

void FrmBond::BuildButtons() {
    // The buttons sit 105 twips above the bottom edge: 6465 - 375 - 105 = 5985.
    const int top = kClientHeight - kButtonH - 105;
    Command3.SetCaption("Pomoc");
    Command3.Move(kMargin, top, kButtonW, kButtonH);
    Command2.SetCaption("Powrót");
    // Command2 ends 120 twips before Command1 begins: 7560 + 1455 = 9015, and Command1 starts at
    // 9135.
    Command2.Move(kClientWidth - kMargin - 2 * kButtonW - 120, top, kButtonW, kButtonH);
    Command1.SetCaption("Wyjście");
    Command1.Move(kClientWidth - kMargin - kButtonW, top, kButtonW, kButtonH);
    // Enter and Esc both go to Command2, which hides the window and marks the check for printing.
    SetDefaultButton(&Command2);
    // Esc leaves as "Powrót" does, whatever a box holds.
    SetCancelButton(&Command2);

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

namespace {

// The value the window proposes for a design value: the value as the window writes it.
std::function<bool(double)> Proposes(double designValue) {
    // Compares with the design value after a round trip through FormatGeneral and ParseNumber. A
    // box left at the window's own proposal therefore passes even when that value lies outside the
    // range.
    return [designValue](double v) { return ParseNumber(FormatGeneral(designValue)) == v; };
}

// "Proszę wprowadzić wartość pomiędzy 0,20 a 8,00 N/mm2."; a value passes its rule too.
FieldRule Between(Bound lower, Bound upper, std::function<bool(double)> passes,
                  const std::string& tail) {
    FieldRule r = Range("Proszę wprowadzić wartość pomiędzy ", lower, upper, tail, false);
    r.passes = std::move(passes);
    return r;
}

std::string ProposedStrength() {
    // Proposes 0.3·fck^(2/3) to two decimals. For fck = 30: 30^(2/3) ≈ 9.655, and × 0.3 gives
    // about 2.90.
    return FormatPattern(0.3 * std::pow(State().fck, 2.0 / 3.0), "#0.00");
}

}  // namespace

void FrmBond::BuildRules() {
    const DesignState& s = State();
    // Rebuilt on every showing, since the limits and the proposals follow the present design
    // state.
    rules_ =
        std::make_unique<FieldRules>(*this, "Proszę wprowadzić wartośc liczbową.", kWarningTitle);

    // Compares the box's text, not its number, with the proposed strength text.
    rules_->Add(Text1,
                Between(
                    {0.20, 2}, {8.00, 2},
                    [this](double) { return Text1.Text() == ProposedStrength(); }, " N/mm2."));
    // The moment may range from 1 up to the design moment Msd. A 0 also passes; it is what
    // Form_Load writes into the box.
    rules_->Add(Text2, Between(
                           {1}, {s.Msd, Bound::kPlain}, [](double v) { return v == 0; }, " kNm."));
    rules_->Add(Text32, Between({150}, {250}, Proposes(s.Es), " kN/mm2."));
    rules_->Add(Text30, Between({200}, {800}, Proposes(s.fyk), " N/mm2."));
    // The area boxes show the design's areas times 100 and the distance boxes the design's
    // distances over 100. Command4_Click reverses both conversions.
    rules_->Add(Text3, Between({50}, {8000}, Proposes(s.As2 * 100), " mm2."));
    rules_->Add(Text16, Between({50}, {8000}, Proposes(s.As12 * 100), " mm2."));
    rules_->Add(Text4, Between({50}, {8000}, Proposes(s.As11 * 100), " mm2."));
    rules_->Add(Text5, Between({0.01, 2}, {1.00, 2}, Proposes(s.d2 / 100), " m."));
    rules_->Add(Text17, Between({0.01, 2}, {1.00, 2}, Proposes(s.d12 / 100), " m."));
    rules_->Add(Text6, Between({0.01, 2}, {1.00, 2}, Proposes(s.d11 / 100), " m."));

    // The fewest layers that hold the strips up to 20, or that least count alone past 20. Where
    // no count of equal layers holds them, only the proposed "0" passes, so the keyboard can
    // leave the box, and "Obliczanie" says why; where not a single strip fits across the
    // section, the check says why.
    const std::optional<double> least = MinimumLayers(s.applied_n_strips, s.b, s.applied_bf_strip);
    const std::optional<double> across = WholeStripsAcross(s.b, s.applied_bf_strip);
    // Any count from the least one up to kMaxBondLayers is accepted, and the least count passes as
    // well.
    if (least && *least <= kMaxBondLayers) {
        const double m = *least;
        rules_->Add(Text7, Between(
                               {m, Bound::kPlain}, {kMaxBondLayers},
                               [m](double v) { return v == m; }, " warstwami."));
    } else if (least) {
        const double m = *least;
        // The range has one point, so only the least count is accepted.
        rules_->Add(Text7, Range(m, m, false,
                                 "Proszę wprowadzić wartość " + FormatGeneral(m) +
                                     " (najmniejsza liczba warstw, w których mieszczą się "
                                     "taśmy)."));
    } else if (across) {
        // The range from 1 to 0 holds no value, so only the 0 that SetMinLayers writes can pass.
        FieldRule none = Range(1, 0, false, NoEqualLayersMessage(s.applied_n_strips, *across));
        none.passes = [](double v) { return v == 0; };
        rules_->Add(Text7, none);
    } else {
        // Every value passes here; AnchorageRefusal or AnchorageSearch gives the reason instead.
        FieldRule any = Range(0, 0, false, "");
        any.passes = [](double) { return true; };
        rules_->Add(Text7, any);
    }

    // Help, the way back and the exit do not need the field.
    for (Control* c : {static_cast<Control*>(&Command3), static_cast<Control*>(&Command2),
                       static_cast<Control*>(&Command1)})
        rules_->Exempt(*c);
}

void FrmBond::Form_Load() {
    ProposeFromDesign();
    // Starts the moment at "0", the value its rule lets pass.
    Text2.SetText("0");
    ClearResult();
    Picture1.SetPicture(Picture::Load(ProgramPath("Drawings/bond.jpg")));
}

void FrmBond::ProposeFromDesign() {
    const DesignState& s = State();
    const std::pair<TextBox*, std::string> proposals[] = {
        {&Text3, FormatGeneral(s.As2 * 100)},  {&Text16, FormatGeneral(s.As12 * 100)},
        {&Text4, FormatGeneral(s.As11 * 100)}, {&Text5, FormatGeneral(s.d2 / 100)},
        {&Text17, FormatGeneral(s.d12 / 100)}, {&Text6, FormatGeneral(s.d11 / 100)},
        {&Text32, FormatGeneral(s.Es)},        {&Text30, FormatGeneral(s.fyk)},
        {&Text1, ProposedStrength()}};
    for (const auto& [box, text] : proposals) {
        // A value the user typed stays; one the window proposed follows the design, so a check
        // never rests on an earlier design's section.
        const auto earlier = proposed_.find(box);
        // Suppose the box still reads "314" as proposed earlier and the design now gives 4.02. The
        // text equals the earlier proposal, so it becomes "402". A typed "350" would stay.
        if (earlier == proposed_.end() || box->Text() == earlier->second) box->SetText(text);
        // The new proposal is recorded even when the typed text stays, so the next comparison is
        // against it.
        proposed_[box] = text;
    }
}

void FrmBond::ClearResult() {
    for (Control* c :
         std::initializer_list<Control*>{&Label17, &Label29, &Label30, &Label31, &Line1, &Label32,
                                         &Label33, &Label34, &Label35, &Label16})
        c->SetVisible(false);
    for (Label* v : {&Label11, &Label14, &Label27}) v->SetCaption("0");
    // With checked_ empty, edits no longer compare against anything.
    checked_.clear();
}

std::array<TextBox*, 11> FrmBond::CheckInputs() {
    // The order in which Command4_Click validates the boxes, and the order of the entries in
    // checked_.
    return {&Text2,  &Text1, &Text3,  &Text16, &Text4, &Text5,
            &Text17, &Text6, &Text32, &Text30, &Text7};
}

// The report keeps printing the check; only the window stops showing it.
void FrmBond::ClearResultOfOtherInputs() {
    const std::array<TextBox*, 11> boxes = CheckInputs();
    // Runs over checked_ only, so nothing happens when no result is shown. Unparsable text
    // compares unequal and hides the result.
    for (std::size_t k = 0; k < checked_.size(); ++k) {
        if (ParseNumber(boxes[k]->Text()) != checked_[k]) {
            ClearResult();
            return;
        }
    }
}

void FrmBond::ShowForLaminate() {
    // The proposals come first, then rules from the same state, then the layer count, which
    // replaces whatever Text7 held.
    ProposeFromDesign();
    BuildRules();
    SetMinLayers();
    // A result of another laminate or design is not this laminate's.
    if (!AnchorageCheckCurrent(State())) ClearResult();
    ShowModal();
}

void FrmBond::SetMinLayers() {
    DesignState& s = State();
    Label38.SetCaption(FormatGeneral(s.applied_n_strips));
    // Zero when the strip width is not positive, so StripsAcross is only given a positive width.
    s.nf_max = s.applied_bf_strip > 0 ? StripsAcross(s.b, s.applied_bf_strip) : 0;
    // No count of equal layers, or not a single strip across the section: nothing to propose;
    // the field or the check says why.
    const std::optional<double> least = MinimumLayers(s.applied_n_strips, s.b, s.applied_bf_strip);
    // Writes the least layer count, or "0" when there is none. Either way the rule that BuildRules
    // added for Text7 accepts it.
    Text7.SetText(least ? FormatGeneral(*least) : "0");
}

void FrmBond::AcceptBondResults() {
    State().PrintBond = true;
}

void FrmBond::Command4_Click() {
    // Forgotten first, so a box that fails, or a refusal, leaves no earlier check in the state.
    ForgetAnchorageCheck(State());
    // Every box first, each with its own message, in the order the check reads them.
    for (TextBox* box : CheckInputs()) {
        if (!rules_->Check(*box)) {
            ClearResult();
            return;
        }
    }

    DesignState& s = State();
    // Unparsable text becomes 0, although every box has already passed its rule here.
    auto value = [](const TextBox& box) { return ParseNumber(box.Text()).value_or(0); };
    s.Msd_A = value(Text2);
    s.fctm = value(Text1);
    s.As2_A = value(Text3) / 100;
    s.As12_A = value(Text16) / 100;
    s.As11_A = value(Text4) / 100;
    s.d2_A = value(Text5) * 100;
    s.d12_A = value(Text17) * 100;
    s.d11_A = value(Text6) * 100;
    s.Es_A = value(Text32);
    s.fyk_A = value(Text30);
    s.n_layers_bond = value(Text7);

    // A refusal comes before the search and shows no verdict.
    if (const std::optional<AnchorageOutcome> refusal = AnchorageRefusal(s)) {
        ShowRefusal(*refusal);
        return;
    }
    for (Control* c :
         std::initializer_list<Control*>{&Label29, &Label30, &Label31, &Line1, &Label32, &Label33,
                                         &Label34, &Label35, &Label16})
        c->SetVisible(false);
    AnchorageOutcome outcome;
    {
        // The busy pointer lasts only while AnchorageSearch runs.
        BusyPointer busy;
        outcome = AnchorageSearch(s);
    }
    if (!outcome.verdict) {
        ShowRefusal(outcome);
        return;
    }
    ShowVerdict();
    checked_.clear();
    // Recorded only after a verdict, in CheckInputs order, so each entry of checked_ pairs with
    // the box at the same index.
    for (TextBox* box : CheckInputs()) checked_.push_back(value(*box));
}

void FrmBond::ShowRefusal(const AnchorageOutcome& o) {
    // A check without a verdict shows none, not the verdict of an earlier one.
    ClearResult();
    Warn(o.message, kTightWarningTitle);
    // Moves the focus to the box the refusal names; AnchorageField::None leaves the focus where it
    // is.
    switch (o.focus) {
        case AnchorageField::Moment:
            Text2.SetFocus();
            break;
        case AnchorageField::Strength:
            Text1.SetFocus();
            break;
        case AnchorageField::Layers:
            Text7.SetFocus();
            break;
        case AnchorageField::None:
            break;
    }
}

void FrmBond::ShowVerdict() {
    const DesignState& s = State();
    Label11.SetCaption(FormatPattern(s.Nfd_A, "####0.00"));
    Label14.SetCaption(FormatPattern(s.Nbd_max, "####0.00"));
    Label27.SetCaption(FormatPattern(s.lbd_max, "####0"));
    Label16.SetVisible(true);
    Label17.SetVisible(true);
    // A positive verdict shows " < " and the bold l_bd,A row with its length. A negative one shows
    // " > ", the hints and their underline.
    const bool positive = AnchoragePositive(s);
    for (Control* c : std::initializer_list<Control*>{&Label29, &Label30, &Label31, &Line1})
        c->SetVisible(!positive);
    for (Label* l : {&Label32, &Label33, &Label34, &Label35}) l->SetVisible(positive);
    if (positive) {
        Label17.SetCaption(kPositive);
        Label16.SetCaption(" < ");
        // With no anchorage length available, it shows 0.
        Label34.SetCaption(FormatPattern(AnchorageLength(s).value_or(0), "####0"));
    } else {
        Label17.SetCaption(kNegative);
        Label16.SetCaption(" > ");
    }
}

void FrmBond::Command2_Click() {
    // The window hides first; the check is then marked for the report.
    Hide();
    AcceptBondResults();
}

void FrmBond::Command3_Click() {
    OpenHelp();
}

void FrmBond::Command1_Click() {
    ExitProgram(*this);
}

}  // namespace kord
