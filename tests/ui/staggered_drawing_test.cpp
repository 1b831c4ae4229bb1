// The staggered layout drawings as the design window shows them: the picture painted on its panel,
// every value cell left clear for its value, nothing running off the panel, the values in their cells.

#include "screens/framework/windows.h"
#include "screens/trenching/controls.h"
#include "ui/window_host.h"

#include <QImage>
#include <QtTest>

#include <utility>
#include <vector>

namespace tr = screens::trenching;

namespace {

const QColor kPaper(Qt::white);

// The design window showing only one drawing, its value cells holding `values` (empty when none).
struct DrawingOnScreen {
    screens::WindowState state{screens::designWindow().def};
    std::unique_ptr<ui::WindowHost> host;

    DrawingOnScreen(int panel, const std::vector<std::pair<int, std::string>>& values) {
        state[tr::watershedPage].shown = false;
        state[panel].shown = true;
        for (const auto& [cell, text] : values)
            state[cell].text = text;
        host = std::make_unique<ui::WindowHost>(
            state, [](int) {}, [](int, std::string) {}, [] {});
        host->sync(state);
        host->show();
    }

    QImage grab(int panel) const { return host->widget(panel)->grab().toImage(); }

    // The cell's place in the grabbed picture of its panel, in the picture's own pixels.
    QRect cellInPicture(int cell, const QImage& picture) const {
        const QRect r = host->widget(cell)->geometry();
        const double scale = picture.devicePixelRatio();
        return QRect(qRound(r.left() * scale), qRound(r.top() * scale), qRound(r.width() * scale),
                     qRound(r.height() * scale));
    }
};

// The value labels laid over a panel, as the control table places them.
std::vector<int> cellsOf(int panel) {
    std::vector<int> cells;
    const auto& controls = screens::designWindow().def.controls;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].parent == panel && controls[i].kind == screens::Kind::Label)
            cells.push_back(static_cast<int>(i));
    return cells;
}

// The values of the default staggered design.
std::vector<std::pair<int, std::string>> sampleValues(int panel) {
    if (panel == tr::staggeredRectangularDrawing)
        return {{tr::staggeredRectangularDrawnPlotWidthM, "100"},
                {tr::staggeredRectangularDrawnPlotLengthM, "100"},
                {tr::staggeredRectangularDrawnRowCount, "70"},
                {tr::staggeredRectangularDrawnIntervalM, "1.42"},
                {tr::staggeredRectangularDrawnTrenchLengthM, "2"},
                {tr::staggeredRectangularDrawnGapM, "2"},
                {tr::staggeredRectangularDrawnDetailIntervalM, "1.42"},
                {tr::staggeredRectangularDrawnWidthCm, "45"},
                {tr::staggeredRectangularDrawnDepthCm, "45"},
                {tr::staggeredRectangularDrawnVerticalIntervalM, "0.07"},
                {tr::staggeredRectangularDrawnProfileIntervalM, "1.42"}};
    return {{tr::staggeredTrapezoidalDrawnPlotWidthM, "100"},
            {tr::staggeredTrapezoidalDrawnPlotLengthM, "100"},
            {tr::staggeredTrapezoidalDrawnRowCount, "70"},
            {tr::staggeredTrapezoidalDrawnIntervalM, "1.42"},
            {tr::staggeredTrapezoidalDrawnTrenchLengthM, "2"},
            {tr::staggeredTrapezoidalDrawnGapM, "2"},
            {tr::staggeredTrapezoidalDrawnDetailIntervalM, "1.42"},
            {tr::staggeredTrapezoidalDrawnTopWidthCm, "60.25"},
            {tr::staggeredTrapezoidalDrawnBottomWidthCm, "30"},
            {tr::staggeredTrapezoidalDrawnDepthCm, "45"},
            {tr::staggeredTrapezoidalDrawnVerticalIntervalM, "0.07"},
            {tr::staggeredTrapezoidalDrawnProfileIntervalM, "1.42"}};
}

QString identOf(int cell) {
    const std::string_view ident = screens::designWindow().def.controls[static_cast<std::size_t>(cell)].ident;
    return QString::fromLatin1(ident.data(), static_cast<qsizetype>(ident.size()));
}

void addDrawings() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("cellCount");
    QTest::newRow("rectangular") << int(tr::staggeredRectangularDrawing) << 11;
    QTest::newRow("trapezoidal") << int(tr::staggeredTrapezoidalDrawing) << 12;
}

int inkedPixels(const QImage& picture, QRect area) {
    int inked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            inked += picture.pixelColor(x, y) != kPaper;
    return inked;
}

bool isDarkRed(const QColor& c) {
    return c.red() > 90 && c.green() < 60 && c.blue() < 60;
}

bool holdsValueInk(const QImage& picture, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isDarkRed(picture.pixelColor(x, y)))
                return true;
    return false;
}

} // namespace

class StaggeredDrawingTest : public QObject {
    Q_OBJECT
  private slots:
    // Plan, plan detail, cross-section and slope profile: each quarter of the panel carries a part
    // of the picture, so a drawing that is not painted, or only partly, shows here.
    void paintsEachPartOfTheDrawing_data() { addDrawings(); }
    void paintsEachPartOfTheDrawing() {
        QFETCH(int, panel);
        const DrawingOnScreen screen(panel, {});
        const QImage picture = screen.grab(panel);
        const int w = picture.width() / 2, h = picture.height() / 2;
        const std::pair<const char*, QRect> quarters[] = {{"plan", QRect(0, 0, w, h)},
                                                          {"plan detail", QRect(0, h, w, h)},
                                                          {"cross-section", QRect(w, 0, w, h)},
                                                          {"slope profile", QRect(w, h, w, h)}};
        for (const auto& [part, area] : quarters) {
            const int inked = inkedPixels(picture, area);
            QVERIFY2(inked > area.width() * area.height() / 50,
                     qPrintable(QString("%1: only %2 pixels painted").arg(part).arg(inked)));
        }
    }

    // A caption or line that crosses a value cell would hide the value written there: with the
    // cells empty, each one shows nothing but the drawing's plain ground.
    void leavesEveryValueCellClear_data() { addDrawings(); }
    void leavesEveryValueCellClear() {
        QFETCH(int, panel);
        QFETCH(int, cellCount);
        const DrawingOnScreen screen(panel, {});
        const QImage picture = screen.grab(panel);
        const std::vector<int> cells = cellsOf(panel);
        QCOMPARE(int(cells.size()), cellCount);
        for (int cell : cells) {
            const QRect area = screen.cellInPicture(cell, picture);
            QVERIFY2(picture.rect().contains(area), qPrintable(identOf(cell) + " lies outside its panel"));
            const QColor ground = picture.pixelColor(area.topLeft());
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (picture.pixelColor(x, y) != ground)
                        QFAIL(qPrintable(QString("the cell of %1 is crossed at (%2, %3)")
                                             .arg(identOf(cell))
                                             .arg(x)
                                             .arg(y)));
        }
    }

    // Every caption ends inside the panel: the panel's outermost pixels stay plain paper, so
    // nothing is cut at its edge, at 100 % as at any other scale.
    void keepsEveryCaptionInsideThePanel_data() { addDrawings(); }
    void keepsEveryCaptionInsideThePanel() {
        QFETCH(int, panel);
        const DrawingOnScreen screen(panel, sampleValues(panel));
        const QImage picture = screen.grab(panel);
        const int ring = qRound(2 * picture.devicePixelRatio());
        const int w = picture.width(), h = picture.height();
        const std::pair<const char*, QRect> edges[] = {{"top", QRect(0, 0, w, ring)},
                                                       {"bottom", QRect(0, h - ring, w, ring)},
                                                       {"left", QRect(0, 0, ring, h)},
                                                       {"right", QRect(w - ring, 0, ring, h)}};
        for (const auto& [edge, area] : edges)
            QVERIFY2(inkedPixels(picture, area) == 0, qPrintable(QString("ink at the %1 edge").arg(edge)));
    }

    // The values written by the design show in their cells, over the drawing.
    void showsEveryValueInItsCell_data() { addDrawings(); }
    void showsEveryValueInItsCell() {
        QFETCH(int, panel);
        const auto values = sampleValues(panel);
        const DrawingOnScreen screen(panel, values);
        const QImage picture = screen.grab(panel);
        for (const auto& [cell, text] : values)
            QVERIFY2(
                holdsValueInk(picture, screen.cellInPicture(cell, picture)),
                qPrintable(
                    QString("no value ink in the cell holding \"%1\"").arg(QString::fromStdString(text))));
    }
};

QTEST_MAIN(StaggeredDrawingTest)
#include "staggered_drawing_test.moc"
