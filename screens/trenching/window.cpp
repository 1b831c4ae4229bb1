// The design window: its frame, load step and the buttons that belong to no trench designer.

#include "screens/trenching/window.h"
#include "screens/framework/windows.h"
#include "screens/trenching/controls.h"

#include <array>
#include <span>

namespace screens {
namespace {
using namespace trenching;

constexpr std::array<ControlDef, Count> kControls = {{TRENCHING_CONTROLS(SCREENS_CONTROL_ROW)}};
const WindowDef kDef{WindowId::Trenching, "Trenching", "TRENCHING", 12735, 9405,
                     Frame::Resizable,    false,       165,         555,   kControls};

// What is hidden at load is hidden by the control table; the load step fills the lists in their
// order: the state list, the curve-number and soil-group lists, the redesign lists, the station lists.
void load(Action& a) {
    fillLookupLists(a);
    for (int list : {Combo9, Combo11})
        for (std::string_view choice : kRedesignChoices)
            a.addItems(list, {choice});
    fillStationLists(a);
}

// --- REFRESH PAGE -------------------------------------------------------------------------------

enum class Variant {
    StaggeredRectangular,
    StaggeredTrapezoidal,
    ContinuousRectangular,
    ContinuousTrapezoidal,
    None
};

// The variant in use is told by which width fields are empty, in this order.
Variant variantInUse(const Action& a) {
    const auto allEmpty = [&](std::initializer_list<int> ids) {
        for (int id : ids)
            if (!a.isEmpty(id))
                return false;
        return true;
    };
    if (allEmpty({Text2, Text20, Text22}))
        return Variant::StaggeredRectangular;
    if (allEmpty({Text2, Text16, Text22}))
        return Variant::StaggeredTrapezoidal;
    if (allEmpty({Text16, Text20, Text22}))
        return Variant::ContinuousRectangular;
    if (allEmpty({Text16, Text2, Text20}))
        return Variant::ContinuousTrapezoidal;
    return Variant::None;
}

// "45" on soils deeper than 45 cm, else the soil depth as it was typed.
std::string startingTrenchDepth(const Action& a) {
    return a.num(Text24) > 45 ? std::string("45") : a.text(Text24);
}

void showInputPanelOf(Action& a, bool staggered) {
    if (staggered)
        a.show({Picture2}), a.hide({Picture3});
    else
        a.show({Picture3}), a.hide({Picture2});
    a.hide({Picture1, Picture7, Picture8, Picture10});
}

void resetStaggeredCommon(Action& a, const std::string& depth) {
    a.setText(Text15, depth);
    a.setText(Text12, a.text(Text25));
    a.setText(Text14, a.text(Text26));
    // Gap and trench length: a quarter of a wide plant spacing, half of a close one.
    const double plantSpacing = a.num(Text27);
    const double share = plantSpacing >= 6 ? plantSpacing / 4 : plantSpacing / 2;
    a.set(Text11, share);
    a.set(Text18, share);
}

void resetVariant(Action& a, Variant v) {
    if (v == Variant::None)
        return; // nothing is read then, not even the soil depth
    const std::string depth = startingTrenchDepth(a);
    switch (v) {
    case Variant::StaggeredRectangular:
        showInputPanelOf(a, true);
        a.show({Command18});
        a.hide({Command9, Command21, Command53, Text20, Text21, Label107, Label108});
        a.show({Text16});
        a.setText(Text16, "45");
        a.setText(Text10, "100");
        resetStaggeredCommon(a, depth);
        break;
    case Variant::StaggeredTrapezoidal:
        showInputPanelOf(a, true);
        a.show({Text20});
        a.setText(Text20, "60");
        a.setText(Text21, "45");
        a.setText(Text10, "100");
        a.show({Text21, Label107, Label108, Command45});
        a.hide({Command9, Command21, Command53, Text16});
        resetStaggeredCommon(a, depth);
        break;
    case Variant::ContinuousRectangular:
        showInputPanelOf(a, false);
        a.show({Command43});
        a.hide({Command5, Command23, Command52, Command50, Label129, Label130, Text22, Text23});
        a.show({Text2});
        a.setText(Text2, "45");
        a.setText(Text8, "100");
        a.setText(Text3, depth);
        if (a.num(Text25) > 0 && a.num(Text26) > 0) {
            a.setText(Text6, a.text(Text25));
            a.setText(Text17, a.text(Text26));
        }
        break;
    case Variant::ContinuousTrapezoidal:
        showInputPanelOf(a, false);
        a.show({Command44});
        a.hide({Command5, Command23, Command52, Command50, Text2});
        a.show({Label129, Label130, Text22, Text23});
        a.setText(Text22, "60");
        a.setText(Text23, "45");
        a.setText(Text8, "100");
        a.setText(Text6, a.text(Text25));
        a.setText(Text17, a.text(Text26));
        a.setText(Text3, depth);
        break;
    case Variant::None: break;
    }
}

void refreshPage(Action& a) {
    a.hide({Picture13});
    a.setText(Label16, "");
    for (int cell : {Label8, Label9, Label10, Label15})
        a.setText(cell, "0");
    a.hide({Picture9, Command57, Command58, Command59, Command62, Command63, Command64, Command65, Command60,
            Command61, Command66, Command67});
    resetVariant(a, variantInUse(a));
    a.hide({Command16, Command17, Command22, Command24, Command14, Command8, Picture5, Picture6, Picture7,
            Picture20, Picture12, Picture15, Command42, Picture8});
    a.show({Label41, Label42, Label38, Label37, Label33, Command28});
    a.hide({Command11, Command54});
    a.setText(Label155, "");
    // REFRESH PAGE is gone: the first field of the panel it reset, or of the page on screen.
    if (const auto first = a.firstOnScreen({Text8, Text10, Text1}))
        a.focus(*first);
}

// NO closes the advice with the button pressed; the design goes on at its drawing.
void declineAdvice(Action& a) {
    a.hide({Picture20});
    if (const auto trenchDesign = a.firstOnScreen({Command17, Command24, Command16, Command22}))
        a.focus(*trenchDesign);
}

constexpr ButtonPress kRunoffPresses[] = {
    {Command2, [](Action& a) { estimateRunoff(a, core::SoilClass::BlackSoil); }},
    {Command3, [](Action& a) { estimateRunoff(a, core::SoilClass::OtherSoil); }},
};

constexpr ButtonPress kPagePresses[] = {
    {Command54, refreshPage},
    {Command55, declineAdvice},
    {Command39, [](Action& a) { a.print(); }},
};

std::span<const ButtonConcern> concerns() {
    static const std::array list{
        ButtonConcern{"runoff", kRunoffPresses},
        continuousDesignButtons(),
        continuousAdviceButtons(),
        continuousRedesignButtons(),
        fitToPlantationButtons(),
        lookupButtons(),
        ButtonConcern{"page", kPagePresses},
    };
    return list;
}

void click(Action& a, int control) {
    pressButton(concerns(), a, control);
}

} // namespace

const WindowBehaviour& designWindow() {
    static const WindowBehaviour b{kDef, load, click, concerns()};
    return b;
}

} // namespace screens
