#pragma once
// The small example of the operational manual and of the tests: a hillside falling to the south with
// a spur down its middle, in UTM zone 43 N, and three plots on it (continuous rectangular, staggered
// rectangular, continuous trapezoidal). The manual's picture is drawn from trench-map's output on it.

#include <string>

namespace tools::map {

inline constexpr const char* kExampleDem = "hillside.tif";
inline constexpr const char* kExamplePlots = "plots.gpkg";

/// Writes the example's elevation model and plots layer into `folder`; false with the reason in
/// `why` when they cannot be written.
bool writeExample(const std::string& folder, std::string& why);

} // namespace tools::map
