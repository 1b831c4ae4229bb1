// The design report of saved designs of every trench type and of the pit window, written by
// `contour-trenching --report` as a user runs it: every figure the window shows is in the PDF's
// text (those of the layout drawing too), the pages are numbered, no picture is a bitmap, every font
// is embedded. Print Report paints the same pages. Every field of the table of fields the window
// shows is in the report's contents and in Copy Results.

#include "screens/accessibility.h"
#include "screens/documents/design_file.h"
#include "screens/framework/session.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/design_record.h"
#include "screens/trenching/results_text.h"
#include "ui/fonts.h"
#include "ui/print_service.h"
#include "ui/report/design_report.h"
#include "ui/report/report_contents.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tr = screens::trenching;
namespace pit = screens::pit;
using screens::WindowId;

namespace {

// A design as the user makes it: fields typed, then buttons pressed, on one window.
struct Step {
    int control;
    std::string typed; // empty: a press
};
using Steps = std::vector<Step>;

screens::Session designed(WindowId window, const Steps& steps) {
    screens::Session s;
    [&] { QVERIFY(s.open(window).empty()); }();
    for (const Step& step : steps) {
        if (!step.typed.empty()) {
            s.type(window, step.control, step.typed);
            continue;
        }
        const screens::ClickOutcome out = s.click(window, step.control);
        [&] {
            QVERIFY2(out.status == screens::ClickOutcome::Status::Done && !out.refused && !out.failed,
                     qPrintable(QString("press on control %1 not carried out").arg(step.control)));
        }();
    }
    return s;
}

// Every figure the window shows, with the number of places it shows it: the texts of the fields and
// labels on screen that are numbers.
using Figures = std::map<QString, int>;
Figures figuresOnScreen(const screens::WindowState& w) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    Figures figures;
    for (int id = 0; id < w.size(); ++id) {
        const screens::ControlDef& c = w.control(id);
        const bool holdsFigure = c.kind == screens::Kind::Field || c.kind == screens::Kind::Label;
        const QString text = QString::fromStdString(w[id].text);
        if (holdsFigure && !c.stateOnly && w.onScreen(id) && number.match(text).hasMatch())
            ++figures[text];
    }
    return figures;
}

// The texts of the advice, status and fit-to-plantation labels, and the pit's depth note, on screen.
QStringList notesOnScreen(const screens::WindowState& w) {
    const bool design = w.def().id == WindowId::designWindow;
    const std::vector<int> notes = design
                                       ? std::vector<int>{tr::adviceMessage, tr::statusLine, tr::fitMessage}
                                       : std::vector<int>{pit::depthNote};
    QStringList texts;
    for (int id : notes)
        if (w.onScreen(id) && !w[id].text.empty())
            texts << QString::fromStdString(w[id].text).simplified();
    return texts;
}

struct Run {
    int status = -1;
    QString out, err;
};

Run run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString pdfText(const QString& pdf) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).out;
}

// The lines of a poppler listing after its two heading lines.
QStringList listing(const QString& tool, const QString& pdf) {
    QStringList arguments{pdf};
    if (tool == QLatin1String("pdfimages"))
        arguments.prepend(QStringLiteral("-list"));
    const Run r = run(tool, arguments);
    QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(2);
}

const screens::DesignFileHeader kHeader{
    .program = "design_report_test", .savedAt = "2026-12-13T20:00:00Z", .plotName = "North slope 7"};

const ui::report::ReportHeading kHeading{.program = QStringLiteral("Contour Trenching (test)"),
                                         .plotName = QStringLiteral("North slope 7"),
                                         .file = QStringLiteral("north.trench"),
                                         .savedAt = QStringLiteral("2026-12-13T20:00:00Z"),
                                         .madeAt = QStringLiteral("2026-12-13T21:00:00Z")};

} // namespace

Q_DECLARE_METATYPE(WindowId)
Q_DECLARE_METATYPE(Steps)

class DesignReportTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString path(const QString& name) const { return folder_.filePath(name); }

    void addDesigns() {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("trenchDesign"); // the press that shows the drawing, or -1
        const WindowId design = WindowId::designWindow;
        QTest::newRow("continuous rectangular") << design
                                                << Steps{{tr::blackSoilButton, ""},
                                                         {tr::continuousRectangularButton, ""},
                                                         {tr::continuousRectangularSubmit, ""},
                                                         {tr::continuousRectangularCalculate, ""}}
                                                << int(tr::continuousRectangularTrenchDesign);
        QTest::newRow("continuous trapezoidal") << design
                                                << Steps{{tr::otherSoilButton, ""},
                                                         {tr::continuousTrapezoidalButton, ""},
                                                         {tr::continuousTrapezoidalSubmit, ""},
                                                         {tr::continuousTrapezoidalCalculate, ""}}
                                                << int(tr::continuousTrapezoidalTrenchDesign);
        QTest::newRow("staggered rectangular") << design
                                               << Steps{{tr::blackSoilButton, ""},
                                                        {tr::staggeredRectangularButton, ""},
                                                        {tr::staggeredCostPerCubicM, "60"},
                                                        {tr::staggeredRectangularSubmit, ""},
                                                        {tr::staggeredRectangularCalculate, ""}}
                                               << int(tr::staggeredRectangularTrenchDesign);
        QTest::newRow("staggered trapezoidal") << design
                                               << Steps{{tr::rainfallMm, "140"},
                                                        {tr::blackSoilButton, ""},
                                                        {tr::staggeredTrapezoidalButton, ""},
                                                        {tr::staggeredCostPerCubicM, "75"},
                                                        {tr::staggeredTrapezoidalSubmit, ""},
                                                        {tr::staggeredTrapezoidalCalculate, ""}}
                                               << int(tr::staggeredTrapezoidalTrenchDesign);
        // Shallow trenches: the advice panel opens, and an OPTION fits the spacing to the rows.
        QTest::newRow("continuous rectangular, advice and fit to plantation")
            << design
            << Steps{{tr::blackSoilButton, ""},
                     {tr::continuousRectangularButton, ""},
                     {tr::continuousRectangularSubmit, ""},
                     {tr::continuousDepthCm, "30"},
                     {tr::continuousRectangularCalculate, ""},
                     {tr::continuousRectangularOption1, ""}}
            << int(tr::continuousRectangularTrenchDesign);
        QTest::newRow("pit window") << WindowId::pitWindow
                                    << Steps{{pit::pitDepthCm, "75"},
                                             {pit::soilDepthCm, "60"},
                                             {pit::estimateButton, ""}}
                                    << -1;
    }

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(ui::registerShippedFonts().isEmpty());
    }

    // The report of a saved design holds every figure the window shows, and those of its layout
    // drawing though the file was saved before the drawing was opened.
    void reportHoldsEveryFigureShown_data() { addDesigns(); }
    void reportHoldsEveryFigureShown() {
        QFETCH(WindowId, window);
        QFETCH(Steps, steps);
        QFETCH(int, trenchDesign);
        screens::Session s = designed(window, steps);
        const screens::WindowState& state = *s.window(window);
        Figures figures = figuresOnScreen(state);
        const QStringList notes = notesOnScreen(state);
        QVERIFY2(figures.size() >= 6, "the design shows too few figures for the test to say anything");

        const QString saved = path(QStringLiteral("north.trench"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(screens::designFileText(state, kHeader)));
        file.close();

        if (trenchDesign >= 0) { // the drawing's figures, as Trench Design would show them
            QVERIFY(s.click(window, trenchDesign).messages.empty());
            const Figures drawn = figuresOnScreen(*s.window(window));
            QVERIFY2(drawn.size() >= 5, "the drawing shows too few figures");
            for (const auto& [figure, places] : drawn)
                figures[figure] += places;
        }

        const QString pdf = path(QStringLiteral("north.pdf"));
        const Run made = run(QStringLiteral(CONTOUR_TRENCHING),
                             {QStringLiteral("--report"), saved, QStringLiteral("-o"), pdf});
        QVERIFY2(made.status == 0, qPrintable(made.err));

        const QString text = pdfText(pdf);
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Each figure as many times as the window shows it, on the design's page and on its drawing.
        for (const auto& [figure, places] : figures)
            QVERIFY2(words.count(figure) >= places,
                     qPrintable(QString("figure %1 shown %2 times, in the report %3")
                                    .arg(figure)
                                    .arg(places)
                                    .arg(words.count(figure))));
        // The advice, status and fit texts and the pit's depth note the window shows, whole.
        const QString flowing = text.simplified();
        for (const QString& note : notes)
            QVERIFY2(flowing.contains(note), qPrintable("not in the report: " + note));
        QVERIFY(text.contains(QStringLiteral("North slope 7")));
        QVERIFY(text.contains(QStringLiteral("north.trench")));

        // Pages numbered "Page N of M", M the PDF's page count.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        const int count = static_cast<int>(std::count_if(
            pages.begin(), pages.end(), [](const QString& page) { return !page.trimmed().isEmpty(); }));
        QVERIFY(count >= 1);
        for (int n = 1; n <= count; ++n)
            QVERIFY2(pages[n - 1].contains(QStringLiteral("Page %1 of %2").arg(n).arg(count)),
                     qPrintable(QString("page %1 is not numbered of %2").arg(n).arg(count)));

        // Vector throughout: no image; every font embedded.
        QCOMPARE(listing(QStringLiteral("pdfimages"), pdf), QStringList());
        const QStringList fonts = listing(QStringLiteral("pdffonts"), pdf);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts) {
            const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 5 && columns[columns.size() - 5] == QLatin1String("yes"),
                     qPrintable("not embedded: " + font));
        }
    }

    // What the report holds follows the window: the parts the design has reached, the fit to the
    // plantation once an OPTION was pressed, and a warning when the runoff came from other inputs.
    void reportFollowsTheWindow_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("holds");
        QTest::addColumn<QStringList>("lacks");
        const Steps calculated{{tr::blackSoilButton, ""},
                               {tr::continuousRectangularButton, ""},
                               {tr::continuousRectangularSubmit, ""},
                               {tr::continuousRectangularCalculate, ""}};
        const auto after = [&](Steps more) {
            Steps steps = calculated;
            steps.insert(steps.end(), more.begin(), more.end());
            return steps;
        };
        QTest::newRow("nothing estimated")
            << Steps{} << QStringList{"Watershed inputs", "Runoff not estimated"}
            << QStringList{"Trench design", "Layout drawing"};
        QTest::newRow("trench chosen, not calculated")
            << Steps{{tr::blackSoilButton, ""},
                     {tr::continuousRectangularButton, ""},
                     {tr::continuousRectangularSubmit, ""}}
            << QStringList{"Trench design: Continuous contour trenches, rectangular cross section",
                           "Trench depth 45 cm", "Results not calculated"}
            << QStringList{"Layout drawing", "Horizontal interval"};
        QTest::newRow("calculated") << calculated
                                    << QStringList{"Horizontal interval 2.84 m", "Layout drawing",
                                                   "SLOPE PROFILE"}
                                    << QStringList{"Fit to plantation", "Warning"};
        QTest::newRow("an OPTION pressed")
            << after({{tr::continuousRectangularOption1, ""}})
            << QStringList{"Fit to plantation", "Option 1: surface area covered"} << QStringList{};
        QTest::newRow("rainfall changed after the estimate")
            << after({{tr::rainfallMm, "150"}})
            << QStringList{"Rainfall for the return period 150 mm",
                           "The runoff shown was estimated from a rainfall of 125 mm, a slope of 5 % and a "
                           "CN2 of 58."}
            << QStringList{};
        QTest::newRow("back on the watershed page")
            << after({{tr::continuousResultBack, ""}}) << QStringList{"Estimated direct runoff 7.12 cm"}
            << QStringList{"Trench design", "Layout drawing"};
    }
    void reportFollowsTheWindow() {
        QFETCH(Steps, steps);
        QFETCH(QStringList, holds);
        QFETCH(QStringList, lacks);
        screens::Session s = designed(WindowId::designWindow, steps);
        const QString pdf = path(QStringLiteral("follows.pdf"));
        QString error;
        QVERIFY2(ui::report::writeDesignReportPdf(*s.window(WindowId::designWindow), kHeading, pdf, &error),
                 qPrintable(error));
        const QString text = pdfText(pdf).simplified();
        for (const QString& part : holds)
            QVERIFY2(text.contains(part), qPrintable("missing: " + part));
        for (const QString& part : lacks)
            QVERIFY2(!text.contains(part), qPrintable("should not be there: " + part));
    }

    // Every field of the table of fields that the window shows a text for is in the report, under its
    // label and unit, and in Copy Results, under the window's name for it; both in the table's order.
    // A row the report has no part for, or a part the report leaves out, fails here.
    void everyFieldShownIsInTheReportAndCopyResults_data() { addDesigns(); }
    void everyFieldShownIsInTheReportAndCopyResults() {
        QFETCH(WindowId, window);
        QFETCH(Steps, steps);
        screens::Session s = designed(window, steps);
        const screens::WindowState& w = *s.window(window);
        const auto contents = ui::report::contentsOf(w);
        QVERIFY(contents);
        std::vector<ui::report::Row> rows; // the report's tables in the order it shows them
        std::vector<ui::report::Note> notes;
        for (const ui::report::Section& section : contents->sections) {
            for (const ui::report::Table& table : section.tables)
                rows.insert(rows.end(), table.rows.begin(), table.rows.end());
            notes.insert(notes.end(), section.notes.begin(), section.notes.end());
        }
        const std::string copied = screens::record::resultsText(w, "north.trench");
        QVERIFY(copied.starts_with(std::string(w.def().caption) + " - north.trench\n"));

        const screens::trenching::DesignerPanel* designer =
            window == WindowId::designWindow ? screens::record::designerOnScreen(w) : nullptr;
        auto rowAt = rows.begin();
        auto noteAt = notes.begin();
        std::size_t copiedAt = 0;
        int checked = 0;
        for (const screens::record::Column& c : screens::record::kColumns) {
            const int id = c.window == window ? screens::record::controlOf(c, designer) : tr::kNoControl;
            if (id == tr::kNoControl || !w.onScreen(id) || w[id].text.empty())
                continue;
            ++checked;
            const std::string& text = w[id].text;
            const QString field = QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size()));
            const bool note = c.part == screens::record::ReportPart::TrenchNotes ||
                              c.part == screens::record::ReportPart::PitNotes;
            if (note) {
                noteAt = std::find_if(noteAt, notes.end(), [&](const ui::report::Note& n) {
                    return n.title == c.label && n.text == text;
                });
                QVERIFY2(noteAt != notes.end(),
                         qPrintable("not among the report's notes, in order: " + field));
            } else {
                rowAt = std::find_if(rowAt, rows.end(), [&](const ui::report::Row& r) {
                    return r.label == c.label && r.value == text && r.unit == c.unit;
                });
                QVERIFY2(rowAt != rows.end(), qPrintable("not in the report's tables, in order: " + field));
            }
            const screens::ControlDef& def = w.control(id);
            const std::string line =
                "\n" + (def.caption.empty() ? text : screens::accessibleName(def) + ": " + text) + "\n";
            const std::size_t found = copied.find(line, copiedAt);
            QVERIFY2(found != std::string::npos, qPrintable("not in Copy Results, in order: " + field + "\n" +
                                                            QString::fromStdString(copied)));
            copiedAt = found + 1;
        }
        QVERIFY2(checked >= 10, "the window shows too few fields for the test to say anything");
    }

    // Print Report paints the PDF report's pages: printed to a PDF file, the same text, page by page.
    void printedPagesAreTheReportsPages() {
        screens::Session s = designed(WindowId::designWindow, {{tr::blackSoilButton, ""},
                                                               {tr::staggeredRectangularButton, ""},
                                                               {tr::staggeredCostPerCubicM, "60"},
                                                               {tr::staggeredRectangularSubmit, ""},
                                                               {tr::staggeredRectangularCalculate, ""}});
        const screens::WindowState& state = *s.window(WindowId::designWindow);
        const QString written = path(QStringLiteral("written.pdf"));
        QString error;
        QVERIFY2(ui::report::writeDesignReportPdf(state, kHeading, written, &error), qPrintable(error));

        const QString printed = path(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPageLayout(ui::report::reportPageLayout());
        QVERIFY(ui::printDesignReportOn(printer, state, kHeading));

        const QString text = pdfText(written);
        QVERIFY(text.contains(QStringLiteral("Page 2 of 2")));
        QCOMPARE(pdfText(printed), text);
    }

    // The report read from its pages as a person reads them: each page rendered to pixels and read
    // back by OCR holds every figure of the PDF's text layer whole. A figure clipped at either end of
    // its cell, or drawn over another text, leaves the text layer whole but not the page. Run by the
    // test ui/design_report_read_from_the_page (REPORT_OCR set); skipped in the others.
    // A figure too long for its value cell on the drawing is not broken in the cell: a mark stands
    // there, and the figure stands whole on a line under the drawing, named as the drawing names it.
    void drawingFiguresTooLongStandUnderIt_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("lines"); // under the drawing, in order
        const auto continuous = [](const char* width, const char* depth) {
            return Steps{{tr::blackSoilButton, ""},
                         {tr::continuousRectangularButton, ""},
                         {tr::continuousWidthCm, width},
                         {tr::continuousDepthCm, depth},
                         {tr::continuousRectangularSubmit, ""},
                         {tr::continuousRectangularCalculate, ""},
                         {tr::continuousRectangularTrenchDesign, ""}};
        };
        QTest::newRow("every figure fits") << continuous("50", "45") << QStringList();
        QTest::newRow("a typed width")
            << continuous("53.3666562565053", "45") << QStringList{"(1) Trench width: 53.3666562565053 cm"};
        QTest::newRow("a typed width and depth")
            << continuous("53.3666562565053", "45.0000000001")
            << QStringList{"(1) Trench width: 53.3666562565053 cm", "(2) Trench Depth: 45.0000000001 cm"};
    }
    void drawingFiguresTooLongStandUnderIt() {
        QFETCH(Steps, steps);
        QFETCH(QStringList, lines);
        screens::Session s = designed(WindowId::designWindow, steps);
        const QString pdf = path(QStringLiteral("marks.pdf"));
        QString error;
        QVERIFY2(ui::report::writeDesignReportPdf(*s.window(WindowId::designWindow), kHeading, pdf, &error),
                 qPrintable(error));
        const QString text = pdfText(pdf);
        const QStringList read = text.split(QLatin1Char('\n'));
        QStringList under;
        for (const QString& line : read)
            if (line.trimmed().startsWith(QLatin1Char('(')) && line.contains(QLatin1Char(':')))
                under << line.simplified();
        QCOMPARE(under, lines);
        // Each mark stands in its cell too, and no other mark anywhere.
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (int n = 1; n <= lines.size() + 1; ++n)
            QCOMPARE(words.count(QStringLiteral("(%1)").arg(n)), n <= lines.size() ? 2 : 0);
    }

    void pagesReadAsAPersonReadsThem_data() {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<Steps>("steps");
        const WindowId design = WindowId::designWindow;
        QTest::newRow("continuous rectangular, long slope and typed width")
            << design
            << Steps{{tr::slopePercent, "45.123456789"},         {tr::blackSoilButton, ""},
                     {tr::continuousRectangularButton, ""},      {tr::continuousWidthCm, "53.3666562565053"},
                     {tr::continuousRectangularSubmit, ""},      {tr::continuousRectangularCalculate, ""},
                     {tr::continuousRectangularTrenchDesign, ""}};
        QTest::newRow("staggered trapezoidal, not calculated")
            << design
            << Steps{{tr::blackSoilButton, ""},
                     {tr::staggeredTrapezoidalButton, ""},
                     {tr::staggeredTopWidthCm, "123456789.123456789"},
                     {tr::staggeredTrapezoidalSubmit, ""}};
        QTest::newRow("pit window, long typed values") << WindowId::pitWindow
                                                       << Steps{{pit::rowSpacingM, "8.12345678901234"},
                                                                {pit::pitDepthCm, "75.0000000001"},
                                                                {pit::soilDepthCm, "60"},
                                                                {pit::estimateButton, ""}};
    }
    void pagesReadAsAPersonReadsThem() {
        if (qEnvironmentVariableIsEmpty("REPORT_OCR"))
            QSKIP("read by OCR in the test ui/design_report_read_from_the_page");
        QFETCH(WindowId, window);
        QFETCH(Steps, steps);
        screens::Session s = designed(window, steps);
        const QString pdf = path(QStringLiteral("read.pdf"));
        QString error;
        QVERIFY2(ui::report::writeDesignReportPdf(*s.window(window), kHeading, pdf, &error),
                 qPrintable(error));

        static const QRegularExpression figure(
            QStringLiteral("(?<![0-9.-])-?[0-9]+(\\.[0-9]+)?(?![0-9-])|not calculated|not estimated"));
        const QString layer = pdfText(pdf);
        const QStringList pages = layer.split(QLatin1Char('\f'));
        for (int n = 1; n <= pages.size(); ++n) {
            if (pages[n - 1].trimmed().isEmpty())
                continue;
            const QString image = path(QStringLiteral("page"));
            const Run rendered =
                run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                     QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n),
                     QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, image});
            QVERIFY2(rendered.status == 0, qPrintable(rendered.err));
            // Read as a block of text (the tables) and as scattered words (the drawings): a figure read
            // whole either way is whole on the page. Figures stand between anything but digits and
            // points; OCR's spacing is not the page's.
            QString seen;
            for (const char* layout : {"6", "11"}) {
                const Run read =
                    run(QStringLiteral("tesseract"), {image + QStringLiteral(".png"), QStringLiteral("-"),
                                                      QStringLiteral("--psm"), QString::fromLatin1(layout)});
                QVERIFY2(read.status == 0, qPrintable("tesseract: " + read.err));
                seen += read.out.simplified() + QStringLiteral(" | ");
            }
            QStringList missing;
            auto found = figure.globalMatch(pages[n - 1]);
            while (found.hasNext()) {
                const QString f = found.next().captured();
                const QRegularExpression whole(QStringLiteral("(^|[^0-9.])") + QRegularExpression::escape(f) +
                                               QStringLiteral("($|[^0-9])"));
                if (!whole.match(seen).hasMatch() && !missing.contains(f))
                    missing << f;
            }
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QString("page %1: not read whole on the page: %2\nread:\n%3")
                                    .arg(n)
                                    .arg(missing.join(QStringLiteral(", ")), seen)));
        }
    }

    // A report is written whole or not at all: a window without a report leaves the file as it was.
    void windowWithoutReportWritesNothing() {
        screens::Session s;
        const QString target = path(QStringLiteral("kept.pdf"));
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write("kept");
        kept.close();
        QString error;
        QVERIFY(
            !ui::report::writeDesignReportPdf(*s.window(WindowId::splashWindow), kHeading, target, &error));
        QVERIFY(error.contains(QStringLiteral("no report")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
    }
};

QTEST_MAIN(DesignReportTest)
#include "design_report_test.moc"
