#pragma once
// The staggered contour trench designer: the opening defaults, the checks of Submit and everything
// Calculate computes, as pure functions of the numbers read from the staggered input panel, the
// watershed page and the runoff result.
//
// Layout: each row is a line of trenches L metres long separated by gaps of G metres, so only the
// share L/(G + L) of a row is trench. A row of trench holds less than a full trench line, so the
// rows lie closer: the interval of full lines HI0 (the continuous designer's sizing rule, at the
// trapped runoff) shrinks by that share. Every later quantity follows from the interval as
// displayed (rounded to 2 decimals) and the plot size. A trapezoid sizes with its mean width
// (T + B)/2; the two sections differ only in the data of StaggeredSectionRules and in the count
// of trenches.

#include "core/design_limits.h"
#include "core/designers/continuous_design.h" // the shared panel checks and harvest summary
#include "core/designers/design_types.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace core {

/// The numbers one calculation reads, each parsed from its field when the calculation runs: what
/// every designer reads, and the staggered panel's own.
struct StaggeredInputs : TrenchInputs {
    double gapM = 0;          // G, gap between trenches of a row
    double trenchLengthM = 0; // L, length of one trench
    double soilDepthCm = 0;   // soil depth of the watershed page
    bool operator==(const StaggeredInputs&) const = default;
};

/// How the number of trenches is counted.
enum class StaggeredCountRule {
    /// N = round0(Ltt / L): the trench length per plot as displayed, in trenches.
    PerTrenchLength,
    /// N = round0(((PL·PW) / HIt / 2) / ((G + L) / 2)): half the row length over half a row pitch.
    PerRowPitch,
};

/// One row of a gap-divisor table: spacings from `fromSpacingM` up (to the row above) use `divisor`.
struct GapDivisorRow {
    double fromSpacingM;
    int divisor;
};

/// What the two cross-sections do differently, as data.
struct StaggeredSectionRules {
    TrenchSection section;
    /// Above this advised width (W, or the top width T) a wide interval offers "Modify runoff".
    double modifyRunoffWidthLimitCm;
    /// Above this advised width the advice panel opens whatever the interval.
    double widthAdviceLimitCm;
    /// The advice text when the interval is too small.
    std::string_view intervalAdvice;
    StaggeredCountRule countRule;
    /// Gap and trench length on opening: the plant spacing over the divisor of its row, widest
    /// spacings first.
    std::span<const GapDivisorRow> gapDivisors;
};

/// The rules of one section.
const StaggeredSectionRules& staggeredRules(TrenchSection section);

// --- opening -----------------------------------------------------------------------------------------

/// The divisor b of the plant spacing a that gives gap and trench length on opening. Rectangular:
/// 6 from 12 m, 5 from 10, 4 from 8, 3 from 6, else 2. Trapezoidal: 6 from 12 m, 4 from 6, else 2.
int staggeredGapDivisor(TrenchSection section, double plantSpacingM);

/// The width texts opening writes: "45" into the width field (rectangular), or "60" top and "45"
/// bottom (trapezoidal); nothing for a field the section hides, whose text stays.
struct StaggeredStartWidths {
    std::optional<std::string_view> widthCm;
    std::optional<std::string_view> topWidthCm;
    std::optional<std::string_view> bottomWidthCm;
    bool operator==(const StaggeredStartWidths&) const = default;
};

StaggeredStartWidths staggeredStartWidths(TrenchSection section);

// --- Calculate, step by step ----------------------------------------------------------------------

/// The divisor the three ratio tests leave for the horizontal interval and the trench length per
/// plot. With r1 = (G + L)/G, r2 = G·2/L and r3 = (G + L)/L the tests run in this order, each that
/// holds replacing the divisor before it: r1 < 1, r2 = 1, r3 > 1. For a positive gap and length r3
/// always holds last, so the divisor is (G + L)/L, the inverse of the trench share of a row.
/// Nothing when no test holds (only for a gap or length of zero or below, which Calculate refuses).
std::optional<double> rowShareDivisor(double gapM, double trenchLengthM);

/// The horizontal interval HI in m, as displayed:
///   Qt  = Q·P/100                         the trapped runoff depth, cm,
///   HI0 = round2( Ws·D / (Qt·100) )       the interval of full trench lines,
///   HI  = round2( HI0 / rowShareDivisor )  = round2( HI0·L/(G + L) ),
/// with the sizing width Ws (W, or the mean width). Refuses Q, P, G or L of zero or below. HI itself
/// may come out 0 or negative.
OrRefusal<DisplayedNumber> staggeredHorizontalInterval(double sizingWidthCm, double depthCm, double runoffCm,
                                                       double percentTrapped, double gapM,
                                                       double trenchLengthM);

/// What follows from the displayed interval and the plot: the vertical interval, earthwork volume
/// and surface area covered to 2 decimals, the trench length per plot and the count to 0, the cost
/// to 0 Rs after a 3-decimal step.
struct StaggeredQuantities : TrenchQuantities {
    std::string slope;          // the slope as a number written back as text
    DisplayedNumber rowsInPlot; // the drawing's number of rows, 0 decimals
    bool operator==(const StaggeredQuantities&) const = default;
};

/// The quantities at the displayed interval HIt, for trenches of the given sizing width with the
/// depth, gap, length, plot, cost, slope and count rule (by section) of `in`. Refuses HIt, G, L, PW
/// or PL of zero or below and any result that is not finite.
OrRefusal<StaggeredQuantities> staggeredQuantitiesAtInterval(const StaggeredInputs& in, double sizingWidthCm,
                                                             double intervalM);

/// Gap and trench length that differ are warned about (focus on the gap); the calculation goes on
/// with both values.
std::optional<DesignPrompt> gapLengthWarning(double gapM, double trenchLengthM);

/// The status line after Calculate: the shallow-soil warning when the soil is shallower than the
/// trench, else the empty text.
std::string_view staggeredSoilDepthStatus(double soilDepthCm, double depthCm);

/// The action button the advice panel offers.
enum class StaggeredAdviceAction {
    ModifyTrenchDimensions, // the section's "Modify trench dimensions"
    ModifyRunoffFixed,      // "Modify runoff" to fixed widths and 50 %, offered when P is below 100
    ModifyRunoffComputed,   // "Modify runoff" to a percentage computed from the row spacing
};

/// What a calculation does with the advice panel.
struct StaggeredAdvice {
    bool panelShown = false;
    /// The one action button to show, every other action button of the panel hidden; nothing when
    /// the action buttons keep the visibility they had.
    std::optional<StaggeredAdviceAction> action;
    /// The advice text; nothing when it stays as it was.
    std::optional<std::string_view> text;
    bool operator==(const StaggeredAdvice&) const = default;
};

/// The advice decision on the displayed interval HI, the advised width w (W, or T) and P:
///   HI < 1.98                              Modify trench dimensions, the interval text;
///   HI > 1.98, w above the runoff limit    Modify runoff, fixed when P < 100, else computed;
///   otherwise                              the panel hidden, the buttons as they were;
/// then the panel opens whenever w is above the width-advice limit. Whenever the panel opens for
/// the width, the width text ("... Optimize runoff.") is written, so it never shows a stale text.
/// The limits are 60 and 65 cm rectangular, 70 cm for the trapezoid's top width.
StaggeredAdvice adviseStaggered(TrenchSection section, double displayedIntervalM, double advisedWidthCm,
                                double percentTrapped);

// --- Calculate as a whole ----------------------------------------------------------------------------

/// Everything one Calculate writes, as display texts with the numbers read back from them. The
/// drawing's other values are copies of the panel's field texts.
struct StaggeredResult : DesignFigures {
    DisplayedNumber rowsInPlot;                   // the drawing's number of rows
    std::optional<DisplayedNumber> drawnTopWidth; // trapezoidal: round2(T) for the drawing
    /// The warning boxes in the order they are shown: the bottom width, then gap and length.
    std::vector<DesignPrompt> warnings;
    std::string_view statusLine; // the shallow-soil text or empty
    StaggeredAdvice advice;
    bool operator==(const StaggeredResult&) const = default;
};

/// Calculate of either section on numbers that passed percentageOverLimit. Refuses zero or
/// negative runoff, percentage, gap, trench length, plot sides or interval, and any result that is
/// not finite.
OrRefusal<StaggeredResult> designStaggered(const StaggeredInputs& in);

} // namespace core
