#include "core/runoff.h"

#include "core/design_limits.h"
#include "core/designers/design_types.h"
#include "core/numbers.h"

#include <cmath>
#include <utility>

namespace core {
namespace {

using F = WatershedField;

WatershedCheck stop(std::string_view text, std::string_view title, WatershedField focus) {
    return WatershedStop{text, title, focus};
}

/// The initial-abstraction ratio λ and its complement, fixed constants of each soil class (the
/// complement is not computed, so 1 − 0.1 is exactly the double 0.9).
struct Abstraction {
    double lambda;
    double oneMinusLambda;
};

Abstraction abstractionOf(SoilClass soil) {
    return soil == SoilClass::BlackSoil ? Abstraction{0.1, 0.9} : Abstraction{0.3, 0.7};
}

/// A curve number converted to wet antecedent moisture (AMC III):
///   CN3 = CN × e^(0.00673 × (100 − CN)).
double toAmcIII(double cn) {
    return cn * std::exp(0.00673 * (100 - cn));
}

/// CN2 adjusted for slope, unrounded:
///   CN2S = CN2 + (CN3 − CN2) × (1/3) × (1 − 2 × e^((−13.86 × slope) / 100)),
/// with the slope in percent and 1/3 the double nearest one third.
double slopeAdjustedCn2(double cn2, double cn3, double slopePercent) {
    constexpr double oneThird = 1.0 / 3.0;
    return cn2 + (cn3 - cn2) * oneThird * (1 - 2 * std::exp((-13.86 * slopePercent) / 100));
}

/// Potential maximum retention in mm, unrounded: S = 25400 / CN3S − 254.
double retentionMm(double cn3s) {
    return 25400 / cn3s - 254;
}

/// Direct runoff depth in cm, unrounded:
///   Q = (P − λ·S)² / (P + (1 − λ)·S) / 10   when P > λ·S, else 0,
/// P and S in mm; the square is the difference times itself. Rain that the initial abstraction λ·S
/// takes up entirely runs off not at all (the formula alone would give more runoff than rain).
/// The division by 10 turns mm into cm.
double directRunoffCm(double rainfallMm, double sMm, Abstraction a) {
    const double excess = rainfallMm - a.lambda * sMm;
    if (!(excess > 0))
        return 0;
    return excess * excess / (rainfallMm + a.oneMinusLambda * sMm) / 10;
}

double round2(double x) {
    return roundN(x, 2);
}

/// Whether x has a text that reads back as a number, as every shown result must.
bool hasText(double x) {
    return displayed(x).has_value();
}

} // namespace

WatershedCheck checkWatershed(const WatershedTexts& t) {
    if (t.rainfall.empty() && t.slope.empty() && t.cn2.empty() && t.soilDepth.empty())
        return stop("YOU HAVE NOT ENTERED ANY INFORMATION.", kSubmitInformationTitle, F::Rainfall);
    if (t.rainfall.empty())
        return stop("Please enter Rainfall.", kSubmitInformationTitle, F::Rainfall);
    if (t.slope.empty())
        return stop("Please enter Slope.", kSubmitInformationTitle, F::Slope);

    const std::optional<double> slope = num(t.slope);
    if (!slope)
        return NotANumber<WatershedField>{F::Slope};
    if (*slope > limits::kMaxSlopePct)
        return stop("SLOPE CANNOT BE MORE THEN 100 PERCENT.", kWarningTitle, F::Slope);

    if (t.cn2.empty())
        return stop("Please enter Curve Number or Determine Using Optional Window.", kSubmitInformationTitle,
                    F::Cn2);
    const std::optional<double> cn2 = num(t.cn2);
    if (!cn2)
        return NotANumber<WatershedField>{F::Cn2};
    if (*cn2 > limits::kMaxCurveNumber)
        return stop("Curve Number can not be more then 100.", kSubmitInformationTitle, F::Cn2);

    if (t.soilDepth.empty())
        return stop("Please enter Depth of Soil.", kSubmitInformationTitle, F::SoilDepth);
    const std::optional<double> soilDepth = num(t.soilDepth);
    if (!soilDepth)
        return NotANumber<WatershedField>{F::SoilDepth};
    if (*soilDepth < limits::kMinSoilDepthCm)
        return stop("VERY SHALLOW SOIL DEPTH. NOT RECOMMENDED FOR TRENCHING",
                    "SITE NOT SUITABLE FOR TRENCHING", F::SoilDepth);

    const std::optional<double> rowSpacing = num(t.rowSpacing);
    if (!rowSpacing)
        return NotANumber<WatershedField>{F::RowSpacing};
    if (*rowSpacing > limits::kMaxSpacingM)
        return stop("VERY HIGH ROW TO ROW SPACING NOT RECOMMENDED WITH TRENCHING", "CHECK ROW SPACING",
                    F::RowSpacing);
    if (*rowSpacing < limits::kMinSpacingM)
        return stop("VERY CLOSE ROW TO ROW SPACING NOT RECOMMENDED WITH TRENCHING", "CHECK ROW SPACING",
                    F::RowSpacing);

    const std::optional<double> plantSpacing = num(t.plantSpacing);
    if (!plantSpacing)
        return NotANumber<WatershedField>{F::PlantSpacing};
    if (*plantSpacing > limits::kMaxSpacingM)
        return stop("VERY HIGH PLANT TO PLANT SPACING NOT RECOMMENDED WITH TRENCHING",
                    "CHECK PLANT TO PLANT SPACING", F::PlantSpacing);
    if (*plantSpacing < limits::kMinSpacingM)
        return stop("VERY CLOSE PLANT TO PLANT SPACING NOT RECOMMENDED WITH TRENCHING",
                    "CHECK PLANT TO PLANT SPACING", F::PlantSpacing);

    // The rainfall is first needed here, after every check that shows a message.
    const std::optional<double> rainfall = num(t.rainfall);
    if (!rainfall)
        return NotANumber<WatershedField>{F::Rainfall};
    // Zero or below means nothing for any of the four; the soil depth never gets here that low, as
    // the shallow-soil message stops it first.
    const std::pair<double, WatershedField> positives[] = {
        {*rainfall, F::Rainfall}, {*slope, F::Slope}, {*cn2, F::Cn2}, {*soilDepth, F::SoilDepth}};
    for (const auto& [value, field] : positives)
        if (!(value > 0))
            return NotAboveZero<WatershedField>{field};

    return WatershedNumbers{*rainfall, *slope, *cn2, *soilDepth};
}

RunoffEstimate estimateRunoff(double rainfallMm, double slopePercent, double cn2, SoilClass soil) {
    // CN3 feeds the slope adjustment at full precision; from CN2S on, each step takes the rounded
    // value the user sees.
    const double cn3 = toAmcIII(cn2);
    const double cn2s = round2(slopeAdjustedCn2(cn2, cn3, slopePercent));
    const double cn3s = round2(toAmcIII(cn2s));
    if (cn3s == 0)
        return RunoffFailure::CurveNumberTooSmall; // S would divide by zero
    const double sMm = round2(retentionMm(cn3s));
    const RunoffResult r{.cn3 = round2(cn3), .cn2s = cn2s, .cn3s = cn3s, .sMm = sMm, .runoffCm = 0};
    // The curve numbers and S depend on CN2 and the slope alone, and stay in range for every value
    // the checks pass.
    if (!(hasText(r.cn3) && hasText(r.cn2s) && hasText(r.cn3s) && hasText(r.sMm)))
        return RunoffFailure::NotComputable;

    const double runoffCm = round2(directRunoffCm(rainfallMm, sMm, abstractionOf(soil)));
    if (!hasText(runoffCm))
        return rainfallMm > 0 ? RunoffFailure::RainfallTooLarge : RunoffFailure::NotComputable;
    return RunoffResult{.cn3 = r.cn3, .cn2s = r.cn2s, .cn3s = r.cn3s, .sMm = r.sMm, .runoffCm = runoffCm};
}

} // namespace core
