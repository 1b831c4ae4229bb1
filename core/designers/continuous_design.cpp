#include "core/designers/continuous_design.h"
#include "core/designers/tool_texts.h"

#include "core/design_limits.h"
#include "core/designers/design_guard.h"
#include "core/numbers.h"

#include <cmath>

namespace core {
namespace {

constexpr std::string_view kPercentageTooHigh = "RUNOFF VALUE CANNOT EXCEED 100%";
constexpr std::string_view kCostMissing =
    "You have not submitted cost of earth work. Furnish cost and proceed.";
constexpr std::string_view kBottomWiderThanTop = "Bottom width should not be more than top width.";
constexpr std::string_view kIntervalAdvice =
    "The proposed Horizontal interval is too less hence it is not advisable to go for the desired runoff "
    "harvest with this trench dimensions. Modify trench dimension first.";
constexpr std::string_view kWidthAdvice =
    "The proposed trench width is too high hence it is not advisable to go for desired runoff harvest with "
    "this trench dimensions. Optimize runoff first and then follow instructions.";

using namespace guard;

/// An input written back as it is, when its text reads back as a number.
std::string shownInput(double x, std::string_view quantity, DesignField field) {
    const std::optional<DisplayedNumber> d = displayed(x);
    if (!d)
        refuse(DesignRefusal::Reason::NotComputable, quantity, field);
    return d->text;
}

DisplayedNumber horizontalIntervalOrStop(double widthCm, double depthCm, double runoffCm, double percentage) {
    runoffAboveZero(runoffCm);
    aboveZero(percentage, "percentage of runoff to be trapped", DesignField::Percentage);
    // Full-harvest interval: the strip whose runoff HI·Q/100 fills the trench's W·D/10000 m³.
    const double fullHarvestM =
        roundN(finite(widthCm * depthCm / (100 * runoffCm), "horizontal interval"), 2);
    // Trapping only P % of the runoff stretches the interval by 100/P.
    return shown(fullHarvestM * (100 / percentage), 2, "horizontal interval");
}

ContinuousQuantities quantitiesOrStop(const ContinuousDesignInputs& in, double intervalM) {
    const double hi = aboveZero(intervalM, "horizontal interval");
    const double pw = aboveZero(in.plotWidthM, "plot width", DesignField::PlotWidth);
    const double pl = aboveZero(in.plotLengthM, "plot length", DesignField::PlotLength);
    const double w = finite(sizingWidthCm(in), "mean trench width");
    const double d = in.depthCm;

    ContinuousQuantities q;
    // The drop of the land over one interval: VI = HI·(s/100).
    q.verticalInterval = shown(hi * (in.slopePercent / 100), 2, "vertical interval");
    // One trench line across the plot's width per interval: L = (PL·PW)/HI.
    q.trenchLength = shown((pl * pw) / hi, 2, "trench length per plot");
    // Trench lines down the plot's length: N = PL/HI.
    q.trenchCount = shown(pl / hi, 0, "number of trenches");
    // Cross-section in m² times the trench length: U = ((W·D/10000)·(100/HI))·PW·PL/100.
    q.unroundedVolumeM3 = finite(w * d / 10000 * (100 / hi) * pw * pl / 100, "earthwork volume");
    q.earthworkVolume = shown(q.unroundedVolumeM3, 2, "earthwork volume");
    // The cost comes from the unrounded volume: C·U.
    q.earthworkCost = shown(in.costRsPerM3 * q.unroundedVolumeM3, 0, "earthwork cost");
    // Trench length in m times width in cm over the plot in m² is a percentage: L·W/(PL·PW), with the
    // displayed L.
    q.surfaceAreaCovered = shown(q.trenchLength.value * w / (pl * pw), 2, "surface area covered");
    return q;
}

HarvestSummary harvestOrStop(double runoffCm, double percentage, double displayedVolumeM3) {
    HarvestSummary h;
    // The runoff less the part not trapped: Q − (Q − (P/100)·Q).
    h.runoffHarvested = shown(runoffCm - (runoffCm - (percentage / 100) * runoffCm), 2, "runoff harvested");
    // One cubic metre of trench holds 1000 litres: V·1000 with the displayed V.
    h.waterHarvested = shown(displayedVolumeM3 * 1000, 2, "water harvested");
    return h;
}

DisplayedNumber costPerHectareOrStop(double displayedCostRs, double plotWidthM, double plotLengthM) {
    const double pw = aboveZero(plotWidthM, "plot width", DesignField::PlotWidth);
    const double pl = aboveZero(plotLengthM, "plot length", DesignField::PlotLength);
    // The plot's cost scaled to 10000 m²: cost·(10000/(PW·PL)).
    return shown(displayedCostRs * (10000 / (pw * pl)), 2, "cost per hectare");
}

} // namespace

std::optional<DesignStop> percentageOverLimit(double percentage) {
    if (percentage > limits::kWholeRunoffPct)
        return DesignStop{{kPercentageTooHigh, kWarningTitle, std::nullopt}, limits::kWholeRunoffText};
    return std::nullopt;
}

SubmitCheck checkSubmit(std::string_view percentageText, std::string_view costText) {
    const std::optional<double> percentage = num(percentageText);
    if (!percentage)
        return NotANumber<DesignField>{DesignField::Percentage};
    if (std::optional<DesignStop> stop = percentageOverLimit(*percentage))
        return *stop;
    if (costText.empty())
        return DesignStop{{kCostMissing, kSubmitInformationTitle, DesignField::Cost}, std::nullopt};
    const std::optional<double> cost = num(costText);
    if (!cost)
        return NotANumber<DesignField>{DesignField::Cost};
    if (*cost > 0)
        return SubmitReady{kClickCalculateStatus};
    return SilentStop{};
}

OrRefusal<DisplayedNumber> continuousHorizontalInterval(double widthCm, double depthCm, double runoffCm,
                                                        double percentage) {
    return guarded([&] { return horizontalIntervalOrStop(widthCm, depthCm, runoffCm, percentage); });
}

OrRefusal<ContinuousQuantities> continuousQuantitiesAtInterval(const ContinuousDesignInputs& in,
                                                               double intervalM) {
    return guarded([&] { return quantitiesOrStop(in, intervalM); });
}

OrRefusal<HarvestSummary> harvestSummary(double runoffCm, double percentage, double displayedVolumeM3) {
    return guarded([&] { return harvestOrStop(runoffCm, percentage, displayedVolumeM3); });
}

OrRefusal<DisplayedNumber> costPerHectare(double displayedCostRs, double plotWidthM, double plotLengthM) {
    return guarded([&] { return costPerHectareOrStop(displayedCostRs, plotWidthM, plotLengthM); });
}

ContinuousAdvice adviseContinuous(TrenchSection section, double displayedIntervalM, double advisedWidthCm) {
    const double widthLimit =
        section == TrenchSection::Trapezoidal ? limits::kTopWidthLimitCm : limits::kRectangularWidthLimitCm;
    const bool tooWide = advisedWidthCm > widthLimit;
    if (displayedIntervalM < limits::kAdviceIntervalM)
        return {true, AdviceAction::ModifyTrenchDimensions, kIntervalAdvice};
    if (displayedIntervalM > limits::kAdviceIntervalM && tooWide)
        return {true, AdviceAction::ModifyRunoff, kWidthAdvice};
    // At exactly the limit interval a too-wide trench still opens the panel, with the width text, but
    // no action button is shown or hidden.
    if (tooWide)
        return {true, std::nullopt, kWidthAdvice};
    return {false, std::nullopt, std::nullopt};
}

std::optional<DesignPrompt> bottomWidthWarning(double topWidthCm, double bottomWidthCm) {
    if (bottomWidthCm > topWidthCm)
        return DesignPrompt{kBottomWiderThanTop, kWarningTitle, DesignField::BottomWidth};
    return std::nullopt;
}

OrRefusal<ContinuousDesignResult> designContinuous(const ContinuousDesignInputs& in) {
    return guarded([&] {
        checkDesignInputs(in, [] {}); // the continuous panel has no fields of its own
        const double width = finite(sizingWidthCm(in), "mean trench width");
        ContinuousDesignResult r;
        r.horizontalInterval = horizontalIntervalOrStop(width, in.depthCm, in.runoffCm, in.percentage);
        // Every input is above zero, so only a trench too small for the runoff gets here.
        if (!(r.horizontalInterval.value > 0))
            refuse(DesignRefusal::Reason::IntervalRoundsToZero, "horizontal interval");
        // Every later step works with the interval as displayed.
        const ContinuousQuantities q = quantitiesOrStop(in, r.horizontalInterval.value);
        static_cast<TrenchQuantities&>(r) = q;
        r.unroundedVolumeM3 = q.unroundedVolumeM3;
        r.slope = shownInput(in.slopePercent, "slope", DesignField::Slope);
        if (in.section == TrenchSection::Trapezoidal)
            r.bottomWidthWarning = bottomWidthWarning(in.topWidthCm, in.bottomWidthCm);
        r.advice = adviseContinuous(in.section, r.horizontalInterval.value, advisedWidthCm(in));
        r.harvest = harvestOrStop(in.runoffCm, in.percentage, r.earthworkVolume.value);
        r.costPerHectare = costPerHectareOrStop(r.earthworkCost.value, in.plotWidthM, in.plotLengthM);
        return r;
    });
}

} // namespace core
