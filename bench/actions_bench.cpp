// Timings of the computations behind the buttons, of presses through the window model with their
// transaction (among them a heavy one, the second Calculate), and of the scenario driver on a long
// script. Each benchmark is repeated and its median compared with its target in the same run: any
// action under 50 µs, a 100,000-line script under a second.

#include "core/designers/continuous_design.h"
#include "core/designers/staggered_design.h"
#include "core/numbers.h"
#include "core/pit.h"
#include "core/runoff.h"
#include "screens/framework/session.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "tests/support/staggered_panel.h"
#include "tools/trench-script/script_runner.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using screens::Session;
using screens::WindowId;

constexpr double kActionTargetSeconds = 50e-6;
constexpr double kScriptTargetSeconds = 1.0;
constexpr int kScriptLines = 100'000;

// --- the number rules -----------------------------------------------------------------------------

void numberRead(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(core::num(" 53.3666562565053 "));
}
BENCHMARK(numberRead)->Name("core::num");

void numberWritten(benchmark::State& state) {
    double x = 53.3666562565053;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(core::text(x));
    }
}
BENCHMARK(numberWritten)->Name("core::text");

void numberRounded(benchmark::State& state) {
    double x = 2.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(core::roundN(x, 2));
    }
}
BENCHMARK(numberRounded)->Name("core::roundN");

// --- the computations, at the design window's start values ---------------------------------------

void runoffEstimate(benchmark::State& state) {
    double rainfall = 125, slope = 5, cn2 = 58;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rainfall);
        benchmark::DoNotOptimize(core::estimateRunoff(rainfall, slope, cn2, core::SoilClass::BlackSoil));
    }
}
BENCHMARK(runoffEstimate)->Name("core::estimateRunoff");

void continuousDesign(benchmark::State& state) {
    core::ContinuousDesignInputs in;
    in.widthCm = 60;
    in.depthCm = 45;
    in.plotWidthM = 100;
    in.plotLengthM = 100;
    in.costRsPerM3 = 100;
    in.slopePercent = 5;
    in.runoffCm = 7.12;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(core::designContinuous(in));
    }
}
BENCHMARK(continuousDesign)->Name("core::designContinuous");

void staggeredDesign(benchmark::State& state) {
    core::StaggeredInputs in = support::staggered_panel::rectangular();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(core::designStaggered(in));
    }
}
BENCHMARK(staggeredDesign)->Name("core::designStaggered");

void pitEstimate(benchmark::State& state) {
    const core::PitTexts texts = {"8", "8", "100", "60", "60", "60", "100", "100", "100"};
    for (auto _ : state) {
        const core::PitCheck check = core::checkPitInputs(texts);
        benchmark::DoNotOptimize(core::estimatePits(std::get<core::PitInputs>(check)));
    }
}
BENCHMARK(pitEstimate)->Name("core::checkPitInputs+estimatePits");

// --- one press through the window model ------------------------------------------------------------

// "Black soil" on the design window: the working copy of the window, the checks, the estimate, the
// results written back and the commit.
void blackSoilPress(benchmark::State& state) {
    Session session;
    session.open(WindowId::designWindow);
    for (auto _ : state)
        benchmark::DoNotOptimize(session.click(WindowId::designWindow, screens::trenching::blackSoilButton));
    if (!(*session.window(WindowId::designWindow))[screens::trenching::runoffPanel].shown)
        state.SkipWithError("the press did not publish the runoff");
}
BENCHMARK(blackSoilPress)->Name("Session::click Trenching.Command2");

// The staggered rectangular Calculate on the default watershed: every field read, the design, the
// results, drawing values, advice and options written back and the commit.
void staggeredCalculatePress(benchmark::State& state) {
    namespace tr = screens::trenching;
    Session session;
    session.open(WindowId::designWindow);
    session.click(WindowId::designWindow, tr::blackSoilButton);
    session.click(WindowId::designWindow, tr::staggeredRectangularButton);
    session.type(WindowId::designWindow, tr::staggeredCostPerCubicM, "100");
    session.click(WindowId::designWindow, tr::staggeredRectangularSubmit);
    for (auto _ : state)
        benchmark::DoNotOptimize(session.click(WindowId::designWindow, tr::staggeredRectangularCalculate));
    if ((*session.window(WindowId::designWindow))[tr::staggeredHorizontalIntervalM].text != "1.42")
        state.SkipWithError("the press did not publish the staggered design");
}
BENCHMARK(staggeredCalculatePress)->Name("Session::click Trenching.Command9");

void pitPress(benchmark::State& state) {
    Session session;
    session.open(WindowId::pitWindow);
    for (auto _ : state)
        benchmark::DoNotOptimize(session.click(WindowId::pitWindow, screens::pit::estimateButton));
}
BENCHMARK(pitPress)->Name("Session::click Form2.Command1");

// The second Calculate of the continuous rectangular design after OPTION 1, 2 and 3 on the default
// design, a heavy press: the whole design again, its drawing, the checks against the plantation.
// The press hides its own button, so OPTION 3 shows it again after each press, outside the timing;
// every round then starts from the same window.
void secondCalculationPress(benchmark::State& state) {
    using namespace screens::trenching;
    Session session;
    session.open(WindowId::designWindow);
    for (int control : {blackSoilButton, continuousRectangularButton, continuousRectangularSubmit,
                        continuousRectangularCalculate, continuousRectangularOption1,
                        continuousRectangularOption2, continuousRectangularOption3})
        session.click(WindowId::designWindow, control);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const screens::ClickOutcome out =
            session.click(WindowId::designWindow, continuousRectangularSecondCalculate);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(out);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (out.status != screens::ClickOutcome::Status::Done || out.refused || !out.messages.empty()) {
            state.SkipWithError("the second Calculate was not carried out as on the default design");
            break;
        }
        session.click(WindowId::designWindow, continuousRectangularOption3);
    }
}
BENCHMARK(secondCalculationPress)->Name("Session::click Trenching.Command50")->UseManualTime();

// --- the scenario driver ------------------------------------------------------------------------------

// Blocks of set, click and expect lines on the design window and the pit window, the expected texts
// taken from a session that ran the same steps, so every expectation holds.
std::string generatedScript(int lines) {
    Session session;
    session.open(WindowId::designWindow);
    session.open(WindowId::pitWindow);
    std::string script = "open Trenching\nopen Form2\n";
    int written = 2;
    for (int block = 0; written < lines; ++block) {
        const std::string rainfall = std::to_string(100 + block % 50);
        const std::string plotLength = std::to_string(50 + block % 70);
        session.type(WindowId::designWindow, screens::trenching::rainfallMm, rainfall);
        session.click(WindowId::designWindow, screens::trenching::blackSoilButton);
        session.type(WindowId::pitWindow, screens::pit::plotLengthM, plotLength);
        session.click(WindowId::pitWindow, screens::pit::estimateButton);
        script += "set Trenching.Text1 \"" + rainfall + "\"\nclick Trenching.Command2\n";
        script += "expect Trenching.Label11 \"" +
                  (*session.window(WindowId::designWindow))[screens::trenching::runoffCm].text + "\"\n";
        script += "set Form2.Text8 \"" + plotLength + "\"\nclick Form2.Command1\n";
        script += "expect Form2.Label6 \"" +
                  (*session.window(WindowId::pitWindow))[screens::pit::totalPits].text + "\"\n";
        written += 6;
    }
    return script;
}

void scriptRun(benchmark::State& state) {
    const std::string script = generatedScript(kScriptLines);
    for (auto _ : state) {
        std::istringstream in(script);
        std::ostringstream out;
        if (tools::runScript(in, out) != 0) {
            state.SkipWithError("an expectation of the generated script failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kScriptLines);
}
BENCHMARK(scriptRun)->Name("tools::runScript 100000 lines")->Unit(benchmark::kMillisecond)->Iterations(1);

// --- the report ---------------------------------------------------------------------------------------

// Prints the usual table and keeps each benchmark's median for the comparison with its target.
class MedianKeeper : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
                medians.emplace_back(r.run_name.function_name,
                                     r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit));
    }
    std::vector<std::pair<std::string, double>> medians; // seconds, in the order the benchmarks ran
};

void printRatios(const std::vector<std::pair<std::string, double>>& medians) {
    std::printf("\n%-40s %13s %13s %8s\n", "median against its target", "median", "target", "ratio");
    for (const auto& [name, seconds] : medians) {
        const bool script = name.rfind("tools::runScript", 0) == 0;
        const double target = script ? kScriptTargetSeconds : kActionTargetSeconds;
        const double scale = script ? 1e3 : 1e6;
        const char* unit = script ? "ms" : "us";
        std::printf("%-40s %10.3f %s %10.0f %s %8.4f%s\n", name.c_str(), seconds * scale, unit,
                    target * scale, unit, seconds / target, seconds > target ? "  OVER TARGET" : "");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Repetitions give the median; the command line may override them.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    std::string minTime = "--benchmark_min_time=0.2";
    args.insert(args.begin() + 1, {repetitions.data(), aggregatesOnly.data(), minTime.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianKeeper reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatios(reporter.medians);
    return 0;
}
