#pragma once
// The continuous contour trench designer: the checks of Submit and everything Calculate computes,
// as pure functions of the numbers read from the input panel and the runoff result.
//
// Sizing rule: a trench W cm wide and D cm deep holds W·D/10000 m³ per metre of contour; a strip
// HI metres wide sheds HI·Q/100 m³ per metre when the runoff is Q cm. Equating the two gives the
// full-harvest interval W·D/(100·Q) m; trapping only P % of the runoff stretches it by 100/P. A
// trapezoid sizes with its mean width (T + B)/2. Every later quantity follows from the interval as
// displayed (rounded to 2 decimals) and the plot size.

#include "core/design_limits.h"
#include "core/designers/design_types.h"
#include "core/outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace core {

/// The continuous designer reads the numbers every designer reads, and nothing more.
using ContinuousDesignInputs = TrenchInputs;

// --- the fields of the input panel ----------------------------------------------------------------

/// A message box (text, title, OK only), then the focus on a designer's field when one is named.
using DesignPrompt = Prompt<DesignField>;

/// A check stopped the step with a message; the percentage field is rewritten when
/// `percentageText` holds a text.
struct DesignStop {
    DesignPrompt message;
    std::optional<std::string_view> percentageText;
    bool operator==(const DesignStop&) const = default;
};

/// P above 100 stops Submit and Calculate of every designer: "RUNOFF VALUE CANNOT EXCEED 100%", and
/// the percentage field reads "100" again. Exactly 100 passes.
std::optional<DesignStop> percentageOverLimit(double percentage);

// --- Submit ------------------------------------------------------------------------------------------

/// Submit passed: the Calculate of the section replaces Submit, the status line shows this text.
struct SubmitReady {
    std::string_view statusLine; // "Click Calculate"
    bool operator==(const SubmitReady&) const = default;
};

/// What Submit decided; a cost of zero or below makes it do nothing (SilentStop).
using SubmitCheck = std::variant<SubmitReady, DesignStop, SilentStop, NotANumber<DesignField>>;

/// Submit of every designer's panel, from the texts of the percentage and cost fields, first
/// failing check deciding: P above 100; the cost field empty (tested on the text, before any
/// conversion); the cost above 0. The percentage has no emptiness test: an empty percentage is not
/// a number. No other field is tested.
SubmitCheck checkSubmit(std::string_view percentageText, std::string_view costText);

// --- Calculate, step by step ----------------------------------------------------------------------

/// The horizontal interval HI in m, as displayed:
///   F  = round2( W·D / (100·Q) )     the full-harvest interval,
///   HI = round2( F·(100/P) ).
/// Refuses Q or P of zero or below. HI itself may come out 0 or negative.
OrRefusal<DisplayedNumber> continuousHorizontalInterval(double widthCm, double depthCm, double runoffCm,
                                                        double percentage);

/// What follows from the displayed interval and the plot, for a trench of the given sizing width
/// and depth: the vertical interval, earthwork volume and trench length per plot to 2 decimals, the
/// count to 0, the cost to 0 Rs from the unrounded volume, the surface area covered to 2.
struct ContinuousQuantities : TrenchQuantities {
    double unroundedVolumeM3 = 0; // the volume the cost is computed from
    bool operator==(const ContinuousQuantities&) const = default;
};

/// The quantities at the displayed interval HI, with the width of sizingWidthCm(in), the depth,
/// plot, cost and slope of `in`. Refuses HI, PW or PL of zero or below.
OrRefusal<ContinuousQuantities> continuousQuantitiesAtInterval(const ContinuousDesignInputs& in,
                                                               double intervalM);

/// Runoff harvested = round2( Q − (Q − (P/100)·Q) ); water harvested = round2( V·1000 ) with the
/// displayed earthwork volume V in m³.
OrRefusal<HarvestSummary> harvestSummary(double runoffCm, double percentage, double displayedVolumeM3);

/// Cost per hectare = round2( cost·(10000/(PW·PL)) ) with the displayed earthwork cost of the plot.
/// Refuses PW or PL of zero or below.
OrRefusal<DisplayedNumber> costPerHectare(double displayedCostRs, double plotWidthM, double plotLengthM);

/// The action button the advice panel offers.
enum class AdviceAction { ModifyTrenchDimensions, ModifyRunoff };

/// What a calculation does with the advice panel.
struct ContinuousAdvice {
    bool panelShown = false;
    /// The one action button to show, every other action button of the panel hidden; nothing when
    /// the action buttons keep the visibility they had.
    std::optional<AdviceAction> action;
    /// The advice text; nothing when it stays as it was.
    std::optional<std::string_view> text;
    bool operator==(const ContinuousAdvice&) const = default;
};

/// The advice decision on the displayed interval and the advised width (W, or the top width T):
/// an interval below 1.98 m asks to modify the trench dimensions; else a width above the limit
/// (60 cm rectangular, 70 cm top width trapezoidal) asks to modify the runoff. At exactly 1.98 m
/// with too wide a trench the panel opens with the width text and its buttons as they were.
ContinuousAdvice adviseContinuous(TrenchSection section, double displayedIntervalM, double advisedWidthCm);

/// Trapezoidal only: a bottom wider than the top is warned about (focus on the bottom width); the
/// calculation goes on and its results stand.
std::optional<DesignPrompt> bottomWidthWarning(double topWidthCm, double bottomWidthCm);

// --- Calculate as a whole ----------------------------------------------------------------------------

/// Everything one Calculate writes, as display texts with the numbers read back from them.
struct ContinuousDesignResult : DesignFigures {
    double unroundedVolumeM3 = 0;
    std::optional<DesignPrompt> bottomWidthWarning; // trapezoidal only
    ContinuousAdvice advice;
    bool operator==(const ContinuousDesignResult&) const = default;
};

/// Calculate of either section on numbers that passed percentageOverLimit. Refuses, naming the
/// field: a percentage, width, depth or plot side of zero or below, a negative top or bottom width
/// (and both at zero), a negative cost or slope. Refuses a runoff of zero or below, an interval
/// that rounds to 0, and any result that is not finite.
OrRefusal<ContinuousDesignResult> designContinuous(const ContinuousDesignInputs& in);

} // namespace core
