/*
 * Works out the staggered designer's advice: resizing the trench toward an aimed interval, and
 * setting the runoff percentage either by computing it or by writing a fixed value. Each action
 * fills an AdviceOutcome with the field texts to write, an optional warning and usually the status
 * line. The two computing actions run inside guarded, so refusals from aboveZero, shown, asText
 * and orStop reach the caller as an OrRefusal. Both runoff actions write the working widths for
 * the designed section.
 */
#include "core/designers/staggered_advice.h"

#include "core/design_limits.h"
#include "core/designers/design_guard.h"
#include "core/designers/tool_texts.h"
#include "core/numbers.h"
#include "core/outcome.h"

#include <cmath>

namespace core {
namespace {
using namespace guard;

DisplayedNumber whole(double x) {
    // Used only on the limit constants, to write them as numbers.
    return *displayed(x);
}

// One width of a trench scaled by k = 2.1/HI: the widened width where the trench goes down to a
// shallow soil, else the scaled width corrected for the depth cap of 60 cm.
double scaledWidthCm(double widthCm, double depthCm, double soilDepthCm, double k) {
    const double s = std::sqrt(k);
    // Shallow soil: the width grows by k and gives back √k times the depth still to dig down to
    // the soil. Example: k = 4, W = 30, D = 40, S = 50 gives 120 − 2·10 = 100.
    if (soilDepthCm <= limits::kWorkingDepthCm)
        return k * widthCm - s * (soilDepthCm - depthCm);
    const double scaledDepth = roundN(s * depthCm, 2);
    // Deep soil: the depth is scaled by √k, and its excess over the 60 cm cap widens the width by
    // a further factor of √√k. Example: k = 4, D = 40, W = 30 gives 80, which is 20 over the cap,
    // so the width is 60 + √2·20 ≈ 88.28. A scaled depth under the cap narrows the width instead.
    return std::sqrt(s) * (scaledDepth - limits::kWorkingDepthCm) + roundN(s * widthCm, 2);
}

void scaleTowardAimedInterval(const TrenchCrossSection& trench, double intervalM, double soilDepthCm,
                              AdviceOutcome& out) {
    const bool trapezoid = trench.section == TrenchSection::Trapezoidal;
    // aboveZero refuses an interval of zero or below before the division.
    const double k = limits::kStaggeredAimedIntervalM / aboveZero(intervalM, "horizontal interval");
    const auto widthText = [&](double widthCm, std::string_view quantity) {
        const double x = scaledWidthCm(widthCm, trench.depthCm, soilDepthCm, k);
        // Below a shallow soil every width is rounded; under the cap only the rectangle's is.
        if (trapezoid && soilDepthCm > limits::kWorkingDepthCm)
            return asText(x, quantity);
        return shown(x, 2, quantity);
    };
    out.fields.width = widthText(trench.widthCm, trapezoid ? "top width" : "trench width");
    if (trapezoid)
        out.fields.bottomWidth = widthText(trench.bottomWidthCm, "bottom width");
    // The depth becomes the soil depth on a shallow soil, else the working depth.
    out.fields.depth = soilDepthCm <= limits::kWorkingDepthCm ? shown(soilDepthCm, 2, "trench depth")
                                                              : whole(limits::kWorkingDepthCm);
}

AdviceOutcome modifyDimensionsOrStop(const TrenchCrossSection& trench, double intervalM, double soilDepthCm) {
    AdviceOutcome out;
    // Only intervals below the scaling threshold are rescaled. Otherwise no field is written, and
    // the width warning is judged on the trench's own width.
    if (intervalM < limits::kScalingIntervalM)
        scaleTowardAimedInterval(trench, intervalM, soilDepthCm, out);
    const bool trapezoid = trench.section == TrenchSection::Trapezoidal;
    const double widthNow = out.fields.width ? out.fields.width->value : trench.widthCm;
    if (widthNow > (trapezoid ? limits::kTopWidthLimitCm : limits::kRectangularWidthLimitCm))
        out.warning = Prompt<AdviceField>{kTrenchWidthTooHighWarning, kWarningTitle,
                                          trapezoid ? AdviceField::TopWidth : AdviceField::Width};
    // The status line is set whether or not the trench was rescaled or warned about.
    out.statusLine = kPressCalculateStatus;
    return out;
}

void setWorkingWidths(TrenchSection section, TrenchFieldTexts& fields) {
    if (section == TrenchSection::Rectangular) {
        fields.width = whole(limits::kWorkingWidthCm);
    } else {
        fields.width = whole(limits::kWorkingTopWidthCm);
        fields.bottomWidth = whole(limits::kWorkingBottomWidthCm);
    }
}

AdviceOutcome computedRunoffOrStop(const RunoffModificationInputs& in) {
    AdviceOutcome out;
    // Without a designed section the outcome stays empty, with no status line.
    // modifyStaggeredRunoffFixed, by contrast, sets the status line even then.
    const std::optional<TrenchSection> section = designedSection(in.empty);
    if (!section)
        return out;
    setWorkingWidths(*section, out.fields);
    const double targetM =
        aboveZero(targetIntervalM(AdviceAction::ModifyRunoff, in.rowSpacingM),
                  "target interval (from the row-to-row spacing)", DesignField::RowSpacing);
    const double depthCm =
        in.soilDepthCm > limits::kWorkingDepthCm ? limits::kWorkingDepthCm : in.soilDepthCm;
    // Trench along half of each row at Ht holds what full lines hold at 2·Ht.
    const DisplayedNumber held = orStop(shareOfRunoffHeld(
        in.plotWidthM, in.plotLengthM, in.runoffCm, limits::kWorkingWidthCm * depthCm / 10000, targetM * 2));
    // A computed share above the whole-runoff percentage is written as that percentage instead.
    out.fields.percentage = held.value > limits::kWholeRunoffPct ? whole(limits::kWholeRunoffPct) : held;
    out.statusLine = kPressCalculateStatus;
    return out;
}

} // namespace

OrRefusal<AdviceOutcome> modifyStaggeredTrenchDimensions(const TrenchCrossSection& trench,
                                                         double displayedIntervalM, double soilDepthCm) {
    return guarded([&] { return modifyDimensionsOrStop(trench, displayedIntervalM, soilDepthCm); });
}

OrRefusal<AdviceOutcome> modifyStaggeredRunoffComputed(const RunoffModificationInputs& in) {
    return guarded([&] { return computedRunoffOrStop(in); });
}

AdviceOutcome modifyStaggeredRunoffFixed(EmptyWidthFields empty) {
    AdviceOutcome out;
    if (const std::optional<TrenchSection> section = designedSection(empty)) {
        setWorkingWidths(*section, out.fields);
        out.fields.percentage = whole(limits::kFixedRunoffPct);
    }
    out.statusLine = kPressCalculateStatus;
    return out;
}

} // namespace core
