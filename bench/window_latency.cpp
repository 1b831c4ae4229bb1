// window_latency RUNS BARE_MS LABEL
//
// What a user waits for inside the program, with the real windows (ui::App): from the click on a
// button to the moment the event loop has painted the window it changes, medians of RUNS rounds,
// each stated as a ratio to BARE_MS, the bare window's whole start-up measured on the same display
// (measure_startup). Targets: opening a window at most 1.0 times that, any other press at most 0.25.
//
// "Painted" is taken from the event loop itself: the application's notify() notes the end of every
// event delivery during which a widget of the watched window received a paint event. That delivery
// is the update request (or the expose) of the window, so its end includes painting every dirty
// widget and flushing the backing store to the screen. The last such end after the click, once the
// window has stayed unpainted for a while, is the repaint; grabbing the window instead would paint
// it again by itself and time that paint rather than the program's.
//
// The clicks go to the real buttons (QAbstractButton::click), as a mouse release does. Every round
// is first played on a window model without widgets: a press that would show a message box (which
// waits for the user) stops the run. A press that repainted nothing is reported as such.
//
// WINDOW_LATENCY_ROUNDS=1 prints every round's time as well; WINDOW_LATENCY_ONLY=N plays the Nth
// scenario alone (0 is the opening of the design window), for a profile under callgrind.
// WINDOW_LATENCY_RECOVERY=DIR writes recovery files into DIR after every change, as the program
// does, and then times the write of one design window's recovery file by itself.

#include "screens/documents/design_file.h"
#include "screens/framework/session.h"
#include "screens/pit/pit_controls.h"
#include "screens/shell/shell_windows.h"
#include "screens/trenching/controls.h"
#include "ui/app.h"
#include "ui/documents/documents.h"
#include "ui/documents/recovery.h"
#include "ui/window_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using screens::WindowId;
namespace tr = screens::trenching;
namespace pit = screens::pit;
namespace choice = screens::choice;

constexpr double kOpeningTarget = 1.0, kPressTarget = 0.25;
// A window unpainted this long after its last paint has finished repainting; long enough for a
// manual's page, rendered after the reader is first shown.
constexpr qint64 kQuietNs = 250'000'000;
// Before a click: every window painted what came before.
constexpr qint64 kSettledNs = 60'000'000;
constexpr qint64 kGiveUpNs = 10'000'000'000;

// --- the rounds ---------------------------------------------------------------------------------

struct Step {
    enum class Kind { Type, Press, Close };
    Kind kind;
    WindowId window;
    int control = -1;
    std::string text;            // Type
    const char* timed = nullptr; // Press: the figure it gives, if timed
    WindowId watched = window;   // Press: the window whose repaint ends the timing
};

Step type(WindowId w, int control, std::string text) {
    return {Step::Kind::Type, w, control, std::move(text)};
}
Step press(WindowId w, int control) {
    return {Step::Kind::Press, w, control, {}};
}
Step timed(const char* figure, WindowId w, int control, WindowId watched) {
    return {Step::Kind::Press, w, control, {}, figure, watched};
}
Step timed(const char* figure, WindowId w, int control) {
    return timed(figure, w, control, w);
}
Step close(WindowId w) {
    return {Step::Kind::Close, w, -1, {}};
}

struct Scenario {
    std::vector<Step> setup; // once, untimed
    std::vector<Step> round; // every round; leaves the windows ready for the next
};

const char* const kOpenDesign = "open the design window (choice page Enter)";
const char* const kOpenTechnical = "open the technical manual";
const char* const kOpenOperational = "open the operational manual";

Scenario opening(const char* figure, const char* choiceText, WindowId opened) {
    return {{},
            {type(WindowId::choicePage, choice::choiceList, choiceText),
             timed(figure, WindowId::choicePage, choice::enterButton, opened), close(opened)}};
}

// Submit, then Calculate of the rectangular design on black soil between two depths: at 30 cm the
// interval is too small and the advice panel shows, at 45 cm it goes again; every Calculate writes
// new results. The drawing's BACK returns to the design.
Scenario continuousDesign() {
    const WindowId t = WindowId::designWindow;
    const char* const calculate = "continuous Calculate (results, advice)";
    const char* const drawing = "continuous layout drawing (Trench Design)";
    Scenario s{{press(t, tr::blackSoilButton), press(t, tr::continuousRectangularButton),
                press(t, tr::continuousRectangularSubmit)},
               {}};
    for (const char* depth : {"30", "45"})
        s.round.insert(s.round.end(), {type(t, tr::continuousDepthCm, depth),
                                       timed(calculate, t, tr::continuousRectangularCalculate),
                                       timed(drawing, t, tr::continuousRectangularTrenchDesign),
                                       press(t, tr::continuousRectangularDrawingBack)});
    return s;
}

// The staggered rectangular design of 100 % runoff on a soil 60 cm deep; BACK returns to results.
Scenario staggeredDesign() {
    const WindowId t = WindowId::designWindow;
    return {{type(t, tr::soilDepthCm, "60"), press(t, tr::blackSoilButton),
             press(t, tr::staggeredRectangularButton), type(t, tr::staggeredCostPerCubicM, "100"),
             press(t, tr::staggeredRectangularSubmit), press(t, tr::staggeredRectangularCalculate)},
            {timed("staggered layout drawing (Trench Design)", t, tr::staggeredRectangularTrenchDesign),
             press(t, tr::staggeredRectangularDrawingBack)}};
}

// The soil group finder and the curve-number table, between two soils so that each press changes
// what is shown.
Scenario lookups() {
    const WindowId t = WindowId::designWindow;
    return {{type(t, tr::landUseList, "Row crops"), type(t, tr::treatmentList, "Contoured"),
             type(t, tr::hydrologicConditionList, "Fair")},
            {type(t, tr::runoffPotentialList, "Moderate low (Loam)"), type(t, tr::soilTypeList, "Clay"),
             type(t, tr::infiltrationRateList, "High(Sandy soils)"),
             timed("soil group finder", t, tr::findSoilGroupButton),
             timed("curve number", t, tr::determineCurveNumberButton),
             type(t, tr::runoffPotentialList, "High (Clay)"), type(t, tr::soilTypeList, "Clay loam"),
             type(t, tr::infiltrationRateList, "Low(Clay)"), press(t, tr::findSoilGroupButton),
             press(t, tr::determineCurveNumberButton)}};
}

// ESTIMATE with its drawing, then REFRESH hides them again.
Scenario pitEstimate() {
    const WindowId p = WindowId::pitWindow;
    return {{type(WindowId::choicePage, choice::choiceList, "Pit Estimation"),
             press(WindowId::choicePage, choice::enterButton)},
            {timed("pit ESTIMATE with its drawing", p, pit::estimateButton), press(p, pit::refreshButton)}};
}

Scenario designWindowOpen(std::vector<Step> setup, std::vector<Step> round) {
    Scenario s{{type(WindowId::choicePage, choice::choiceList, "Trenching"),
                press(WindowId::choicePage, choice::enterButton)},
               std::move(round)};
    s.setup.insert(s.setup.end(), setup.begin(), setup.end());
    return s;
}

std::vector<Scenario> scenarios() {
    const Scenario continuous = continuousDesign(), staggered = staggeredDesign(), tables = lookups();
    return {opening(kOpenDesign, "Trenching", WindowId::designWindow),
            opening(kOpenTechnical, "Technical Manual", WindowId::technicalManualWindow),
            opening(kOpenOperational, "Operational Manual", WindowId::operationalManualWindow),
            designWindowOpen(continuous.setup, continuous.round),
            designWindowOpen(staggered.setup, staggered.round),
            designWindowOpen(tables.setup, tables.round),
            pitEstimate()};
}

// --- the rounds played on the window model alone --------------------------------------------------

/// The first step of the setup and two rounds that shows a message or is not carried out, or "".
std::string checkedOnTheModel(const Scenario& s) {
    screens::Session model;
    model.click(WindowId::splashWindow, screens::splash::continueButton);
    std::vector<Step> steps = s.setup;
    for (int round = 0; round < 2; ++round)
        steps.insert(steps.end(), s.round.begin(), s.round.end());
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::Type)
            model.type(step.window, step.control, step.text);
        else if (step.kind == Step::Kind::Close)
            model.close(step.window);
        else if (const auto out = model.click(step.window, step.control);
                 out.status != screens::ClickOutcome::Status::Done || !out.messages.empty())
            return std::string(screens::windowName(step.window)) + " control " +
                   std::to_string(step.control) +
                   (out.messages.empty() ? " is not on screen"
                                         : " shows \"" + out.messages.front().text + "\"");
    }
    return {};
}

// --- timing on the real windows -------------------------------------------------------------------

/// Notes the end of each event delivery in which a widget of the watched window was painted.
class TimedApplication : public QApplication {
  public:
    using QApplication::QApplication;

    /// Watches the window that the function names; with no function, every window.
    void watch(std::function<QWidget*()> window) {
        watched_ = std::move(window);
        lastPaintEndNs_ = -1;
    }
    qint64 nowNs() const { return clock_.nsecsElapsed(); }
    qint64 lastPaintEndNs() const { return lastPaintEndNs_; }

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
            const QWidget* window = watched_ ? watched_() : static_cast<QWidget*>(receiver)->window();
            painting_ = painting_ || (window && static_cast<QWidget*>(receiver)->window() == window);
        }
        ++depth_;
        const bool done = QApplication::notify(receiver, event);
        if (--depth_ == 0 && painting_) {
            painting_ = false;
            lastPaintEndNs_ = nowNs();
        }
        return done;
    }

  private:
    QElapsedTimer clock_ = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    std::function<QWidget*()> watched_;
    qint64 lastPaintEndNs_ = -1;
    int depth_ = 0;
    bool painting_ = false;
};

/// Runs the event loop until the watched window has gone unpainted for `quiet` since `since` and since
/// its last paint.
void runUntilQuiet(TimedApplication& application, qint64 since, qint64 quiet) {
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = application.nowNs();
        const qint64 last = std::max(since, application.lastPaintEndNs());
        if (now - last > quiet || now - since > kGiveUpNs)
            loop.quit();
    });
    tick.start();
    loop.exec();
}

class Player {
  public:
    explicit Player(TimedApplication& application) : application_(application) {
        if (const char* folder = std::getenv("WINDOW_LATENCY_RECOVERY"))
            app_.documents().recovery().enable(QString::fromLocal8Bit(folder));
    }

    void start() {
        app_.start();
        app_.press(WindowId::splashWindow, screens::splash::continueButton);
        settle();
    }

    /// Plays a step; a timed one adds its time to its figure, in ms (NaN when nothing was repainted).
    void play(const Step& step) {
        switch (step.kind) {
        case Step::Kind::Type:
            app_.session().type(step.window, step.control, step.text);
            app_.followSession();
            return;
        case Step::Kind::Close:
            app_.session().close(step.window);
            app_.followSession();
            return;
        case Step::Kind::Press: break;
        }
        if (!step.timed) {
            click(step);
            return;
        }
        settle();
        application_.watch([this, w = step.watched] { return static_cast<QWidget*>(app_.host(w)); });
        const qint64 start = application_.nowNs();
        click(step);
        runUntilQuiet(application_, start, kQuietNs);
        const qint64 end = application_.lastPaintEndNs();
        figures_[step.timed].push_back(end < start ? NAN : static_cast<double>(end - start) / 1e6);
    }

    /// Closes every window but the choice page, for the next scenario.
    void closeAllButTheChoicePage() {
        for (WindowId w : {WindowId::designWindow, WindowId::pitWindow, WindowId::technicalManualWindow,
                           WindowId::operationalManualWindow})
            app_.session().close(w);
        app_.followSession();
        settle();
    }

    const std::map<std::string, std::vector<double>>& figures() const { return figures_; }

  private:
    void click(const Step& step) {
        ui::WindowHost* host = app_.host(step.window);
        auto* button = host ? qobject_cast<QAbstractButton*>(host->widget(step.control)) : nullptr;
        if (!button) {
            std::fprintf(stderr, "window_latency: no button %d on %s\n", step.control,
                         std::string(screens::windowName(step.window)).c_str());
            std::exit(1);
        }
        button->click();
    }

    // Everything before the click painted and closed windows deleted, so the timing sees only the press.
    void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        application_.watch({});
        runUntilQuiet(application_, application_.nowNs(), kSettledNs);
    }

    TimedApplication& application_;
    ui::App app_;
    std::map<std::string, std::vector<double>> figures_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool isOpening(const std::string& figure) {
    return figure == kOpenDesign || figure == kOpenTechnical || figure == kOpenOperational;
}

void report(const Player& player, int runs, double bareMs, const char* label) {
    std::printf(
        "waiting inside the program, %s, scale %s, median of %d rounds; bare window's start-up %.1f ms\n",
        label, std::getenv("QT_SCALE_FACTOR") ? std::getenv("QT_SCALE_FACTOR") : "1", runs, bareMs);
    std::printf("  %-46s %9s %7s %7s\n", "", "ms", "ratio", "target");
    for (const auto& [figure, times] : player.figures()) {
        const bool anyMissing =
            std::any_of(times.begin(), times.end(), [](double t) { return std::isnan(t); });
        const double target = isOpening(figure) ? kOpeningTarget : kPressTarget;
        if (std::getenv("WINDOW_LATENCY_ROUNDS")) { // every round, for a closer look
            std::printf("  %s:", figure.c_str());
            for (double t : times)
                std::printf(" %.1f", t);
            std::printf("\n");
        }
        if (anyMissing) {
            std::printf("  %-46s   no repaint seen in some round\n", figure.c_str());
            continue;
        }
        const double ms = median(times), ratio = ms / bareMs;
        std::printf("  %-46s %9.1f %7.3f %7.2f%s\n", figure.c_str(), ms, ratio, target,
                    ratio > target ? "   over target" : "");
    }
}

} // namespace

// The write of a recovery file by itself: the design window with its runoff estimated, as text,
// written atomically, median of many writes.
void timeRecoveryWrite(const char* folder) {
    screens::Session session;
    session.open(WindowId::designWindow);
    session.click(WindowId::designWindow, tr::blackSoilButton);
    const screens::WindowState& design = *session.window(WindowId::designWindow);
    const ui::RecoveryStore store{QString::fromLocal8Bit(folder)};
    constexpr int kWrites = 200;
    std::vector<double> textMs, writeMs;
    std::size_t bytes = 0;
    for (int i = 0; i < kWrites; ++i) {
        QElapsedTimer clock;
        clock.start();
        const std::string text = screens::designFileText(design, {"window_latency", "", "plot"});
        textMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        if (const QString failed = store.write(WindowId::designWindow, text, QString()); !failed.isEmpty()) {
            std::fprintf(stderr, "window_latency: the recovery file is not written: %s\n",
                         qPrintable(failed));
            std::exit(1);
        }
        writeMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        bytes = text.size();
    }
    store.remove(WindowId::designWindow);
    std::printf(
        "  recovery file of the design window, %zu bytes, median of %d: text %.3f ms, atomic write %.3f ms\n",
        bytes, kWrites, median(textMs), median(writeMs));
}

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[1]) < 1 || std::atof(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: window_latency RUNS BARE_MS LABEL\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const double bareMs = std::atof(argv[2]);
    std::vector<Scenario> all = scenarios();
    if (const char* only = std::getenv("WINDOW_LATENCY_ONLY"))
        all = {all.at(static_cast<std::size_t>(std::atoi(only)))};
    for (const Scenario& s : all)
        if (const std::string fault = checkedOnTheModel(s); !fault.empty()) {
            std::fprintf(stderr, "window_latency: a round cannot be timed: %s\n", fault.c_str());
            return 1;
        }

    int qtArgc = 1;
    TimedApplication application(qtArgc, argv);
    QApplication::setCursorFlashTime(0); // a blinking caret would repaint the window on its own
    Player player(application);
    player.start();
    for (const Scenario& s : all) {
        for (const Step& step : s.setup)
            player.play(step);
        for (int round = 0; round < runs; ++round)
            for (const Step& step : s.round)
                player.play(step);
        player.closeAllButTheChoicePage();
    }
    report(player, runs, bareMs, argv[3]);
    if (const char* folder = std::getenv("WINDOW_LATENCY_RECOVERY"))
        timeRecoveryWrite(folder);
    return 0;
}
