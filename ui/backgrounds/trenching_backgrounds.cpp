// The design window's pictures: the captions of the watershed page and of the trench panels.

#include "screens/framework/windows.h"
#include "screens/trenching/controls.h"
#include "ui/backgrounds.h"
#include "ui/backgrounds/continuous_drawings.h"
#include "ui/backgrounds/staggered_drawings.h"

#include <QPainterPath>

namespace ui {
namespace {

const QColor kInk(0x10, 0x10, 0x10);
const QColor kHeadingInk(0x80, 0x00, 0x00);
const QColor kFrame(0x4E, 0x6E, 0x3A);
const QColor kCautionInk(0xC0, 0x00, 0x00);
const QColor kCautionPaper(0xFF, 0xF6, 0xCC);

// One caption of a panel picture, in twips.
Caption caption(double left, double top, double width, double height, const QString& text,
                double points = 8.25, const QColor& ink = kInk, int align = Qt::AlignLeft | Qt::AlignVCenter,
                int maxLines = 0) {
    return Caption{.box = QRectF(left, top, width, height),
                   .text = text,
                   .points = points,
                   .bold = true,
                   .align = align,
                   .ink = ink,
                   .maxLines = maxLines};
}

// A caption that names a control (a field, a list, a value label, a panel) is the name the window's
// table gives it, so screen readers say what the picture shows and the text is written once.
const screens::ControlDef& control(int id) {
    return screens::designWindow().def.controls[static_cast<std::size_t>(id)];
}

QString nameOf(int id) {
    const std::string_view name = control(id).caption;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

double topOf(int id) {
    return control(id).place.top;
}

// Captions of a column of fields: right-aligned, ending just before the field column.
void fieldCaptions(Captions& out, double right, std::initializer_list<int> fields, double rowHeight) {
    for (const int field : fields)
        out.push_back(caption(120, topOf(field) - 60, right - 200, rowHeight + 120, nameOf(field), 8.25, kInk,
                              Qt::AlignRight | Qt::AlignVCenter));
}

void frame(QPainter& p, QRectF box) {
    p.save();
    p.setPen(QPen(kFrame, 20));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 90, 90);
    p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF to) {
    p.save();
    p.setPen(QPen(kHeadingInk, 30));
    p.drawLine(from, to);
    arrowHead(p, to, from, kHeadingInk, 150, 80);
    p.restore();
}

void paintWatershedPage(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0xF1, 0xF6, 0xE9));
    frame(p, QRectF(60, 120, 3360, 4920));
    arrow(p, QPointF(2400, 5960), QPointF(3200, 5760)); // to the soil buttons
    frame(p, QRectF(3600, 120, 3120, 3000));            // rainfall station block
    frame(p, QRectF(6900, 120, 5700, 5160));            // curve-number block and soil-group finder
}

Captions watershedCaptions() {
    using namespace screens::trenching;
    Captions out;
    out.push_back(caption(120, 180, 3240, 420, nameOf(watershedPage), 12, kHeadingInk, Qt::AlignCenter));
    fieldCaptions(
        out, 2400,
        {rainfallMm, slopePercent, cn2, soilDepthCm, plotWidthM, plotLengthM, rowSpacingM, plantSpacingM},
        375);
    out.push_back(caption(120, 3780, 3240, 360, "PLANTATION SPACING", 9.75, kHeadingInk, Qt::AlignCenter));
    out.push_back(caption(120, 5280, 2880, 720, "Click on soil type for further estimations", 9.75,
                          kHeadingInk, Qt::AlignCenter));
    out.push_back(caption(3660, 180, 3000, 900,
                          "OPTIONAL\nDetermine one day maximum rainfall for two year return period", 9.75,
                          kHeadingInk, Qt::AlignCenter));
    out.push_back(caption(6960, 240, 5580, 600, "Determine Curve Number by furnishing following informations",
                          9.75, kHeadingInk, Qt::AlignCenter));
    // fieldCaptions starts at the page's left edge; these sit inside the curve-number block
    for (const int list : {landUseList, treatmentList, hydrologicConditionList, soilGroupList})
        out.push_back(caption(6960, topOf(list) - 60, 2100, 480, nameOf(list), 8.25, kInk,
                              Qt::AlignRight | Qt::AlignVCenter));
    out.push_back(caption(6960, 3420, 2460, 1140,
                          "If hydrologic soil group is not known please furnish following informations", 8.25,
                          kHeadingInk, Qt::AlignCenter));
    return out;
}

Captions runoffResultCaptions() {
    using namespace screens::trenching;
    Captions out;
    for (const int value : {cn3, cn2s, cn3s, sMm, runoffCm})
        out.push_back(caption(120, topOf(value) - 60, 2220, 495, nameOf(value)));
    return out;
}

// The input captions run from the frame up to the field column at 2520, one line a row, a long one
// a little smaller rather than wrapped. The width caption alone stops at 1740, where a trapezoid's
// "Top" and "Bottom" stand, and is drawn a little smaller to stay on its line.
constexpr double kInputCaptionLeft = 240;
constexpr double kInputCaptionWidth = 2220;
constexpr double kWidthCaptionWidth = 1500;

void paintContinuousInputs(QPainter& p) {
    // the panel lies 120 twips left of the window's edge; the frame lines up with the watershed page's
    frame(p, QRectF(180, 30, 3420, 3030));
}

// The caption of an input panel's field: one line, from the frame towards the field column, the
// field's row widened by `margin` above and below.
Caption inputCaption(int field, double width, double margin) {
    return caption(kInputCaptionLeft, topOf(field) - margin, width, control(field).place.height + 2 * margin,
                   nameOf(field), 8.25, kInk, Qt::AlignLeft | Qt::AlignVCenter, 1);
}

Captions continuousInputCaptions() {
    using namespace screens::trenching;
    Captions out;
    for (const int field :
         {continuousPercentTrapped, continuousDepthCm, continuousPlotWidthM, continuousPlotLengthM})
        out.push_back(inputCaption(field, kInputCaptionWidth, 60));
    out.push_back(inputCaption(continuousWidthCm, kWidthCaptionWidth, 60));
    out.push_back(inputCaption(continuousCostPerCubicM, kInputCaptionWidth, 60));
    return out;
}

void paintStaggeredInputs(QPainter& p) {
    frame(p, QRectF(60, 30, 3540, 3210));
}

Captions staggeredInputCaptions() {
    using namespace screens::trenching;
    Captions out;
    for (const int field : {staggeredPercentTrapped, staggeredDepthCm, staggeredPlotWidthM,
                            staggeredPlotLengthM, staggeredGapM, staggeredTrenchLengthM})
        out.push_back(inputCaption(field, kInputCaptionWidth, 30));
    out.push_back(inputCaption(staggeredWidthCm, kWidthCaptionWidth, 30));
    out.push_back(inputCaption(staggeredCostPerCubicM, kInputCaptionWidth, 30));
    return out;
}

// One line a row, as the values beside them: a caption too long for its row is drawn a little
// smaller rather than wrapped into the next.
Captions designResultCaptions(std::initializer_list<int> values) {
    Captions out;
    for (const int value : values)
        out.push_back(caption(kInputCaptionLeft, topOf(value) - 45, kInputCaptionWidth, 405, nameOf(value),
                              8.25, kInk, Qt::AlignLeft | Qt::AlignVCenter, 1));
    return out;
}

Captions harvestSummaryCaptions() {
    Captions out;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    out.push_back(caption(120, 90, 3180, 375, "For slope % =", 9.75, kInk, right, 1));
    out.push_back(caption(120, 450, 3180, 375, "% of Surface area covered =", 9.75, kInk, right, 1));
    out.push_back(caption(120, 810, 3180, 375, "Quantity of runoff harvested =", 9.75, kInk, right, 1));
    out.push_back(caption(120, 1170, 3180, 375, "Volume of water harvested =", 9.75, kInk, right, 1));
    out.push_back(caption(4640, 810, 900, 375, "cm.", 9.75));
    out.push_back(caption(4640, 1170, 900, 375, "lit.", 9.75));
    return out;
}

Captions fitToPlantationCaptions() {
    Captions out;
    out.push_back(
        caption(120, 60, 6855, 420, nameOf(screens::trenching::fitPanel), 12, kHeadingInk, Qt::AlignCenter));
    // Four rows beside the cells (tops 540 to 1440), leaving two lines below for the ranking text.
    out.push_back(caption(240, 540, 1800, 1155, "SURFACE AREA COVERED", 9.75, kInk, Qt::AlignCenter));
    const char* options[] = {"OPTION 1", "OPTION 2", "OPTION 3", "OPTION 4"};
    for (int i = 0; i < 4; ++i) {
        out.push_back(caption(2400, 540 + 300 * i - 30, 2000, 315, options[i], 9.75, kInk,
                              Qt::AlignRight | Qt::AlignVCenter, 1));
        out.push_back(caption(5600, 540 + 300 * i - 30, 400, 315, "%", 9.75));
    }
    return out;
}

// The caution stands out in red on a pale note of its own: pressed out of order, the options give
// other results. Both stay within the window's first size; the panel itself reaches below it.
const QRectF kCautionNote(60, 450, 4800, 660);

void paintOptionPanel(QPainter& p) {
    p.save();
    p.setPen(QPen(kCautionInk, 20));
    p.setBrush(kCautionPaper);
    p.drawRoundedRect(kCautionNote, 60, 60);
    p.restore();
}

Captions optionPanelCaptions() {
    Captions out;
    out.push_back(caption(120, 0, 4680, 450, nameOf(screens::trenching::optionPanel), 9.75, kHeadingInk,
                          Qt::AlignCenter));
    out.push_back(caption(kCautionNote.left() + 60, kCautionNote.top() + 30, kCautionNote.width() - 120,
                          kCautionNote.height() - 60,
                          "CAUTION ALWAYS USE OPTION IN SEQUENCE TO AVOID VARIATION IN RESULTS", 9.75,
                          kCautionInk, Qt::AlignCenter));
    return out;
}

Captions redesignCaptions(int panel) {
    Captions out;
    out.push_back(caption(120, 0, 5400, 345, nameOf(panel), 9.75, kHeadingInk));
    out.push_back(caption(120, 330, 3780, 375, "Enter Desired Surface Area to be Covered OR Cost in (Rs/ha)",
                          8.25, kInk, Qt::AlignRight | Qt::AlignVCenter));
    out.push_back(caption(120, 690, 3780, 375, "Select dimension OR cost to be redesigned", 8.25, kInk,
                          Qt::AlignRight | Qt::AlignVCenter));
    return out;
}

} // namespace

void paintTrenchingBackground(QPainter& p, int panel, QSizeF twips) {
    using namespace screens::trenching;
    if (panel == watershedPage)
        paintWatershedPage(p, twips);
    else if (panel == continuousPanel)
        paintContinuousInputs(p);
    else if (panel == staggeredPanel)
        paintStaggeredInputs(p);
    else if (panel == optionPanel)
        paintOptionPanel(p);
    else if (panel == continuousRectangularDrawing || panel == continuousTrapezoidalDrawing)
        paintContinuousDrawing(p, panel, twips);
    else if (panel == staggeredRectangularDrawing || panel == staggeredTrapezoidalDrawing)
        paintStaggeredDrawing(p, panel, twips);
}

Captions trenchingCaptions(int panel, QSizeF) {
    using namespace screens::trenching;
    switch (panel) {
    case watershedPage: return watershedCaptions();
    case runoffPanel: return runoffResultCaptions();
    case continuousPanel: return continuousInputCaptions();
    case staggeredPanel: return staggeredInputCaptions();
    case continuousResultPanel:
        return designResultCaptions({continuousHorizontalIntervalM, continuousVerticalIntervalM,
                                     continuousTrenchLengthPerPlotM, continuousNumberOfTrenches,
                                     continuousEarthworkVolumeM3, continuousEarthworkCostRs});
    case staggeredResultPanel:
        return designResultCaptions({staggeredHorizontalIntervalM, staggeredVerticalIntervalM,
                                     staggeredTrenchLengthPerPlotM, staggeredNumberOfTrenches,
                                     staggeredEarthworkVolumeM3, staggeredEarthworkCostRs});
    case harvestPanel: return harvestSummaryCaptions();
    case fitPanel: return fitToPlantationCaptions();
    case optionPanel: return optionPanelCaptions();
    case continuousRedesignPanel:
    case staggeredRedesignPanel: return redesignCaptions(panel);
    default: return {};
    }
}

} // namespace ui
