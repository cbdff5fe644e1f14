/*
 * Checks the anchorage of the strips applied in flexure at section A. CheckAnchorage first runs
 * AnchorageRefusal, which validates depths, the moment at A, the applied laminate, strips across,
 * layers and fctm, and gives a message and a field to focus. Otherwise AnchorageSearch computes
 * bond capacity for one layer and steps the concrete strain until the internal moment passes Msd_A
 * by under 5%. From that state it derives the strip force Nfd_A. Success stamps
 * BondCheckGeneration with LaminateGeneration, and each refusal resets it to 0, so
 * AnchorageCheckCurrent tells whether the stored results match the laminate.
 */
#include "engine/AnchorageCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/DepthScan.h"
#include "engine/MessageTexts.h"
#include "engine/Searches.h"
#include "engine/StressBlock.h"
#include "platform/NumberFormat.h"

namespace kord {

namespace {

const char* const kNoMomentAtA = "Proszę podać wartośc momentu zginającego w przekroju A.";
const char* const kLayersDoNotDivide =
    "Całkowita liczba taśm wzmocniających powinna być wielokrotnością liczby ich warstw.";
const std::string kNoStateAtA =
    std::string(kNoInitialStateHead) + "jednego z momentów zginających w przekroju A.";
const char* const kNoLaminate =
    "Brak zastosowanych taśm wzmacniających. Proszę najpierw przeliczyć wyniki dla "
    "zastosowanego wzmocnienia (Wymiary elementu wzmacniającego, Powrót z uaktualnieniem).";
const char* const kNoStrength =
    "Wytrzymałość średnia podłoża na rozciąganie fctm musi być większa od zera.";
const char* const kLayersNotWhole =
    "Liczba warstw, w których ułożone są taśmy, powinna być liczbą całkowitą nie mniejszą "
    "od 1.";

// Infinities and NaN are not whole, so divisions by zero fail these checks.
bool Whole(double v) {
    return std::isfinite(v) && v == std::floor(v);
}

// Clears the stamp before returning, so a refused check never reads as current.
AnchorageOutcome Refused(DesignState& s, std::string message,
                         AnchorageField focus = AnchorageField::None) {
    ForgetAnchorageCheck(s);
    return {false, std::move(message), focus};
}

// The strip strain at A for the trial depth x: the soffit strain less the strain at bonding,
// scaled from the design section by the ratio of the moments.
double StripStrain(const DesignState& s, double x) {
    // Divides by x and by Msd. AnchorageRefusal requires Msd > 0 before any search runs.
    return (s.h - x) * s.eps_c_A / x - (s.Msd_A / s.Msd) * s.eps_o;
}

double StripForce(const DesignState& s, double ef) {
    // A zero or negative strain carries no force.
    return ef > 0 ? CompositeForce(s.applied_Af, s.Ef, ef) : 0;
}

}  // namespace

double BondWidthFactor(double bf, double b, double s) {
    // The strip width over the width of section that each strip has.
    const double r = bf / (10 * b / s);
    double k = 0;
    if (r < 0.5)
        k = 1.06 * std::sqrt(1.5 / (1 + bf / 400));
    else if (2 - r > 0)
        k = 1.06 * std::sqrt((2 - r) / (1 + bf / 400));
    return k < 1 ? 1 : k;
}

BondCapacity BondCapacityOf(double bf, double tf, double Ef, double layers, double fctm, double b,
                            double s) {
    BondCapacity c{};
    c.k_b = BondWidthFactor(bf, b, s);
    // Both values use Ef*1000*tf*layers as the laminate term. Nbd_max is also scaled by s, the
    // strips in one layer.
    c.Nbd_max = 0.5 * c.k_b * bf * std::sqrt(Ef * 1000 * tf * layers * fctm / 1.5) / 1000 * s;
    c.lbd_max = 0.6 * std::sqrt(Ef * 1000 * tf * layers / (fctm / 1.5));
    return c;
}

double StripsAcross(double b, double bf) {
    // b is scaled by 10 to match bf, as the refusal message shows b as 10*b mm.
    return 10 * b / bf;
}

std::optional<double> WholeStripsAcross(double b, double bf) {
    // A width that is zero, negative or NaN fits nothing.
    if (!(bf > 0)) return std::nullopt;
    const double fit = std::floor(StripsAcross(b, bf));
    // A count below one or an infinite count is refused. For example, b 30 and bf 120 give
    // floor(300/120) = 2.
    if (!(fit >= 1) || !std::isfinite(fit)) return std::nullopt;
    return fit;
}

std::optional<double> MinimumLayers(double n, double b, double bf) {
    const std::optional<double> fit = WholeStripsAcross(b, bf);
    if (!fit) return std::nullopt;
    // Every strip fits in one layer.
    if (*fit >= n) return 1.0;
    const double q = n / *fit;
    // least is n/fit rounded up. For example, 7 strips with 3 across give 2.33, so 3 layers.
    const double least = Whole(q) ? q : std::floor(q) + 1;
    // A fractional n never splits evenly, so only the least count is offered, and only within
    // kMaxBondLayers.
    if (!Whole(n)) return least <= kMaxBondLayers ? std::optional(least) : std::nullopt;
    // The strips lie in equal layers: the fewest that hold them is a count that divides them,
    // up to the window's most layers, or the least count itself when that alone lies past them
    // (63 strips, 3 a layer: 21). A prime count of 29 strips, 3 a layer at most, would need 29
    // layers of one: there is none to propose.
    for (double layers = least; layers <= std::max(least, kMaxBondLayers); ++layers)
        if (Whole(n / layers)) return layers;
    return std::nullopt;
}

std::string NoEqualLayersMessage(double n, double across) {
    return "Nie można ułożyć " + FormatGeneral(n) +
           " taśm w równych warstwach: liczba taśm w warstwie nie może przekroczyć " +
           FormatGeneral(across) +
           " (tyle mieści się obok siebie w szerokości przekroju), a liczba warstw nie może "
           "przekroczyć " +
           FormatGeneral(kMaxBondLayers) +
           ". Proszę wybrać liczbę taśm, którą można ułożyć w równych warstwach, i przeliczyć "
           "wyniki dla zastosowanego wzmocnienia (Wymiary elementu wzmacniającego, Powrót z "
           "uaktualnieniem).";
}

std::optional<double> AnchorageLength(double Nfd, double Nbd_max, double lbd_max) {
    // Zero force needs no length. A force above capacity, or NaN, has none. At half of Nbd_max the
    // length is lbd_max*(1 - sqrt(0.5)), about 0.29*lbd_max.
    if (Nfd <= 0) return 0.0;
    if (!(Nfd <= Nbd_max)) return std::nullopt;
    return lbd_max * (1 - std::sqrt(1 - Nfd / Nbd_max));
}

bool AnchoragePositive(const DesignState& s) {
    return s.Nbd_max >= s.Nfd_A;
}

std::optional<double> AnchorageLength(const DesignState& s) {
    return AnchorageLength(s.Nfd_A, s.Nbd_max, s.lbd_max);
}

bool AnchorageCheckCurrent(const DesignState& s) {
    // A stamp was made, it matches the laminate generation, a laminate is applied, and the results
    // are for flexure.
    return s.BondCheckGeneration != 0 && s.BondCheckGeneration == s.LaminateGeneration &&
           s.LaminateApplied && s.ResultKind == Flexure;
}

void ForgetAnchorageCheck(DesignState& s) {
    s.BondCheckGeneration = 0;
}

std::optional<AnchorageOutcome> AnchorageRefusal(DesignState& s) {
    // Any depth at or beyond h is refused before everything else.
    if (s.d11_A >= s.h || s.d12_A >= s.h || s.d2_A >= s.h)
        return Refused(s, kDepthsTooLargeMessage);
    if (s.Msd_A == 0) return Refused(s, kNoMomentAtA, AnchorageField::Moment);

    // What the check divides by must be there: a laminate of whole strips that fit across the
    // section, the design moment that scales the strain at bonding, a tensile strength, layers.
    const double n = s.applied_n_strips;
    if (!s.LaminateApplied || s.ResultKind != Flexure || !(n >= 1) || !Whole(n) ||
        !(s.applied_Af > 0) || !(s.applied_tf_strip > 0) || !(s.Msd > 0) || !(s.Ef > 0))
        return Refused(s, kNoLaminate);
    const std::optional<double> across = WholeStripsAcross(s.b, s.applied_bf_strip);
    if (!across) {
        return Refused(
            s, "Taśma o szerokości bf = " + FormatGeneral(s.applied_bf_strip) +
                   " mm jest szersza od przekroju o szerokości b = " + FormatGeneral(10 * s.b) +
                   " mm: w przekroju nie mieści się ani jedna taśma. Proszę zastosować "
                   "węższe taśmy.");
    }
    // Only checks that some equal layering exists. The user's n_layers_bond is tested next.
    if (!MinimumLayers(n, s.b, s.applied_bf_strip))
        return Refused(s, NoEqualLayersMessage(n, *across), AnchorageField::Layers);
    if (!(s.fctm > 0)) return Refused(s, kNoStrength, AnchorageField::Strength);
    if (!(s.n_layers_bond >= 1) || !Whole(s.n_layers_bond))
        return Refused(s, kLayersNotWhole, AnchorageField::Layers);
    if (!Whole(n / s.n_layers_bond)) return Refused(s, kLayersDoNotDivide, AnchorageField::Layers);
    return std::nullopt;
}

bool AnchorageStrains(DesignState& s, double& ef) {
    const Concrete c = FlexureConcrete(s);
    const Steel st{s.As11_A, s.As12_A, s.As2_A, s.d11_A, s.d12_A, s.d2_A, s.Es_A};
    const double fcd = UltimateConcreteStrength(s.fck);
    const double fy = UltimateYieldStress(s.fyk_A);
    const double step = s.IterStep;
    const double tolerance = 100 * s.IterTol;
    // hint lives outside the loop, so each strain step's depth scan starts from what the previous
    // one found.
    const StepScan depths(10 * s.IterTol, 10 * s.IterTol, c.h);
    std::int64_t hint = -1;

    // The strain is stepped in the state itself, s.i, up to kCrushingStrain. eps_c_A and psi are
    // read back after StressBlockAnchorage for each step.
    for (s.i = step; s.i <= kCrushingStrain; s.i += step) {
        s.eps_c_A = s.i;
        StressBlockAnchorage(s);
        const double t = s.eps_c_A;
        const double psi = s.psi;
        SteelStresses sig{};
        bool accepted = false;
        // The first lambda is the scan's residual. The second tests a candidate and records x_A,
        // the steel stresses, the flange block and x_new.
        s.x_A = ScanDepth(
            depths, tolerance, hint, accepted,
            [&](double x) {
                const double T = NetTension(st, SteelStressesAt(st, c.h, t, x, fy)) +
                                 StripForce(s, StripStrain(s, x));
                return x - EquilibriumDepthAt(c, fcd, T, x, psi, t);
            },
            [&](double x) {
                s.x_A = x;
                sig = SteelStressesAt(st, c.h, t, x, fy);
                const double T = NetTension(st, sig) + StripForce(s, StripStrain(s, x));
                if (BelowFlange(c, x)) FlangeBlock(s, c, x, t);
                s.x_new = EquilibriumDepth(s, c, fcd, T, x);
                return std::abs(x - s.x_new) < tolerance;
            });
        if (accepted) s.x_A = ConvergedDepth(s, c, s.x_A, s.x_new, t);
        s.sigma_s11 = sig.s11;
        s.sigma_s12 = sig.s12;
        s.sigma_s2 = sig.s2;
        ef = StripStrain(s, s.x_A);
        const double z = ResultantDepth(s, c, fcd, s.x_A);
        s.M_A = InternalMoment(st, c.h, sig, z, StripForce(s, ef));
        // Accepted only when M_A exceeds Msd_A by less than 5%. For Msd_A 100 that means M_A
        // between 100 and 105.
        if (s.M_A > s.Msd_A && std::abs(s.Msd_A - s.M_A) < 0.05 * s.Msd_A) return true;
    }
    // When no step qualifies, s.M_A keeps the last step's moment, which AnchorageSearch uses to
    // choose the message.
    return false;
}

AnchorageOutcome AnchorageSearch(DesignState& s) {
    ForgetAnchorageCheck(s);

    // Bond capacity of the strips side by side in one layer.
    const double perLayer = s.applied_n_strips / s.n_layers_bond;
    const BondCapacity bond = BondCapacityOf(s.applied_bf_strip, s.applied_tf_strip, s.Ef,
                                             s.n_layers_bond, s.fctm, s.b, perLayer);
    s.k_b = bond.k_b;
    s.Nbd_max = bond.Nbd_max;
    s.lbd_max = bond.lbd_max;

    double ef = 0;
    if (!DesignSearches().anchorageStrains(s, ef)) {
        // A moment already past Msd_A means every step overshot the 5% window.
        if (s.M_A > s.Msd_A) return Refused(s, kNoStateAtA, AnchorageField::Moment);
        // The concrete crushes before the section carries the moment: there is no state whose
        // strip force could be checked.
        return Refused(
            s,
            "Przekrój A nie przenosi momentu zginającego Msd,A = " + FormatGeneral(s.Msd_A) +
                " kNm: beton ulega zmiażdżeniu, zanim ten moment zostanie osiągnięty. "
                "Sprawdzenie zakotwienia nie może zostać wykonane. Proszę sprawdzić "
                "dane przekroju A.",
            AnchorageField::Moment);
    }

    // The force comes from the accepted strip strain and is clamped at zero, as StripForce does.
    s.Nfd_A = ef * s.applied_Af * 100 * s.Ef;
    if (s.Nfd_A < 0) s.Nfd_A = 0;
    // The stamp makes AnchorageCheckCurrent true until the laminate generation changes.
    s.BondCheckGeneration = s.LaminateGeneration;
    return {true, "", AnchorageField::None};
}

AnchorageOutcome CheckAnchorage(DesignState& s) {
    if (std::optional<AnchorageOutcome> refusal = AnchorageRefusal(s)) return *refusal;
    return AnchorageSearch(s);
}

}  // namespace kord
