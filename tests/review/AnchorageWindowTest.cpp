/*
 * Drives the anchorage-check window (FrmBond) through the app fixture's simulated host. Each test
 * builds a reference flexure design, applies strips through the dimensioning window, then opens
 * FrmBond from the results window. Tests type into boxes, press Tab, Command4 or Command2, and
 * read back the host's recorded message boxes, modal stack and busy counter together with the
 * shared DesignState. Expected messages must be cleared before the next action, because
 * ExpectMessage asserts that exactly one is pending.
 */
#include "review/AnchorageWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/InputWindow.h"
#include "app/OptionsWindow.h"
#include "engine/AnchorageCheck.h"
#include "engine/AppliedLaminate.h"
#include "engine/DesignState.h"
#include "platform/NumberFormat.h"
#include "review/DimensioningWindow.h"
#include "review/ResultsWindow.h"
#include "tests/ParamNames.h"
#include "tests/app/AppFixture.h"

namespace kord::test {
namespace {

// The two titles differ only by a space. kFieldTitle marks a box's own range or number message;
// kCheckTitle marks a refusal raised by the Command4 check. Assertions tell the two apart by this
// text alone.
const char* const kFieldTitle = "Uwaga !!!";
const char* const kCheckTitle = "Uwaga!!!";
// Captions compared against Label17 once a check has run.
const char* const kPositive = "Wynik sprawdzenia jest POZYTYWNY.";
const char* const kNegative = "Wynik sprawdzenia jest NEGATYWNY.";

// A flexure design (0.30 × 0.50 m, 500 mm² at 0.05 m, C20/25, Msd 120 kNm) recomputed for two
// strips 50 × 1.2 mm through the dimensioning window, then "Zakotwienie".
class BondTest : public AppTest {
  protected:
    // Order matters: the data window must be shown and filled before Command1 computes, and Apply
    // must run afterwards so that every test starts with s.LaminateApplied set and no pending
    // messages.
    BondTest() {
        FrmData& w = frmData();
        w.Show();
        FillReferenceBeam();
        w.Command1.UserClick();
        Apply("2");
    }

    // Types a 50 mm width and a 1,2 mm thickness, then the strip count, and applies them with
    // Command5. Numbers use a decimal comma, as every text in these tests does. Clearing
    // host.messages drops anything the dimensioning window raised.
    void Apply(const char* strips) {
        frmResult().Command5.UserClick();
        FrmDim& d = frmDim();
        d.Text1.UserType("50");
        d.Text2.UserType("1,2");
        d.Command3.UserClick();
        d.Text5.UserType(strips);
        d.Command5.UserClick();
        host.messages.clear();
    }

    // Reopening returns the same frmBond object, so a FrmBond& kept from an earlier Open still
    // sees later changes.
    FrmBond& Open() {
        frmResult().Command7.UserClick();
        return frmBond();
    }

    // Obliczanie pressed with the focus on a box that passes.
    void Compute(FrmBond& w) {
        // Text32's proposed 200 passes its own rule, so any message after the click comes from the
        // check and not from the box being left.
        w.Text32.SetFocus();
        w.Command4.UserClick();
    }

    // ASSERT stops the test when the count is not one, and the expected text is printed with the
    // failure. A null focus skips the focus comparison, for refusals that leave the focus where it
    // was.
    void ExpectMessage(const std::string& text, const std::string& title, const Control* focus) {
        ASSERT_EQ(host.messages.size(), 1u) << text;
        EXPECT_EQ(host.messages[0].text, text);
        EXPECT_EQ(host.messages[0].title, title);
        EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
        if (focus) {
            EXPECT_EQ(frmBond().ActiveControl(), focus) << focus->Name();
        }
        host.messages.clear();
    }

    // A window with no verdict hides the verdict and advice controls, while the three value labels
    // stay visible and read "0".
    void ExpectNoResult(FrmBond& w) {
        for (const Control* c :
             std::vector<const Control*>{&w.Label17, &w.Label16, &w.Label29, &w.Label30, &w.Label31,
                                         &w.Line1, &w.Label32, &w.Label33, &w.Label34, &w.Label35})
            EXPECT_FALSE(c->Visible()) << c->Name();
        for (const Label* v : {&w.Label11, &w.Label14, &w.Label27}) {
            EXPECT_TRUE(v->Visible()) << v->Name();
            EXPECT_EQ(v->Caption(), "0") << v->Name();
        }
    }

    // Bound once to the fixture's state, which the window reads and writes. Fields assigned here
    // before Open are picked up by the next opening.
    DesignState& s = State();
};

TEST_F(BondTest, OpensModallyWithTheDesignProposed) {
    ASSERT_TRUE(s.LaminateApplied);
    FrmBond& w = Open();
    // The dimensioning window is still open underneath, so both appear on the modal stack.
    EXPECT_EQ(host.modalWindows, (std::vector<std::string>{"frmDim", "frmBond"}));
    EXPECT_EQ(w.Caption(), "Wzmacnianie elementów zginanych - sprawdzanie zakotwienia");
    EXPECT_EQ(w.Width(), 10710);
    EXPECT_EQ(w.Height(), 6465);
    EXPECT_EQ(w.Frame4.Caption(), "Sprwdzanie przyczepności zamocowania");
    // Each proposal sits at the tab index of its position in this list, 0 to 10, with Command4
    // next at 11.
    const std::pair<const TextBox*, const char*> proposed[] = {
        {&w.Text1, "2,21"}, {&w.Text2, "0"},    {&w.Text32, "200"}, {&w.Text30, "500"},
        {&w.Text3, "0"},    {&w.Text5, "0"},    {&w.Text16, "0"},   {&w.Text17, "0"},
        {&w.Text4, "500"},  {&w.Text6, "0,05"}, {&w.Text7, "1"}};
    int tab = 0;
    for (const auto& [box, text] : proposed) {
        EXPECT_EQ(box->Text(), text) << box->Name();
        EXPECT_EQ(box->TabIndex(), tab++) << box->Name();
    }
    EXPECT_EQ(w.Command4.TabIndex(), 11);
    EXPECT_EQ(w.Label38.Caption(), "2");
    EXPECT_NEAR(s.nf_max, 6, 1e-12);
    EXPECT_TRUE(w.Picture1.Picture().Path().ends_with("Drawings/bond.jpg"));
    EXPECT_EQ(w.DefaultButton(), &w.Command2);
    ExpectNoResult(w);
}

struct FieldCase {
    const char* box;
    const char* text;
    const char* message;  // nullptr: passes
};

class BondFields : public BondTest, public ::testing::WithParamInterface<FieldCase> {};

// A box that passes lets the focus move on with no message. A failing box gets the field title,
// takes the focus back and keeps the typed text.
TEST_P(BondFields, CheckedWhenLeft) {
    FrmBond& w = Open();
    auto& box = static_cast<TextBox&>(*w.Find(GetParam().box));
    box.UserType(GetParam().text);
    w.UserPressTab(false);
    if (!GetParam().message) {
        // gtest evaluates the streamed operand only on failure, when a message exists, so indexing
        // [0] is reached only if the vector is non-empty.
        EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
        EXPECT_NE(w.ActiveControl(), &box);
        return;
    }
    ExpectMessage(GetParam().message, kFieldTitle, &box);
    EXPECT_EQ(box.Text(), GetParam().text);
}

const char* const kAreas = "Proszę wprowadzić wartość pomiędzy 50 a 8000 mm2.";
const char* const kDepths = "Proszę wprowadzić wartość pomiędzy 0,01 a 1,00 m.";

// Ranges shown by the cases: Text1 0,20 to 8,00, Text32 150 to 250, Text30 200 to 800, Text7 1 to
// 20. Text2 and Text5 accept 0 even below their ranges, and the check itself later asks for a
// moment when Text2 holds 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BondFields,
    ::testing::Values(
        FieldCase{"Text1", "2,21", nullptr},  // the proposed text
        FieldCase{"Text1", "0,19", "Proszę wprowadzić wartość pomiędzy 0,20 a 8,00 N/mm2."},
        FieldCase{"Text1", "2,5", nullptr},
        FieldCase{"Text1", "abc", "Proszę wprowadzić wartośc liczbową."},
        FieldCase{"Text2", "0", nullptr},
        FieldCase{"Text2", "0,5", "Proszę wprowadzić wartość pomiędzy 1 a 120 kNm."},
        FieldCase{"Text2", "120,5", "Proszę wprowadzić wartość pomiędzy 1 a 120 kNm."},
        FieldCase{"Text32", "149", "Proszę wprowadzić wartość pomiędzy 150 a 250 kN/mm2."},
        FieldCase{"Text30", "801", "Proszę wprowadzić wartość pomiędzy 200 a 800 N/mm2."},
        // The design has no top steel: its 0 passes, a typed small area does not.
        FieldCase{"Text3", "0", nullptr}, FieldCase{"Text3", "40", kAreas},
        FieldCase{"Text16", "8001", kAreas}, FieldCase{"Text4", "500", nullptr},
        FieldCase{"Text5", "0", nullptr}, FieldCase{"Text5", "1,2", kDepths},
        FieldCase{"Text6", "0,005", kDepths}, FieldCase{"Text6", "0,05", nullptr},
        FieldCase{"Text7", "21", "Proszę wprowadzić wartość pomiędzy 1 a 20 warstwami."},
        FieldCase{"Text7", "2", nullptr}),
    NamedBy([](const FieldCase& c) { return std::string(c.box) + " " + c.text; }));

TEST_F(BondTest, ObliczanieChecksEveryBoxThenItsOwnChecksInTurn) {
    FrmBond& w = Open();
    // Kept so the test can show that no refused case started the search.
    const int busy = host.busyCount;
    w.Text1.SetText("x");
    w.Text2.SetText("y");
    Compute(w);
    // Every box first, in the order the check reads them: the moment before the strength.
    ExpectMessage("Proszę wprowadzić wartośc liczbową.", kFieldTitle, &w.Text2);
    w.Text2.SetText("80");
    Compute(w);
    ExpectMessage("Proszę wprowadzić wartośc liczbową.", kFieldTitle, &w.Text1);
    w.Text1.SetText("2,21");
    w.Text3.SetText("40");
    Compute(w);
    ExpectMessage(kAreas, kFieldTitle, &w.Text3);
    w.Text3.SetText("0");

    // Then the check's own, with its own title: a bar at the section's height, no moment.
    w.Text6.SetText("0,5");
    w.Text2.SetText("0");
    Compute(w);
    ExpectMessage("Zbyt duża wartość d11, d12 lub d2. Proszę podać wartość prawidłową.",
                  kCheckTitle, &w.Command4);
    w.Text6.SetText("0,05");
    Compute(w);
    ExpectMessage("Proszę podać wartośc momentu zginającego w przekroju A.", kCheckTitle, &w.Text2);
    w.Text2.SetText("80");
    // 2 applied strips cannot be split into 3 equal layers.
    w.Text7.SetText("3");
    Compute(w);
    ExpectMessage(
        "Całkowita liczba taśm wzmocniających powinna być wielokrotnością liczby ich warstw.",
        kCheckTitle, &w.Text7);
    EXPECT_EQ(host.busyCount, busy);  // no search ran
    ExpectNoResult(w);
    // A refused check leaves no current result for the report.
    EXPECT_FALSE(AnchorageCheckCurrent(s));
}

TEST_F(BondTest, PositiveAndNegativeVerdicts) {
    FrmBond& w = Open();
    // Compared after the positive run: exactly one busy period, and busyDepth back at 0 shows it
    // was closed.
    const int busy = host.busyCount;
    w.Text2.SetText("80");
    Compute(w);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_EQ(host.busyCount, busy + 1);  // the hourglass over the search
    EXPECT_TRUE(AnchorageCheckCurrent(s));
    EXPECT_EQ(w.Label17.Caption(), kPositive);
    EXPECT_TRUE(w.Label17.Visible());
    EXPECT_EQ(w.Label16.Caption(), " < ");
    EXPECT_TRUE(w.Label16.Visible());
    EXPECT_EQ(w.Label11.Caption(), FormatPattern(s.Nfd_A, "####0.00"));
    EXPECT_EQ(w.Label14.Caption(), "33,05");
    EXPECT_EQ(w.Label27.Caption(), "220");
    // The anchorage length is shown with no decimals. The advice controls stay hidden while the
    // verdict is positive.
    EXPECT_EQ(w.Label34.Caption(), FormatPattern(*AnchorageLength(s), "####0"));
    for (const Control* c :
         std::vector<const Control*>{&w.Label32, &w.Label33, &w.Label34, &w.Label35})
        EXPECT_TRUE(c->Visible()) << c->Name();
    for (const Control* c :
         std::vector<const Control*>{&w.Label29, &w.Label30, &w.Label31, &w.Line1})
        EXPECT_FALSE(c->Visible()) << c->Name();

    // Raising the moment to 118 turns the verdict negative: the length labels hide and the advice
    // lines show.
    w.Text2.SetText("118");
    Compute(w);
    EXPECT_EQ(w.Label17.Caption(), kNegative);
    EXPECT_EQ(w.Label16.Caption(), " > ");
    for (const Control* c :
         std::vector<const Control*>{&w.Label32, &w.Label33, &w.Label34, &w.Label35})
        EXPECT_FALSE(c->Visible()) << c->Name();
    for (const Control* c :
         std::vector<const Control*>{&w.Label29, &w.Label30, &w.Label31, &w.Line1})
        EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_EQ(w.Label29.Caption(), "- Zwiększ przekrój taśm");
    EXPECT_EQ(w.Label30.Caption(), "- Zastosuj zakotwienie mechaniczne");

    // A check that stops shows no verdict and leaves none for the report.
    w.Text2.SetText("0");
    Compute(w);
    host.messages.clear();
    ExpectNoResult(w);
    EXPECT_FALSE(AnchorageCheckCurrent(s));
}

// Command2 hides the window without unloading it. Typed Text2 survives reopening, while Text7
// falls back to the proposed 1 layer for 2 strips.
TEST_F(BondTest, PowrotHidesMarksTheReportAndKeepsTheBoxes) {
    FrmBond& w = Open();
    w.Text2.UserType("80");
    w.Text7.UserType("2");
    w.Command2.UserClick();
    EXPECT_FALSE(w.IsVisible());
    EXPECT_TRUE(frmBond.Exists());
    EXPECT_TRUE(s.PrintBond);  // without any "Obliczanie"
    FrmBond& again = Open();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.Text2.Text(), "80");
    EXPECT_EQ(again.Text7.Text(), "1");  // proposed again
}

// The shown result is tied to the laminate that was checked. Reapplying with 3 strips withdraws it
// even though the window object is the same.
TEST_F(BondTest, ResultOfAnotherLaminateIsNotShown) {
    FrmBond& w = Open();
    w.Text2.SetText("80");
    Compute(w);
    ASSERT_EQ(w.Label17.Caption(), kPositive);
    w.Command2.UserClick();
    // Reopened for the same laminate: the result stays.
    Open();
    EXPECT_TRUE(w.Label17.Visible());
    w.Command2.UserClick();
    Apply("3");
    Open();
    EXPECT_EQ(w.Label38.Caption(), "3");
    ExpectNoResult(w);
}

// what names the case; box null means only reopening follows the check.
struct EditCase {
    const char* what;
    const char* layers;  // Text7 when the check runs
    const char* box;     // typed after the check
    const char* text;
    bool reopened;  // "Powrót", then "Zakotwienie" again
};

class BondEdits : public BondTest, public ::testing::WithParamInterface<EditCase> {};

// Once a box no longer holds what the check read, the window shows no verdict until the next
// "Obliczanie"; the report still has the check that was made.
TEST_P(BondEdits, NoVerdictBesideOtherValues) {
    // After any edit the window shows no verdict, yet AnchorageCheckCurrent stays true and s.Msd_A
    // keeps the 80 the check read.
    const EditCase& c = GetParam();
    FrmBond& w = Open();
    w.Text2.SetText("80");
    w.Text7.SetText(c.layers);
    Compute(w);
    ASSERT_TRUE(w.Label17.Visible());
    if (c.box) static_cast<TextBox&>(*w.Find(c.box)).UserType(c.text);
    if (c.reopened) {
        w.Command2.UserClick();
        Open();
    }
    ExpectNoResult(w);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(AnchorageCheckCurrent(s));
    EXPECT_EQ(s.Msd_A, 80);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BondEdits,
    ::testing::Values(EditCase{"moment typed", "1", "Text2", "100", false},
                      EditCase{"moment typed then reopened", "1", "Text2", "300", true},
                      EditCase{"bar area typed", "1", "Text4", "450", false},
                      EditCase{"layers proposed again on reopening", "2", nullptr, "", true}),
    NamedBy([](const EditCase& c) { return std::string(c.what); }));

// After a new design the boxes that hold what the window proposed follow the new section; the
// boxes the user typed into keep the user's values.
TEST_F(BondTest, ProposedBoxesFollowANewDesignTypedOnesStay) {
    FrmBond& w = Open();
    w.Text4.UserType("450");
    w.Text32.UserType("210");
    w.Command2.UserClick();
    frmResult().Command2.UserClick();  // back to the input
    FrmData& d = frmData();
    const std::pair<TextBox*, const char*> fields[] = {{&d.Text5(0), "200"},
                                                       {&d.Text9(0), "0,04"},
                                                       {&d.Text6(0), "600"},
                                                       {&d.Text10(0), "0,06"},
                                                       {&d.Text30, "400"}};
    for (const auto& [box, text] : fields) box->SetText(text);
    // Selecting another concrete entry changes s.fck, which Text1's proposal is derived from.
    d.Combo1(0).SetListIndex(3);
    d.Command1.UserClick();
    Apply("2");
    Open();
    const std::pair<const TextBox*, std::string> expected[] = {
        {&w.Text4, "450"},
        {&w.Text32, "210"},
        {&w.Text3, "200"},
        {&w.Text5, "0,04"},
        {&w.Text6, "0,06"},
        {&w.Text30, "400"},
        {&w.Text16, "0"},
        {&w.Text2, "0"},
        {&w.Text1, FormatPattern(0.3 * std::pow(s.fck, 2.0 / 3.0), "#0.00")}};
    for (const auto& [box, text] : expected) EXPECT_EQ(box->Text(), text) << box->Name();
    EXPECT_NE(w.Text1.Text(), "2,21");
}

// Strips 25 mm wide, twelve across the section, or 100 mm wide, three across: the window proposes
// equal layers (past 20 only the least count itself) that its own field rule and check accept.
TEST_F(BondTest, ProposedLayersPassTheWindowsOwnChecks) {
    struct Case {
        double width, strips;
        const char* layers;
        const char* refused;  // another count left in the box
        const char* message;
    } const cases[] = {
        {25, 24, "2", "21", "Proszę wprowadzić wartość pomiędzy 2 a 20 warstwami."},
        {25, 26, "13", "1", "Proszę wprowadzić wartość pomiędzy 13 a 20 warstwami."},
        {100, 63, "21", "20",
         "Proszę wprowadzić wartość 21 (najmniejsza liczba warstw, w których mieszczą się "
         "taśmy)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strips);
        // Written straight into the state before Open, so the proposal is recomputed from them.
        s.applied_bf_strip = c.width;
        s.applied_n_strips = c.strips;
        FrmBond& w = Open();
        EXPECT_EQ(w.Text7.Text(), c.layers);
        w.Text7.UserType(c.refused);
        w.UserPressTab(false);
        ExpectMessage(c.message, kFieldTitle, &w.Text7);
        w.Text7.UserType(c.layers);
        w.Text2.SetText("80");
        Compute(w);
        // Whatever else the check says, it must not refuse the proposed layer count.
        for (const MsgBoxCall& m : host.messages)
            EXPECT_EQ(m.text.find("warstw"), std::string::npos) << m.text;
        host.messages.clear();
        EXPECT_TRUE(w.Label17.Visible());
        w.Command2.UserClick();
    }
}

// Strips 100 mm wide, three across the section: 29 or 77 strips fit no count of equal layers up
// to 20. Nothing is proposed and the proposed "0" lets the keyboard out of the box; a typed count
// and "Obliczanie" say why in one message; Esc leaves the window.
TEST_F(BondTest, StripsThatFitNoEqualLayersAreNamedInOneMessage) {
    s.applied_bf_strip = 100;
    // 29 is prime, and 77 divides only into 1, 7, 11 or 77 layers. Any split within 3 strips per
    // layer therefore needs more than 20 layers. The second count in each pair is a typed layer
    // count that is refused.
    const std::pair<double, const char*> cases[] = {{29, "20"}, {77, "30"}};
    for (const auto& [strips, layers] : cases) {
        s.applied_n_strips = strips;
        FrmBond& w = Open();
        EXPECT_EQ(w.Text7.Text(), "0");
        const std::string message =
            "Nie można ułożyć " + FormatGeneral(strips) +
            " taśm w równych warstwach: liczba taśm w warstwie nie może przekroczyć 3 (tyle "
            "mieści się obok siebie w szerokości przekroju), a liczba warstw nie może przekroczyć "
            "20. Proszę wybrać liczbę taśm, którą można ułożyć w równych warstwach, i przeliczyć "
            "wyniki dla zastosowanego wzmocnienia (Wymiary elementu wzmacniającego, Powrót z "
            "uaktualnieniem).";
        w.Text7.SetFocus();
        // Tab leaves the "0" box silently, reaching Command4; two Shift+Tab presses pass back over
        // Text7 to Text6, still with no message.
        w.UserPressTab(false);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(w.ActiveControl(), &w.Command4);
        w.UserPressTab(true);
        w.UserPressTab(true);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(w.ActiveControl(), &w.Text6);
        w.Text7.UserType(layers);
        w.UserPressTab(false);
        ExpectMessage(message, kFieldTitle, &w.Text7);
        w.Text7.UserType("0");
        w.Text2.SetText("80");
        Compute(w);
        // The same text is raised by the check under the check title, with the focus back on
        // Text7.
        ExpectMessage(message, kCheckTitle, &w.Text7);
        ExpectNoResult(w);
        w.Text7.UserType(layers);
        // Esc hides the window even with a refused count in Text7, and still marks the report.
        w.UserPressEscape();
        EXPECT_FALSE(w.IsVisible());
        EXPECT_TRUE(s.PrintBond);
    }
}

TEST_F(BondTest, NoStripFittingAcrossTheSectionIsRefused) {
    // No strip fits across, so nothing is proposed. The check refuses before any search and leaves
    // the focus unchecked.
    s.applied_bf_strip = 301;  // wider than the 300 mm of the section
    FrmBond& w = Open();
    EXPECT_EQ(w.Text7.Text(), "0");  // nothing proposed
    w.Text2.SetText("80");
    w.Text7.SetText("1");
    Compute(w);
    ExpectMessage(
        "Taśma o szerokości bf = 301 mm jest szersza od przekroju o szerokości b = 300 mm: w "
        "przekroju nie mieści się ani jedna taśma. Proszę zastosować węższe taśmy.",
        kCheckTitle, nullptr);
    ExpectNoResult(w);
}

}  // namespace
}  // namespace kord::test
