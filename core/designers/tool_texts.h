#pragma once
// Texts the continuous and the staggered tools share, to the letter and the blank.

#include <string_view>

namespace core {

/// The status line after a tool has rewritten the inputs.
inline constexpr std::string_view kPressCalculateStatus = "Press calculate.";
inline constexpr std::string_view kClickCalculateStatus = "Click Calculate";
/// The status line after a fit-to-plantation option that leads to the second calculation.
inline constexpr std::string_view kPressSecondCalculateStatus = "PRESS CALCULATE";

/// An advice action left the trench wider than its limit.
inline constexpr std::string_view kTrenchWidthTooHighWarning =
    "Trench width too high. Press calculate and reduce runoff to be harvested first and then if required "
    "try to adjust trench dimension";

/// "Depth & Width" redesign: the interval at the scaled trench is too small.
inline constexpr std::string_view kDepthAndWidthIntervalFails =
    "The proposed surface area can not be obtained by modifying depth and width.";
/// "Depth & Width" redesign: the scaled trench is too deep or too wide.
inline constexpr std::string_view kDepthAndWidthLimitsFail =
    "It is not possible to obtain proposed surface area by modifying "
    "depth and width. Modify runoff then try again.";
/// "Cost" redesign: the percentage the cost asks for cannot be held.
inline constexpr std::string_view kOverdesignWarning =
    "This will result in overdesign of the structure please check the data and proceed.";

} // namespace core
