// window-shots SCRIPT: drives the real program's windows from a scenario-like script and saves
// pictures of them, for looking at what a user sees. Commands, one a line, read as trench-script
// reads them (texts are JSON string literals, escapes included):
//   open WINDOW | close WINDOW | set WINDOW.CONTROL "TEXT" | click WINDOW.CONTROL
//   shot WINDOW FILE.png        the window's whole client area, also what the window scrolls away
//   shot WINDOW FILE.png X Y W H  only the part of the client area W by H pixels from X, Y, so that a
//                               manual can show the part its text speaks of at a readable size
//   screen FILE.png             the whole screen as displayed, window frames and scroll bars included
//                               (a second first, for the window manager to frame new windows)
//   scroll WINDOW.CONTROL       scrolls the window until the control is in view
//   shot-report WINDOW FILE.png ["PLOT"]
//                               the first page of the window's design report, as the PDF draws it,
//                               at 74 dots an inch (a whole A4 page within the manual's picture size)
//   save WINDOW PATH            the window's state as a design file (PATH a word or a JSON string)
//   load PATH                   a design file into its window; a refused file's message is printed
// Message boxes that a click raises are answered with OK and printed. The exit status is 0 when
// every line ran, 1 at the first line that could not (the script unreadable, a name unknown, a
// picture not saved), 2 for a wrong command line.

#include "screens/framework/session.h"
#include "tools/scenario-lines/scenario_lines.h"
#include "ui/app.h"
#include "ui/fonts.h"
#include "ui/report/design_report.h"
#include "ui/window_host.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPainter>
#include <QPdfDocument>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

void printMessage(const std::string& title, const std::string& text) {
    std::cout << "message: " << title << ": " << text << '\n';
}

void answerMessageBoxes() {
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            printMessage(box->windowTitle().toStdString(), box->text().toStdString());
            box->accept();
        }
        answerMessageBoxes();
    });
}

class ShotRunner {
  public:
    explicit ShotRunner(ui::App& app) : app_(app) {}

    /// Runs one line; false, with the reason on standard error, when it cannot.
    bool line(std::string_view raw) {
        const auto command = tools::commandOf(raw);
        if (!command)
            return true;
        line_ = std::string(*command);
        std::string_view rest = *command;
        const std::string_view verb = tools::nextWord(rest);
        bool ran = false;
        if (verb == "open" || verb == "close")
            ran = openOrClose(verb == "open", tools::nextWord(rest));
        else if (verb == "set")
            ran = set(rest);
        else if (verb == "click")
            ran = click(tools::nextWord(rest));
        else if (verb == "shot")
            ran = shot(rest);
        else if (verb == "screen")
            ran = screen(tools::nextWord(rest));
        else if (verb == "scroll")
            ran = scroll(tools::nextWord(rest));
        else if (verb == "shot-report")
            ran = shotReport(rest);
        else if (verb == "save")
            ran = save(rest);
        else if (verb == "load")
            ran = load(rest);
        else
            ran = fail("unknown command");
        QApplication::processEvents();
        return ran;
    }

  private:
    bool fail(std::string_view why) const {
        std::cerr << "window-shots: " << why << ": " << line_ << '\n';
        return false;
    }

    std::optional<tools::ScriptTarget> target(std::string_view spelled, bool controlRequired) const {
        const auto parsed = tools::parseTarget(spelled, controlRequired);
        if (const auto* e = std::get_if<tools::TargetError>(&parsed)) {
            fail(tools::describe(*e));
            return std::nullopt;
        }
        return std::get<tools::ScriptTarget>(parsed);
    }

    bool openOrClose(bool open, std::string_view name) {
        const auto w = screens::windowNamed(name);
        if (!w)
            return fail("unknown window");
        if (open) {
            for (const screens::Message& m : app_.session().open(*w))
                printMessage(m.title, m.text);
        } else {
            app_.session().close(*w);
        }
        app_.followSession();
        return true;
    }

    bool set(std::string_view rest) {
        const auto t = target(tools::nextWord(rest), true);
        if (!t)
            return false;
        const auto text = tools::nextString(rest);
        if (!text)
            return fail("a JSON string is needed");
        if (!app_.session().isOpen(t->window))
            return fail("window not open");
        app_.session().type(t->window, *t->control, *text);
        app_.followSession();
        return true;
    }

    bool click(std::string_view spelled) {
        const auto t = target(spelled, true);
        if (!t)
            return false;
        app_.press(t->window, *t->control);
        return true;
    }

    /// The part of the client area a shot line names after its file: all of it, or X Y W H.
    std::optional<QRect> shotArea(std::string_view rest, const QWidget& client) const {
        const QRect whole(QPoint(0, 0), client.size());
        std::vector<int> numbers;
        for (std::string_view word = tools::nextWord(rest); !word.empty(); word = tools::nextWord(rest)) {
            int n = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
            if (error != std::errc() || end != word.data() + word.size())
                return std::nullopt;
            numbers.push_back(n);
        }
        if (numbers.empty())
            return whole;
        if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
            return std::nullopt;
        const QRect part(numbers[0], numbers[1], numbers[2], numbers[3]);
        if (!whole.contains(part))
            return std::nullopt;
        return part;
    }

    bool shot(std::string_view rest) {
        const auto w = screens::windowNamed(tools::nextWord(rest));
        const std::string file(tools::nextWord(rest));
        if (!w || !app_.host(*w))
            return fail("window not open");
        if (file.empty())
            return fail("a file name is needed");
        QApplication::processEvents();
        QWidget* client = app_.host(*w)->clientArea();
        const auto area = shotArea(rest, *client);
        if (!area)
            return fail("the part to take is X Y WIDTH HEIGHT in whole pixels, inside the window");
        if (!client->grab(*area).save(QString::fromStdString(file)))
            return fail("cannot save the picture");
        std::cout << "saved " << file << '\n';
        return true;
    }

    bool screen(std::string_view file) {
        if (file.empty())
            return fail("a file name is needed");
        QEventLoop settling;
        QTimer::singleShot(1000, &settling, &QEventLoop::quit);
        settling.exec();
        QScreen* s = QGuiApplication::primaryScreen();
        if (!s || !s->grabWindow(0).save(QString::fromStdString(std::string(file))))
            return fail("cannot save the picture");
        std::cout << "saved " << file << '\n';
        return true;
    }

    bool scroll(std::string_view spelled) {
        const auto t = target(spelled, true);
        if (!t)
            return false;
        if (!app_.host(t->window))
            return fail("window not open");
        app_.host(t->window)->bringIntoView(*t->control);
        return true;
    }

    // The report as a reader of the PDF sees it: written as the program writes it, its first page
    // rendered by the PDF library the manual windows use.
    bool shotReport(std::string_view rest) {
        const auto w = screens::windowNamed(tools::nextWord(rest));
        const std::string file(tools::nextWord(rest));
        const std::string plot = tools::nextString(rest).value_or("");
        const screens::WindowState* state = w ? app_.session().window(*w) : nullptr;
        if (!state)
            return fail("window not open");
        if (file.empty())
            return fail("a file name is needed");
        static const bool fontsShipped = ui::registerShippedFonts().isEmpty();
        if (!fontsShipped)
            return fail("cannot load the program's fonts");
        const QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        const ui::report::ReportHeading heading{.program =
                                                    QStringLiteral("Contour Trenching " TRENCH_VERSION),
                                                .plotName = QString::fromStdString(plot),
                                                .file = QStringLiteral("north-slope.trench"),
                                                .savedAt = QStringLiteral("2026-06-15T09:30:00Z"),
                                                .madeAt = QStringLiteral("2026-06-15T09:32:00Z")};
        QString error;
        if (!folder.isValid() || !ui::report::writeDesignReportPdf(*state, heading, pdf, &error))
            return fail(("cannot write the report: " + error).toStdString());
        QPdfDocument document;
        if (document.load(pdf) != QPdfDocument::Error::None || document.pageCount() < 1)
            return fail("cannot read the report back");
        constexpr double kDotsAnInch = 74;
        const QSize size = (document.pagePointSize(0) * kDotsAnInch / 72).toSize();
        const QImage rendered = document.render(0, size);
        if (rendered.isNull())
            return fail("cannot render the report");
        QImage page(rendered.size(), QImage::Format_RGB32); // on white paper, as printed
        page.fill(Qt::white);
        QPainter(&page).drawImage(0, 0, rendered);
        if (!page.save(QString::fromStdString(file)))
            return fail("cannot save the picture");
        std::cout << "saved " << file << '\n';
        return true;
    }

    bool save(std::string_view rest) {
        const auto w = screens::windowNamed(tools::nextWord(rest));
        if (!w)
            return fail("unknown window");
        const auto path = tools::nextPath(rest);
        if (!path)
            return fail("a file path is needed");
        if (const auto failed = tools::saveDesign(app_.session(), *w, *path, "window-shots"))
            return fail(*failed);
        return true;
    }

    // As a press: the messages are printed, as message boxes are, and the windows follow the session.
    bool load(std::string_view rest) {
        const auto path = tools::nextPath(rest);
        if (!path)
            return fail("a file path is needed");
        const tools::LoadOutcome loaded = tools::loadDesign(app_.session(), *path);
        if (!loaded.error.empty())
            return fail(loaded.error);
        for (const screens::Message& m : loaded.messages)
            printMessage(m.title, m.text);
        if (loaded.window)
            app_.followSession({*loaded.window});
        return !loaded.failed || fail("the window could not be opened");
    }

    ui::App& app_;
    std::string line_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2)
        return std::cerr << "usage: window-shots SCRIPT\n", 2;
    std::ifstream script(argv[1]);
    if (!script)
        return std::cerr << "window-shots: cannot read " << argv[1] << '\n', 1;
    ui::App app;
    app.start();
    answerMessageBoxes();
    ShotRunner runner(app);
    for (std::string line; std::getline(script, line);)
        if (!runner.line(line))
            return 1;
    return 0;
}
