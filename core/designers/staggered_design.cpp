#include "core/designers/staggered_design.h"

#include "core/design_limits.h"
#include "core/designers/design_guard.h"

#include "core/designers/continuous_design.h"
#include "core/numbers.h"

#include <cmath>
#include <limits>

namespace core {
namespace {

constexpr std::string_view kGapDiffersFromLength =
    "It is not advisable to have different dimensions for trench length and gap between trenches.";
constexpr std::string_view kShallowSoil =
    "The soil depth is less then trench depth please change trench depth "
    "or try fit for plantation to proceed";
constexpr std::string_view kRectangularIntervalAdvice =
    "The proposed Horizontal interval is too less hence it is not advisable to go for the desired runoff "
    "harvest with this trench dimensions. Modify trench dimension first.";
constexpr std::string_view kTrapezoidalIntervalAdvice =
    "The proposed Horizontal interval is too less hence it is not advisable to go for the desired runoff "
    "harvest with this trench dimensions. Modify trench dimension.";
constexpr std::string_view kWidthAdvice =
    "The proposed trench width is too high hence it is not advisable to go for desired runoff harvest with "
    "this trench dimensions. Optimize runoff.";

constexpr double kAnySpacing = -std::numeric_limits<double>::infinity();

constexpr GapDivisorRow kRectangularGapDivisors[] = {{12, 6}, {10, 5}, {8, 4}, {6, 3}, {kAnySpacing, 2}};
constexpr GapDivisorRow kTrapezoidalGapDivisors[] = {{12, 6}, {6, 4}, {kAnySpacing, 2}};

const StaggeredSectionRules kRectangularRules{.section = TrenchSection::Rectangular,
                                              .modifyRunoffWidthLimitCm = limits::kRectangularWidthLimitCm,
                                              .widthAdviceLimitCm = limits::kStaggeredRectangularWidthLimitCm,
                                              .intervalAdvice = kRectangularIntervalAdvice,
                                              .countRule = StaggeredCountRule::PerTrenchLength,
                                              .gapDivisors = kRectangularGapDivisors};
const StaggeredSectionRules kTrapezoidalRules{.section = TrenchSection::Trapezoidal,
                                              .modifyRunoffWidthLimitCm = limits::kTopWidthLimitCm,
                                              .widthAdviceLimitCm = limits::kTopWidthLimitCm,
                                              .intervalAdvice = kTrapezoidalIntervalAdvice,
                                              .countRule = StaggeredCountRule::PerRowPitch,
                                              .gapDivisors = kTrapezoidalGapDivisors};

using namespace guard;

// The gap and the trench length are both divisors of the row share; a zero or negative one
// would give a negative count and volume even where it does not divide by zero.
void checkRowLayout(double gapM, double trenchLengthM) {
    aboveZero(gapM, "gap between trenches", DesignField::Gap);
    aboveZero(trenchLengthM, "trench length", DesignField::TrenchLength);
}

double rowShareDivisorOrStop(double gapM, double trenchLengthM, std::string_view quantity) {
    const std::optional<double> divisor = rowShareDivisor(gapM, trenchLengthM);
    if (!divisor)
        refuse(DesignRefusal::Reason::NotComputable, quantity);
    return finite(*divisor, quantity);
}

DisplayedNumber horizontalIntervalOrStop(double sizingWidthCm, double depthCm, double runoffCm,
                                         double percentTrapped, double gapM, double trenchLengthM) {
    runoffAboveZero(runoffCm);
    aboveZero(percentTrapped, "percentage of runoff to be trapped", DesignField::Percentage);
    checkRowLayout(gapM, trenchLengthM);
    // Only P % of the runoff is to be held: Qt = Q·P/100.
    const double trappedRunoffCm = runoffCm * percentTrapped / 100;
    // Full trench lines hold Ws·D/10000 m³ per metre; a strip HI0 wide sheds HI0·Qt/100 m³ per metre.
    const double fullLineIntervalM =
        roundN(finite((sizingWidthCm * depthCm) / (trappedRunoffCm * 100), "horizontal interval"), 2);
    // A row is trench over only L/(G + L) of its length, so the rows lie that much closer.
    return shown(fullLineIntervalM / rowShareDivisorOrStop(gapM, trenchLengthM, "horizontal interval"), 2,
                 "horizontal interval");
}

DisplayedNumber numberOfTrenchesOrStop(const StaggeredInputs& in, double hi, double displayedTrenchLengthM) {
    const double g = in.gapM;
    const double l = in.trenchLengthM;
    if (staggeredRules(in.section).countRule == StaggeredCountRule::PerTrenchLength)
        return shown(displayedTrenchLengthM / l, 0, "number of trenches");
    // The plot's row length PL·PW/HI, halved, over half the pitch of one trench and its gap.
    return shown(((in.plotLengthM * in.plotWidthM) / hi / 2) / ((g + l) / 2), 0, "number of trenches");
}

StaggeredQuantities quantitiesOrStop(const StaggeredInputs& in, double sizingWidthCm, double intervalM) {
    const double hi = aboveZero(intervalM, "horizontal interval");
    checkRowLayout(in.gapM, in.trenchLengthM);
    const double pw = aboveZero(in.plotWidthM, "plot width", DesignField::PlotWidth);
    const double pl = aboveZero(in.plotLengthM, "plot length", DesignField::PlotLength);
    const double w = finite(sizingWidthCm, "mean trench width");
    const double d = in.depthCm;
    const double l = in.trenchLengthM;

    StaggeredQuantities q;
    // The drop of the land over one interval: VI = HIt·(s/100).
    q.verticalInterval = shown(hi * (in.slopePercent / 100), 2, "vertical interval");
    // Full rows across the plot's width, one per interval, x = (PL/HIt)·PW, of which only the trench
    // share is dug: Lt = round0(x / rowShareDivisor).
    const double fullRowLengthM = finite((pl / hi) * pw, "trench length per plot");
    q.trenchLength = shown(fullRowLengthM / rowShareDivisorOrStop(in.gapM, l, "trench length per plot"), 0,
                           "trench length per plot");
    const double ltt = q.trenchLength.value;
    q.trenchCount = numberOfTrenchesOrStop(in, hi, ltt);
    // Cross-section in m² times the number of trenches times their length, taken in this order:
    // ((Ws·D/10000)·(Ltt/L))·L, with the unrounded count Ltt/L.
    const double sectionM2 = w * d / 10000;
    q.earthworkVolume = shown((sectionM2 * (ltt / l)) * l, 2, "earthwork volume");
    // The cost multiplies the same unrounded volume, written L·(section·(Ltt/L)), rounded to 3
    // decimals first and then to a whole number of rupees.
    const double costRs = finite(in.costRsPerM3 * (l * (sectionM2 * (ltt / l))), "earthwork cost");
    q.earthworkCost = shown(roundN(costRs, 3), 0, "earthwork cost");
    q.slope = text(in.slopePercent);
    // Trench length in m times width in cm over the plot in m² is a percentage: Ltt·Ws/(PL·PW).
    q.surfaceAreaCovered = shown((ltt * w) / (pl * pw), 2, "surface area covered");
    // The drawing counts the rows down the plot: PL/HIt.
    q.rowsInPlot = shown(pl / hi, 0, "number of rows");
    return q;
}

} // namespace

const StaggeredSectionRules& staggeredRules(TrenchSection section) {
    return section == TrenchSection::Trapezoidal ? kTrapezoidalRules : kRectangularRules;
}

int staggeredGapDivisor(TrenchSection section, double plantSpacingM) {
    const std::span<const GapDivisorRow> table = staggeredRules(section).gapDivisors;
    for (const GapDivisorRow& row : table)
        if (plantSpacingM >= row.fromSpacingM)
            return row.divisor;
    return table.back().divisor;
}

StaggeredStartWidths staggeredStartWidths(TrenchSection section) {
    if (section == TrenchSection::Trapezoidal)
        return {std::nullopt, limits::kStartTopWidthText, limits::kStartBottomWidthText};
    return {limits::kStartWidthText, std::nullopt, std::nullopt};
}

std::optional<double> rowShareDivisor(double gapM, double trenchLengthM) {
    std::optional<double> divisor;
    if (const double r1 = (gapM + trenchLengthM) / gapM; r1 < 1)
        divisor = r1;
    if (const double r2 = gapM * 2 / trenchLengthM; r2 == 1)
        divisor = r2;
    if (const double r3 = (gapM + trenchLengthM) / trenchLengthM; r3 > 1)
        divisor = r3;
    return divisor;
}

OrRefusal<DisplayedNumber> staggeredHorizontalInterval(double sizingWidthCm, double depthCm, double runoffCm,
                                                       double percentTrapped, double gapM,
                                                       double trenchLengthM) {
    return guarded([&] {
        return horizontalIntervalOrStop(sizingWidthCm, depthCm, runoffCm, percentTrapped, gapM,
                                        trenchLengthM);
    });
}

OrRefusal<StaggeredQuantities> staggeredQuantitiesAtInterval(const StaggeredInputs& in, double sizingWidthCm,
                                                             double intervalM) {
    return guarded([&] { return quantitiesOrStop(in, sizingWidthCm, intervalM); });
}

std::optional<DesignPrompt> gapLengthWarning(double gapM, double trenchLengthM) {
    if (gapM != trenchLengthM)
        return DesignPrompt{kGapDiffersFromLength, kWarningTitle, DesignField::Gap};
    return std::nullopt;
}

std::string_view staggeredSoilDepthStatus(double soilDepthCm, double depthCm) {
    return soilDepthCm < depthCm ? kShallowSoil : std::string_view();
}

StaggeredAdvice adviseStaggered(TrenchSection section, double displayedIntervalM, double advisedWidthCm,
                                double percentTrapped) {
    const StaggeredSectionRules& rules = staggeredRules(section);
    const bool intervalTooSmall = displayedIntervalM < limits::kAdviceIntervalM;
    const bool intervalWide = displayedIntervalM > limits::kAdviceIntervalM;

    StaggeredAdvice advice;
    if (intervalTooSmall) {
        advice = {true, StaggeredAdviceAction::ModifyTrenchDimensions, rules.intervalAdvice};
    } else if (intervalWide && advisedWidthCm > rules.modifyRunoffWidthLimitCm) {
        const StaggeredAdviceAction action = percentTrapped < limits::kWholeRunoffPct
                                                 ? StaggeredAdviceAction::ModifyRunoffFixed
                                                 : StaggeredAdviceAction::ModifyRunoffComputed;
        advice = {true, action, kWidthAdvice};
    }
    // A very wide trench opens the panel even at the limit interval, its buttons as they were.
    if (advisedWidthCm > rules.widthAdviceLimitCm) {
        advice.panelShown = true;
        if (!intervalTooSmall)
            advice.text = kWidthAdvice;
    }
    return advice;
}

OrRefusal<StaggeredResult> designStaggered(const StaggeredInputs& in) {
    return guarded([&] {
        checkDesignInputs(in, [&] { checkRowLayout(in.gapM, in.trenchLengthM); });
        const double width = finite(sizingWidthCm(in), "mean trench width");
        StaggeredResult r;
        r.horizontalInterval = horizontalIntervalOrStop(width, in.depthCm, in.runoffCm, in.percentage,
                                                        in.gapM, in.trenchLengthM);
        // Every input is above zero, so only a trench too small for the runoff gets here, refused as
        // the continuous designer refuses it.
        if (!(r.horizontalInterval.value > 0))
            refuse(DesignRefusal::Reason::IntervalRoundsToZero, "horizontal interval");
        // Every later step works with the interval as displayed.
        const double hi = r.horizontalInterval.value;
        const StaggeredQuantities q = quantitiesOrStop(in, width, hi);
        static_cast<TrenchQuantities&>(r) = q;
        r.slope = q.slope;
        r.rowsInPlot = q.rowsInPlot;
        if (in.section == TrenchSection::Trapezoidal) {
            r.drawnTopWidth = shown(in.topWidthCm, 2, "top width");
            if (auto warning = bottomWidthWarning(in.topWidthCm, in.bottomWidthCm))
                r.warnings.push_back(*warning);
        }
        if (auto warning = gapLengthWarning(in.gapM, in.trenchLengthM))
            r.warnings.push_back(*warning);
        r.statusLine = staggeredSoilDepthStatus(in.soilDepthCm, in.depthCm);
        r.advice = adviseStaggered(in.section, hi, advisedWidthCm(in), in.percentage);
        r.harvest = orStop(harvestSummary(in.runoffCm, in.percentage, r.earthworkVolume.value));
        r.costPerHectare = orStop(costPerHectare(r.earthworkCost.value, in.plotWidthM, in.plotLengthM));
        return r;
    });
}

} // namespace core
