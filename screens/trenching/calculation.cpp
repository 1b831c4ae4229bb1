#include "screens/trenching/calculation.h"

#include "screens/trenching/controls.h"
#include "screens/trenching/designer_panel.h"
#include "screens/trenching/designer_results.h"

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
    if (const auto q = core::num(a.text(runoffCm)))
        return *q;
    a.refuse("The estimated runoff is not a number: \"" + a.text(runoffCm) +
             "\". Estimate the runoff again on the watershed page.");
}

// Each number is read from its field in the order the calculation reads them (the rectangular width
// first, the trapezoid's widths last), so that the first text that is not a number is the one named.
core::ContinuousDesignInputs designInputs(const Action& a, TrenchSection section) {
    core::ContinuousDesignInputs in;
    in.section = section;
    if (section == TrenchSection::Rectangular)
        in.widthCm = a.num(continuousWidthCm);
    in.depthCm = a.num(continuousDepthCm);
    in.slopePercent = a.num(slopePercent);
    in.costRsPerM3 = a.num(continuousCostPerCubicM);
    in.plotWidthM = a.num(continuousPlotWidthM);
    in.percentage = a.num(continuousPercentTrapped);
    in.plotLengthM = a.num(continuousPlotLengthM);
    if (section == TrenchSection::Trapezoidal) {
        in.topWidthCm = a.num(continuousTopWidthCm);
        in.bottomWidthCm = a.num(continuousBottomWidthCm);
    }
    in.runoffCm = estimatedRunoffCm(a);
    return in;
}

// The continuous tools run the designer's own steps on the continuous panels; both sections share
// the panel's fields, results, summary and harvest, so the rectangular description serves them.

void showMessage(Action& a, const core::DesignPrompt& m) {
    trenching::showMessage(a, kContinuousRectangular, m);
}

void showStop(Action& a, const core::DesignStop& stop) {
    trenching::showStop(a, kContinuousRectangular, stop);
}

bool stoppedByPercentage(Action& a) {
    return trenching::stoppedByPercentage(a, kContinuousRectangular);
}

void finishCalculation(Action& a) {
    a.setText(statusLine, "");
    offerWayOut(a, kContinuousRectangular);
}

double calculatedResult(const Action& a, int label, std::string_view quantity) {
    if (const auto x = core::num(a.text(label)))
        return *x;
    a.refuse("The " + std::string(quantity) + " shown is not a number: \"" + a.text(label) +
             "\". Press Calculate first.");
}

core::FitReader fitReader(const Action& a) {
    return trenching::fitReader(a, kContinuousRectangular);
}

core::EmptyWidthFields emptyWidthFields(const Action& a) {
    return {a.isEmpty(continuousWidthCm), a.isEmpty(continuousTopWidthCm),
            a.isEmpty(continuousBottomWidthCm)};
}

void writeTrenchFields(Action& a, core::TrenchSection section, const core::TrenchFieldTexts& fields) {
    trenching::writeTrenchFields(
        a, section == TrenchSection::Trapezoidal ? kContinuousTrapezoidal : kContinuousRectangular, fields);
}

void showStatus(Action& a, std::string_view text) {
    a.show({statusLine});
    a.setText(statusLine, text);
}

void refuseWith(const Action& a, const core::DesignRefusal& refusal) {
    trenching::refuseWith(a, kContinuousRectangular, refusal);
}

} // namespace screens::continuous
