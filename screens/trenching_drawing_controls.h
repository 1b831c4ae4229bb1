#pragma once
// The value cells over the design window's four layout drawings. Rows as in trenching_controls.h;
// the drawing panels themselves are declared there.

// clang-format off
#define TRENCHING_CONTINUOUS_DRAWING_CONTROLS(X)
#define TRENCHING_STAGGERED_DRAWING_CONTROLS(X)
// clang-format on
