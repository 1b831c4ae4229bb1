/*
 * Computes the three redesign branches of the continuous trench panel: a desired surface share met
 * by changing depth, or depth and widths together, or a desired cost per hectare met by changing
 * the percentage trapped. checkRedesign and redesignEndsEarly filter the raw panel texts and the
 * desired value T first. Each public branch then runs its worker inside guard::guarded, so any
 * refusal thrown from shown, aboveZero or orStop comes back as a DesignRefusal. A worker returns
 * only new field texts, an optional message and an optional status line.
 */
#include "core/designers/continuous_redesign.h"

#include "core/design_limits.h"
#include "core/designers/continuous_design.h"
#include "core/designers/design_guard.h"
#include "core/designers/tool_texts.h"
#include "core/numbers.h"

#include <cmath>
#include <utility>

namespace core {
namespace {
using guard::aboveZero;
using guard::asText;
using guard::shown;

constexpr std::string_view kNoDesiredValue =
    "You have not submitted the desired value. Furnish value and proceed.";
constexpr std::string_view kNoInformation = "You have not submitted any information. "; // trailing blank
constexpr std::string_view kNothingChosen =
    "You have not selected the desired specification. Select specification and proceed.";
constexpr std::string_view kSurfaceOverHundred =
    "The proposed surface area is more then 100% can not be obtained.";
constexpr std::string_view kDepthAloneFails =
    "The proposed surface area can not be obtained by modifying depth alone. Modify runoff then try again.";
constexpr std::string_view kIntervalFails = kDepthAndWidthIntervalFails;
constexpr std::string_view kDepthAndWidthFail = kDepthAndWidthLimitsFail;
constexpr std::string_view kOverdesign = kOverdesignWarning;

// Matched by exact text, so "Depth" never matches the longer "Depth & Width" entry.
constexpr std::pair<std::string_view, RedesignChoice> kChoices[] = {
    {"Depth", RedesignChoice::Depth},
    {"Depth & Width", RedesignChoice::DepthAndWidth},
    {"Cost", RedesignChoice::Cost},
};

// Every message this file raises puts the focus back on the desired value field.
Prompt<RedesignField> onValue(std::string_view text, std::string_view title) {
    return {text, title, RedesignField::DesiredValue};
}

// An outcome carrying only the message: no field is rewritten and no status line is written.
RedesignOutcome saying(std::string_view text, std::string_view title) {
    RedesignOutcome out;
    out.message = onValue(text, title);
    return out;
}

// The interval a trench of this sizing width and depth gives, as Calculate would display it.
double intervalAt(const RedesignInputs& in, double sizingWidth, double depthCm) {
    // orStop rethrows a refusal from the interval computation, so it unwinds to the guarded()
    // wrapping the branch.
    return guard::orStop(continuousHorizontalInterval(sizingWidth, depthCm, in.runoffCm, in.percentage))
        .value;
}

RedesignOutcome byDepth(const RedesignInputs& in) {
    const double t = in.desired;
    // k = SA/T. For example, SA 25 and T 50 give k 0.5, halving the depth.
    const double k = surfaceShareFactor(t, in.surfaceAreaCovered);
    // The rounded depth is what the interval check and the soil comparison use, matching what
    // Calculate will later read from the field.
    const DisplayedNumber depth = shown(k * in.depthCm, 2, "trench depth");
    // A trapezoid sizes with its mean width.
    const double width =
        in.section == TrenchSection::Trapezoidal ? (in.topWidthCm + in.bottomWidthCm) / 2 : in.widthCm;
    const double interval = intervalAt(in, width, depth.value);
    const bool belowFullSurface = t < limits::kWholeSurfacePct;
    // Either a too-narrow interval or a depth below the soil fails the whole branch. The soil test
    // is skipped when T is the whole surface.
    if (interval < limits::kRedesignIntervalM || (depth.value > in.soilDepthCm && belowFullSurface))
        return saying(kDepthAloneFails, kDepthConstraintTitle);
    RedesignOutcome out;
    // Only a strictly shallower depth is written, and only below the full surface; otherwise the
    // outcome is empty.
    if (depth.value < in.soilDepthCm && belowFullSurface) {
        out.fields.depth = depth;
        out.statusLine = kClickCalculateStatus;
    }
    return out; // a depth right at the soil changes nothing
}

RedesignOutcome byDepthAndWidth(const RedesignInputs& in) {
    const double t = in.desired;
    const bool trapezoid = in.section == TrenchSection::Trapezoidal;
    const double k = surfaceShareFactor(t, in.surfaceAreaCovered);
    // Widths scale by √k while depth scales by k. For example, k 0.25 halves every width and
    // quarters the depth.
    const double widthFactor = std::sqrt(k);
    // The width field holds W, or the top width of a trapezoid.
    const DisplayedNumber width = shown(widthFactor * (trapezoid ? in.topWidthCm : in.widthCm), 2,
                                        trapezoid ? "top width" : "trench width");
    std::optional<DisplayedNumber> bottom;
    if (trapezoid)
        bottom = shown(widthFactor * in.bottomWidthCm, 2, "bottom width");
    const DisplayedNumber depth = shown(k * in.depthCm, 2, "trench depth");
    // bottom is only dereferenced for a trapezoid, where it was set just above.
    const double sizingWidth = trapezoid ? (width.value + bottom->value) / 2 : width.value;
    // The interval test runs before the size limits, so an interval failure wins over a size
    // failure.
    if (intervalAt(in, sizingWidth, depth.value) < limits::kRedesignIntervalM)
        return saying(kIntervalFails, kHorizontalIntervalConstraintTitle);
    const bool tooDeep = depth.value > in.soilDepthCm;
    const bool tooWide =
        width.value > limits::kTopWidthLimitCm || (bottom && bottom->value > limits::kBottomWidthLimitCm);
    if ((tooDeep || tooWide) && t < limits::kWholeSurfacePct)
        return saying(kDepthAndWidthFail, kDepthAndWidthConstraintTitle);
    RedesignOutcome out;
    out.fields.width = width;
    out.fields.bottomWidth = bottom;
    out.fields.depth = depth;
    out.statusLine = kClickCalculateStatus;
    return out;
}

RedesignOutcome byCost(const RedesignInputs& in) {
    RedesignOutcome out;
    // Set before the early return, so the first Calculate is shown even when the button's design
    // is not found.
    out.firstCalculateShown = true;
    if (!costRedesignFindsDesign(in.section, in.empty))
        return out;
    const bool trapezoid = in.section == TrenchSection::Trapezoidal;
    // The working depth is the soil depth when that is shallower than the working depth.
    const double depthCm =
        in.soilDepthCm < limits::kWorkingDepthCm ? in.soilDepthCm : limits::kWorkingDepthCm;
    // Dereferencing is on a finite constant, whose text reads back.
    out.fields.width = *displayed(trapezoid ? limits::kWorkingTopWidthCm : limits::kWorkingWidthCm);
    if (trapezoid)
        out.fields.bottomWidth = *displayed(limits::kWorkingBottomWidthCm);
    // Written as its own text without rounding, since it is either a constant or the soil depth as
    // entered.
    out.fields.depth = asText(depthCm, "trench depth");

    const double intervalM =
        trapezoid ? limits::kTrapezoidalCostIntervalM : limits::kRectangularCostIntervalM;
    const double limitPercent =
        guard::orStop(shareOfRunoffHeld(in.plotWidthM, in.plotLengthM, in.runoffCm,
                                        limits::kWorkingWidthCm * depthCm / 10000, intervalM))
            .value;
    const double percentage = guard::orStop(percentageCostingDesired(in));
    // At exactly 100, a rectangular design is overcost, while a trapezoidal one goes on to the
    // limit test.
    const bool overdesign =
        trapezoid ? percentage > limits::kWholeRunoffPct : percentage >= limits::kWholeRunoffPct;
    if (overdesign) {
        out.message = onValue(kOverdesign, kOvercostTitle);
    } else if (percentage <= limitPercent) {
        out.fields.percentage = shown(percentage, 2, "percentage of runoff to be trapped");
        out.statusLine = kClickCalculateStatus;
    }
    return out;
}

} // namespace

std::optional<RedesignChoice> redesignChoice(std::string_view listText) {
    for (const auto& [entry, choice] : kChoices)
        if (listText == entry)
            return choice;
    return std::nullopt;
}

RedesignCheck checkRedesign(std::string_view listText, std::string_view valueText) {
    // Compared before the value is parsed, so an empty value prompts with a text chosen by whether
    // anything is chosen.
    const bool nothingChosen = listText == kRedesignNothingChosen;
    if (valueText.empty())
        return Prompt<RedesignField>{nothingChosen ? kNoInformation : kNoDesiredValue,
                                     kSubmitInformationTitle, RedesignField::DesiredValue};
    const std::optional<RedesignChoice> choice = redesignChoice(listText);
    // An unknown list text stops before the value is parsed, so its content never matters.
    if (!nothingChosen && !choice)
        return SilentStop{};
    const std::optional<double> desired = num(valueText);
    // A non-number is refused even when the list still shows "Select".
    if (!desired)
        return RedesignValueNotANumber{};
    if (nothingChosen) {
        if (*desired > 0)
            return Prompt<RedesignField>{kNothingChosen, kSubmitInformationTitle, RedesignField::Choice};
        return SilentStop{};
    }
    return RedesignRequest{*choice, *desired};
}

std::optional<RedesignOutcome> redesignEndsEarly(RedesignRequest request) {
    if (request.choice == RedesignChoice::Cost) {
        // For Cost, T up to the lowest desired cost yields an empty outcome, which changes
        // nothing.
        if (request.desired > limits::kLowestDesiredCostRsPerHa)
            return std::nullopt;
        return RedesignOutcome{};
    }
    if (request.desired > limits::kWholeSurfacePct)
        return saying(kSurfaceOverHundred, kSurfaceAreaConstraintTitle);
    // Written as a negation so a NaN T also stops silently.
    if (!(request.desired > 0))
        return RedesignOutcome{};
    return std::nullopt;
}

double surfaceShareFactor(double desiredPercent, double coveredPercent) {
    const double t = desiredPercent;
    const double sa = coveredPercent;
    // At the whole surface, k is 0. T of zero would divide by zero here; redesignEndsEarly stops
    // such T before any branch runs.
    if (t == limits::kWholeSurfacePct)
        return 0;
    // Both arms reduce to SA/T. For example, T 20 and SA 40 give 1 + 20/20 = 2, doubling the
    // depth.
    return t > sa ? 1 - (t - sa) / t : 1 + (sa - t) / t;
}

OrRefusal<RedesignOutcome> redesignDepth(const RedesignInputs& in) {
    return guard::guarded([&] { return byDepth(in); });
}

OrRefusal<RedesignOutcome> redesignDepthAndWidth(const RedesignInputs& in) {
    return guard::guarded([&] { return byDepthAndWidth(in); });
}

bool costRedesignFindsDesign(TrenchSection section, EmptyWidthFields empty) {
    if (section == TrenchSection::Trapezoidal)
        return empty.width;
    return empty.topWidth && empty.bottomWidth;
}

OrRefusal<double> percentageCostingDesired(const RedesignInputs& in) {
    return guard::guarded([&] {
        // The desired cost is per hectare, as the panel's choice says, so it is held against the
        // cost per hectare.
        const double costPerPercent =
            aboveZero(in.costPerHectareRs, "cost per hectare") /
            aboveZero(in.percentage, "percentage of runoff to be trapped", DesignField::Percentage);
        // For example, C 5000 Rs/ha at P 50 costs 100 per percent, so T 3000 gives P' 30.
        return guard::finite(in.desired / costPerPercent, "percentage of runoff to be trapped");
    });
}

OrRefusal<RedesignOutcome> redesignCost(const RedesignInputs& in) {
    return guard::guarded([&] { return byCost(in); });
}

} // namespace core
