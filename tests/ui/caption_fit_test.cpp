// The captions painted in the pictures of the design and pit windows: each fits its box at the font
// it is drawn with, breaks only at blanks, stays clear of the controls of its panel and paints no
// ink outside its box; and a figure too long for its box shows its whole text as a tooltip.

#include "screens/framework/windows.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "tests/support/app_windows.h"
#include "ui/backgrounds.h"
#include "ui/window_host.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

using support::placeOf;
using support::sizeOf;

// A panel of a window: the window's definition and the panel's index among its controls, which is
// the value that child controls hold as their parent.
struct PanelOfWindow {
    const screens::WindowDef* window;
    int panel;
};

// Every panel of the two windows whose pictures carry captions.
std::vector<PanelOfWindow> captionedPanels() {
    // Every control of kind Panel in both windows is collected. A panel whose picture has no
    // caption yields an empty caption list later, and the tests pass over it.
    std::vector<PanelOfWindow> panels;
    for (const screens::WindowDef* w : {&screens::designWindow().def, &screens::pitWindow().def})
        for (std::size_t i = 0; i < w->controls.size(); ++i)
            if (w->controls[i].kind == screens::Kind::Panel)
                panels.push_back({w, static_cast<int>(i)});
    return panels;
}

// Names a caption by its text and its box in twips, for failure messages.
QString describe(const ui::Caption& c) {
    return QStringLiteral("\"%1\" in (%2, %3, %4 x %5)")
        .arg(c.text)
        .arg(c.box.left())
        .arg(c.box.top())
        .arg(c.box.width())
        .arg(c.box.height());
}

// The caption painted alone, at a display scale, on a transparent picture of its panel.
QImage paintedAlone(const ui::Caption& c, QSizeF panel, double scale) {
    // The panel's size is in twips: dividing by 15 gives pixels at 100 %, then the scale is
    // applied. A panel 1500 twips wide is 100 px at 1.0 and 200 px at 2.0, and qCeil keeps a
    // partial pixel.
    QImage image(qCeil(panel.width() / 15.0 * scale), qCeil(panel.height() / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    // A transparent ground, so that any pixel with alpha above zero is the caption's ink.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The painter is scaled so that the caption is drawn in twips, the units of its box.
    p.scale(scale / 15.0, scale / 15.0);
    ui::drawCaption(p, c);
    return image;
}

// The smallest rectangle, in twips, that holds every pixel with ink.
QRectF inkOf(const QImage& image, double scale) {
    // The bounds start inverted. If no pixel has ink, right stays -1 and an empty rectangle comes
    // back.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    // One pixel is 15 / scale twips, which is 15 at 100 % and 7.5 at 200 %. Example: ink on
    // columns 10 to 19 at scale 2 gives a left of 75 and a width of 75 twips.
    const double twips = 15.0 / scale;
    return QRectF(left * twips, top * twips, (right - left + 1) * twips, (bottom - top + 1) * twips);
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

  private slots:
    void everyCaptionFitsItsBoxOnItsLines() {
        // Counts the captions seen, so the test fails when no picture had any.
        int captions = 0;
        for (const auto& [window, panel] : captionedPanels()) {
            const screens::ControlDef& def = window->controls[static_cast<std::size_t>(panel)];
            for (const ui::Caption& c : ui::pictureCaptions(window->id, panel, sizeOf(def))) {
                ++captions;
                // The layout gives the font, the lines, the line height, each line's box and
                // whether the text fits.
                const ui::CaptionLayout l = ui::layoutCaption(c);
                // Widths are measured with the layout's own font, the one the caption is drawn
                // with.
                const QFontMetricsF metrics(l.font);
                QVERIFY2(l.fits, qPrintable(describe(c) + " does not fit"));
                // A maxLines of 0 sets no limit on the number of lines.
                QVERIFY2(c.maxLines == 0 || l.lines.size() <= c.maxLines,
                         qPrintable(describe(c) + " takes more lines than its row"));
                QVERIFY2(l.lineHeight * static_cast<double>(l.lines.size()) <= c.box.height(),
                         qPrintable(describe(c) + " is taller than its box"));
                for (const QString& line : l.lines)
                    QVERIFY2(metrics.horizontalAdvance(line) <= c.box.width(),
                             qPrintable(describe(c) + ": \"" + line + "\" is wider than the box"));
                // The font's pixel size is in twips, 20 to the point, so 8.25 pt is 165. The floor
                // of points × kSmallestCaptionShare × 20 is the smallest size a caption may shrink
                // to.
                QVERIFY2(l.font.pixelSize() >= qFloor(c.points * ui::kSmallestCaptionShare * 20),
                         qPrintable(describe(c) + " shrank below its smallest size"));
                // Joining the lines with single blanks must give back the text with its runs of
                // blanks and line feeds collapsed, so that no word is lost, split or reordered.
                QCOMPARE(l.lines.join(QLatin1Char(' ')), c.text.simplified());
            }
        }
        QVERIFY(captions > 0); // the windows' pictures were reached at all
    }

    void captionsStayInsideTheirPanelAndClearOfItsControls() {
        for (const auto& [window, panel] : captionedPanels()) {
            const screens::ControlDef& def = window->controls[static_cast<std::size_t>(panel)];
            // The panel's own rectangle, from its origin, in the same coordinates as the captions'
            // boxes.
            const QRectF inside(QPointF(0, 0), sizeOf(def));
            for (const ui::Caption& c : ui::pictureCaptions(window->id, panel, sizeOf(def))) {
                for (const QRectF& line : ui::layoutCaption(c).lineBoxes) {
                    QVERIFY2(inside.contains(line), qPrintable(describe(c) + " runs off its panel"));
                    // Each control whose parent is this panel sits on it, and no line box may
                    // overlap any of them.
                    for (const screens::ControlDef& other : window->controls)
                        if (other.parent == panel)
                            QVERIFY2(
                                !line.intersects(placeOf(other)),
                                qPrintable(describe(c) + " runs under " + QString::fromUtf8(other.ident)));
                }
            }
        }
    }

    // The font measured for the layout must be the font the screen draws with: the ink of every
    // caption stays within its box at 100 % and at 200 %.
    void paintedInkStaysWithinTheBox_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("200 %") << 2.0;
    }
    void paintedInkStaysWithinTheBox() {
        QFETCH(double, scale);
        // One pixel in twips at this scale, allowed on each side of the box.
        const double pixel = 15.0 / scale; // one pixel of slack for antialiasing
        for (const auto& [window, panel] : captionedPanels()) {
            const screens::ControlDef& def = window->controls[static_cast<std::size_t>(panel)];
            for (const ui::Caption& c : ui::pictureCaptions(window->id, panel, sizeOf(def))) {
                // Each caption is painted on its own, so no ink from another caption or from the
                // background is counted.
                const QRectF ink = inkOf(paintedAlone(c, sizeOf(def), scale), scale);
                QVERIFY2(!ink.isEmpty(), qPrintable(describe(c) + " paints nothing"));
                QVERIFY2(c.box.adjusted(-pixel, -pixel, pixel, pixel).contains(ink),
                         qPrintable(describe(c) + " paints outside its box"));
            }
        }
    }

    void captionsBreakOnlyAtBlanksAndShrinkRatherThanOverflow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("smaller");
        // Each row gives the text, the box's width and height in twips, maxLines (0 for no limit),
        // the lines expected, and whether the font must end up below its full size.
        QTest::newRow("a unit stays whole on the next line")
            << "COST OF EARTHWORK (Rs/cu.m)" << 2280.0 << 495.0 << 0
            << QStringList{"COST OF EARTHWORK", "(Rs/cu.m)"} << false;
        // With maxLines 1 the text may not wrap, so it shrinks to fit.
        QTest::newRow("a one-line row shrinks instead of wrapping")
            << "Volume of earth work (cu.m)" << 2000.0 << 405.0 << 1
            << QStringList{"Volume of earth work (cu.m)"} << true;
        QTest::newRow("a caption that fits keeps its size")
            << "Plot width (m)" << 2220.0 << 375.0 << 1 << QStringList{"Plot width (m)"} << false;
        QTest::newRow("a line feed starts a new line")
            << "OPTIONAL\nDetermine" << 3000.0 << 900.0 << 0 << QStringList{"OPTIONAL", "Determine"} << false;
        QTest::newRow("blanks in a row count as one")
            << "Cost  (Rs/ha)" << 3000.0 << 400.0 << 1 << QStringList{"Cost (Rs/ha)"} << false;
    }
    void captionsBreakOnlyAtBlanksAndShrinkRatherThanOverflow() {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, maxLines);
        QFETCH(QStringList, lines);
        QFETCH(bool, smaller);
        // 8.25 pt and bold, with the box at the origin; only the box, the text and maxLines change
        // from row to row.
        const ui::Caption c{.box = QRectF(0, 0, width, height),
                            .text = text,
                            .points = 8.25,
                            .bold = true,
                            .align = Qt::AlignLeft | Qt::AlignVCenter,
                            .ink = Qt::black,
                            .maxLines = maxLines};
        const ui::CaptionLayout l = ui::layoutCaption(c);
        QVERIFY(l.fits);
        QCOMPARE(l.lines, lines);
        // The full size is 8.25 × 20 = 165 twips; smaller means the layout chose less.
        QCOMPARE(l.font.pixelSize() < qRound(8.25 * 20), smaller);
    }

    void aWordWiderThanTheBoxAtTheSmallestSizeIsReportedAsNotFitting() {
        // A 600 × 400 box holding one word with no line limit. Since breaks come only at blanks,
        // the word cannot be split to fit.
        const ui::Caption c{.box = QRectF(0, 0, 600, 400),
                            .text = "ABSTRACTION",
                            .points = 8.25,
                            .bold = true,
                            .align = Qt::AlignLeft,
                            .ink = Qt::black,
                            .maxLines = 0};
        QVERIFY(!ui::layoutCaption(c).fits);
    }

    // The continuous layout drawings place their captions from their value cells: with the cells
    // empty, each cell shows only the drawing's plain ground, and no ink reaches the panel's edge.
    void continuousDrawingsLeaveTheirCellsClearAndStayInside_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<double>("scale");
        QTest::newRow("rectangular 100 %") << int(screens::trenching::continuousRectangularDrawing) << 1.0;
        QTest::newRow("rectangular 200 %") << int(screens::trenching::continuousRectangularDrawing) << 2.0;
        QTest::newRow("trapezoidal 100 %") << int(screens::trenching::continuousTrapezoidalDrawing) << 1.0;
        QTest::newRow("trapezoidal 200 %") << int(screens::trenching::continuousTrapezoidalDrawing) << 2.0;
    }
    void continuousDrawingsLeaveTheirCellsClearAndStayInside() {
        QFETCH(int, panel);
        QFETCH(double, scale);
        const auto& controls = screens::designWindow().def.controls;
        const screens::ControlDef& def = controls[static_cast<std::size_t>(panel)];
        // The panel's size in pixels at this scale, on a white RGB picture, so that anything
        // painted shows as a change from white.
        QImage picture(qCeil(def.place.width / 15.0 * scale), qCeil(def.place.height / 15.0 * scale),
                       QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale / 15.0, scale / 15.0);
            // The painter's scope closes before any pixel is read, so the painting is finished
            // first.
            ui::paintBackground(p, screens::WindowId::designWindow, panel, sizeOf(def));
        }
        int cells = 0;
        for (const screens::ControlDef& cell : controls) {
            if (cell.parent != panel)
                continue;
            ++cells;
            // The cell's inside in pixels: left and top round up, width and height round down and
            // lose one more, so edge rounding never takes in a border pixel. At 100 %, a cell 600
            // twips wide at 150 gives x 10, width 39, columns 10 to 48.
            const QRect area(qCeil(cell.place.left / 15.0 * scale), qCeil(cell.place.top / 15.0 * scale),
                             qFloor(cell.place.width / 15.0 * scale) - 1,
                             qFloor(cell.place.height / 15.0 * scale) - 1);
            // A cell that reaches outside the picture fails, named by its ident.
            QVERIFY2(picture.rect().contains(area), cell.ident.data());
            // The cell's top-left pixel is its ground; every other pixel in it must match, so no
            // line or caption crosses it.
            const QColor ground = picture.pixelColor(area.topLeft());
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    QVERIFY2(picture.pixelColor(x, y) == ground,
                             qPrintable(QStringLiteral("the cell of %1 is crossed at (%2, %3)")
                                            .arg(QString::fromUtf8(cell.ident))
                                            .arg(x)
                                            .arg(y)));
        }
        QVERIFY(cells > 0);
        // The outermost rows and columns must stay white, so nothing is drawn on the panel's edge.
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY2(picture.pixelColor(x, 0) == Qt::white &&
                         picture.pixelColor(x, picture.height() - 1) == Qt::white,
                     "ink at the top or bottom edge");
        for (int y = 0; y < picture.height(); ++y)
            QVERIFY2(picture.pixelColor(0, y) == Qt::white &&
                         picture.pixelColor(picture.width() - 1, y) == Qt::white,
                     "ink at the left or right edge");
    }

    // A long figure is cut off in its box; its whole text is the box's tooltip, and goes away
    // again with a text that fits.
    void aCutOffFigureShowsItsWholeTextAsTooltip() {
        namespace pit = screens::pit;
        // A window state built from the pit window's definition, and a host over it with no App
        // around it; its three callbacks do nothing.
        screens::WindowState state(screens::pitWindow().def);
        ui::WindowHost host(
            state, [](int) {}, [](int, std::string) {}, [] {});
        // A figure longer than its box holds; the same text goes into a label and into a field.
        const std::string figure = "63202247191011235955056";
        state[pit::totalPits].text = figure;
        state[pit::plotWidthM].text = figure;
        // sync writes the state's texts into the widgets, and each tooltip follows from whether
        // its text fits.
        host.sync(state);
        QCOMPARE(host.widget(pit::totalPits)->toolTip(), QString::fromStdString(figure));
        QCOMPARE(host.widget(pit::plotWidthM)->toolTip(), QString::fromStdString(figure));
        QCOMPARE(host.widget(pit::plotLengthM)->toolTip(), QString()); // "100" fits

        // A short text clears the tooltip again.
        state[pit::totalPits].text = "150";
        host.sync(state);
        QCOMPARE(host.widget(pit::totalPits)->toolTip(), QString());

        // typed by the user, not written by an action
        auto* field = qobject_cast<QLineEdit*>(host.widget(pit::plotLengthM));
        QVERIFY(field);
        field->setFocus();
        QTest::keyClicks(field, "9876543210987654321");
        // Typing sets the tooltip as well, to the field's whole text.
        QCOMPARE(field->toolTip(), field->text());
        field->clear();
        QCOMPARE(field->toolTip(), QString());
    }

    void aCutOffDesignResultShowsItsWholeTextAsTooltip() {
        namespace tr = screens::trenching;
        screens::WindowState state(screens::designWindow().def);
        ui::WindowHost host(
            state, [](int) {}, [](int, std::string) {}, [] {});
        // The volume is too long for its cell, while 2.84 fits.
        const std::string volume = "632022471910112.36";
        state[tr::continuousEarthworkVolumeM3].text = volume;
        state[tr::continuousHorizontalIntervalM].text = "2.84";
        host.sync(state);
        QCOMPARE(host.widget(tr::continuousEarthworkVolumeM3)->toolTip(), QString::fromStdString(volume));
        QCOMPARE(host.widget(tr::continuousHorizontalIntervalM)->toolTip(), QString());
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
