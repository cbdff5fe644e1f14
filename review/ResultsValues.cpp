// The values the results window writes from the design state: those of the design on show and,
// after an accepted recomputation, those of the applied laminate.
#include "review/ResultsWindow.h"

#include <optional>
#include <string>

#include "engine/DesignState.h"
#include "engine/ResultQuantities.h"
#include "kit/ProgramState.h"
#include "platform/NumberFormat.h"
#include "platform/Symbols.h"

namespace kord {

namespace {

// The governing-state captions that ShowFlexureValues writes into Label72, one for each LimitState
// case.
const char* const kUltimateText = "Stan graniczny nośności";
const char* const kRareText =
    "Stan graniczny użytkowalności od obciążeń zmiennych o wartościach wyjątkowych";
const char* const kQuasiPermanentText =
    "Stan graniczny użytkowalności od obciążeń zmiennych o wartościach prawie stałych";

// Formats v by a digit pattern; the same patterns set the width of the value columns when the rows
// are built.
std::string Pattern(double v, const char* pattern) {
    return FormatPattern(v, pattern);
}

// Gives SymbolChar(163) when the check holds and ">" when it fails; the constructor gives the sign
// labels the Greek font and centres them.
std::string RelationSign(bool within) {
    return within ? SymbolChar(163) : ">";
}
}  // namespace

// Writes the required values of all three flexure frames; Refresh calls it after LayOut for any
// kind that is neither shear nor confinement.
void FrmResult::ShowFlexureValues() {
    const DesignState& s = State();
    // 4. Values: areas in cm² shown in mm².
    Label1.SetCaption(Pattern(s.Af_req * 100, "####0.00"));
    Label25.SetCaption(Pattern(s.MRd_o, "####0.00"));
    // Without a capacity before strengthening the ratio has no value.
    const auto ratio = StrengtheningRatio(s, Strengthening::Required);
    Label39.SetCaption("=   " + (ratio ? Pattern(*ratio, "#0.000") : "-"));
    Label52.SetCaption(Pattern(s.MRd, "####0.00"));

    // Both serviceability frames take the same outer-layer subscript for their steel stress
    // symbol.
    Label67.SetCaption(OuterLayerSubscript(s));
    Label107.SetCaption(OuterLayerSubscript(s));

    Label68.SetCaption(Pattern(s.Mser_r_o, "####0.00"));
    Label82.SetCaption(Pattern(s.Af_req_r * 100, "####0.00"));
    Label94.SetCaption(Pattern(s.Mser_r_calc, "####0.00"));
    Label59.SetCaption(Pattern(RareSteelStress(s), "###0.00"));
    // Fixed limits from the characteristic strengths: e.g. fyk = 500 shows 400.00 here, and fck =
    // 30 shows 18.00 for the rare concrete limit and 13.50 for the quasi-permanent one.
    Label73.SetCaption(Pattern(0.8 * s.fyk, "###0.00"));
    Label62.SetCaption(Pattern(RareConcreteStress(s), "##0.00"));
    Label75.SetCaption(Pattern(0.6 * s.fck, "##0.00"));

    Label41.SetCaption(Pattern(s.Mser_qp_o, "####0.00"));
    Label33.SetCaption(Pattern(s.Af_req_qp * 100, "####0.00"));
    Label40.SetCaption(Pattern(s.Mser_qp_calc, "####0.00"));
    Label103.SetCaption(Pattern(QuasiPermanentSteelStress(s), "###0.00"));
    Label43.SetCaption(Pattern(0.8 * s.fyk, "###0.00"));
    Label104.SetCaption(Pattern(QuasiPermanentConcreteStress(s), "##0.00"));
    Label102.SetCaption(Pattern(0.45 * s.fck, "##0.00"));

    // 5. and 6. Relation signs.
    // The steel checks see the stress as shown.
    Label79.SetCaption(RelationSign(RareSteelWithinLimit(s)));
    Label105.SetCaption(RelationSign(QuasiPermanentSteelWithinLimit(s)));
    Label81.SetCaption(RelationSign(RareConcreteWithinLimit(s)));
    Label106.SetCaption(RelationSign(QuasiPermanentConcreteWithinLimit(s)));

    // 7. Governing state.
    switch (GoverningLimitState(s)) {
        // A state outside these three cases leaves Label72 with its earlier caption, which is "0"
        // after construction.
        case LimitState::Ultimate:
            Label72.SetCaption(kUltimateText);
            break;
        case LimitState::Rare:
            Label72.SetCaption(kRareText);
            break;
        case LimitState::QuasiPermanent:
            Label72.SetCaption(kQuasiPermanentText);
            break;
    }
    Label77.SetCaption(Pattern(GoverningArea(s) * 100, "####0.00"));
}

void FrmResult::ShowShearValues() {
    const DesignState& s = State();
    // Thicknesses are multiplied by 10 for the millimetre column, e.g. 0.12 shows as 1.20.
    Label5.SetCaption(Pattern(s.tf * 10, "##0.00"));
    Label48.SetCaption(Pattern(s.Vfd_calc, "###0.00"));
}

void FrmResult::ShowConfinementValues() {
    const DesignState& s = State();
    Label13.SetCaption(Pattern(s.tf_c * 10, "##0.00"));
    Label14.SetCaption(Pattern(s.fcc, "##0.00"));
    // Five decimals, matching the "0.00000" pattern the strain row was laid out for.
    Label15.SetCaption(Pattern(s.eps_cu, "0.00000"));
}

// Overwrites the values that Refresh wrote with those of the applied laminate, choosing the frames
// by ResultKind in the same way; any kind other than shear or confinement is treated as flexure.
void FrmResult::ShowAppliedLaminate() {
    const DesignState& s = State();
    // SetThicknessCaption looks for " t " in this text to place the row's subscript; a caption
    // without it leaves the subscript hidden.
    const char* const kTotalText = "Grubość wszystkich warstw wzmocnienia    t    =";
    switch (s.ResultKind) {
        case Shear:
            Label5.SetCaption(Pattern(s.tf_total_shear * 10, "##0.00"));
            Label48.SetCaption(Pattern(s.Vfd_applied, "###0.00"));
            SetThicknessCaption(Label3, kTotalText);
            break;
        case Confinement:
            Label13.SetCaption(Pattern(s.tf_total_conf * 10, "##0.00"));
            Label14.SetCaption(Pattern(s.fcc_applied, "##0.00"));
            Label15.SetCaption(Pattern(s.eps_cu_applied, "0.00000"));
            SetThicknessCaption(Label11, kTotalText);
            break;
        default:
            ShowAppliedFlexure();
            break;
    }
}

void FrmResult::ShowAppliedFlexure() {
    const DesignState& s = State();
    const std::string area = Pattern(s.Af_applied * 100, "####0.00");
    // One applied area replaces the required areas of the ultimate frame, of both serviceability
    // frames and of the governing row.
    for (Label* l : {&Label1, &Label77, &Label82, &Label33}) l->SetCaption(area);
    // Three integer places here, against four before the recomputation.
    Label52.SetCaption(Pattern(s.MRd_applied, "###0.00"));
    // Two decimals here, three in the window's own layout.
    const std::optional<double> ratio = StrengtheningRatio(s, Strengthening::Applied);
    Label39.SetCaption("=   " + (ratio ? Pattern(*ratio, "#0.00") : std::string("-")));
    Label94.SetCaption(Pattern(s.Mser_r_applied, "####0.00"));
    Label40.SetCaption(Pattern(s.Mser_qp_applied, "####0.00"));

    Label67.SetCaption(OuterLayerSubscript(s));
    Label107.SetCaption(OuterLayerSubscript(s));
    Label59.SetCaption(Pattern(RareSteelStress(s), "###0.00"));
    Label103.SetCaption(Pattern(QuasiPermanentSteelStress(s), "###0.00"));
    Label62.SetCaption(Pattern(RareConcreteStress(s), "##0.00"));
    Label104.SetCaption(Pattern(QuasiPermanentConcreteStress(s), "##0.00"));
    Label79.SetCaption(RelationSign(RareSteelWithinLimit(s)));
    Label105.SetCaption(RelationSign(QuasiPermanentSteelWithinLimit(s)));
    Label81.SetCaption(RelationSign(RareConcreteWithinLimit(s)));
    Label106.SetCaption(RelationSign(QuasiPermanentConcreteWithinLimit(s)));
    // These limits come from the design state instead of the fixed 0.8, 0.6 and 0.45 factors; both
    // steel rows share one limit.
    Label73.SetCaption(Pattern(SteelStressLimit(s), "###0.00"));
    Label43.SetCaption(Pattern(SteelStressLimit(s), "###0.00"));
    Label75.SetCaption(Pattern(RareConcreteLimit(s), "##0.00"));
    Label102.SetCaption(Pattern(QuasiPermanentConcreteLimit(s), "##0.00"));

    // Label2 and the two Label84 copies are the area-row texts; their layout reserved room for
    // this longer caption, so the symbols stay clear of it.
    for (Label* l : {&Label2, &Label84(0), &Label84(1)})
        l->SetCaption("Zastosowany przekrój wzmocnienia");
    Label74.SetCaption("Ostateczny przyjęty przekrój wzmocnienia");
    // Anchorage is disabled when the buttons are built and on every ShowResults, so it can be
    // opened only after this step.
    Command7.SetEnabled(true);
}

}  // namespace kord
