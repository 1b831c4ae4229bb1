#pragma once
// The design window's lookup blocks on the watershed page: rainfall station catalogue, curve-number
// table and soil-group finder. Rows as in trenching_controls.h; their panels are declared there.

// clang-format off
#define TRENCHING_LOOKUP_CONTROLS(X)
// clang-format on
