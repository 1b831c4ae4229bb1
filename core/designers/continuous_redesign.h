#pragma once
// The continuous redesign panel: a desired share of the surface covered, reached by a deeper or
// shallower trench ("Depth") or by scaling depth and width together ("Depth & Width"); or a desired
// cost per hectare, reached by the percentage of runoff trapped ("Cost"). Like the advice actions,
// each only rewrites input fields and asks for Calculate again.
//
// Surface share: the share covered is the trench width over the interval, and the interval grows
// with width times depth, so for a fixed runoff the share is inversely proportional to the depth.
// Moving from the current share SA to the desired share T multiplies the depth by k = SA/T, or the
// depth by k and every width by √k.

#include "core/designers/continuous_advice.h"
#include "core/designers/design_types.h"
#include "core/outcome.h"

#include <optional>
#include <string_view>
#include <variant>

namespace core {

/// The panel's own fields that its messages move the focus to.
enum class RedesignField { DesiredValue, Choice };

/// The entries of the redesign choice list, in list order.
enum class RedesignChoice { Depth, DepthAndWidth, Cost };

/// What the list shows before a choice: "Select".
inline constexpr std::string_view kRedesignNothingChosen = "Select";

/// The choice named by a list text, when it is one of the list's entries exactly.
std::optional<RedesignChoice> redesignChoice(std::string_view listText);

/// The checks passed: this branch runs with the desired value T.
struct RedesignRequest {
    RedesignChoice choice = RedesignChoice::Depth;
    double desired = 0; // T: % of the surface, or Rs/ha for Cost
    bool operator==(const RedesignRequest&) const = default;
};

/// The desired value had to be a number and is not: the press is refused.
struct RedesignValueNotANumber {
    bool operator==(const RedesignValueNotANumber&) const = default;
};

using RedesignCheck =
    std::variant<RedesignRequest, Prompt<RedesignField>, SilentStop, RedesignValueNotANumber>;

/// The checks both Submit buttons make, first failing deciding:
///   the value empty: "You have not submitted the desired value. ..." when the list shows anything
///   but "Select", else "You have not submitted any information. "; focus on the value;
///   the list at "Select" with T above 0: "You have not selected the desired specification. ...";
///   focus on the list;
///   a list text that is no entry, or "Select" with T of 0 or less: a silent stop.
/// The value is converted only where it is used: a list text that is no entry stops silently
/// whatever the value holds.
RedesignCheck checkRedesign(std::string_view listText, std::string_view valueText);

/// What a redesign does to the window.
struct RedesignOutcome {
    TrenchFieldTexts fields;
    std::optional<Prompt<RedesignField>> message;
    /// Written to the status line (shown): "Click Calculate".
    std::optional<std::string_view> statusLine;
    /// "Cost": the section's first Calculate is shown and its second one hidden.
    bool firstCalculateShown = false;
    bool operator==(const RedesignOutcome&) const = default;
};

/// The outcome of a branch that ends on T alone, before it reads the trench:
///   "Depth", "Depth & Width": T above 100 gives "SURFACE AREA CONSTRAINT." (focus on the value);
///   T of 0 or less stops silently;
///   "Cost": T of 100 or less changes nothing.
/// Nothing when the branch goes on.
std::optional<RedesignOutcome> redesignEndsEarly(RedesignRequest request);

/// The numbers a branch reads, for the cross-section of the Submit pressed.
struct RedesignInputs {
    TrenchSection section = TrenchSection::Rectangular;
    double desired = 0;            // T
    double surfaceAreaCovered = 0; // SA, % as displayed
    double widthCm = 0;            // W, rectangular
    double topWidthCm = 0;         // T of the trapezoid
    double bottomWidthCm = 0;      // B of the trapezoid
    double depthCm = 0;            // D
    double percentage = 0;         // P
    double soilDepthCm = 0;        // S
    double runoffCm = 0;           // Q, as displayed
    // "Cost" only:
    EmptyWidthFields empty;
    double costPerHectareRs = 0; // the displayed cost per hectare, which the desired cost is
    double plotWidthM = 0;       // PW
    double plotLengthM = 0;      // PL
};

/// The factor on the depth for a desired share T of the surface, from the share SA covered now:
/// for T below 100, k = 1 − (T − SA)/T when T is above SA and 1 + (SA − T)/T otherwise (both SA/T);
/// at exactly 100, k = 0, which no interval survives.
double surfaceShareFactor(double desiredPercent, double coveredPercent);

/// "Depth", for T above 0 and up to 100: D' = round2(k·D); the interval at D' with the sizing width
/// (W, or (T + B)/2), F' = round2(D'·W/(100·Q)), HI' = round2(F'·(100/P)). An interval below 1.99 m,
/// or D' deeper than the soil, gives "DEPTH CONSTRAINT"; D' shallower than the soil becomes the
/// depth, "Click Calculate"; D' exactly at the soil depth changes nothing.
OrRefusal<RedesignOutcome> redesignDepth(const RedesignInputs& in);

/// "Depth & Width", for T above 0 and up to 100: every width X' = round2(√k·X), D' = round2(k·D), and
/// the interval at those. Below 1.99 m: "HORIZONTAL INTERVAL CONSTRAINT"; else D' deeper than the
/// soil, a (top) width above 70 or a trapezoid's bottom above 60: "DEPTH AND WIDTH CONSTRAINT";
/// else the new widths and depth, "Click Calculate".
OrRefusal<RedesignOutcome> redesignDepthAndWidth(const RedesignInputs& in);

/// Whether "Cost" finds the design of its button: a rectangular Submit needs both trapezoid fields
/// empty, a trapezoidal one the width field empty.
bool costRedesignFindsDesign(TrenchSection section, EmptyWidthFields empty);

/// The share of the runoff whose design costs the desired T per hectare, P' = T/(C/P), unrounded:
/// the cost of a design is proportional to its percentage, C being the cost per hectare the design
/// of percentage P shows. Refuses C or P of zero or below, and a P' that is not finite. Both
/// designers' "Cost" take it.
OrRefusal<double> percentageCostingDesired(const RedesignInputs& in);

/// "Cost", for T above 100. The working trench: 60 wide (a trapezoid 70 over 50), d deep,
/// d = S below 60 cm, else 60. On the design of its button it sets those fields, then
///   limit = shareOfRunoffHeld at 2 m (rectangular) or 2.05 m (trapezoidal) with g = 60·d/10000,
///   P' = T/(cost/P), unrounded: the cost of a design is proportional to its percentage;
///   P' of 100 or more (trapezoidal: above 100) gives "OVERCOST ", the working size set all the same;
///   else P' up to the limit becomes the percentage, round2(P'), "Click Calculate".
/// The section's first Calculate is shown in every case. Refuses a cost, percentage, runoff or plot
/// side of zero or below.
OrRefusal<RedesignOutcome> redesignCost(const RedesignInputs& in);

} // namespace core
