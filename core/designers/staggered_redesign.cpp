/*
 * Answers the three staggered redesign buttons. Each runs inside guarded, so a refuse or orStop
 * inside it comes back as a DesignRefusal. Each branch first asks staggeredRedesignEndsEarly,
 * which decides on the desired value alone. "Depth" gives the continuous depth rule a copy of the
 * trench with its widths halved. "Depth & Width" scales the trench itself and tests the interval
 * before the size limits. "Cost" writes a working trench, then compares the percentage the cost
 * asks for with the share that trench can hold.
 */
#include "core/designers/staggered_redesign.h"

#include "core/design_limits.h"
#include "core/designers/continuous_design.h"
#include "core/designers/design_guard.h"
#include "core/designers/tool_texts.h"
#include "core/numbers.h"
#include "core/outcome.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {
using namespace guard;

// An outcome that only prompts: the message and its title with the focus on the desired value, and
// no field rewritten.
RedesignOutcome saying(std::string_view text, std::string_view title) {
    RedesignOutcome out;
    out.message = Prompt<RedesignField>{text, title, RedesignField::DesiredValue};
    return out;
}

// The surface-share factor divides by the desired value.
void checkDesiredSurface(double desired) {
    if (desired == 0)
        refuse(DesignRefusal::Reason::NotAboveZero, "desired surface area");
}

// Trench along half of each row: the interval of a full line of half the width.
RedesignInputs withHalfRowWidths(RedesignInputs in) {
    // The copy is halved so that the continuous rule, written for trench along whole rows, gives
    // the interval of trench along half of each row; the caller's inputs are left as they were.
    in.widthCm /= 2;
    in.topWidthCm /= 2;
    in.bottomWidthCm /= 2;
    return in;
}

RedesignOutcome byDepth(const RedesignInputs& in) {
    if (std::optional<RedesignOutcome> early =
            staggeredRedesignEndsEarly({RedesignChoice::Depth, in.desired}))
        return *early;
    // Checked only after the early end, so a desired value above 100 % gets its constraint message
    // first.
    checkDesiredSurface(in.desired);
    // The depth rule is the continuous one, at half the width.
    return orStop(redesignDepth(withHalfRowWidths(in)));
}

RedesignOutcome byDepthAndWidth(const RedesignInputs& in) {
    if (std::optional<RedesignOutcome> early =
            staggeredRedesignEndsEarly({RedesignChoice::DepthAndWidth, in.desired}))
        return *early;
    checkDesiredSurface(in.desired);
    const bool trapezoid = in.section == TrenchSection::Trapezoidal;
    const double f = surfaceShareFactor(in.desired, in.surfaceAreaCovered);
    // The depth goes with f, the widths with √f, so the cross-section goes with f^1.5.
    const double r = std::sqrt(f);
    // Example: f = 4 gives r = 2, so a depth of 30 becomes 120 and a width of 50 becomes 100.
    const DisplayedNumber depth = shown(in.depthCm * f, 2, "trench depth");
    const DisplayedNumber width =
        shown((trapezoid ? in.topWidthCm : in.widthCm) * r, 2, trapezoid ? "top width" : "trench width");
    std::optional<DisplayedNumber> bottom;
    if (trapezoid)
        bottom = shown(in.bottomWidthCm * r, 2, "bottom width");
    // The interval uses the rounded dimensions just shown. A trapezoid's mean width is halved
    // again for half-row trench, so a top of 70 over a bottom of 50 gives (50 + 70)/2/2 = 30.
    const double halfRowWidth = trapezoid ? (bottom->value + width.value) / 2 / 2 : width.value / 2;
    const double interval =
        orStop(continuousHorizontalInterval(halfRowWidth, depth.value, in.runoffCm, in.percentage)).value;
    // The interval is tested first, so a trench that fails both tests gets only the interval
    // message.
    if (interval < limits::kRedesignIntervalM)
        return saying(kDepthAndWidthIntervalFails, kHorizontalIntervalConstraintTitle);
    const bool tooDeep = depth.value > in.soilDepthCm;
    const bool bottomTooWide = bottom && bottom->value > limits::kBottomWidthLimitCm;
    // The top width limit applies only below 100 %; the soil depth and bottom width limits apply
    // at any desired value.
    const bool tooWide = in.desired < limits::kWholeSurfacePct && width.value > limits::kTopWidthLimitCm;
    if (tooDeep || bottomTooWide || tooWide)
        return saying(kDepthAndWidthLimitsFail, kDepthAndWidthConstraintTitle);
    RedesignOutcome out;
    out.fields.width = width;
    out.fields.bottomWidth = bottom;
    out.fields.depth = depth;
    out.statusLine = kClickCalculateStatus;
    return out;
}

void setWorkingTrench(const RedesignInputs& in, double depthCm, RedesignOutcome& out) {
    // The section is taken from which width fields are empty. When none is found, no trench field
    // is written, but the percentage is still worked out and written.
    const std::optional<TrenchSection> section = designedSection(in.empty);
    if (!section)
        return;
    if (*section == TrenchSection::Rectangular) {
        out.fields.width = *displayed(limits::kWorkingWidthCm);
    } else {
        out.fields.width = *displayed(limits::kWorkingTopWidthCm);
        out.fields.bottomWidth = *displayed(limits::kWorkingBottomWidthCm);
    }
    out.fields.depth = asText(depthCm, "trench depth");
}

RedesignOutcome byCost(const RedesignInputs& in) {
    if (std::optional<RedesignOutcome> early = staggeredRedesignEndsEarly({RedesignChoice::Cost, in.desired}))
        return *early;
    RedesignOutcome out;
    // Set before any check, so the first Calculate is shown with the overcost message as well.
    out.firstCalculateShown = true;
    const double depthCm =
        in.soilDepthCm > limits::kWorkingDepthCm ? limits::kWorkingDepthCm : in.soilDepthCm;
    setWorkingTrench(in, depthCm, out);
    // Width × depth / 10000 turns cm² into the working cross-section in m², taken at the staggered
    // cost interval.
    const double held =
        orStop(shareOfRunoffHeld(in.plotWidthM, in.plotLengthM, in.runoffCm,
                                 limits::kWorkingWidthCm * depthCm / 10000, limits::kStaggeredCostIntervalM))
            .value;
    // No share above the whole runoff is attainable.
    const double attainable = std::min(held, limits::kWholeRunoffPct);
    const double percentage = orStop(percentageCostingDesired(in));
    // On this path the working trench written above stays in the fields, and only the percentage
    // is left unwritten.
    if (percentage > attainable) {
        out.message = Prompt<RedesignField>{kOverdesignWarning, kOvercostTitle, RedesignField::DesiredValue};
        return out;
    }
    out.fields.percentage = shown(percentage, 2, "percentage of runoff to be trapped");
    out.statusLine = kClickCalculateStatus;
    return out;
}

} // namespace

std::optional<RedesignOutcome> staggeredRedesignEndsEarly(RedesignRequest request) {
    // Above 100 % the surface branches end as the continuous ones do; at or below it they go on here
    // (0 is refused where the factor divides by it, below 0 the constraints answer).
    if (request.choice != RedesignChoice::Cost && !(request.desired > limits::kWholeSurfacePct))
        return std::nullopt;
    return redesignEndsEarly(request);
}

OrRefusal<RedesignOutcome> staggeredRedesignDepth(const RedesignInputs& in) {
    return guarded([&] { return byDepth(in); });
}

OrRefusal<RedesignOutcome> staggeredRedesignDepthAndWidth(const RedesignInputs& in) {
    return guarded([&] { return byDepthAndWidth(in); });
}

OrRefusal<RedesignOutcome> staggeredRedesignCost(const RedesignInputs& in) {
    return guarded([&] { return byCost(in); });
}

} // namespace core
