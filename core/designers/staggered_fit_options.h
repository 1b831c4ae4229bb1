#pragma once
// The staggered designer's fit-to-plantation options. Each fits the horizontal interval to the row
// spacing r, r/2 … r/5, by the spacing ladder (core/spacing_ladder.h), solves the free trench
// dimension for it and recomputes the design. With trench along half of each row, an interval H
// (m) needs a cross-section (width × depth, cm²) of 2·P·Q·H; so the ladder's candidate for r/j is
// x_j = c·r/j with c = 2·P·Q over the fixed dimension, rounded to 4 decimals for j = 1, 2 and to 2
// from j = 3 on.
//
// Rectangular OPTION 1 fixes the width at 70 and solves the depth; trapezoidal OPTION1 fixes a
// trapezoid of 70 over 50 (mean 60) and solves the depth; rectangular OPTION 2 fixes the depth at
// its limit and solves the width, then compares the surface covered with OPTION 1's. The
// trapezoidal OPTION 2 is an iteration of its own (core/staggered_trapezoid_fit.h).
//
// Each reads its values when it first needs them (core/fit_reads.h), in the order Calculate reads
// the panel: P, G, PW, PL, C, s, L, then Q, the soil depth S and the row spacing r; the trench
// field a ladder step writes only when the ladder takes no step.

#include "core/designers/continuous_design.h"
#include "core/designers/design_types.h"
#include "core/designers/fit_reads.h"
#include "core/designers/spacing_ladder.h"
#include "core/designers/staggered_design.h"

#include <optional>
#include <string_view>
#include <variant>

namespace core {

/// An option pressed out of turn, or one that finds no interval to fit: the press is refused
/// whole, with this text in its "INVALID INPUT" message telling the user what to do.
struct FitOrderRefusal {
    std::string_view text;
    bool operator==(const FitOrderRefusal&) const = default;
};

/// OPTION 2 pressed while the OPTION 1 cell holds no number (no OPTION 1 since the window opened).
inline constexpr std::string_view kPressOptionOneFirst =
    "Use the options in sequence, starting with OPTION 1: the OPTION 1 cell of the fit to plantation "
    "analysis holds no value yet.";

/// A result, a refusal of the numbers, or a refusal of the order of the options.
template <typename T> using OrFitRefusal = std::variant<T, DesignRefusal, FitOrderRefusal>;

/// The step of the spacing ladder that stands for a staggered option with coefficient c: the
/// candidates x_j = c·r/j, rounded as the ladder compares them; nothing when it took no step.
OrRefusal<std::optional<LadderStep>> staggeredFitStep(double rowSpacingM, double soilDepthCm,
                                                      double coefficient);

/// The comparison on the fit panel from the OPTION 1 and OPTION 2 cells: the option that covers
/// less of the surface is the better one, or both are equal.
std::string_view compareStaggeredOptions(double optionOnePercent, double optionTwoPercent);

/// What an option writes.
struct StaggeredOptionResult {
    /// Rectangular: the width field; trapezoidal: the top width field.
    DisplayedNumber width;
    std::optional<DisplayedNumber> bottomWidth; // trapezoidal only
    DisplayedNumber depth;
    /// The interval field: recomputed from the new trench (rectangular), or the ladder's fit
    /// interval (trapezoidal OPTION1; the displayed interval when the ladder took no step).
    DisplayedNumber horizontalInterval;
    /// The chain at that interval; the drawing takes its rows and the fields' texts.
    StaggeredQuantities quantities;
    /// Trapezoidal OPTION1 only: runoff and water harvested as after Calculate.
    std::optional<HarvestSummary> harvest;
    /// The surface covered rounded to 2, for the option's cell (OPTION 1 or OPTION 2).
    DisplayedNumber optionCell;
    /// OPTION 2 only: the comparison message; its cells for OPTION 3 and 4 then read "0" and the
    /// fit panel opens.
    std::optional<std::string_view> comparison;
    bool operator==(const StaggeredOptionResult&) const = default;
};

/// OPTION 1, rectangular: the ladder on the depth with c = 2·P·Q/70; the width becomes "70" and the
/// depth round2 of the last candidate taken (of the depth field, read then, when none was taken);
/// then Calculate's chain at W = 70 and that depth, the interval recomputed. The width is not read.
OrRefusal<StaggeredOptionResult> staggeredRectangularOption1(const FitReader& read);

/// OPTION1, trapezoidal: the ladder on the depth with c = P·Q·2/60; top "70", bottom "50", the depth
/// round2 of the last candidate (or of the field, read then); the interval stays the fit interval
/// round2(r/k) (the displayed one, read then, when no step was taken) and the chain runs there with
/// the mean width 60; top and bottom are not read:
///   N = round0(((PL·PW)/HIt/2)/((G + L)/2)),  V = round2(((60·D/10000)·(Ltt/L))·L),
///   SA = round2((Ltt·60)/(PL·PW)),
/// with the runoff and water harvested.
OrRefusal<StaggeredOptionResult> staggeredTrapezoidalOption1(const FitReader& read);

/// The depth the width options hold: 60 cm on soils of 60 cm or more, else the soil depth.
double staggeredOptionDepthCm(double soilDepthCm);

/// OPTION 2, rectangular: depth d = 60 on soils of 60 cm or more, else the soil depth; the ladder on the
/// width with c = (P·Q)·2/d, the width round2 of the last candidate (or of the field, read then);
/// Calculate's chain at that width and d; the cell round2(SA) compared with OPTION 1's cell. The
/// depth is not read. A cell that holds no number (nothing) refuses the press once the panel is
/// read: OPTION 1 comes first.
OrFitRefusal<StaggeredOptionResult> staggeredRectangularOption2(const FitReader& read,
                                                                std::optional<double> optionOneCell);

namespace guard {

/// What a staggered option reads besides its trench, in the order Calculate reads the panel: P, G,
/// PW, PL, C (only for an option that writes a cost), s, L, the top and bottom (only when asked),
/// then Q and the soil depth. Inside a guarded computation.
struct StaggeredSiteReads {
    bool cost = true;
    bool trapezoidWidths = false;
};
StaggeredInputs readStaggeredSite(const FitReader& read, TrenchSection section, StaggeredSiteReads reads);

/// OPTION 2 pressed out of turn: thrown inside the guarded computation, caught by the option.
struct OptionOneMissing {};

/// OPTION 1's cell, or OptionOneMissing when it holds no number.
double optionOneCellOrStop(std::optional<double> optionOneCell);

} // namespace guard

} // namespace core
