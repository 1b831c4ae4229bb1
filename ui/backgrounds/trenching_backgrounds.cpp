// The design window's pictures: the captions of the watershed page and of the trench panels.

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
Caption caption(double left, double top, double width, double height, const char* text, double points = 8.25,
                const QColor& ink = kInk, int align = Qt::AlignLeft | Qt::AlignVCenter, int maxLines = 0) {
    return Caption{
        QRectF(left, top, width, height), QString::fromUtf8(text), points, true, align, ink, maxLines};
}

// Captions of a column of fields: right-aligned, ending just before the field column.
void fieldCaptions(Captions& out, double right, std::initializer_list<std::pair<double, const char*>> rows,
                   double rowHeight) {
    for (const auto& [top, text] : rows)
        out.push_back(caption(120, top - 60, right - 200, rowHeight + 120, text, 8.25, kInk,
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
    Captions out;
    out.push_back(caption(120, 180, 3240, 420, "Watershed Informations", 12, kHeadingInk, Qt::AlignCenter));
    fieldCaptions(out, 2400,
                  {{720, "Rainfall for desired return period (mm)"},
                   {1320, "Slope %"},
                   {1800, "Curve number if known (CN2)"},
                   {2400, "Soil Depth (cm)"},
                   {2880, "Plot width (m)"},
                   {3360, "Plot length (m)"},
                   {4200, "Row to row (m)"},
                   {4560, "Plant to plant (m)"}},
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
    for (const auto& [top, text] : {std::pair<double, const char*>{960, "Land use or Cover"},
                                    {1440, "Treatment or Practice"},
                                    {1920, "Hydrologic condition"},
                                    {2400, "Hydrologic soil group"}})
        out.push_back(
            caption(6960, top - 60, 2100, 480, text, 8.25, kInk, Qt::AlignRight | Qt::AlignVCenter));
    out.push_back(caption(6960, 3420, 2460, 1140,
                          "If hydrologic soil group is not known please furnish following informations", 8.25,
                          kHeadingInk, Qt::AlignCenter));
    return out;
}

Captions runoffResultCaptions() {
    Captions out;
    const std::pair<double, const char*> rows[] = {{120, "AMC III (CN3)"},
                                                   {480, "CN2S"},
                                                   {840, "CN3S"},
                                                   {1320, "INITIAL ABSTRACTION (S)"},
                                                   {1800, "ESTIMATED DIRECT RUNOFF (cm)"}};
    for (const auto& [top, text] : rows)
        out.push_back(caption(120, top - 60, 2220, 495, text));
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

Captions continuousInputCaptions() {
    Captions out;
    const std::pair<double, const char*> rows[] = {{120, "% of runoff to be trapped"},
                                                   {1380, "Depth of trench (cm)"},
                                                   {1800, "Plot width (m)"},
                                                   {2220, "Plot length (m)"}};
    for (const auto& [top, text] : rows)
        out.push_back(caption(kInputCaptionLeft, top - 60, kInputCaptionWidth, 435, text, 8.25, kInk,
                              Qt::AlignLeft | Qt::AlignVCenter, 1));
    out.push_back(caption(kInputCaptionLeft, 540 - 60, kWidthCaptionWidth, 435, "Width of trench (cm)", 8.25,
                          kInk, Qt::AlignLeft | Qt::AlignVCenter, 1));
    out.push_back(caption(kInputCaptionLeft, 2580, kInputCaptionWidth, 435, "Cost of earth work (Rs/cu.m)",
                          8.25, kInk, Qt::AlignLeft | Qt::AlignVCenter, 1));
    return out;
}

void paintStaggeredInputs(QPainter& p) {
    frame(p, QRectF(60, 30, 3540, 3210));
}

Captions staggeredInputCaptions() {
    Captions out;
    const std::pair<double, const char*> rows[] = {
        {120, "% of runoff to be trapped"}, {1110, "Depth of trench (cm)"},   {1440, "Plot width (m)"},
        {1770, "Plot length (m)"},          {2100, "Gap between trench (m)"}, {2430, "Length of trench (m)"}};
    for (const auto& [top, text] : rows)
        out.push_back(caption(kInputCaptionLeft, top - 30, kInputCaptionWidth, 375, text, 8.25, kInk,
                              Qt::AlignLeft | Qt::AlignVCenter, 1));
    out.push_back(caption(kInputCaptionLeft, 450 - 30, kWidthCaptionWidth, 375, "Width of trench (cm)", 8.25,
                          kInk, Qt::AlignLeft | Qt::AlignVCenter, 1));
    out.push_back(caption(kInputCaptionLeft, 2730, kInputCaptionWidth, 375, "Cost of earth work (Rs/cu.m)",
                          8.25, kInk, Qt::AlignLeft | Qt::AlignVCenter, 1));
    return out;
}

// One line a row, as the values beside them: a caption too long for its row is drawn a little
// smaller rather than wrapped into the next.
Captions designResultCaptions() {
    Captions out;
    const std::pair<double, const char*> rows[] = {
        {120, "Horizontal interval (m)"},      {540, "Vertical spacing (m)"},
        {960, "Length of trench / plot"},      {1380, "Number of trenches / ha."},
        {1800, "Volume of earth work (cu.m)"}, {2220, "Cost of earth work (Rs)"}};
    for (const auto& [top, text] : rows)
        out.push_back(caption(kInputCaptionLeft, top - 45, kInputCaptionWidth, 405, text, 8.25, kInk,
                              Qt::AlignLeft | Qt::AlignVCenter, 1));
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
        caption(120, 60, 6855, 420, "FIT TO PLANTATION ANALYSIS", 12, kHeadingInk, Qt::AlignCenter));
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
    out.push_back(caption(120, 0, 4680, 450, "CLICK ON OPTIONS FOR FIT TO PLANTATION", 9.75, kHeadingInk,
                          Qt::AlignCenter));
    out.push_back(caption(kCautionNote.left() + 60, kCautionNote.top() + 30, kCautionNote.width() - 120,
                          kCautionNote.height() - 60,
                          "CAUTION ALWAYS USE OPTION IN SEQUENCE TO AVOID VARIATION IN RESULTS", 9.75,
                          kCautionInk, Qt::AlignCenter));
    return out;
}

Captions redesignCaptions() {
    Captions out;
    out.push_back(caption(120, 0, 5400, 345, "If required to be redesigned", 9.75, kHeadingInk));
    out.push_back(caption(120, 330, 3780, 375, "Enter Desired Surface Area to be Covered OR Cost in (Rs/ha)",
                          8.25, kInk, Qt::AlignRight | Qt::AlignVCenter));
    out.push_back(caption(120, 690, 3780, 375, "Select dimension OR cost to be redesigned", 8.25, kInk,
                          Qt::AlignRight | Qt::AlignVCenter));
    return out;
}

} // namespace

void paintTrenchingBackground(QPainter& p, int panel, QSizeF twips) {
    using namespace screens::trenching;
    if (panel == Picture1)
        paintWatershedPage(p, twips);
    else if (panel == Picture3)
        paintContinuousInputs(p);
    else if (panel == Picture2)
        paintStaggeredInputs(p);
    else if (panel == Picture9)
        paintOptionPanel(p);
    else if (panel == Picture11 || panel == Picture17)
        paintContinuousDrawing(p, panel, twips);
    else if (panel == Picture12 || panel == Picture15)
        paintStaggeredDrawing(p, panel, twips);
}

Captions trenchingCaptions(int panel, QSizeF) {
    using namespace screens::trenching;
    switch (panel) {
    case Picture1: return watershedCaptions();
    case Picture4: return runoffResultCaptions();
    case Picture3: return continuousInputCaptions();
    case Picture2: return staggeredInputCaptions();
    case Picture6:
    case Picture5: return designResultCaptions();
    case Picture7: return harvestSummaryCaptions();
    case Picture13: return fitToPlantationCaptions();
    case Picture9: return optionPanelCaptions();
    case Picture8:
    case Picture10: return redesignCaptions();
    default: return {};
    }
}

} // namespace ui
