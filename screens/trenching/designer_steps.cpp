/*
 * Sets up the trench designer's input panel and tells which designer is in use. fieldOf maps a
 * core DesignField to the panel's control, and designerInUse picks one of the four panels from
 * which width fields are empty, reading either a live Action or a saved WindowState. The other
 * steps show the input panel and its start widths, then fill the depth, plot, gap and trench
 * length, reading the watershed page's soil depth and plot fields. They keep no state of their own
 * and write only through the Action.
 */
#include "screens/trenching/designer_steps.h"

#include "core/designers/designer_start.h"
#include "core/designers/staggered_design.h"

namespace screens::trenching {

int fieldOf(const DesignerPanel& p, core::DesignField f) {
    // When the panel has no gap or trench length control (kNoControl), the cost field stands in,
    // so a message naming that field still has a control to focus.
    const auto orCost = [&](int id) { return id == kNoControl ? p.fields.cost : id; };
    switch (f) {
    case core::DesignField::Percentage: return p.fields.percentage;
    case core::DesignField::Width: return p.fields.width;
    case core::DesignField::TopWidth: return p.fields.topWidth;
    case core::DesignField::BottomWidth: return p.fields.bottomWidth;
    case core::DesignField::Depth: return p.fields.depth;
    case core::DesignField::PlotWidth: return p.fields.plotWidth;
    case core::DesignField::PlotLength: return p.fields.plotLength;
    case core::DesignField::Cost: return p.fields.cost;
    case core::DesignField::Gap: return orCost(p.fields.gap);
    case core::DesignField::TrenchLength: return orCost(p.fields.trenchLength);
    case core::DesignField::Slope: return slopePercent;
    case core::DesignField::SoilDepth: return soilDepthCm;
    case core::DesignField::RowSpacing: return rowSpacingM;
    }
    // An enum value outside the cases also lands on the cost field.
    return p.fields.cost;
}

namespace {

// The emptiness test is a parameter, so the same rules serve a live Action and a saved
// WindowState.
template <class IsEmpty> const DesignerPanel* designerByEmptyWidths(IsEmpty isEmpty) {
    const auto allEmpty = [&](std::initializer_list<int> ids) {
        for (int id : ids)
            if (!isEmpty(id))
                return false;
        return true;
    };
    // The rules are tried in order and the first whose three fields are all empty wins. With text
    // only in staggeredWidthCm, the first rule holds and staggered rectangular is chosen. With all
    // four empty, the first rule also holds. With two filled, none may hold, giving nullptr.
    if (allEmpty({continuousWidthCm, staggeredTopWidthCm, continuousTopWidthCm}))
        return &kStaggeredRectangular;
    if (allEmpty({continuousWidthCm, staggeredWidthCm, continuousTopWidthCm}))
        return &kStaggeredTrapezoidal;
    if (allEmpty({staggeredWidthCm, staggeredTopWidthCm, continuousTopWidthCm}))
        return &kContinuousRectangular;
    if (allEmpty({staggeredWidthCm, continuousWidthCm, staggeredTopWidthCm}))
        return &kContinuousTrapezoidal;
    return nullptr;
}

} // namespace

const DesignerPanel* designerInUse(const Action& a) {
    return designerByEmptyWidths([&](int id) { return a.isEmpty(id); });
}

const DesignerPanel* designerInUse(const WindowState& w) {
    return designerByEmptyWidths([&](int id) { return w[id].text.empty(); });
}

void openInputPanel(Action& a, const DesignerPanel& p) {
    a.show({p.inputPanel});
    // The watershed page, the other layout's input panel and both redesign panels are hidden,
    // whichever designer opened them.
    a.hide({watershedPage, p.otherInputPanel, harvestPanel, continuousRedesignPanel, staggeredRedesignPanel});
    a.show({p.submit});
    a.hide(p.calculateButtons);
}

// Both layouts start with the same widths; a field the section hides keeps its text.
void showStartWidths(Action& a, const DesignerPanel& p) {
    // The start texts come from core for the section, and both layouts get the same ones. A width
    // with no start text keeps whatever its field held.
    const core::StaggeredStartWidths start = core::staggeredStartWidths(p.section);
    if (p.section == core::TrenchSection::Trapezoidal) {
        a.show(p.sectionWidthCaptions);
        a.show({p.fields.topWidth, p.fields.bottomWidth});
        a.hide({p.fields.width});
    } else {
        a.hide(p.sectionWidthCaptions);
        a.hide({p.fields.topWidth, p.fields.bottomWidth});
        a.show({p.fields.width});
    }
    const auto writeIfGiven = [&](int id, std::optional<std::string_view> text) {
        if (text)
            a.setText(id, *text);
    };
    writeIfGiven(p.fields.width, start.widthCm);
    writeIfGiven(p.fields.topWidth, start.topWidthCm);
    writeIfGiven(p.fields.bottomWidth, start.bottomWidthCm);
}

void setStartingTrenchDepth(Action& a, const DesignerPanel& p) {
    // The soil depth is passed both as a number and as typed, so core can return the soil's own
    // text when the soil is the shallower.
    a.setText(p.fields.depth, core::startingTrenchDepthText(a.num(soilDepthCm), a.text(soilDepthCm)));
}

void copyPlot(Action& a, const DesignerPanel& p) {
    if (core::plotCopyNeedsArea(p.layout, p.section)) {
        // The length is read only when the width is above zero, so a plot of no width keeps the
        // panel's own plot whatever the length field holds.
        const double width = a.num(plotWidthM);
        if (!(width > 0 && core::plotHasArea(width, a.num(plotLengthM))))
            return;
    }
    // The texts are copied rather than the numbers, so the panel shows the plot exactly as typed
    // on the watershed page.
    a.setText(p.fields.plotWidth, a.text(plotWidthM));
    a.setText(p.fields.plotLength, a.text(plotLengthM));
}

void setGapAndTrenchLength(Action& a, const DesignerPanel& p, const core::DisplayedNumber& gap) {
    // The same text goes into both fields: a gap of 2 gives a trench length of 2.
    a.setText(p.fields.gap, gap.text);
    a.setText(p.fields.trenchLength, gap.text);
}

} // namespace screens::trenching
