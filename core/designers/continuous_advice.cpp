/*
 * Implements the advice panel's actions for continuous trenches. Each public function runs its
 * helper inside guard::guarded, so any aboveZero or shown check that fails unwinds to it and comes
 * back as a DesignRefusal instead of an outcome. scaleDimensions rescales the trench toward the
 * interval from targetIntervalM, and workingSizeForRunoff sets the working trench and fills the
 * percentage through shareHeld. Both return field texts and the status line and leave applying
 * them to the caller.
 */
#include "core/designers/continuous_advice.h"

#include "core/design_limits.h"
#include "core/designers/design_guard.h"
#include "core/designers/tool_texts.h"

#include <cmath>

namespace core {
namespace {
using guard::aboveZero;
using guard::asText;
using guard::runoffAboveZero;
using guard::shown;

// The interval aimed at, named so the user knows where it comes from.
constexpr std::string_view kTargetInterval = "target interval (from the row-to-row spacing)";

constexpr std::string_view kTrenchWidthTooHigh = kTrenchWidthTooHighWarning;

// One row of the target table: from this row spacing up, the divisor of each action.
struct TargetRow {
    double fromRowSpacingM;
    double dimensionsDivisor;
    double runoffDivisor;
};

constexpr TargetRow kTargetRows[] = {
    {12, 4, 6}, {10, 4, 5}, {8, 4, 4}, {6, 2, 3}, {4, 2, 2},
};

// Used only with the limit constants, which are finite and small, so the optional is taken without
// a check.
DisplayedNumber whole(double x) {
    return *displayed(x);
}

AdviceOutcome scaleDimensions(const TrenchCrossSection& trench, double targetM, double intervalM,
                              double soilDepthCm) {
    const bool trapezoid = trench.section == TrenchSection::Trapezoidal;
    const double d = trench.depthCm;
    const double s = soilDepthCm;
    AdviceOutcome out;
    // Outside this case no field is written, and only the width warning below can apply.
    if (intervalM < limits::kScalingIntervalM && s >= d) {
        const double ratio =
            aboveZero(targetM, kTargetInterval) / aboveZero(intervalM, "horizontal interval");
        // Scaling width and depth each by √ratio scales the area by ratio; target 2.25 over
        // interval 1.5 gives ratio 1.5 and k ≈ 1.2247, so a 45 cm depth becomes 55.11.
        const double k = std::sqrt(ratio);
        const DisplayedNumber scaledDepth = shown(k * d, 2, "trench depth");
        // The rounded depth is compared, so the check matches the text the field will show.
        if (scaledDepth.value > s) {
            // The depth is held at the soil; the width takes the cross-section the extra depth lacks.
            out.fields.width = shown(ratio * trench.widthCm - k * (s - d), 2, "trench width");
            if (trapezoid)
                out.fields.bottomWidth = shown(ratio * trench.bottomWidthCm - k * (s - d), 2, "bottom width");
            out.fields.depth = shown(s, 2, "trench depth");
        } else if (d < s && scaledDepth.value < s) {
            out.fields.width = shown(k * trench.widthCm, 2, "trench width");
            if (trapezoid)
                out.fields.bottomWidth = shown(k * trench.bottomWidthCm, 2, "bottom width");
            out.fields.depth = scaledDepth;
        }
    }
    // The new width is checked if one was written, else the field's own width, so the warning can
    // come even when nothing was scaled.
    const double widthNow = out.fields.width ? out.fields.width->value : trench.widthCm;
    const double limit = trapezoid ? limits::kTopWidthLimitCm : limits::kRectangularWidthLimitCm;
    if (widthNow > limit)
        out.warning = Prompt<AdviceField>{kTrenchWidthTooHigh, kWarningTitle,
                                          trapezoid ? AdviceField::TopWidth : AdviceField::Width};
    out.statusLine = kPressCalculateStatus;
    return out;
}

DisplayedNumber shareHeld(double plotWidthM, double plotLengthM, double runoffCm, double crossSectionM2,
                          double intervalM) {
    const double area = aboveZero(plotWidthM, "plot width", DesignField::PlotWidth) *
                        aboveZero(plotLengthM, "plot length", DesignField::PlotLength);
    const double runoffM3 = area * runoffAboveZero(runoffCm) / 100;
    // Plot area over the interval is the total trench length in m; times the cross-section in m²
    // it gives the capacity in m³.
    const double capacityM3 = area / aboveZero(intervalM, "interval between trench lines") * crossSectionM2;
    // The shortfall is rounded before it is subtracted: runoff 500 m³ and capacity 400 m³ give
    // shortfall 20 and share 80.
    const double shortfall = shown(100 * (runoffM3 - capacityM3) / runoffM3, 2, "runoff shortfall").value;
    return shown(100 - shortfall, 2, "percentage of runoff to be trapped");
}

AdviceOutcome workingSizeForRunoff(const RunoffModificationInputs& in) {
    AdviceOutcome out;
    const double targetM = targetIntervalM(AdviceAction::ModifyRunoff, in.rowSpacingM);
    // Exactly 60 cm counts as deep enough for the working depth.
    const bool shallowSoil = in.soilDepthCm < limits::kWorkingDepthCm;
    const double depthCm = shallowSoil ? in.soilDepthCm : limits::kWorkingDepthCm;
    // Written before the design check, so the depth 60 stays even when the width fields tell no
    // design.
    if (!shallowSoil)
        out.fields.depth = whole(limits::kWorkingDepthCm);
    const std::optional<TrenchSection> section = designedSection(in.empty);
    if (!section)
        return out;
    if (*section == TrenchSection::Rectangular) {
        out.fields.width = whole(limits::kWorkingWidthCm);
    } else {
        out.fields.width = whole(limits::kWorkingTopWidthCm);
        out.fields.bottomWidth = whole(limits::kWorkingBottomWidthCm);
    }
    if (shallowSoil)
        out.fields.depth = asText(in.soilDepthCm, "trench depth");
    // Both sections use the 60 cm width, the working trapezoid's mean; 60 × 45 cm is 2700 cm², or
    // 0.27 m².
    const double crossSectionM2 = limits::kWorkingWidthCm * depthCm / 10000;
    out.fields.percentage = shareHeld(in.plotWidthM, in.plotLengthM, in.runoffCm, crossSectionM2,
                                      aboveZero(targetM, kTargetInterval));
    out.statusLine = kPressCalculateStatus;
    return out;
}

} // namespace

double targetIntervalM(AdviceAction action, double rowSpacingM) {
    for (const TargetRow& row : kTargetRows) {
        if (rowSpacingM >= row.fromRowSpacingM) {
            const double divisor =
                action == AdviceAction::ModifyTrenchDimensions ? row.dimensionsDivisor : row.runoffDivisor;
            return roundN(rowSpacingM / divisor, 2);
        }
    }
    // A spacing below 4 m, or one that is no number, matches no row and gives the spacing itself.
    return roundN(rowSpacingM, 2);
}

std::optional<TrenchSection> designedSection(EmptyWidthFields empty) {
    // Checked first: both trapezoid fields empty means a rectangle even when W is empty as well.
    if (empty.topWidth && empty.bottomWidth)
        return TrenchSection::Rectangular;
    if (empty.width)
        return TrenchSection::Trapezoidal;
    return std::nullopt;
}

OrRefusal<AdviceOutcome> modifyTrenchDimensions(const TrenchCrossSection& trench, double rowSpacingM,
                                                double displayedIntervalM, double soilDepthCm) {
    // The lambda runs at once inside guarded, so capturing the arguments by reference is enough.
    return guard::guarded([&] {
        const double targetM = targetIntervalM(AdviceAction::ModifyTrenchDimensions, rowSpacingM);
        return scaleDimensions(trench, targetM, displayedIntervalM, soilDepthCm);
    });
}

OrRefusal<DisplayedNumber> shareOfRunoffHeld(double plotWidthM, double plotLengthM, double runoffCm,
                                             double crossSectionM2, double intervalM) {
    return guard::guarded(
        [&] { return shareHeld(plotWidthM, plotLengthM, runoffCm, crossSectionM2, intervalM); });
}

OrRefusal<AdviceOutcome> modifyRunoff(const RunoffModificationInputs& in) {
    return guard::guarded([&] { return workingSizeForRunoff(in); });
}

} // namespace core
