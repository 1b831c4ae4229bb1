// Timings of the computations behind the buttons, of presses through the window model with their
// transaction (among them a heavy one, the second Calculate), of a plot of the batch designer, and
// of the scenario driver on a long script. Each benchmark is repeated and its median compared with
// its target in the same run: any action under 50 µs, a 100,000-line script under a second, a plot
// at most 1.5 times the runoff estimate and the continuous design together.

#include "bench/plot_generator.h"
#include "core/designers/continuous_design.h"
#include "core/designers/staggered_design.h"
#include "core/numbers.h"
#include "core/pit.h"
#include "core/runoff.h"
#include "screens/framework/session.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "tests/support/staggered_panel.h"
#include "tools/trench-batch/batch_runner.h"
#include "tools/trench-batch/plot_designer.h"
#include "tools/trench-script/script_runner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

namespace {

using screens::Session;
using screens::WindowId;

constexpr double kActionTargetSeconds = 50e-6;
constexpr double kScriptTargetSeconds = 1.0;
constexpr int kScriptLines = 100'000;
constexpr double kPlotTargetRatio = 1.5; // a plot against the runoff estimate and continuous design
// Plots a block of the paired measurement takes, and pairs of blocks.
constexpr int kPlotsPerBlock = 1000;
constexpr int kPairs = 31;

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

// --- the batch designer's plots ------------------------------------------------------------------------

// The plots of the generated file, read as the batch reads them (they hold no quotes).
std::vector<tools::batch::PlotInputs> generatedPlotInputs(std::int64_t plots) {
    std::istringstream file(bench::generatedPlots(plots));
    std::string line;
    std::getline(file, line);
    std::vector<tools::batch::InputColumn> columns;
    for (std::string_view rest = line; !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find(','));
        columns.push_back(*tools::batch::inputColumnNamed(name));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    }
    std::vector<tools::batch::PlotInputs> all;
    while (std::getline(file, line)) {
        tools::batch::PlotInputs& in = all.emplace_back();
        std::size_t start = 0;
        for (const auto column : columns) {
            const std::size_t end = std::min(line.find(',', start), line.size());
            if (end > start)
                in[column] = line.substr(start, end - start);
            start = end + 1;
        }
    }
    return all;
}

// The core computations of the generated plots alone, on each plot's own values: its runoff
// estimate and its continuous or staggered design, as the window's presses call them (the panel's
// cells as typed, the runoff as estimated). Unlike the core benchmarks, whose inputs never change,
// the values vary from call to call as they do in a batch; what a plot costs beyond this is the
// window's own steps (and, for a whole run, reading and writing).
struct PlotComputation {
    double rainfallMm, slopePercent, cn2;
    core::SoilClass soil;
    bool staggered;
    core::ContinuousDesignInputs continuous;
    core::StaggeredInputs staggeredInputs;
};

std::vector<PlotComputation> plotComputations(const std::vector<tools::batch::PlotInputs>& plots) {
    using tools::batch::InputColumn;
    std::vector<PlotComputation> all;
    for (const auto& p : plots) {
        const auto value = [&](InputColumn c) { return p[c] ? core::num(*p[c]) : std::nullopt; };
        const auto rain = value(InputColumn::RainfallMm), slope = value(InputColumn::SlopePct),
                   cn2 = value(InputColumn::Cn2), depth = value(InputColumn::DepthCm),
                   width = value(InputColumn::PlotWidthM), length = value(InputColumn::PlotLengthM),
                   cost = value(InputColumn::CostRsPerM3), percent = value(InputColumn::PercentTrapped),
                   soilDepth = value(InputColumn::SoilDepthCm);
        if (!rain || !slope || !cn2 || !depth || !width || !length || !cost || !percent || !soilDepth)
            continue; // a plot the window refuses
        PlotComputation c{*rain,
                          *slope,
                          *cn2,
                          *p[InputColumn::Soil] == "black" ? core::SoilClass::BlackSoil
                                                           : core::SoilClass::OtherSoil,
                          *p[InputColumn::Layout] == "staggered",
                          {},
                          {}};
        const auto runoff = core::estimateRunoff(c.rainfallMm, c.slopePercent, c.cn2, c.soil);
        if (!std::holds_alternative<core::RunoffResult>(runoff))
            continue;
        const double runoffCm = std::get<core::RunoffResult>(runoff).runoffCm;
        const bool trapezoidal = *p[InputColumn::Section] == "trapezoidal";
        const core::TrenchSection section =
            trapezoidal ? core::TrenchSection::Trapezoidal : core::TrenchSection::Rectangular;
        const double rectangularWidth = trapezoidal ? 0 : value(InputColumn::WidthCm).value_or(0);
        const double top = trapezoidal ? value(InputColumn::TopWidthCm).value_or(0) : 0;
        const double bottom = trapezoidal ? value(InputColumn::BottomWidthCm).value_or(0) : 0;
        c.continuous = {.section = section,
                        .percentage = *percent,
                        .widthCm = rectangularWidth,
                        .topWidthCm = top,
                        .bottomWidthCm = bottom,
                        .depthCm = *depth,
                        .plotWidthM = *width,
                        .plotLengthM = *length,
                        .costRsPerM3 = *cost,
                        .slopePercent = c.slopePercent,
                        .runoffCm = runoffCm};
        // The staggered designer reads what the continuous one reads, and its own gap, length and soil.
        static_cast<core::TrenchInputs&>(c.staggeredInputs) = c.continuous;
        c.staggeredInputs.gapM = value(InputColumn::GapM).value_or(0);
        c.staggeredInputs.trenchLengthM = value(InputColumn::TrenchLengthM).value_or(0);
        c.staggeredInputs.soilDepthCm = *soilDepth;
        all.push_back(c);
    }
    return all;
}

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

// --- a plot against the two core computations, in pairs ----------------------------------------------

// A plot's time is set against the runoff estimate and the continuous design of the benchmarks above
// (the same calls on the same start values). On a machine shared with other work the speed drifts
// from one moment to the next, so the two are timed in pairs of blocks, one right after the other,
// and the ratio is taken pair by pair; the median pair is printed, in processor time (the thread's
// own clock, which other work stretches least) and in wall time.

struct Times {
    double wall = 0;
    double cpu = 0;
};

Times clockNow() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return {wall, static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9};
}

// The time of one of `count` calls of `work`, timed together.
template <class Work> Times perCall(int count, Work&& work) {
    const Times start = clockNow();
    for (int i = 0; i < count; ++i)
        work(i);
    const Times end = clockNow();
    return {(end.wall - start.wall) / count, (end.cpu - start.cpu) / count};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One kind of plot timing: the time of one plot, over a block of plots.
struct PlotBlock {
    const char* what;
    std::function<Times()> perPlot;
};

void printPairedPlotRatios() {
    core::ContinuousDesignInputs defaults;
    defaults.widthCm = 60;
    defaults.depthCm = 45;
    defaults.plotWidthM = 100;
    defaults.plotLengthM = 100;
    defaults.costRsPerM3 = 100;
    defaults.slopePercent = 5;
    defaults.runoffCm = 7.12;
    const auto bothCoreCalls = [&] {
        return perCall(kPlotsPerBlock, [&](int) {
            benchmark::DoNotOptimize(defaults);
            benchmark::DoNotOptimize(core::estimateRunoff(125, 5, 58, core::SoilClass::BlackSoil));
            benchmark::DoNotOptimize(core::designContinuous(defaults));
        });
    };

    const auto plots = generatedPlotInputs(kPlotsPerBlock);
    const auto computations = plotComputations(plots);
    const std::string file = bench::generatedPlots(kPlotsPerBlock);
    tools::batch::PlotDesigner designer;
    tools::batch::PlotResult result;
    const PlotBlock blocks[] = {
        {"its runoff and design alone (core)",
         [&] {
             return perCall(static_cast<int>(computations.size()), [&](int i) {
                 const PlotComputation& c = computations[static_cast<std::size_t>(i)];
                 benchmark::DoNotOptimize(core::estimateRunoff(c.rainfallMm, c.slopePercent, c.cn2, c.soil));
                 if (c.staggered)
                     benchmark::DoNotOptimize(core::designStaggered(c.staggeredInputs));
                 else
                     benchmark::DoNotOptimize(core::designContinuous(c.continuous));
             });
         }},
        {"a plot designed (PlotDesigner::design)",
         [&] {
             return perCall(kPlotsPerBlock, [&](int i) {
                 designer.design(plots[static_cast<std::size_t>(i)], result);
                 benchmark::DoNotOptimize(result);
             });
         }},
        // A whole run on one thread: the file read from memory, each row written; it opens its design
        // window once, about what two plots take.
        {"a plot read, designed, written (runBatch)",
         [&] {
             std::istringstream in(file);
             std::ostringstream out;
             const Times run =
                 perCall(1, [&](int) { tools::batch::runBatch(in, out, tools::batch::OutputFormat::Csv); });
             return Times{run.wall / kPlotsPerBlock, run.cpu / kPlotsPerBlock};
         }},
    };
    struct Pairs {
        std::vector<double> plotCpu, plotWall, ratioCpu, ratioWall;
    };
    std::vector<Pairs> pairs(std::size(blocks));
    std::vector<double> coreCpu, coreWall;
    for (int round = 0; round < kPairs; ++round)
        for (std::size_t b = 0; b < std::size(blocks); ++b) {
            const Times core = bothCoreCalls();
            const Times plot = blocks[b].perPlot();
            coreCpu.push_back(core.cpu);
            coreWall.push_back(core.wall);
            pairs[b].plotCpu.push_back(plot.cpu);
            pairs[b].plotWall.push_back(plot.wall);
            pairs[b].ratioCpu.push_back(plot.cpu / core.cpu);
            pairs[b].ratioWall.push_back(plot.wall / core.wall);
        }

    std::printf(
        "\na plot against core::estimateRunoff + core::designContinuous (%.3f us wall, %.3f us processor), "
        "median of %d pairs of blocks of %d, target %.1f:\n",
        median(coreWall) * 1e6, median(coreCpu) * 1e6, kPairs, kPlotsPerBlock, kPlotTargetRatio);
    std::printf("%-42s %12s %8s %12s %8s\n", "", "processor", "ratio", "wall", "ratio");
    for (std::size_t b = 0; b < std::size(blocks); ++b) {
        const double ratioCpu = median(pairs[b].ratioCpu), ratioWall = median(pairs[b].ratioWall);
        std::printf("%-42s %9.3f us %8.3f %9.3f us %8.3f%s\n", blocks[b].what, median(pairs[b].plotCpu) * 1e6,
                    ratioCpu, median(pairs[b].plotWall) * 1e6, ratioWall,
                    ratioCpu > kPlotTargetRatio ? "  OVER TARGET" : "");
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
    printPairedPlotRatios();
    return 0;
}
