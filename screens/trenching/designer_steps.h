#pragma once
// The steps a trench designer takes when it opens, which REFRESH PAGE takes again to reset the
// designer in use. Each works on the designer's panel description.

#include "screens/framework/action.h"
#include "screens/trenching/designer_panel.h"

namespace screens::trenching {

/// The designer in use, told by which width fields are empty (the others are emptied by Back):
/// staggered rectangular, staggered trapezoidal, continuous rectangular, continuous trapezoidal, in
/// this order; nothing when no rule holds.
const DesignerPanel* designerInUse(const Action& a);
const DesignerPanel* designerInUse(const WindowState& w);

/// The input panel takes the watershed page's place, with only its Submit at the shared spot.
void openInputPanel(Action& a, const DesignerPanel& p);

/// The width field, or the trapezoid's top and bottom with their captions, with their start texts.
void showStartWidths(Action& a, const DesignerPanel& p);

/// The trench is 45 cm deep where the soil allows, else as deep as the soil as typed.
void setStartingTrenchDepth(Action& a, const DesignerPanel& p);

/// The watershed page's plot is copied into the panel, by the designer's own rule.
void copyPlot(Action& a, const DesignerPanel& p);

/// Gap between trenches and trench length, both the same.
void setGapAndTrenchLength(Action& a, const DesignerPanel& p, const core::DisplayedNumber& gap);

} // namespace screens::trenching
