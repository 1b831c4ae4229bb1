#pragma once
// The advice panel's actions for continuous trenches: "Modify trench dimensions" enlarges the trench
// until the interval reaches a target taken from the row spacing; "Modify runoff" sets the trench to
// the working size and the share of runoff that such trenches hold at the target interval. Neither
// designs anything: each rewrites input fields and asks for Calculate again.

#include "core/designers/continuous_design.h"
#include "core/designers/design_types.h"
#include "core/outcome.h"

#include <optional>
#include <string_view>

namespace core {

/// The target interval in m, rounded to 2 decimals, from the row-to-row spacing r in m:
///
///   row spacing r     Modify trench dimensions   Modify runoff
///   12 or more        r/4                        r/6
///   10 to below 12    r/4                        r/5
///   8 to below 10     r/4                        r/4
///   6 to below 8      r/2                        r/3
///   4 to below 6      r/2                        r/2
///   below 4           r                          r
double targetIntervalM(AdviceAction action, double rowSpacingM);

/// Which of the panel's width fields hold the empty text; the tools tell the design from them.
struct EmptyWidthFields {
    bool width = false;       // W
    bool topWidth = false;    // T
    bool bottomWidth = false; // B
};

/// The cross-section a tool works on: both trapezoid fields empty is a rectangular design; else an
/// empty width field is a trapezoidal one; anything else is neither.
std::optional<TrenchSection> designedSection(EmptyWidthFields empty);

/// New texts for the fields of the continuous input panel; nothing where a field keeps its text.
struct TrenchFieldTexts {
    std::optional<DisplayedNumber> width;       // W, or the top width T of a trapezoid
    std::optional<DisplayedNumber> bottomWidth; // B, trapezoidal only
    std::optional<DisplayedNumber> depth;       // D
    std::optional<DisplayedNumber> percentage;  // P, % of runoff to be trapped
    bool operator==(const TrenchFieldTexts&) const = default;
};

/// The fields an advice message moves the focus to.
enum class AdviceField { Width, TopWidth };

/// What an advice action does to the window.
struct AdviceOutcome {
    TrenchFieldTexts fields;
    std::optional<Prompt<AdviceField>> warning;
    /// The action is through: the advice panel hides and the status line (shown) asks for Calculate.
    std::optional<std::string_view> statusLine;
    bool operator==(const AdviceOutcome&) const = default;
};

/// The trench as its fields hold it: W (or T and B) and D, in cm.
struct TrenchCrossSection {
    TrenchSection section = TrenchSection::Rectangular;
    double widthCm = 0;       // W, or the top width T
    double bottomWidthCm = 0; // B, trapezoidal only
    double depthCm = 0;       // D
};

/// "Modify trench dimensions". Only while the displayed interval HI is below 2 m and the soil depth S
/// is at least D, with the target t:
///   ratio = t/HI, k = √ratio; every dimension X becomes round2(k·X), which multiplies the
///   cross-section, and so the interval, by ratio;
///   where round2(k·D) would pass S, the depth is held at round2(S) and each width X becomes
///   round2(ratio·X − k·(S − D)) instead;
///   where D or round2(k·D) is not below S (and does not pass it), nothing changes.
/// A width (rectangular) above 60 or top width above 70 afterwards is warned about, focus on it.
/// The status line then reads "Press calculate.". Refuses an interval or a target of zero or below
/// when it scales.
OrRefusal<AdviceOutcome> modifyTrenchDimensions(const TrenchCrossSection& trench, double rowSpacingM,
                                                double displayedIntervalM, double soilDepthCm);

/// The share of the runoff, in %, that trench lines `intervalM` apart hold, a cross-section of
/// `crossSectionM2` each, on a plot of PW·PL m² under Q cm of runoff:
///   R = A·Q/100 (m³), K = (A/t)·g (m³),
///   shortfall = round2( 100·(R − K)/R ), share = round2( 100 − shortfall ).
/// It exceeds 100 when the trenches hold more than the whole runoff. Refuses plot sides, runoff or
/// interval of zero or below.
OrRefusal<DisplayedNumber> shareOfRunoffHeld(double plotWidthM, double plotLengthM, double runoffCm,
                                             double crossSectionM2, double intervalM);

/// The numbers "Modify runoff" reads.
struct RunoffModificationInputs {
    EmptyWidthFields empty;
    double rowSpacingM = 0; // r
    double soilDepthCm = 0; // S
    double plotWidthM = 0;  // PW
    double plotLengthM = 0; // PL
    double runoffCm = 0;    // Q, as displayed
};

/// "Modify runoff". The working trench is 60 cm wide (rectangular 60, or a trapezoid 70 over 50) and
/// d deep, d = S below 60 cm and 60 otherwise (the depth field then reads "60"; below 60 it reads S
/// once the design is known). Its percentage is shareOfRunoffHeld at the target interval with
/// g = 60·d/10000 m². When the width fields tell no design, only the depth "60" may change: the
/// advice panel stays and the status line is not written.
OrRefusal<AdviceOutcome> modifyRunoff(const RunoffModificationInputs& in);

} // namespace core
