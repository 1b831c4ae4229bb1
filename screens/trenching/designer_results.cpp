/*
 * Turns a designer's checks and computed figures into changes on the design window, working
 * through the Action `a` and, for most steps, the panel description `p`, so one set of steps
 * serves every designer. Messages and refusals name core DesignFields, which fieldOf maps to the
 * panel's controls. staggeredInputs and fitReader read the panel's fields into core inputs.
 * writeDesign and writeFigures fan out to writeResults, writeSurfaceSummary and writeDrawing, and
 * writeDesign also writes the harvest. No state is kept between calls: each step reads or writes
 * the window as it stands.
 */
#include "screens/trenching/designer_results.h"

#include "screens/framework/checks.h"
#include "screens/trenching/calculation.h"
#include "screens/trenching/designer_steps.h"

namespace screens::trenching {
using core::TrenchSection;

void showMessage(Action& a, const DesignerPanel& p, const core::DesignPrompt& m) {
    // The prompt names its field as a core DesignField; the lambda lets showPrompt turn that into
    // this panel's control id through fieldOf, so one prompt works on any designer's panel.
    showPrompt(a, m, [&](core::DesignField field) { return fieldOf(p, field); });
}

void showStop(Action& a, const DesignerPanel& p, const core::DesignStop& stop) {
    showMessage(a, p, stop.message);
    // The percentage field is rewritten only when the stop carries a text; a stop without one
    // leaves the field as typed.
    if (stop.percentageText)
        a.setText(p.fields.percentage, *stop.percentageText);
}

bool stoppedByPercentage(Action& a, const DesignerPanel& p) {
    // Returning true tells the caller to stop, and the message is already shown here, so the
    // caller only has to return.
    if (const auto stop = core::percentageOverLimit(a.num(p.fields.percentage))) {
        showStop(a, p, *stop);
        return true;
    }
    return false;
}

void refuseWith(const Action& a, const DesignerPanel& p, const core::DesignRefusal& refusal) {
    // With a named field, the refusal text takes that field's caption and the focus goes to its
    // control. The [[noreturn]] declaration relies on a.refuse not returning, so the plain refusal
    // below is reached only when no field is named.
    if (refusal.field) {
        const int field = fieldOf(p, *refusal.field);
        a.refuse(refusal.text(a.fieldName(field)), field);
    }
    a.refuse(refusal.text());
}

core::StaggeredInputs staggeredInputs(const Action& a, const DesignerPanel& p) {
    const PanelFields& f = p.fields;
    core::StaggeredInputs in;
    in.section = p.section;
    // Keep this order: the reads follow the calculation's own order, so moving one changes which
    // bad field a refusal names.
    in.percentage = a.num(f.percentage);
    in.gapM = a.num(f.gap);
    // Only the width of the panel's own section is read. The hidden width field may still hold
    // text, since showStartWidths leaves it as it was.
    if (p.section == TrenchSection::Rectangular)
        in.widthCm = a.num(f.width);
    in.depthCm = a.num(f.depth);
    in.plotWidthM = a.num(f.plotWidth);
    in.plotLengthM = a.num(f.plotLength);
    in.costRsPerM3 = a.num(f.cost);
    in.slopePercent = a.num(slopePercent);
    in.trenchLengthM = a.num(f.trenchLength);
    if (p.section == TrenchSection::Trapezoidal) {
        in.topWidthCm = a.num(f.topWidth);
        in.bottomWidthCm = a.num(f.bottomWidth);
    }
    // The runoff is not a panel field; it is the continuous module's estimate read from `a`, at
    // this place in the order.
    in.runoffCm = continuous::estimatedRunoffCm(a);
    in.soilDepthCm = a.num(soilDepthCm);
    return in;
}

core::FitReader fitReader(const Action& a, const DesignerPanel& p) {
    // The lambda captures `a` and `p` by reference and reads each value only when an option calls
    // it, so the reader must be used while both are alive.
    return [&a, &p](core::FitInput input) -> double {
        using core::FitInput;
        const PanelFields& f = p.fields;
        const ResultLabels& shown = p.results;
        switch (input) {
        case FitInput::RowSpacing: return a.num(rowSpacingM);
        case FitInput::SoilDepth: return a.num(soilDepthCm);
        case FitInput::Slope: return a.num(slopePercent);
        case FitInput::Runoff: return continuous::estimatedRunoffCm(a);
        case FitInput::Percentage: return a.num(f.percentage);
        case FitInput::Width: return a.num(f.width);
        case FitInput::TopWidth: return a.num(f.topWidth);
        case FitInput::BottomWidth: return a.num(f.bottomWidth);
        case FitInput::Depth: return a.num(f.depth);
        case FitInput::PlotWidth: return a.num(f.plotWidth);
        case FitInput::PlotLength: return a.num(f.plotLength);
        case FitInput::Cost: return a.num(f.cost);
        case FitInput::Gap: return a.num(f.gap);
        case FitInput::TrenchLength: return a.num(f.trenchLength);
        // Shown values are read back from the result labels rather than recomputed; the name given
        // is used in the message when a label holds no result.
        case FitInput::ShownInterval:
            return continuous::calculatedResult(a, shown.horizontalInterval, "horizontal interval");
        case FitInput::ShownVolume: return continuous::calculatedResult(a, shown.volume, "earthwork volume");
        // ShownTrenchLength breaks out to the read after the switch, which is also where any value
        // outside the listed cases ends up.
        case FitInput::ShownTrenchLength: break;
        }
        return continuous::calculatedResult(a, shown.trenchLength, "trench length per plot");
    };
}

// Only the display text is written; the number inside the DisplayedNumber is not used here.
void write(Action& a, int id, const core::DisplayedNumber& value) {
    a.setText(id, value.text);
}

void showSharedButtons(Action& a, const DesignerPanel& p) {
    // Every trench design button is hidden first, then this designer's two are shown, so nothing
    // another designer left at the shared places stays up.
    a.hide(kAllTrenchDesignButtons);
    a.show({p.trenchDesign});
    a.show({p.redesignSubmit});
    a.hide({p.otherRedesignSubmit});
}

void showResultView(Action& a, const DesignerPanel& p) {
    a.show(p.results.shownByCalculate);
    a.show({p.resultPanel});
    showSharedButtons(a, p);
    // kNoControl marks a panel with no drawing to hide, so only a real control is hidden.
    if (p.drawingHiddenByCalculate != kNoControl)
        a.hide({p.drawingHiddenByCalculate});
}

void writeResults(Action& a, const DesignerPanel& p, const core::DisplayedNumber& interval,
                  const core::TrenchQuantities& q, const core::DisplayedNumber* costPerHectare) {
    write(a, p.results.horizontalInterval, interval);
    write(a, p.results.verticalInterval, q.verticalInterval);
    write(a, p.results.trenchLength, q.trenchLength);
    write(a, p.results.count, q.trenchCount);
    write(a, p.results.volume, q.earthworkVolume);
    write(a, p.results.cost, q.earthworkCost);
    // The cost per hectare always follows the cost it is worked out from, whichever step wrote it.
    if (costPerHectare) {
        write(a, p.results.costPerHectare, *costPerHectare);
        return;
    }
    // Without a design's own figure, the cost per hectare is worked out from the cost's value and
    // the plot fields as they read now. A refusal from core::costPerHectare refuses the press
    // through orRefuse.
    write(a, p.results.costPerHectare,
          orRefuse(a, p,
                   core::costPerHectare(q.earthworkCost.value, a.num(p.fields.plotWidth),
                                        a.num(p.fields.plotLength))));
}

void writeSurfaceSummary(Action& a, const DesignerPanel& p, std::string_view slope,
                         const core::DisplayedNumber& surfaceAreaCovered) {
    // Both the harvest panel and this designer's redesign panel come up together with the slope
    // text.
    a.show({harvestPanel, p.redesignPanel});
    a.setText(harvestSlopePercent, slope);
    write(a, surfaceAreaPercent, surfaceAreaCovered);
}

void writeDrawing(Action& a, const DesignerPanel& p, const core::DisplayedNumber& interval,
                  const core::DisplayedNumber& verticalInterval, const core::DisplayedNumber& rows,
                  const std::optional<core::DisplayedNumber>& drawnTopWidth) {
    const DrawingCells& d = p.drawingCells;
    // copy puts a field's text as typed into a drawing cell. A cell set to kNoControl is skipped,
    // so a drawing without such a cell can mark it that way; the continuous drawings have no gap
    // or trench-length cell.
    const auto copy = [&](int cell, int field) {
        if (cell != kNoControl)
            a.setText(cell, a.text(field));
    };
    copy(d.plotWidth, p.fields.plotWidth);
    copy(d.plotLength, p.fields.plotLength);
    // The interval goes to each cell listed in d.interval, since one drawing can show the interval
    // in more than one place.
    for (int cell : d.interval)
        write(a, cell, interval);
    write(a, d.verticalInterval, verticalInterval);
    write(a, d.rows, rows);
    copy(d.depth, p.fields.depth);
    if (p.section == TrenchSection::Trapezoidal) {
        // The trapezoid's drawn top width is the design's rounded figure when one is given,
        // otherwise the top width field as typed; only this section has a bottom width cell.
        if (drawnTopWidth)
            write(a, d.width, *drawnTopWidth);
        else
            copy(d.width, p.fields.topWidth);
        copy(d.bottomWidth, p.fields.bottomWidth);
    } else {
        copy(d.width, p.fields.width);
    }
    copy(d.trenchLength, p.fields.trenchLength);
    copy(d.gap, p.fields.gap);
}

void writeHarvest(Action& a, const core::HarvestSummary& harvest) {
    write(a, runoffHarvestedCm, harvest.runoffHarvested);
    write(a, waterHarvestedL, harvest.waterHarvested);
}

void writeFigures(Action& a, const DesignerPanel& p, const core::DisplayedNumber& interval,
                  const core::TrenchQuantities& q, std::string_view slope,
                  const core::DisplayedNumber& rows) {
    // No cost per hectare is passed, so writeResults works it out from the displayed cost and the
    // plot fields.
    writeResults(a, p, interval, q);
    writeSurfaceSummary(a, p, slope, q.surfaceAreaCovered);
    writeDrawing(a, p, interval, q.verticalInterval, rows);
}

void writeDesign(Action& a, const DesignerPanel& p, const core::DesignFigures& r,
                 const core::DisplayedNumber& rows,
                 const std::optional<core::DisplayedNumber>& drawnTopWidth) {
    // The design's own cost per hectare is passed, so it is not recomputed from the plot fields.
    writeResults(a, p, r.horizontalInterval, r, &r.costPerHectare);
    writeSurfaceSummary(a, p, r.slope, r.surfaceAreaCovered);
    writeDrawing(a, p, r.horizontalInterval, r.verticalInterval, rows, drawnTopWidth);
    writeHarvest(a, r.harvest);
}

void offerWayOut(Action& a, const DesignerPanel& p) {
    a.show({refreshPageButton, p.resultBack});
}

void writeTrenchFields(Action& a, const DesignerPanel& p, const core::TrenchFieldTexts& fields) {
    const auto writeIfGiven = [&](int id, const std::optional<core::DisplayedNumber>& value) {
        if (value)
            write(a, id, *value);
    };
    // On a trapezoid the width figure goes to the top width field, and on a rectangle to W. A
    // value that is not given leaves its field unchanged.
    writeIfGiven(p.section == TrenchSection::Trapezoidal ? p.fields.topWidth : p.fields.width, fields.width);
    writeIfGiven(p.fields.bottomWidth, fields.bottomWidth);
    writeIfGiven(p.fields.depth, fields.depth);
    writeIfGiven(p.fields.percentage, fields.percentage);
}

void writeStatus(Action& a, std::string_view status) {
    // An empty status clears the line directly instead of going through showStatus.
    if (status.empty())
        a.setText(statusLine, "");
    else
        continuous::showStatus(a, status);
}

void writeStaggeredDesign(Action& a, const DesignerPanel& p, const core::StaggeredResult& r) {
    // The design is written before the warnings, so each warning's message comes over results that
    // already stand.
    writeDesign(a, p, r, r.rowsInPlot, r.drawnTopWidth);
    for (const core::DesignPrompt& warning : r.warnings)
        showMessage(a, p, warning);
}

} // namespace screens::trenching
