#include "screens/trenching/calculation.h"

#include "screens/trenching/controls.h"
#include "screens/trenching/designer_panel.h"

#include <optional>
#include <string>

namespace screens::continuous {
using namespace trenching;
using core::TrenchSection;

int fieldOf(core::DesignField f) {
    return trenching::fieldOf(kContinuousRectangular, f);
}

// The label has no caption of its own, so a text there that is not a number is named here.
double estimatedRunoffCm(const Action& a) {
    if (const auto q = core::num(a.text(Label11)))
        return *q;
    a.refuse("The estimated runoff is not a number: \"" + a.text(Label11) +
             "\". Estimate the runoff again on the watershed page.");
}

// Each number is read from its field in the order the calculation reads them (the rectangular width
// first, the trapezoid's widths last), so that the first text that is not a number is the one named.
core::ContinuousDesignInputs designInputs(const Action& a, TrenchSection section) {
    core::ContinuousDesignInputs in;
    in.section = section;
    if (section == TrenchSection::Rectangular)
        in.widthCm = a.num(Text2);
    in.depthCm = a.num(Text3);
    in.slopePercent = a.num(Text4);
    in.costRsPerM3 = a.num(Text5);
    in.plotWidthM = a.num(Text6);
    in.percentage = a.num(Text8);
    in.plotLengthM = a.num(Text17);
    if (section == TrenchSection::Trapezoidal) {
        in.topWidthCm = a.num(Text22);
        in.bottomWidthCm = a.num(Text23);
    }
    in.runoffCm = estimatedRunoffCm(a);
    return in;
}

void showMessage(Action& a, const core::DesignPrompt& m) {
    a.message(m.text, m.title);
    if (m.focus)
        a.focus(fieldOf(*m.focus));
}

void showStop(Action& a, const core::DesignStop& stop) {
    showMessage(a, stop.message);
    if (stop.percentageText)
        a.setText(Text8, *stop.percentageText);
}

bool stoppedByPercentage(Action& a) {
    if (const auto stop = core::percentageOverLimit(a.num(Text8))) {
        showStop(a, *stop);
        return true;
    }
    return false;
}

void write(Action& a, int id, const core::DisplayedNumber& value) {
    a.setText(id, value.text);
}

void showResultLabels(Action& a) {
    a.show({Label17, Label13, Label14, Label20, Label21, Label25, Picture6});
}

void showTrapezoidalButtons(Action& a) {
    a.show({Command24});
    a.hide({Command16, Command17, Command22});
    a.show({Command27});
    a.hide({Command1});
}

// The six results of the result panel, in the order they are computed.
void writeDesignResults(Action& a, const core::DisplayedNumber& interval,
                        const core::ContinuousQuantities& q) {
    write(a, Label17, interval);
    write(a, Label13, q.verticalInterval);
    write(a, Label14, q.trenchLength);
    write(a, Label20, q.trenchCount);
    write(a, Label21, q.earthworkVolume);
    write(a, Label25, q.earthworkCost);
}

void writeDesignResults(Action& a, const core::ContinuousDesignResult& r) {
    write(a, Label17, r.horizontalInterval);
    write(a, Label13, r.verticalInterval);
    write(a, Label14, r.trenchLength);
    write(a, Label20, r.trenchCount);
    write(a, Label21, r.earthworkVolume);
    write(a, Label25, r.earthworkCost);
}

void writeSurfaceSummary(Action& a, std::string_view slope, const core::DisplayedNumber& surfaceAreaCovered) {
    a.show({Picture7, Picture8});
    a.setText(Label47, slope);
    write(a, Label54, surfaceAreaCovered);
}

void writeRectangularDrawing(Action& a, const core::DisplayedNumber& interval,
                             const core::DisplayedNumber& verticalInterval,
                             const core::DisplayedNumber& count) {
    a.setText(Label71, a.text(Text6));
    a.setText(Label73, a.text(Text17));
    write(a, Label74, interval);
    write(a, Label95, interval);
    a.setText(Label75, a.text(Text3));
    a.setText(Label76, a.text(Text2));
    write(a, Label99, verticalInterval);
    write(a, Label86, count);
}

void writeTrapezoidalDrawing(Action& a, const core::DisplayedNumber& interval,
                             const core::DisplayedNumber& verticalInterval,
                             const core::DisplayedNumber& count) {
    a.setText(Label131, a.text(Text6));
    a.setText(Label132, a.text(Text17));
    write(a, Label136, verticalInterval);
    write(a, Label137, interval);
    write(a, Label138, interval);
    a.setText(Label135, a.text(Text3));
    a.setText(Label133, a.text(Text22));
    a.setText(Label134, a.text(Text23));
    write(a, Label2, count);
}

void writeHarvest(Action& a, const core::HarvestSummary& h) {
    write(a, Label12, h.runoffHarvested);
    write(a, Label18, h.waterHarvested);
}

void finishCalculation(Action& a) {
    a.setText(Label155, "");
    a.show({Command54, Command8});
}

double calculatedResult(const Action& a, int label, std::string_view quantity) {
    if (const auto x = core::num(a.text(label)))
        return *x;
    a.refuse("The " + std::string(quantity) + " shown is not a number: \"" + a.text(label) +
             "\". Press Calculate first.");
}

core::EmptyWidthFields emptyWidthFields(const Action& a) {
    return {a.isEmpty(Text2), a.isEmpty(Text22), a.isEmpty(Text23)};
}

void writeTrenchFields(Action& a, core::TrenchSection section, const core::TrenchFieldTexts& fields) {
    const auto writeIfGiven = [&](int id, const std::optional<core::DisplayedNumber>& value) {
        if (value)
            a.setText(id, value->text);
    };
    writeIfGiven(section == core::TrenchSection::Trapezoidal ? Text22 : Text2, fields.width);
    writeIfGiven(Text23, fields.bottomWidth);
    writeIfGiven(Text3, fields.depth);
    writeIfGiven(Text8, fields.percentage);
}

void showStatus(Action& a, std::string_view text) {
    a.show({Label155});
    a.setText(Label155, text);
}

void refuseWith(const Action& a, const core::DesignRefusal& refusal) {
    if (refusal.field)
        a.refuse(refusal.text(a.fieldName(fieldOf(*refusal.field))), fieldOf(*refusal.field));
    a.refuse(refusal.text());
}

} // namespace screens::continuous
