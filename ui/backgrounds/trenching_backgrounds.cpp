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

// One caption of a panel picture, in twips.
void caption(QPainter& p, double left, double top, double width, double height, const QString& text,
             double points = 8.25, bool bold = true, int align = Qt::AlignLeft | Qt::AlignVCenter) {
    p.setFont(twipsFont(points, bold, false, "Liberation Sans"));
    drawText(p, QRectF(left, top, width, height), text, align | Qt::TextWordWrap);
}

// Captions of a column of fields: right-aligned, ending just before the field column.
void fieldCaptions(QPainter& p, double right, std::initializer_list<std::pair<double, const char*>> rows,
                   double rowHeight) {
    for (const auto& [top, text] : rows)
        caption(p, 120, top - 60, right - 200, rowHeight + 120, text, 8.25, true,
                Qt::AlignRight | Qt::AlignVCenter);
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
    p.setPen(kHeadingInk);
    p.setFont(twipsFont(12, true, false, "Liberation Sans"));
    drawText(p, QRectF(120, 180, 3240, 420), "Watershed Informations", Qt::AlignCenter);
    frame(p, QRectF(60, 120, 3360, 4920));
    p.setPen(kInk);
    fieldCaptions(p, 2400,
                  {{720, "Rainfall for desired return period (mm)"},
                   {1320, "Slope %"},
                   {1800, "Curve number if known (CN2)"},
                   {2400, "Soil Depth (cm)"},
                   {2880, "Plot width (m)"},
                   {3360, "Plot length (m)"},
                   {4200, "Row to row (m)"},
                   {4560, "Plant to plant (m)"}},
                  375);
    p.setPen(kHeadingInk);
    caption(p, 120, 3780, 3240, 360, "PLANTATION SPACING", 9.75, true, Qt::AlignCenter);

    // the arrow to the soil buttons
    caption(p, 120, 5280, 2880, 720, "Click on soil type for further estimations", 9.75, true,
            Qt::AlignCenter);
    arrow(p, QPointF(2400, 5960), QPointF(3200, 5760));

    // rainfall station block
    frame(p, QRectF(3600, 120, 3120, 3000));
    caption(p, 3660, 180, 3000, 900,
            "OPTIONAL\nDetermine one day maximum rainfall for two year return period", 9.75, true,
            Qt::AlignCenter);

    // curve-number block and soil-group finder
    frame(p, QRectF(6900, 120, 5700, 5160));
    caption(p, 6960, 240, 5580, 600, "Determine Curve Number by furnishing following informations", 9.75,
            true, Qt::AlignCenter);
    p.setPen(kInk);
    fieldCaptions(p, 9120,
                  {{960, "Land use or Cover"},
                   {1440, "Treatment or Practice"},
                   {1920, "Hydrologic condition"},
                   {2400, "Hydrologic soil group"}},
                  360);
    // fieldCaptions starts at the page's left edge; these sit inside the block
    p.setPen(kHeadingInk);
    caption(p, 6960, 3420, 2460, 1140,
            "If hydrologic soil group is not known please furnish following informations", 8.25, true,
            Qt::AlignCenter);
}

void paintRunoffResults(QPainter& p) {
    p.setPen(kInk);
    const std::pair<double, const char*> rows[] = {{120, "AMC III (CN3)"},
                                                   {480, "CN2S"},
                                                   {840, "CN3S"},
                                                   {1320, "INITIAL ABSTRACTION (S)"},
                                                   {1800, "ESTIMATED DIRECT RUNOFF (cm)"}};
    for (const auto& [top, text] : rows)
        caption(p, 120, top - 60, 2220, 495, text, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
}

void paintContinuousInputs(QPainter& p) {
    p.setPen(kInk);
    const std::pair<double, const char*> rows[] = {
        {120, "% of runoff to be trapped"}, {540, "Width of trench (cm)"},
        {1380, "Depth of trench (cm)"},     {1800, "Plot width (m)"},
        {2220, "Plot length (m)"},          {2640, "Cost of earth work (Rs/cu.m)"}};
    for (const auto& [top, text] : rows)
        caption(p, 240, top - 60, 1560, 435, text, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
}

void paintStaggeredInputs(QPainter& p) {
    p.setPen(kInk);
    const std::pair<double, const char*> rows[] = {
        {120, "% of runoff to be trapped"}, {450, "Width of trench (cm)"},
        {1110, "Depth of trench (cm)"},     {1440, "Plot width (m)"},
        {1770, "Plot length (m)"},          {2100, "Gap between trench (m)"},
        {2430, "Length of trench (m)"},     {2760, "Cost of earth work (Rs/cu.m)"}};
    for (const auto& [top, text] : rows) {
        // The trapezoid's "Top" and "Bottom" stand right of the width caption, from 1800 twips on;
        // the other captions have the whole width up to the fields.
        const double width = top == 450 ? 1560 : 2220;
        caption(p, 240, top - 30, width, 375, text, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void paintDesignResults(QPainter& p) {
    p.setPen(kInk);
    const std::pair<double, const char*> rows[] = {
        {120, "Horizontal interval (m)"},      {540, "Vertical spacing (m)"},
        {960, "Length of trench / plot"},      {1380, "Number of trenches / ha."},
        {1800, "Volume of earth work (cu.m)"}, {2220, "Cost of earth work (Rs)"}};
    // The longer captions take two lines within their row, as the input captions do.
    for (const auto& [top, text] : rows)
        caption(p, 240, top - 45, 2220, 420, text, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
}

void paintHarvestSummary(QPainter& p) {
    p.setPen(kInk);
    caption(p, 120, 90, 3180, 375, "For slope % =", 9.75, true, Qt::AlignRight | Qt::AlignVCenter);
    caption(p, 120, 450, 3180, 375, "% of Surface area covered =", 9.75, true,
            Qt::AlignRight | Qt::AlignVCenter);
    caption(p, 120, 810, 3180, 375, "Quantity of runoff harvested =", 9.75, true,
            Qt::AlignRight | Qt::AlignVCenter);
    caption(p, 120, 1170, 3180, 375, "Volume of water harvested =", 9.75, true,
            Qt::AlignRight | Qt::AlignVCenter);
    caption(p, 4640, 810, 900, 375, "cm.", 9.75);
    caption(p, 4640, 1170, 900, 375, "lit.", 9.75);
}

void paintFitToPlantation(QPainter& p) {
    p.setPen(kHeadingInk);
    caption(p, 120, 60, 6855, 420, "FIT TO PLANTATION ANALYSIS", 12, true, Qt::AlignCenter);
    p.setPen(kInk);
    // Four rows beside the cells (tops 540 to 1440), leaving two lines below for the ranking text.
    caption(p, 240, 540, 1800, 1155, "SURFACE AREA COVERED", 9.75, true, Qt::AlignCenter);
    const char* options[] = {"OPTION 1", "OPTION 2", "OPTION 3", "OPTION 4"};
    for (int i = 0; i < 4; ++i) {
        caption(p, 2400, 540 + 300 * i - 30, 2000, 315, options[i], 9.75, true,
                Qt::AlignRight | Qt::AlignVCenter);
        caption(p, 5600, 540 + 300 * i - 30, 400, 315, "%", 9.75);
    }
}

void paintOptionPanel(QPainter& p) {
    // Both captions stay within the window's first size; the panel itself reaches below it.
    p.setPen(kHeadingInk);
    caption(p, 120, 0, 4680, 480, "CLICK ON OPTIONS FOR FIT TO PLANTATION", 9.75, true, Qt::AlignCenter);
    p.setPen(kInk);
    caption(p, 120, 480, 4680, 600, "CAUTION ALWAYS USE OPTION IN SEQUENCE TO AVOID VARIATION IN RESULTS",
            8.25, true, Qt::AlignCenter);
}

void paintRedesignPanel(QPainter& p) {
    p.setPen(kHeadingInk);
    caption(p, 120, 0, 5400, 345, "If required to be redesigned", 9.75, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(kInk);
    caption(p, 120, 330, 3780, 375, "Enter Desired Surface Area to be Covered OR Cost in (Rs/ha)", 8.25, true,
            Qt::AlignRight | Qt::AlignVCenter);
    caption(p, 120, 690, 3780, 375, "Select dimension OR cost to be redesigned", 8.25, true,
            Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

void paintTrenchingBackground(QPainter& p, int panel, QSizeF twips) {
    using namespace screens::trenching;
    if (panel == Picture1)
        paintWatershedPage(p, twips);
    else if (panel == Picture4)
        paintRunoffResults(p);
    else if (panel == Picture3)
        paintContinuousInputs(p);
    else if (panel == Picture2)
        paintStaggeredInputs(p);
    else if (panel == Picture6 || panel == Picture5)
        paintDesignResults(p);
    else if (panel == Picture7)
        paintHarvestSummary(p);
    else if (panel == Picture13)
        paintFitToPlantation(p);
    else if (panel == Picture9)
        paintOptionPanel(p);
    else if (panel == Picture8 || panel == Picture10)
        paintRedesignPanel(p);
    else if (panel == Picture11 || panel == Picture17)
        paintContinuousDrawing(p, panel, twips);
    else if (panel == Picture12 || panel == Picture15)
        paintStaggeredDrawing(p, panel, twips);
}

} // namespace ui
