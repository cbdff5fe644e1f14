/*
 * Implements the input window. The constructor builds the layout, sets up the field rules and
 * wires every click to its handler, and Form_Load then puts each of the three tab pages into its
 * starting state. The option handlers keep each page consistent: they enable or disable whole rows
 * of controls by name and swap the section drawing of their tab, and ReloadDrawings recomputes all
 * three drawings from the option states. The concrete class rule writes into the shared
 * DesignState. The file loader drives these same controls while the strips warning is suspended.
 */
#include "app/InputWindow.h"

#include "app/AboutWindow.h"
#include "app/DesignCommand.h"
#include "app/InputFieldRules.h"
#include "app/InputFile.h"
#include "app/InputTabReset.h"
#include "app/OptionsWindow.h"
#include "engine/ConcreteClasses.h"
#include "engine/DesignState.h"
#include "engine/MessageTexts.h"
#include "kit/Exit.h"
#include "kit/Help.h"
#include "kit/ProgramState.h"
#include "platform/Host.h"
#include "platform/NumberFormat.h"
#include "platform/Paths.h"
#include "platform/Symbols.h"
#include "review/ResultsWindow.h"

namespace kord {

// The single input window, reached through frmData() by the file code and by the other windows.
FormSlot<FrmData> frmData;

namespace {

// Rows that the option rules enable and disable as a whole.
const std::vector<const char*> kRowFlangeThickness = {"Text2(0)", "Label5(0)", "Label60",
                                                      "Label15(0)"};
const std::vector<const char*> kRowFlangeWidth = {"Text3(0)", "Label6(0)", "Label59", "Label16(0)"};
// Each row lists a field followed by its caption labels. Ctl throws on a name the layout lacks, so
// a misspelled name shows up at the first toggle of its row.
const std::vector<const char*> kRowShearStrips = {"Text18", "Label40", "Label72", "Label38",
                                                  "Text19", "Label41", "Label73", "Label39"};
// Option8 enables this row and disables the diameter row; Option9 does the reverse.
const std::vector<const char*> kRowColumnSides = {"Text4(2)", "Label7(2)", "Label17(2)",
                                                  "Text1(2)", "Label4(2)", "Label14(2)",
                                                  "Text20",   "Label42",   "Label44"};
const std::vector<const char*> kRowDiameter = {"Text27", "Label52", "Label53"};
const std::vector<const char*> kRowColumnStrips = {"Text28", "Label94", "Label91", "Label92",
                                                   "Text29", "Label95", "Label90", "Label93"};
// These rows follow Check1 and Check2 respectively.
const std::vector<const char*> kRowStrength = {"Text21",  "Label43", "Label89",
                                               "Label57", "Label45", "Label117"};
const std::vector<const char*> kRowStrain = {"Text23",  "Label47", "Label107",
                                             "Label58", "Label88", "Label49"};

// tab must be 0, 1 or 2, because the name tables have three entries and are indexed without a
// check. For example, tab 1 gives Text22(1), Label37(1), Label34(1), Label77 and Label114.
std::vector<const char*> MeanStrengthRow(int tab) {
    static const char* kSub[] = {"Label78", "Label77", "Label80"};
    static const char* kSup[] = {"Label111", "Label114", "Label116"};
    static const char* kText[] = {"Text22(0)", "Text22(1)", "Text22(2)"};
    static const char* kLetter[] = {"Label37(0)", "Label37(1)", "Label37(2)"};
    static const char* kUnit[] = {"Label34(0)", "Label34(1)", "Label34(2)"};
    return {kText[tab], kLetter[tab], kUnit[tab], kSub[tab], kSup[tab]};
}

}  // namespace

FrmData::FrmData() : Window("frmData") {
    BuildLayout();
    // Chosen in the window's design: the load selects the other groups' defaults itself.
    Option3.SetValue(true);
    // rules_ exists before AddInputFieldRules receives it. The loop below runs afterwards, so only
    // boxes that still have no GotFocus handler get the entry rule, and any handler already
    // present is kept.
    rules_ = std::make_unique<FieldRules>(*this, kNotNumberMessage, kWarningTitle);
    AddInputFieldRules(*this, *rules_);
    // Every text box selects its whole text on entry, also those without a leaving rule.
    for (const auto& c : Controls())
        if (c->Kind() == ControlKind::TextBox && !c->GotFocus)
            rules_->AddEntry(static_cast<TextBox&>(*c));
    WireEvents();
}

void FrmData::WireEvents() {
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Option5.Click = [this] { Option5_Click(); };
    Option6.Click = [this] { Option6_Click(); };
    Option7.Click = [this] { Option7_Click(); };
    Option8.Click = [this] { Option8_Click(); };
    Option9.Click = [this] { Option9_Click(); };
    Option12.Click = [this] { Option12_Click(); };
    // Each captured k routes the click of element k of the control arrays to the handler with that
    // index.
    for (int k = 0; k < 3; ++k) {
        Option10(k).Click = [this, k] { Option10_Click(k); };
        Option11(k).Click = [this, k] { Option11_Click(k); };
        Command9(k).Click = [this, k] { Command9_Click(k); };
        Combo1(k).Click = [this, k] { Combo1_Click(k); };
    }
    Check1.Click = [this] { Check1_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
}

// Unlike Find, an unknown name throws, and the message gives both the window and the name.
Control& FrmData::Ctl(const std::string& name) const {
    Control* c = Find(name);
    if (!c) throw std::logic_error("frmData has no control " + name);
    return *c;
}

void FrmData::SetRowEnabled(const std::vector<const char*>& row, bool enabled) {
    for (const char* name : row) Ctl(name).SetEnabled(enabled);
}

// The file is looked up under Drawings in the program's folder and shown in Picture1(tab).
void FrmData::LoadDrawing(int tab, const char* file) {
    Picture1(tab).SetPicture(Picture::Load(ProgramPath(std::string("Drawings/") + file)));
}

void FrmData::Form_Load() {
    // 1. The pages lie on the tab strip's client area, the first in front.
    for (int k = 0; k < 3; ++k)
        Frame4(k).Move(TabStrip1.ClientLeft(), TabStrip1.ClientTop(), TabStrip1.ClientWidth(),
                       TabStrip1.ClientHeight());
    Frame4(0).ZOrder(0);
    // 2.
    SetDefaultButton(&Command1);
    LoadDrawing(0, "flexure-1.jpg");
    Image1.SetPicture(Picture::Load(ProgramPath("Drawings/vendrik.gif")));
    // 3. The registered signs and the Greek letters.
    Ctl("Label99").SetCaption(CodePageChar(174));
    Ctl("Label100").SetCaption(CodePageChar(174));
    for (auto& [label, code] : greekLetters_) label->SetCaption(SymbolChar(code));
    // 4. and 5. The start texts and the concrete of each tab.
    for (int k = 0; k < 3; ++k) {
        SetStartTexts(*this, k);
        for (const ConcreteClass& c : kConcreteClasses) Combo1(k).AddItem(c.item);
        Text22(k).SetEnabled(false);
        // The mean strength starts at 0 and disabled, with the first class chosen and Option10
        // ticked, so every tab starts in class mode.
        Text22(k).SetText("0");
        Combo1(k).SetListIndex(0);
        Combo1(k).SetEnabled(true);
        SetRowEnabled(MeanStrengthRow(k), false);
        Option10(k).SetValue(true);
    }
    // 6.
    Option4.SetValue(true);
    Option1.SetValue(true);
    Option6.SetValue(true);
    Option8.SetValue(true);
    // 7.
    SetRowEnabled({"Text4(2)", "Label7(2)", "Label17(2)", "Text1(2)", "Label4(2)", "Label14(2)"},
                  true);
    SetRowEnabled(kRowDiameter, false);
    // The shear strip rows stay disabled to match Option6.
    SetRowEnabled(kRowShearStrips, false);
    // 8.
    Check1.SetValue(1);
    Check2.SetValue(1);
    // Matches Option3, which the constructor ticked.
    SetRowEnabled(kRowColumnStrips, false);
    // 9.
    for (const char* kind : kFibreKinds) Combo3.AddItem(kind);
    Combo3.SetListIndex(0);
    Combo3.SetEnabled(true);
    // 10.
    SetRowEnabled(kRowStrength, true);
    SetRowEnabled(kRowStrain, true);
    SetRowEnabled({"Text20", "Label42", "Label44"}, true);
}

void FrmData::TabStrip1_Click() {
    // Brings the selected page to the front. The shear and confinement drawings are first loaded
    // here, since Form_Load loads only the flexure drawing.
    Frame4(TabStrip1.SelectedIndex()).ZOrder(0);
    ReloadDrawings();
}

void FrmData::ReloadDrawings() {
    LoadDrawing(2, Option8.Value() ? "confinement-1.jpg" : "confinement-2.jpg");
    // If neither flexure button is ticked, tab 0 keeps its current picture.
    if (Option4.Value())
        LoadDrawing(0, "flexure-1.jpg");
    else if (Option5.Value())
        LoadDrawing(0, "flexure-2.jpg");
    // The shear drawing depends on both pairs: Option1 with Option6 gives shear-3, Option1 with
    // Option7 gives shear-4, Option2 with Option7 gives shear-2, and any other state gives
    // shear-1.
    if (Option1.Value() && Option6.Value())
        LoadDrawing(1, "shear-3.jpg");
    else if (Option1.Value() && Option7.Value())
        LoadDrawing(1, "shear-4.jpg");
    else if (Option2.Value() && Option7.Value())
        LoadDrawing(1, "shear-2.jpg");
    else
        LoadDrawing(1, "shear-1.jpg");
}

void FrmData::Option4_Click() {
    LoadDrawing(0, "flexure-1.jpg");
    SetRowEnabled(kRowFlangeThickness, true);
    SetRowEnabled(kRowFlangeWidth, true);
}

void FrmData::Option5_Click() {
    LoadDrawing(0, "flexure-2.jpg");
    // Option5 disables both flange rows, and Option4 enables them again.
    SetRowEnabled(kRowFlangeThickness, false);
    SetRowEnabled(kRowFlangeWidth, false);
}

void FrmData::Option1_Click() {
    // Each shear handler combines its own new state with the other pair's current one, giving the
    // same drawing as ReloadDrawings.
    LoadDrawing(1, Option6.Value() ? "shear-3.jpg" : "shear-4.jpg");
}

void FrmData::Option2_Click() {
    LoadDrawing(1, Option7.Value() ? "shear-2.jpg" : "shear-1.jpg");
}

void FrmData::Option6_Click() {
    LoadDrawing(1, Option1.Value() ? "shear-3.jpg" : "shear-1.jpg");
    SetRowEnabled(kRowShearStrips, false);
}

void FrmData::Option7_Click() {
    LoadDrawing(1, Option1.Value() ? "shear-4.jpg" : "shear-2.jpg");
    SetRowEnabled(kRowShearStrips, true);
}

void FrmData::Option8_Click() {
    LoadDrawing(2, "confinement-1.jpg");
    SetRowEnabled(kRowColumnSides, true);
    SetRowEnabled(kRowDiameter, false);
    // Warns only when strips are already chosen, after the rows have been switched.
    if (Option12.Value()) RectangularStripsWarning();
}

void FrmData::Option9_Click() {
    LoadDrawing(2, "confinement-2.jpg");
    SetRowEnabled(kRowDiameter, true);
    SetRowEnabled(kRowColumnSides, false);
}

void FrmData::Option3_Click() {
    SetRowEnabled(kRowColumnStrips, false);
}

void FrmData::Option12_Click() {
    SetRowEnabled(kRowColumnStrips, true);
    // The mirror of Option8_Click: warns when the section is already Option8.
    if (Option8.Value()) RectangularStripsWarning();
}

void FrmData::SetStripsWarningSuspended(bool suspended) {
    stripsWarningSuspended_ = suspended;
    // Resuming checks the current pair states directly, so one warning stands for all the clicks
    // made while suspended.
    if (!suspended && Option8.Value() && Option12.Value()) RectangularStripsWarning();
}

void FrmData::RectangularStripsWarning() {
    if (stripsWarningSuspended_) return;
    Warn(
        "Wzmacnianie słupa o przekroju prostokątnym przy użyciu taśm jest niewskazane z powodu "
        "nieznacznego zwiększenia nośności, które w ten sposób można uzyskać. Proszę wybrać "
        "wzmocnienie z zastosowaniem maty.",
        kWarningTitle);
}

// Stores the selected index in DesignState::i whatever its value. For an index inside
// kConcreteClasses, it also stores that class's fck and shows fck plus kFcmOverFck in Text22,
// formatted with the pattern #0.00. An out-of-range index such as -1 leaves fck and the text as
// they were.
void FrmData::ApplyClassRule(int index) {
    DesignState& s = State();
    s.i = Combo1(index).ListIndex();
    const int p = static_cast<int>(s.i);
    if (p < 0 || p >= static_cast<int>(kConcreteClasses.size())) return;
    s.fck = kConcreteClasses[static_cast<size_t>(p)].fck;
    Text22(index).SetText(FormatPattern(s.fck + kFcmOverFck, "#0.00"));
}

void FrmData::Option10_Click(int index) {
    // Class mode: fcm follows the class, so the combo is enabled and the mean strength row is
    // locked.
    ApplyClassRule(index);
    Combo1(index).SetEnabled(true);
    SetRowEnabled(MeanStrengthRow(index), false);
}

void FrmData::Option11_Click(int index) {
    // Own fcm: the row opens for typing and the class list is locked. Text22 keeps its last value.
    SetRowEnabled(MeanStrengthRow(index), true);
    Combo1(index).SetEnabled(false);
}

void FrmData::Combo1_Click(int index) {
    ApplyClassRule(index);
}

void FrmData::Check1_Click() {
    SetRowEnabled(kRowStrength, Check1.Checked());
    // At least one requirement stays ticked.
    if (!Check1.Checked() && !Check2.Checked()) Check2.SetValue(1);
}

void FrmData::Check2_Click() {
    SetRowEnabled(kRowStrain, Check2.Checked());
    // The mirror of Check1_Click: unticking the last ticked requirement ticks the other one.
    if (!Check1.Checked() && !Check2.Checked()) Check1.SetValue(1);
}

void FrmData::Command6_Click() {
    frmAbout().Show();
    frmAbout().Activate();
}

void FrmData::Command3_Click() {
    ExitProgram(*this);
}

void FrmData::Command5_Click() {
    frmOptions().ShowModal();
}

void FrmData::Command7_Click() {
    OpenHelp();
}

void FrmData::Command9_Click(int) {
    // All three sheet buttons open the same sheet; the index is not used.
    OpenMaterialDataSheet();
}

void FrmData::Command4_Click() {
    SaveInputFileAs();
}

void FrmData::Command8_Click() {
    OpenInputFileChosen();
}

void FrmData::Command1_Click() {
    // The tab index is taken as the DesignCase. If DesignTab refuses, the window stays open with
    // the inputs as entered; otherwise the window is hidden and the results are shown.
    ActiveTab = TabStrip1.SelectedIndex();
    if (!DesignTab(static_cast<DesignCase>(ActiveTab))) return;
    Hide();
    frmResult().ShowResults();
}

void FrmData::Command2_Click() {
    ActiveTab = TabStrip1.SelectedIndex();
    // Resets the inputs of the selected tab only.
    ResetInputTab(static_cast<DesignCase>(ActiveTab));
}

// Closing the main window by its title bar must not leave the program running invisibly.
void FrmData::UserCloseBox() {
    ExitProgram(*this);
}

}  // namespace kord
