#pragma once
// The staggered panel as it opens on the default watershed page after "Black soil", for the tests
// of the staggered designer and its tools and for the staggered design benchmark: runoff 7.12 cm,
// plant spacing 8 (gap and trench length 2), soil depth 100, plot 100 m by 100 m, slope 5 %, and a
// cost of 100 Rs/m³ typed in.

#include "core/designers/staggered_design.h"

namespace support::staggered_panel {

inline core::StaggeredInputs rectangular(double widthCm = 45, double depthCm = 45) {
    core::StaggeredInputs in;
    in.section = core::TrenchSection::Rectangular;
    in.percentage = 100;
    in.widthCm = widthCm;
    in.depthCm = depthCm;
    in.plotWidthM = 100;
    in.plotLengthM = 100;
    in.gapM = 2;
    in.trenchLengthM = 2;
    in.costRsPerM3 = 100;
    in.slopePercent = 5;
    in.soilDepthCm = 100;
    in.runoffCm = 7.12;
    return in;
}

inline core::StaggeredInputs trapezoidal(double topCm = 60, double bottomCm = 45, double depthCm = 45) {
    core::StaggeredInputs in = rectangular(0, depthCm);
    in.section = core::TrenchSection::Trapezoidal;
    in.topWidthCm = topCm;
    in.bottomWidthCm = bottomCm;
    return in;
}

} // namespace support::staggered_panel
