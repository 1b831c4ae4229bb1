// The batch designer: each plot row must read, text for text, what the design window shows after the
// same inputs and presses, and a file it cannot read must be refused with its line and reason.

#include "tools/trench-batch/batch_runner.h"
#include "tools/trench-batch/columns.h"
#include "tools/trench-batch/plot_designer.h"
#include "tools/trench-batch/progress_bar.h"
#include "tools/trench-batch/results_file.h"

#include "core/numbers.h"
#include "screens/framework/session.h"
#include "screens/trenching/controls.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace tools::batch;
using screens::Session;
using screens::WindowId;
namespace tr = screens::trenching;

// --- the window, driven by hand --------------------------------------------------------------------

// One variant's controls, written out here apart from the batch designer's own tables, so that a
// slip in its column mapping shows as a difference.
struct HandVariant {
    // The three presses for this variant. The trench button is pressed after the soil button, the
    // variant's inputs are typed next, and then Submit and Calculate are pressed in that order.
    int trenchButton, submit, calculate;
    // The controls that take this variant's inputs. A field set to kNone has no control in the
    // variant, so designByHand types nothing for that column.
    int percentage, width, top, bottom, depth, cost, gap, length;
    // The labels read back as figures, in the order of the labels array in designByHand. That
    // order is the one the batch's figures are compared in.
    int interval, vertical, trenchLength, count, volume, costRs, perHectare;
};
// No variant has a control with this id. The type lambda in designByHand skips any column mapped
// to it.
constexpr int kNone = -1;

// A trapezoid differs from the rectangle of its layout only in the presses that reach and design it.
constexpr HandVariant withPresses(HandVariant v, int trenchButton, int submit, int calculate) {
    // v is taken by value, so the rectangle constant passed in stays as it is. Only the three
    // presses of the copy are replaced.
    v.trenchButton = trenchButton;
    v.submit = submit;
    v.calculate = calculate;
    return v;
}

// A continuous layout has no gap and no trench-length input, so those two columns are never typed
// for it.
constexpr HandVariant kContinuousRect{.trenchButton = tr::continuousRectangularButton,
                                      .submit = tr::continuousRectangularSubmit,
                                      .calculate = tr::continuousRectangularCalculate,
                                      .percentage = tr::continuousPercentTrapped,
                                      .width = tr::continuousWidthCm,
                                      .top = tr::continuousTopWidthCm,
                                      .bottom = tr::continuousBottomWidthCm,
                                      .depth = tr::continuousDepthCm,
                                      .cost = tr::continuousCostPerCubicM,
                                      .gap = kNone,
                                      .length = kNone,
                                      .interval = tr::continuousHorizontalIntervalM,
                                      .vertical = tr::continuousVerticalIntervalM,
                                      .trenchLength = tr::continuousTrenchLengthPerPlotM,
                                      .count = tr::continuousNumberOfTrenches,
                                      .volume = tr::continuousEarthworkVolumeM3,
                                      .costRs = tr::continuousEarthworkCostRs,
                                      .perHectare = tr::continuousCostPerHectareRs};
// Same inputs and labels as kContinuousRect, reached and designed through the trapezoidal button,
// Submit and Calculate.
constexpr HandVariant kContinuousTrap =
    withPresses(kContinuousRect, tr::continuousTrapezoidalButton, tr::continuousTrapezoidalSubmit,
                tr::continuousTrapezoidalCalculate);
// The staggered layout is the one that has controls for the gap and the trench length.
constexpr HandVariant kStaggeredRect{.trenchButton = tr::staggeredRectangularButton,
                                     .submit = tr::staggeredRectangularSubmit,
                                     .calculate = tr::staggeredRectangularCalculate,
                                     .percentage = tr::staggeredPercentTrapped,
                                     .width = tr::staggeredWidthCm,
                                     .top = tr::staggeredTopWidthCm,
                                     .bottom = tr::staggeredBottomWidthCm,
                                     .depth = tr::staggeredDepthCm,
                                     .cost = tr::staggeredCostPerCubicM,
                                     .gap = tr::staggeredGapM,
                                     .length = tr::staggeredTrenchLengthM,
                                     .interval = tr::staggeredHorizontalIntervalM,
                                     .vertical = tr::staggeredVerticalIntervalM,
                                     .trenchLength = tr::staggeredTrenchLengthPerPlotM,
                                     .count = tr::staggeredNumberOfTrenches,
                                     .volume = tr::staggeredEarthworkVolumeM3,
                                     .costRs = tr::staggeredEarthworkCostRs,
                                     .perHectare = tr::staggeredCostPerHectareRs};
// Same inputs and labels as kStaggeredRect, reached and designed through the trapezoidal presses.
constexpr HandVariant kStaggeredTrap =
    withPresses(kStaggeredRect, tr::staggeredTrapezoidalButton, tr::staggeredTrapezoidalSubmit,
                tr::staggeredTrapezoidalCalculate);

// What the design window shows once the presses of one plot are done. It is the reference that
// each batch result is checked against.
struct HandResult {
    // The fifteen label texts in the order of the labels array. An empty vector means the interval
    // label never came on screen, that is, the window gave no design.
    std::vector<std::string> figures;
    std::string advice;
    std::string status;                // the status line as the presses leave it, prompts aside
    std::vector<std::string> messages; // every message shown, in order
    bool costNotAboveZero = false;     // Submit met a cost of zero or below (and says nothing)
};

// The status line's texts that prompt the press the batch makes next anyway.
bool promptsAPress(const std::string& status) {
    // These prompts ask for the Calculate press that designByHand makes in any case, so they are
    // not kept as status. Any other status text is kept.
    return status == "Click Calculate" || status == "Press calculate." || status == "PRESS CALCULATE";
}

// A fresh session per plot runs these steps in order: type the general inputs, press the soil
// button and the variant's trench button, type the variant's inputs, note the cost, press Submit
// and Calculate, then read the status, the figures and the advice.
HandResult designByHand(const PlotInputs& in) {
    // Opening a new session for every plot means nothing carries over from an earlier plot. This
    // is the baseline for the batch designer, which reuses one window state.
    Session s;
    s.open(WindowId::designWindow);
    // A function rather than a stored reference: every call looks the window up again in the
    // session, so reads made after a click see the window as that click left it.
    const auto& w = [&]() -> const screens::WindowState& { return *s.window(WindowId::designWindow); };
    HandResult r;
    // A cell is typed only when three things hold: the column has a control, the cell is not
    // empty, and the control is on screen at that moment. So a cell lands only where the window
    // lets a user type it.
    auto type = [&](InputColumn c, int control) {
        if (control != kNone && in[c] && w().onScreen(control))
            s.type(WindowId::designWindow, control, *in[c]);
    };
    // Every message a click produces is appended in order. The last one is what a refused batch
    // plot must contain.
    auto press = [&](int control) {
        for (const auto& m : s.click(WindowId::designWindow, control).messages)
            r.messages.push_back(m.text);
    };
    // Empty cells are skipped, so the window keeps its own default in those fields.
    type(InputColumn::RainfallMm, tr::rainfallMm);
    type(InputColumn::SlopePct, tr::slopePercent);
    type(InputColumn::Cn2, tr::cn2);
    type(InputColumn::SoilDepthCm, tr::soilDepthCm);
    type(InputColumn::PlotWidthM, tr::plotWidthM);
    type(InputColumn::PlotLengthM, tr::plotLengthM);
    type(InputColumn::RowSpacingM, tr::rowSpacingM);
    type(InputColumn::PlantSpacingM, tr::plantSpacingM);
    // The comparison is exact. Any word other than "staggered" gives the continuous layout, and
    // any word other than "trapezoidal" gives the rectangular section. randomPlot only ever writes
    // the lowercase words.
    const bool staggered = in[InputColumn::Layout] == "staggered";
    const bool trapezoid = in[InputColumn::Section] == "trapezoidal";
    const HandVariant& v = staggered ? (trapezoid ? kStaggeredTrap : kStaggeredRect)
                                     : (trapezoid ? kContinuousTrap : kContinuousRect);
    // Any soil word other than "other" presses the black soil button. This press comes before the
    // trench button, as in the window's own flow.
    press(in[InputColumn::Soil] == "other" ? tr::otherSoilButton : tr::blackSoilButton);
    // The variant's inputs come on screen only after this press, which is why they are typed
    // afterwards.
    press(v.trenchButton);
    type(InputColumn::PercentTrapped, v.percentage);
    type(InputColumn::WidthCm, v.width);
    type(InputColumn::TopWidthCm, v.top);
    type(InputColumn::BottomWidthCm, v.bottom);
    type(InputColumn::DepthCm, v.depth);
    type(InputColumn::CostRsPerM3, v.cost);
    type(InputColumn::GapM, v.gap);
    type(InputColumn::TrenchLengthM, v.length);
    // The cost is read from the field as typing left it; an empty cell leaves the window's default
    // there. A cell of "-12" or "0" sets the flag. A cell of "abc" does not set it, because
    // core::num gives no value for that text.
    if (w().onScreen(v.submit)) {
        const auto cost = core::num(w()[v.cost].text);
        r.costNotAboveZero = cost && *cost <= 0;
    }
    // Submit runs before Calculate. Whatever either press reports is collected into messages.
    press(v.submit);
    press(v.calculate);
    // The status is read only while its line is on screen and does not hold a prompt. Otherwise it
    // stays empty.
    if (w().onScreen(tr::statusLine) && !promptsAPress(w()[tr::statusLine].text))
        r.status = w()[tr::statusLine].text;
    // If the interval label is missing, the design never reached its results. Returning here with
    // empty figures tells expectAsTheWindowShows to expect a refusal.
    if (!w().onScreen(v.interval))
        return r;
    // The order must match the batch's figure order, because expectAsTheWindowShows compares the
    // two index by index for kFigureCount entries.
    const int labels[] = {tr::cn3,
                          tr::cn2s,
                          tr::cn3s,
                          tr::sMm,
                          tr::runoffCm,
                          v.interval,
                          v.vertical,
                          v.trenchLength,
                          v.count,
                          v.volume,
                          v.costRs,
                          v.perHectare,
                          tr::surfaceAreaPercent,
                          tr::runoffHarvestedCm,
                          tr::waterHarvestedL};
    // Each label is read as raw text, so the batch must give the window's exact digits.
    for (const int label : labels)
        r.figures.push_back(w()[label].text);
    // Advice is kept only while its panel is shown. Otherwise it stays empty, like a batch row
    // without advice.
    if (w().onScreen(tr::advicePanel))
        r.advice = w()[tr::adviceMessage].text;
    return r;
}

// A plausible cell, now and then left empty or spoilt, so that refusals are crossed too.
std::optional<std::string> randomCell(std::mt19937& rng, double low, double high, int decimals) {
    // There are forty equal outcomes. Rolls 0 to 3 give an empty cell, a word, zero or a negative
    // number, so each spoilt kind comes up once in forty and together they make one cell in ten.
    // The other 36 rolls draw a value in [low, high).
    const int roll = std::uniform_int_distribution<int>(0, 39)(rng);
    if (roll == 0)
        return std::nullopt;
    if (roll == 1)
        return "abc";
    if (roll == 2)
        return "0";
    if (roll == 3)
        return "-12";
    std::ostringstream text;
    // Used together with std::fixed, the precision counts digits after the point. For example,
    // 5.437 is written "5.4" with one decimal and "5" with none.
    text.precision(decimals);
    text << std::fixed << std::uniform_real_distribution<double>(low, high)(rng);
    return text.str();
}

// Builds one plot of cells. Each number column is drawn through randomCell, while the three choice
// columns always hold one of their two lowercase words.
PlotInputs randomPlot(std::mt19937& rng) {
    PlotInputs p;
    // pick(n) is uniform over 0 to n-1, so pick(2) is nonzero, and takes the first word, half of
    // the time.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    p[InputColumn::RainfallMm] = randomCell(rng, 40, 300, 0);
    p[InputColumn::SlopePct] = randomCell(rng, 1, 30, 1);
    p[InputColumn::Cn2] = randomCell(rng, 40, 95, 0);
    p[InputColumn::SoilDepthCm] = randomCell(rng, 30, 150, 0);
    p[InputColumn::PlotWidthM] = randomCell(rng, 20, 300, 0);
    p[InputColumn::PlotLengthM] = randomCell(rng, 20, 300, 0);
    p[InputColumn::RowSpacingM] = randomCell(rng, 2, 10, 1);
    p[InputColumn::PlantSpacingM] = randomCell(rng, 2, 10, 1);
    // The choice columns are never left empty or spoilt here. Unknown words are tested on their
    // own in ChosenWordsInAnyCaseAndUnknownOnesAreThePlotsError.
    p[InputColumn::Soil] = pick(2) ? "black" : "other";
    p[InputColumn::Layout] = pick(2) ? "continuous" : "staggered";
    p[InputColumn::Section] = pick(2) ? "rectangular" : "trapezoidal";
    p[InputColumn::PercentTrapped] = randomCell(rng, 20, 110, 0);
    p[InputColumn::WidthCm] = randomCell(rng, 20, 80, 0);
    p[InputColumn::TopWidthCm] = randomCell(rng, 30, 80, 0);
    p[InputColumn::BottomWidthCm] = randomCell(rng, 20, 70, 0);
    p[InputColumn::DepthCm] = randomCell(rng, 20, 80, 0);
    p[InputColumn::CostRsPerM3] = randomCell(rng, 20, 200, 0);
    p[InputColumn::GapM] = randomCell(rng, 1, 5, 1);
    p[InputColumn::TrenchLengthM] = randomCell(rng, 1, 6, 1);
    return p;
}

// The status is compared in every case. After that there are two paths: the window gave no
// figures, so the batch must refuse, or it gave figures, so the batch must match them text for
// text.
void expectAsTheWindowShows(const PlotResult& batch, const HandResult& hand) {
    EXPECT_EQ(batch.status, hand.status);
    // An empty figures vector is the sign, set in designByHand, that the interval label never
    // appeared.
    if (hand.figures.empty()) {
        // ASSERT ends this helper at once, so nothing below is checked against a batch that
        // designed a plot the window refused.
        ASSERT_TRUE(batch.failed()) << "the window gave no result, the batch did";
        if (hand.messages.empty()) {
            // Submit ends without a word on a cost of zero or below: the batch words it as the
            // window words such a value elsewhere. It is the one silent stop on the batch's way.
            ASSERT_TRUE(hand.costNotAboveZero) << "a silent stop the batch does not word: " << batch.error;
            // A negative cost from randomCell, such as "-12", reaches this line, and so does "0".
            // The batch must word that case with this exact sentence.
            EXPECT_EQ(batch.error, "The value in \"Cost of earth work (Rs/cu.m)\" must be above zero.");
        } else {
            // The batch error only has to contain the window's last message. Text around it, such
            // as the name of the value, is allowed.
            EXPECT_NE(batch.error.find(hand.messages.back()), std::string::npos) << batch.error;
        }
        // A refused plot must leave every figure cell empty, with no values left over from a plot
        // designed earlier.
        for (const auto& f : batch.figures)
            EXPECT_EQ(f, "");
        return;
    }
    ASSERT_FALSE(batch.failed()) << batch.error;
    // Figures are compared as strings, so "2.84" and "2.840" would count as different.
    for (int f = 0; f < kFigureCount; ++f)
        EXPECT_EQ(batch.figures[f], hand.figures[f]) << kFigureNames[f];
    EXPECT_EQ(batch.advice, hand.advice);
    // When the window designs, every message it showed must turn up in the batch's warnings, in
    // the same order.
    EXPECT_EQ(batch.warnings, hand.messages);
}

// The batch designs plot after plot on one window state reset from the freshly opened window; a
// plot that leaves anything behind for the next one shows as a difference here.
TEST(BatchDesigner, RandomPlotsReadAsTheWindowShowsThem) {
    // A fixed seed gives the same 400 plots on every run, so the coverage counts below always hold
    // or always fail.
    std::mt19937 rng(20261213);
    // One designer and one result object are reused for all plots. A value left behind from an
    // earlier plot would then show up as a mismatch.
    PlotDesigner designer;
    PlotResult batch;
    int designed = 0, failed = 0, advised = 0, statused = 0, silent = 0;
    for (int i = 0; i < 400; ++i) {
        const PlotInputs plot = randomPlot(rng);
        // design fills batch in place. designPlot, checked below, builds its result afresh, so
        // both ways of designing are compared with the same window reading.
        designer.design(plot, batch);
        const HandResult hand = designByHand(plot);
        SCOPED_TRACE("plot " + std::to_string(i));
        expectAsTheWindowShows(batch, hand);
        expectAsTheWindowShows(designPlot(plot), hand);
        designed += !batch.failed();
        failed += batch.failed();
        advised += !batch.advice.empty();
        statused += !batch.status.empty();
        // A silent stop is a plot for which the window gave neither figures nor any message, which
        // is the zero-or-below cost on Submit.
        silent += hand.figures.empty() && hand.messages.empty();
    }
    // The seed must reach both roads, the advice panel, the status line and the silent Submit, or the
    // cross-check proves little.
    EXPECT_GT(designed, 50);
    EXPECT_GT(failed, 20);
    EXPECT_GT(advised, 5);
    EXPECT_GT(statused, 5);
    EXPECT_GT(silent, 2);
}

TEST(BatchDesigner, DefaultPlotGivesTheWindowsDefaultDesign) {
    // Every cell is empty, so nothing is typed and the window's own defaults are designed. For
    // example, 35 trenches and an interval of 2.84 m.
    const PlotResult r = designPlot(PlotInputs{});
    ASSERT_FALSE(r.failed()) << r.error;
    // Figures are compared as the texts the window shows, so the digit count is part of the check.
    EXPECT_EQ(r[Figure::RunoffCm], "7.12");
    EXPECT_EQ(r[Figure::HorizontalIntervalM], "2.84");
    EXPECT_EQ(r[Figure::NumberOfTrenches], "35");
    EXPECT_EQ(r[Figure::EarthworkM3], "713.03");
    EXPECT_EQ(r[Figure::CostRs], "42782");
    EXPECT_EQ(r[Figure::SurfaceCoveredPct], "15.85");
}

// The words of the chosen columns are read in any letter case, with blanks around them; any other
// word is the plot's error.
TEST(BatchDesigner, ChosenWordsInAnyCaseAndUnknownOnesAreThePlotsError) {
    // Only the three choice columns and a cost of 60 are set. The rest stay empty, so the window
    // defaults apply and only the words can make results differ.
    const auto plot = [](std::string soil, std::string layout, std::string section) {
        PlotInputs p;
        p[InputColumn::Soil] = std::move(soil);
        p[InputColumn::Layout] = std::move(layout);
        p[InputColumn::Section] = std::move(section);
        p[InputColumn::CostRsPerM3] = "60";
        return designPlot(p);
    };
    const PlotResult lower = plot("other", "staggered", "trapezoidal");
    ASSERT_FALSE(lower.failed()) << lower.error;
    // Mixed case and blanks around a word must give exactly the figures of the lowercase words.
    for (const auto& [soil, layout, section] :
         {std::tuple{"Other", "Staggered", "Trapezoidal"}, {"OTHER", " staggered ", "TraPezoidal"}}) {
        const PlotResult r = plot(soil, layout, section);
        EXPECT_FALSE(r.failed()) << r.error;
        EXPECT_EQ(r.figures, lower.figures) << soil << layout << section;
    }
    // Different words must give different figures. That shows the words above were really read,
    // not ignored.
    EXPECT_NE(plot("Black", "Continuous", "Rectangular").figures, lower.figures);
    // The error quotes the word as it was given and lists the two words that are accepted.
    EXPECT_EQ(plot("red", "continuous", "rectangular").error, "soil \"red\" is neither black nor other");
    EXPECT_EQ(plot("black", "Staggerd", "rectangular").error,
              "layout \"Staggerd\" is neither continuous nor staggered");
    EXPECT_EQ(plot("black", "continuous", "square").error,
              "section \"square\" is neither rectangular nor trapezoidal");
}

// --- a press that fails inside the program ---------------------------------------------------------

// The design window with one button that fails inside the program when pressed.
int faultyControl = -1;

// Throws for the chosen control. Every other click is passed on to the real design window's
// behaviour.
void clickWithAFault(screens::Action& a, int control) {
    if (control == faultyControl)
        throw std::runtime_error("a fault for the test");
    screens::behaviourOf(WindowId::designWindow).click(a, control);
}

// Built once as a function-static copy of the real design window behaviour, with only the click
// handler swapped. Any other window gets its real behaviour.
const screens::WindowBehaviour& behavioursWithAFault(WindowId id) {
    const screens::WindowBehaviour& design = screens::behaviourOf(WindowId::designWindow);
    static const screens::WindowBehaviour faulty{design.def, design.load, clickWithAFault, design.buttons};
    return id == WindowId::designWindow ? faulty : screens::behaviourOf(id);
}

// The batch's own window leaves such a press to a whole session, so the plot carries the very message
// the program shows, and the plots after it are designed as usual.
TEST(BatchDesigner, APressThatFailsInsideTheProgramGivesTheProgramsMessage) {
    // An empty section counts as rectangular, so a staggered plot presses this button after the
    // black soil button.
    faultyControl = tr::staggeredRectangularButton;
    PlotDesigner designer(behavioursWithAFault);
    PlotInputs staggered;
    staggered[InputColumn::Layout] = "staggered";
    PlotResult r;
    // The designer runs its session with the throwing behaviour. The press throws inside it, and
    // the error comes back in r.
    designer.design(staggered, r);

    // A plain session with the same behaviours shows what the program itself reports for this
    // press. It must be one message, with the click marked as failed.
    Session s(behavioursWithAFault);
    s.open(WindowId::designWindow);
    // The soil cell is empty, so black soil is pressed first, just as the designer does.
    s.click(WindowId::designWindow, tr::blackSoilButton);
    const screens::ClickOutcome shown = s.click(WindowId::designWindow, tr::staggeredRectangularButton);
    ASSERT_TRUE(shown.failed);
    ASSERT_EQ(shown.messages.size(), 1u);
    // The plot's error must be exactly the program's message, not some other wording.
    EXPECT_EQ(r.error, shown.messages.front().text);
    EXPECT_NE(r.error.find("a fault for the test"), std::string::npos) << r.error;

    // The same designer, after the throw, must still design the default plot. 2.84 is the default
    // interval, as in DefaultPlotGivesTheWindowsDefaultDesign.
    designer.design(PlotInputs{}, r);
    EXPECT_FALSE(r.failed()) << r.error;
    EXPECT_EQ(r[Figure::HorizontalIntervalM], "2.84");
    // Reset so that later clicks through this behaviour are passed on again.
    faultyControl = -1;
}

// --- whole files ---------------------------------------------------------------------------------------

struct FileCase : support::NamedCase<FileCase> {
    // The whole input, given to runBatch as a stream.
    std::string file;
    // The exit status. In these cases 0 means every row was designed, 1 means some row carries an
    // error, and 2 means the file was refused.
    int status;
    std::string fileError;           // empty: the file is read
    // One entry per output row, and an empty entry means the row was designed. Rows written before
    // a refusal on a later line stay; ZeroByteInALaterLine keeps one row, for example.
    std::vector<std::string> errors; // the error column of each row
    // The --separator value handed to runBatch. A file whose header shows some other separator is
    // refused with a hint.
    char separator = ',';            // --separator
};

class BatchFiles : public testing::TestWithParam<FileCase> {};

TEST_P(BatchFiles, StatusReasonAndRowErrors) {
    const FileCase& c = GetParam();
    std::istringstream in(c.file);
    std::ostringstream out;
    // JSON lines on a single thread with no progress report. The separator is set just below.
    BatchOptions options{OutputFormat::JsonLines, 1, {}};
    options.separator = c.separator;
    const BatchOutcome o = runBatch(in, out, options);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.fileError, c.fileError);
    std::istringstream rows(out.str());
    std::string line;
    std::vector<std::string> errors;
    // Each output line is one JSON object. A null error becomes "", so a designed row counts as an
    // empty entry.
    while (std::getline(rows, line)) {
        const auto row = nlohmann::json::parse(line);
        const auto& error = row.at("error");
        errors.push_back(error.is_null() ? "" : error.get<std::string>());
    }
    EXPECT_EQ(errors, c.errors) << out.str();
}

// Each file error names the line it was found on, counted with breaks inside quoted cells, as
// LinesCountTheBreaksInsideQuotedCells shows. A row shorter than the header is that row's own
// error and the run goes on. A longer row, a broken quote or a zero byte refuses the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchFiles,
    testing::Values(
        FileCase{"EmptyFile", "", 2, "line 1: no header: the file is empty", {}},
        FileCase{"HeaderOnly", "plot,rainfall_mm\n", 0, "", {}},
        FileCase{"DataWithoutHeader",
                 "1,125,5\n",
                 2,
                 "line 1: no header: the first line names no known column",
                 {}},
        FileCase{"MisspeltColumn",
                 "plot,rainfal_mm\n1,125\n",
                 2,
                 "line 1: unknown column name \"rainfal_mm\" (did you mean \"rainfall_mm\"?)",
                 {}},
        // Names are matched in any letter case; a name that names no column is the user's own and
        // carried through, unless it is a slip away from one of the batch's.
        FileCase{"ColumnNamesInCapitals", "Plot,Rainfall_mm, CN2 \n1,125,58\n", 0, "", {""}},
        FileCase{"ColumnsOfTheUsersOwnAreRead", "plot,village,cn2,Note\n1,Kotra,58,first\n", 0, "", {""}},
        FileCase{"ColumnNameWithUnitsInBrackets",
                 "plot,Rainfall (mm)\n1,125\n",
                 2,
                 "line 1: unknown column name \"Rainfall (mm)\" (did you mean \"rainfall_mm\"?)",
                 {}},
        FileCase{"ColumnNameWithoutItsUnit",
                 "plot,slope\n1,5\n",
                 2,
                 "line 1: unknown column name \"slope\" (did you mean \"slope_pct\"?)",
                 {}},
        FileCase{"ColumnNameWithBlanksForUnderscores",
                 "plot,Soil depth cm\n1,5\n",
                 2,
                 "line 1: unknown column name \"Soil depth cm\" (did you mean \"soil_depth_cm\"?)",
                 {}},
        FileCase{"TwoSlipsInALongName",
                 "plot,rainfal_m\n1,5\n",
                 2,
                 "line 1: unknown column name \"rainfal_m\" (did you mean \"rainfall_mm\"?)",
                 {}},
        FileCase{"OneSlipInAShortName",
                 "plot,cn\n1,5\n",
                 2,
                 "line 1: unknown column name \"cn\" (did you mean \"cn2\"?)",
                 {}},
        FileCase{"ColumnWithoutAName",
                 "plot,,cn2\n1,,58\n",
                 2,
                 "line 1: column 2 has no name; name it, or delete the column if it holds nothing",
                 {}},
        FileCase{"ColumnOfTheUsersNamedAsAResult",
                 "plot,Status\n1,done\n",
                 2,
                 "line 1: the column \"Status\" has the name of a result column; rename it in the file",
                 {}},
        FileCase{"ColumnRepeatedInOtherCase",
                 "plot,cn2,CN2\n1,58,60\n",
                 2,
                 "line 1: repeated column name \"CN2\"",
                 {}},
        FileCase{"ColumnOfTheUsersRepeated",
                 "plot,note,Note\n1,a,b\n",
                 2,
                 "line 1: repeated column name \"Note\"",
                 {}},
        FileCase{"OnlyColumnsOfTheUsers",
                 "village,note\nKotra,first\n",
                 2,
                 "line 1: no header: the first line names no known column",
                 {}},
        // Separators: the one given, and a header that shows another.
        FileCase{"SemicolonsOfASpreadsheetWithDecimalCommas",
                 "plot;rainfall_mm;slope_pct;soil_depth_cm\n1;125,5;5;100\n",
                 2,
                 "line 1: the columns are separated by semicolons (\"plot;rainfall_mm;slope_pct;soil_…\"); "
                 "give --separator ';' to read them (the decimals still take a point: 12.5)",
                 {}},
        FileCase{"SemicolonHeaderShortenedBetweenCharacters",
                 "plot;rainfall_mm;slope_pct;\xC3\xA9\xC3\xA9\xC3\xA9\n",
                 2,
                 "line 1: the columns are separated by semicolons "
                 "(\"plot;rainfall_mm;slope_pct;\xC3\xA9\xC3\xA9…\"); "
                 "give --separator ';' to read them (the decimals still take a point: 12.5)",
                 {}},
        FileCase{"TabsBetweenColumns",
                 "plot\trainfall_mm\n1\t125\n",
                 2,
                 "line 1: the columns are separated by tabs (\"plot\trainfall_mm\"); give --separator tab to "
                 "read them",
                 {}},
        FileCase{"SemicolonsGiven",
                 "Plot;Rainfall_mm;note\n1;125;a, b\n2;12,5;\n",
                 1,
                 "",
                 {"",
                  "The value in \"Rainfall for desired return period (mm)\" is not a number: \"12,5\". The "
                  "decimal separator is a point."},
                 ';'},
        FileCase{"TabsGiven", "plot\tcn2\n1\t58\n", 0, "", {""}, '\t'},
        FileCase{
            "CommasWhenSemicolonsAreGiven",
            "plot,cn2\n1,58\n",
            2,
            "line 1: the columns are separated by commas (\"plot,cn2\"); give --separator ',' to read them",
            {},
            ';'},
        FileCase{"OnlyBlankLines", "\n\r\n\n", 2, "line 1: no header: the file holds only blank lines", {}},
        FileCase{"TrailingBlankLinesWithWindowsLineEnds", "plot,cn2\r\n1,58\r\n\r\n\r\n", 0, "", {""}},
        FileCase{"SpreadsheetSavedAsXlsx",
                 std::string("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0b\xEE\x9Dh^"
                             "\x01\0\0\x90\x04\0\0\x13\0\x08\x02[Content_Types].xml",
                             46),
                 2,
                 "line 1: this is a zip archive, such as a spreadsheet saved as .xlsx or .ods, not a CSV "
                 "file; save "
                 "it from the spreadsheet as CSV (comma separated, UTF-8)",
                 {}},
        FileCase{"Utf16Text",
                 std::string("\xFF\xFEp\0l\0o\0t\0\n\0", 12),
                 2,
                 "line 1: this text is in UTF-16; save it as CSV in UTF-8",
                 {}},
        FileCase{"ZeroByteInALaterLine",
                 std::string("plot,cn2\n1,58\n2,5\08\n", 20),
                 2,
                 "line 3: a zero byte: this is not a text file; save it from the spreadsheet as CSV (comma "
                 "separated, UTF-8)",
                 {""}},
        FileCase{"RepeatedColumn", "plot,cn2,cn2\n1,58,60\n", 2, "line 1: repeated column name \"cn2\"", {}},
        FileCase{"RowLongerThanHeader",
                 "plot,cn2\n1,58\n2,58,9\n",
                 2,
                 "line 3: the row has 3 cells but the header has 2",
                 {""}},
        FileCase{"RowShorterThanHeader",
                 "plot,cn2,slope_pct\n1,58\n2,58,5\n",
                 1,
                 "",
                 {"the row has 2 cells but the header has 3", ""}},
        FileCase{"BlankLinesAreSkipped", "plot,cn2\n\n1,58\n\n", 0, "", {""}},
        FileCase{"LinesCountTheBreaksInsideQuotedCells",
                 "plot,cn2\n\"a\nb\",58\n1,58,9\n",
                 2,
                 "line 4: the row has 3 cells but the header has 2",
                 {""}},
        FileCase{"UnclosedQuote",
                 "plot,cn2\n1,\"58\n2,58\n",
                 2,
                 "line 3: a broken quote: a quoted cell is never closed",
                 {}},
        FileCase{"QuoteInsideCell", "plot,cn2\n1,5\"8\n", 2, "line 2: a broken quote", {}},
        FileCase{"TextAfterClosingQuote", "plot,cn2\n1,\"58\"x\n", 2, "line 2: a broken quote", {}},
        FileCase{"NotANumberIsThePlotsOwnRefusal",
                 "plot,rainfall_mm\n1,12o\n2,125\n",
                 1,
                 "",
                 {"The value in \"Rainfall for desired return period (mm)\" is not a number: \"12o\".", ""}},
        FileCase{"ByteOrderMarkCrlfAndAnyOrder",
                 "\xEF\xBB\xBF"
                 "cn2,plot\r\n58,a\r\n",
                 0,
                 "",
                 {""}}),
    support::caseName);

// The columns are given in either order. The first plot's rainfall "12o" is not a number; the
// second plot's rainfall is empty, so the default design applies.
TEST(BatchDesigner, ARefusedPlotCarriesTheWindowsMessageAndTheOthersGoOn) {
    std::istringstream in("rainfall_mm,plot\n12o,first\n,second\n");
    std::ostringstream out;
    // This overload takes only the format, and the run's plot counts come back in the outcome.
    const BatchOutcome o = runBatch(in, out, OutputFormat::JsonLines);
    EXPECT_EQ(o.status, kSomePlotFailed);
    EXPECT_EQ(o.plots, 2);
    EXPECT_EQ(o.failedPlots, 1);
    std::istringstream rows(out.str());
    std::string first, second;
    std::getline(rows, first);
    std::getline(rows, second);
    EXPECT_NE(first.find("\"plot\":\"first\""), std::string::npos) << first;
    // A refused plot writes null for each figure while still carrying its plot name.
    EXPECT_NE(first.find("\"horizontal_interval_m\":null"), std::string::npos) << first;
    // The first row's error must not be null, because it holds the window's message.
    EXPECT_EQ(first.find("\"error\":null"), std::string::npos) << first;
    // The trailing comma pins the whole number, so 2.845 would not match.
    EXPECT_NE(second.find("\"horizontal_interval_m\":2.84,"), std::string::npos) << second;
    EXPECT_NE(second.find("\"error\":null"), std::string::npos) << second;
}

TEST(BatchDesigner, CellsWithCommasQuotesAndLineBreaksSurviveTheRoundTrip) {
    // The cell holds a comma, quotes doubled as CSV writes them, and a line break. The whole cell
    // must come back out exactly as it was written.
    std::istringstream in("plot,cn2\n\"North, \"\"upper\"\"\nfield\",58\n");
    std::ostringstream out;
    EXPECT_EQ(runBatch(in, out, OutputFormat::Csv).status, kAllDesigned);
    // 76.95 is the cn3 the design gives for a cn2 of 58. It stands as the first figure right after
    // the carried plot cell.
    EXPECT_NE(out.str().find("\n\"North, \"\"upper\"\"\nfield\",76.95,"), std::string::npos) << out.str();
}

// A cell is quoted when a separator, a quote or a line break stands anywhere in it, and only then:
// each such character at every place of a cell, first to last.
TEST(BatchDesigner, ACellIsQuotedWhereverItsSeparatorQuoteOrLineBreakStands) {
    // Wraps a cell in quotes and doubles every quote inside it, so a"b becomes "a""b".
    const auto quoted = [](const std::string& cell) {
        std::string q = "\"";
        for (char c : cell)
            q += c == '"' ? std::string("\"\"") : std::string(1, c);
        return q + "\"";
    };
    // The row of a plot with the note, after the header.
    const auto row = [&](char separator, const std::string& note) {
        // The note is always quoted in the input, so any character placed in it is read as part of
        // the cell.
        std::istringstream in(std::string("plot") + separator + "note\n1" + separator + quoted(note) + "\n");
        std::ostringstream out;
        BatchOptions options{OutputFormat::Csv, 1, {}};
        options.separator = separator;
        runBatch(in, out, options);
        // Drops the header line. The header holds no line break, so the first newline ends it.
        return out.str().substr(out.str().find('\n') + 1);
    };
    const auto startsWith = [](const std::string& text, const std::string& start) {
        return text.starts_with(start)
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << text << " does not start with " << start;
    };
    // Every separator, with each of the four characters that force quoting, is tried at each of 19
    // positions, including the first and the last.
    for (const char separator : {',', ';', '\t'})
        for (const char special : {separator, '"', '\n', '\r'})
            for (std::size_t at = 0; at < 19; ++at) {
                std::string note(19, 'x');
                note[at] = special;
                // The expected row: the plot, the note quoted with inner quotes doubled, and the
                // separator that comes before the first figure.
                const std::string cells = std::string("1") + separator + quoted(note) + separator;
                EXPECT_TRUE(startsWith(row(separator, note), cells)) << int(special) << " at " << at;
            }
    for (std::size_t at = 0; at < 19; ++at) {
        std::string note(19, 'x');
        // A comma is only a plain character when cells are separated by semicolons, so that note
        // must come out unquoted.
        note[at] = ','; // no separator when cells are separated by semicolons
        EXPECT_TRUE(startsWith(row(';', note), "1;" + note + ";")) << at;
    }
    // A note with no special character is written unquoted.
    EXPECT_TRUE(startsWith(row(',', std::string(19, 'x')), "1," + std::string(19, 'x') + ","));
}

// --- the columns of the output ---------------------------------------------------------------------

struct LayoutCase : support::NamedCase<LayoutCase> {
    std::string file;
    // The expected header text up to the separator that comes before cn3, the first figure column.
    std::string header;            // the output's header before its first figure
    // Each row's expected text up to the separator that comes before its first figure.
    std::vector<std::string> rows; // each row before its first figure
    // Sets options.withInputs, which asks for the known input columns to be written as well.
    bool withInputs = false;
    char separator = ',';
};

class BatchOutputColumns : public testing::TestWithParam<LayoutCase> {};

// The plot comes first, then the columns carried through, as the input has them; the figures after.
TEST_P(BatchOutputColumns, ThePlotThenTheCarriedColumnsThenTheResults) {
    const LayoutCase& c = GetParam();
    std::istringstream in(c.file);
    std::ostringstream out;
    BatchOptions options{OutputFormat::Csv, 1, {}};
    options.withInputs = c.withInputs;
    options.separator = c.separator;
    const BatchOutcome o = runBatch(in, out, options);
    // Only refusal of the whole file stops the check. Plots that fail still write their rows.
    ASSERT_NE(o.status, kUnreadableFile) << o.fileError;
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    const std::string sep(1, c.separator);
    // Figures begin with cn3 right after the plot and carried columns.
    EXPECT_TRUE(line.starts_with(c.header + sep + "cn3" + sep)) << line;
    // The last four columns are fixed, and error is last.
    EXPECT_TRUE(line.ends_with(sep + "advice" + sep + "status" + sep + "warnings" + sep + "error")) << line;
    for (const std::string& row : c.rows) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_TRUE(line.starts_with(row + sep)) << line;
    }
    // No row beyond those expected may be written.
    EXPECT_FALSE(std::getline(lines, line)) << line;
}

// Without a plot column, plots are numbered 1, 2 and so on. Carried cells keep their blanks and
// get CSV quoting again. With inputs, known columns are written under their own lowercase names,
// such as cn2 and soil, while Village keeps its spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchOutputColumns,
    testing::Values(
        LayoutCase{"OnlyTheKnownColumns", "plot,cn2\nA1,58\n", "plot", {"A1"}},
        LayoutCase{"ColumnsOfTheUsersAfterThePlot",
                   "Village,plot,cn2,note\nKotra,A1,58,first\n,A2,58,\n",
                   "plot,Village,note",
                   {"A1,Kotra,first", "A2,,"}},
        LayoutCase{"NoPlotColumnNumbersThePlots", "note,cn2\nx,58\ny,58\n", "plot,note", {"1,x", "2,y"}},
        LayoutCase{"CarriedCellsKeepCommasQuotesAndBlanks",
                   "plot,note\nA,\"a, \"\"b\"\"\"\nB,\"  c  \"\n",
                   "plot,note",
                   {"A,\"a, \"\"b\"\"\"", "B,  c  "}},
        LayoutCase{"ARowShortOfCellsCarriesThemEmpty", "plot,cn2,note\nA,58\n", "plot,note", {"A,"}},
        LayoutCase{"WithInputsEveryColumnByItsOwnName",
                   "Village,CN2,plot,Soil,rainfall_mm\nKotra,58,A1,Other,\n",
                   "plot,Village,cn2,soil,rainfall_mm",
                   {"A1,Kotra,58,Other,"},
                   true},
        LayoutCase{"SemicolonsOutAsIn",
                   "plot;note;cn2\nA;a, b;58\nB;\"x;y\";58\n",
                   "plot;note",
                   {"A;a, b", "B;\"x;y\""},
                   false,
                   ';'}),
    support::caseName);

// In JSON lines a figure is a number with the window's very digits, a text a string (a carried cell
// that looks like a number too: it is carried as it is), an empty cell null; the plot's name is a
// string even when it is a number. The cells are those of the CSV output.
TEST(BatchJson, FiguresAreNumbersTextsStringsEmptyCellsNull) {
    // Plot 1 is staggered with a trench depth of 90 cm in a soil depth of 70, which is the
    // window's soil-depth status case. Plot 2 has the cost "abc", which is refused.
    const std::string file = "plot,note,soil_depth_cm,depth_cm,layout,cost_rs_per_m3,Village\n"
                             "1,0.10,70,90,staggered,60,\n"
                             "2,,100,45,continuous,abc,Kotra\n";
    std::istringstream in(file), again(file);
    std::ostringstream json, csv;
    // Both formats are run on the same text, so they can be compared cell for cell below.
    ASSERT_EQ(runBatch(in, json, OutputFormat::JsonLines).status, kSomePlotFailed);
    ASSERT_EQ(runBatch(again, csv, OutputFormat::Csv).status, kSomePlotFailed);

    std::istringstream lines(json.str());
    std::string designed, refused;
    std::getline(lines, designed);
    std::getline(lines, refused);
    // The plot and a note that looks like a number stay strings, and the empty Village becomes
    // null. Carried columns come before the first figure.
    EXPECT_TRUE(designed.starts_with("{\"plot\":\"1\",\"note\":\"0.10\",\"Village\":null,\"cn3\":76.95,"))
        << designed;
    EXPECT_NE(designed.find(",\"vertical_interval_m\":0.14,"), std::string::npos) << designed;
    EXPECT_NE(designed.find(",\"number_of_trenches\":880,"), std::string::npos) << designed;
    EXPECT_TRUE(designed.ends_with(",\"advice\":null,\"status\":\"The soil depth is less then trench depth "
                                   "please change trench depth or try fit for plantation to proceed\","
                                   "\"warnings\":null,\"error\":null}"))
        << designed;

    // ordered_json keeps the written key order, which is needed for comparing the keys in order
    // with CSV cells.
    const auto row = nlohmann::ordered_json::parse(refused);
    EXPECT_EQ(row.at("plot"), "2");
    EXPECT_TRUE(row.at("note").is_null());
    EXPECT_EQ(row.at("Village"), "Kotra");
    // A refused plot gives null for every figure name.
    for (const std::string_view figure : kFigureNames)
        EXPECT_TRUE(row.at(std::string(figure)).is_null()) << figure;
    EXPECT_TRUE(row.at("error").is_string());

    // Cell for cell what the CSV writes: null for an empty cell, a number for its text (the designed
    // row has no cell to quote).
    std::istringstream csvLines(csv.str());
    std::string line;
    std::getline(csvLines, line);
    std::getline(csvLines, line);
    std::vector<std::string> cells;
    // The extra comma lets a trailing empty cell, such as the empty error column, be read. Without
    // it, getline would drop that last empty field.
    std::istringstream split(line + ",");
    for (std::string cell; std::getline(split, cell, ',');)
        cells.push_back(cell);
    const auto parsed = nlohmann::ordered_json::parse(designed);
    // One CSV cell for each JSON key. That works only because no cell in this row is quoted or
    // holds a comma.
    ASSERT_EQ(cells.size(), parsed.size()) << line;
    std::size_t i = 0;
    for (const auto& [key, value] : parsed.items()) {
        // A null must match an empty cell, a string its text, and a number its dump. So a JSON
        // number has to carry the same digits as the CSV.
        const std::string text = value.is_null()     ? ""
                                 : value.is_string() ? value.get<std::string>()
                                                     : value.dump();
        EXPECT_EQ(cells[i++], text) << key;
    }
}

// --- the run stops at a fault of the output or of the program, and says so ------------------------

std::string randomPlotFile(int plots, std::uint32_t seed);

// An output that takes `room` bytes and then refuses every write, as a full disk or a closed pipe.
class FillingOutput : public std::streambuf {
  public:
    explicit FillingOutput(std::size_t room) : room_(room) {}
    std::size_t taken = 0;

  protected:
    // Each character uses one byte of room. Once the room is used up, eof reports the failure, and
    // the stream marks itself bad.
    int_type overflow(int_type c) override {
        if (taken == room_)
            return traits_type::eof();
        ++taken;
        return traits_type::not_eof(c);
    }
    // The bytes are dropped and only counted. Taking fewer than n tells the stream that the write
    // failed part of the way.
    std::streamsize xsputn(const char*, std::streamsize n) override {
        const auto took = std::min<std::streamsize>(n, static_cast<std::streamsize>(room_ - taken));
        taken += static_cast<std::size_t>(took);
        return took;
    }

  private:
    std::size_t room_;
};

TEST(BatchFaults, AnOutputThatRefusesStopsTheRunWithStatusTwo) {
    // More plots than three threads hold in flight, so that a run that goes on shows.
    const std::string file = randomPlotFile(6000, 11);
    for (const int threads : {1, 3}) {
        // Zero room fails on the header itself, 100 bytes fails within the first rows, and 50,000
        // fails much later.
        for (const std::size_t room : {std::size_t{0}, std::size_t{100}, std::size_t{50'000}}) {
            std::istringstream in(file);
            FillingOutput full(room);
            std::ostream out(&full);
            BatchOptions options{OutputFormat::Csv, threads, {}};
            std::int64_t lastWritten = 0;
            options.progress = [&](const BatchProgress& p) { lastWritten = p.plotsWritten; };
            const BatchOutcome o = runBatch(in, out, options);
            SCOPED_TRACE("threads " + std::to_string(threads) + ", room " + std::to_string(room));
            EXPECT_EQ(o.status, kUnreadableFile);
            EXPECT_TRUE(o.outputFailed);
            EXPECT_EQ(o.fileError, "");
            // All the room was used, so the output was written until it refused.
            EXPECT_EQ(full.taken, room);
            // Stopped soon after: not the whole file designed for nobody.
            EXPECT_LT(o.plots, 6000);
            // Progress never reports more plots written than were designed.
            EXPECT_LE(lastWritten, o.plots);
        }
    }
}

// A fault of the program inside the CSV library's callbacks (here: the progress report, made from
// within a record) is not thrown through the library's C code: the run stops and tells it.
TEST(BatchFaults, AFaultInsideTheReaderStopsTheRunAndIsTold) {
    const std::string file = randomPlotFile(3000, 12);
    for (const int threads : {1, 3}) {
        std::istringstream in(file);
        std::ostringstream out;
        BatchOptions options{OutputFormat::Csv, threads, {}};
        int reports = 0;
        // The second report throws. The run must stop there and report the exception's text as its
        // fault.
        options.progress = [&](const BatchProgress&) {
            if (++reports == 2)
                throw std::runtime_error("a fault for the test");
        };
        const BatchOutcome o = runBatch(in, out, options);
        SCOPED_TRACE("threads " + std::to_string(threads));
        EXPECT_EQ(o.status, kUnreadableFile);
        EXPECT_EQ(o.fault, "a fault for the test");
        EXPECT_EQ(o.fileError, "");
        EXPECT_LT(o.plots, 3000);
        // Exactly two reports means no record was taken after the throw.
        EXPECT_EQ(reports, 2) << "no record was taken after the fault";
    }
}

// --- the results file --------------------------------------------------------------------------------

std::string contentsOf(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Sorted, so comparing with an expected list does not depend on the order the directory is listed
// in.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class BatchResultsFile : public testing::Test {
  protected:
    // One folder per test, named after it. It is cleared first so files left by an earlier run do
    // not show up in filesIn.
    void SetUp() override {
        folder_ = testing::TempDir() + "batch-results-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    // Binary mode, so the file holds exactly the given text with no line-end translation.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    std::string folder_;
};

TEST_F(BatchResultsFile, DroppedWithoutCommitTheOldFileStaysAndNoTemporaryFileIsLeft) {
    write("results.csv", "old results\n");
    {
        std::string why;
        const auto results = ResultsFile::open(path("results.csv"), why);
        ASSERT_TRUE(results) << why;
        // The temporary file sits next to the target under a hidden name that begins with a dot.
        EXPECT_TRUE(results->temporaryPath().starts_with(path(".results.csv.partial-")))
            << results->temporaryPath();
        // 200,000 bytes go past the stream's buffer, so the temporary file already has data on
        // disk while the old file is untouched.
        results->stream() << std::string(200'000, 'x'); // past the buffer: on the disk already
        EXPECT_EQ(contentsOf(path("results.csv")), "old results\n");
    }
    EXPECT_EQ(contentsOf(path("results.csv")), "old results\n");
    // Only the old file is left, so the dropped temporary file was removed.
    EXPECT_EQ(filesIn(folder_), std::vector<std::string>{"results.csv"});
}

TEST_F(BatchResultsFile, CommitMovesTheResultsOverTheOldFileAndKeepsItsPermissions) {
    write("results.csv", "old results\n");
    // 0640 is not a mode a new file gets by default, so keeping it shows the commit carried it
    // over.
    std::filesystem::permissions(path("results.csv"), std::filesystem::perms(0640));
    std::string why;
    const auto results = ResultsFile::open(path("results.csv"), why);
    ASSERT_TRUE(results) << why;
    results->stream() << "new results\n";
    // An empty string from commit means it succeeded.
    EXPECT_EQ(results->commit(), "");
    EXPECT_EQ(contentsOf(path("results.csv")), "new results\n");
    EXPECT_EQ(std::filesystem::status(path("results.csv")).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(filesIn(folder_), std::vector<std::string>{"results.csv"});
}

// The commit writes through the link into its target, and the link stays a link.
TEST_F(BatchResultsFile, ALinkKeepsLeadingToTheResults) {
    write("real.csv", "old results\n");
    std::filesystem::create_symlink("real.csv", path("link.csv"));
    std::string why;
    const auto results = ResultsFile::open(path("link.csv"), why);
    ASSERT_TRUE(results) << why;
    results->stream() << "new results\n";
    EXPECT_EQ(results->commit(), "");
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.csv")));
    EXPECT_EQ(contentsOf(path("real.csv")), "new results\n");
}

// /dev/null is a character device, so no temporary path is used and the stream writes straight to
// it. The device must still be there afterwards.
TEST_F(BatchResultsFile, ANameThatIsNoRegularFileIsWrittenDirectly) {
    std::string why;
    const auto results = ResultsFile::open("/dev/null", why);
    ASSERT_TRUE(results) << why;
    EXPECT_EQ(results->temporaryPath(), "");
    results->stream() << "results\n";
    EXPECT_EQ(results->commit(), "");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// why holds the system's error text. A missing folder and a folder given as the file name are both
// refused at open, before anything is written.
TEST_F(BatchResultsFile, AFolderThatCannotBeWrittenIsToldAtOpening) {
    std::string why;
    EXPECT_FALSE(ResultsFile::open(path("no-such-folder/results.csv"), why));
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_FALSE(ResultsFile::open(folder_, why));
    EXPECT_EQ(why, "Is a directory");
}

TEST(BatchDescriptorOutput, AFullDeviceIsToldByItsErrorAndFailsTheStream) {
    // /dev/full accepts the open, and every write to it fails with ENOSPC.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        GTEST_SKIP() << "no /dev/full here";
    // The descriptor is not closed by DescriptorOutput here; the test closes it itself at the end.
    DescriptorOutput buffer(full);
    std::ostream out(&buffer);
    out << "a row\n";
    // The short row stays in the buffer, so no write has been tried yet and the stream still looks
    // good.
    EXPECT_TRUE(out.good()) << "buffered, not yet written";
    out.flush();
    EXPECT_FALSE(out.good());
    // error() keeps the errno of the failed write.
    EXPECT_EQ(buffer.error(), ENOSPC);
    // Once failed, the stream stays failed, even for a large write that skips the buffer.
    out << std::string(100'000, 'x');
    EXPECT_FALSE(out.good());
    ::close(full);
}

// The template is a header plus one example row of default values. Run as input, it must design
// exactly that one plot, with the default interval of 2.84.
TEST(BatchDesigner, TheTemplateRowDesignsTheDefaultPlot) {
    std::ostringstream templ;
    writeTemplate(templ);
    std::istringstream in(templ.str());
    std::ostringstream out;
    const BatchOutcome o = runBatch(in, out, OutputFormat::Csv);
    EXPECT_EQ(o.status, kAllDesigned) << o.fileError;
    EXPECT_EQ(o.plots, 1);
    EXPECT_NE(
        templ.str().find("\n1,125,5,58,100,100,100,8,8,black,continuous,rectangular,100,45,,,45,60,,\n"),
        std::string::npos)
        << templ.str();
    EXPECT_NE(out.str().find(",2.84,"), std::string::npos) << out.str();
}

// --- the column table --------------------------------------------------------------------------------

TEST(BatchColumns, TheHelpListsTheInputColumnsWithTheWordsOfEachChoice) {
    // At width 96, the list breaks only between entries, and each choice column shows its two
    // words in brackets.
    EXPECT_EQ(
        inputColumnsHelp(96),
        "Input columns, by header name in any order: plot, rainfall_mm, slope_pct, cn2, soil_depth_cm,\n"
        "plot_width_m, plot_length_m, row_spacing_m, plant_spacing_m, soil (black|other),\n"
        "layout (continuous|staggered), section (rectangular|trapezoidal), percent_trapped, width_cm,\n"
        "top_width_cm, bottom_width_cm, depth_cm, cost_rs_per_m3, gap_m, trench_length_m.");
    // Narrower, every line keeps within the width (no entry and not the lead-in is that long) and no
    // entry is lost.
    for (const std::size_t width : {50u, 60u, 93u}) {
        const std::string help = inputColumnsHelp(width);
        std::istringstream lines(help);
        std::string line, joined;
        while (std::getline(lines, line)) {
            EXPECT_LE(line.size(), width) << line;
            joined += (joined.empty() ? "" : " ") + line;
        }
        // A width of 1000 gives the help on one line, which is the reference for what the wrapped
        // text must contain.
        std::string flat = inputColumnsHelp(1000);
        EXPECT_EQ(joined, flat) << "width " << width;
    }
}

// The rows of the chapter's table under `heading`, each as its cells, markup and entities undone.
std::vector<std::vector<std::string>> chapterTable(const std::string& chapter, const std::string& heading) {
    // The table runs from the heading to the next </table>. A missing heading or table throws, and
    // the calling test then fails.
    const std::size_t start = chapter.find("<h2>" + heading + "</h2>");
    const std::size_t end = chapter.find("</table>", start);
    if (start == std::string::npos || end == std::string::npos)
        throw std::runtime_error("the chapter has no table under " + heading);
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(chapter.substr(start, end - start));
    for (std::string line; std::getline(lines, line);) {
        // Only data rows are kept. The header row starts with <th>.
        if (!line.starts_with("<tr><td>"))
            continue; // the heading row has <th> cells
        std::vector<std::string> cells;
        // Cells are read in order from each <td> to its </td>, and each search starts after the
        // previous cell.
        for (std::size_t at = 0; (at = line.find("<td>", at)) != std::string::npos;) {
            at += 4;
            std::string cell = line.substr(at, line.find("</td>", at) - at);
            // &amp; is undone last, so an escaped "&amp;lt;" becomes "&lt;" rather than "<".
            for (const auto& [entity, text] :
                 {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
                for (std::size_t e; (e = cell.find(entity)) != std::string::npos;)
                    cell.replace(e, std::string_view(entity).size(), text);
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

// The operational manual's chapter names the columns as the table does, in its order, with the
// input columns' meanings to the letter; an output row may group several columns.
TEST(BatchColumns, TheManualsTablesAreTheColumnTable) {
    // The chapter's path comes from the TRENCH_BATCH_CHAPTER macro.
    std::ifstream file(TRENCH_BATCH_CHAPTER);
    ASSERT_TRUE(file) << TRENCH_BATCH_CHAPTER;
    const std::string chapter{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    const auto inputs = chapterTable(chapter, "The input columns");
    // One row per input column, in the same order as kInputColumns. Each row's name and meaning
    // must match to the letter.
    ASSERT_EQ(inputs.size(), kInputColumns.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        ASSERT_GE(inputs[i].size(), 2u);
        EXPECT_EQ(inputs[i][0], kInputColumns[i]->name);
        EXPECT_EQ(inputs[i][1], kInputColumns[i]->meaning) << inputs[i][0];
    }

    std::vector<std::string> outputNames;
    for (const auto& row : chapterTable(chapter, "The output columns")) {
        ASSERT_GE(row.size(), 2u);
        std::vector<std::string> names;
        // The first cell is split at ", ". For example, "a, b" gives "a" and "b", and an empty
        // cell gives one empty name.
        for (std::size_t at = 0, comma; at <= row[0].size(); at = comma + 2) {
            comma = std::min(row[0].find(", ", at), row[0].size());
            names.push_back(row[0].substr(at, comma - at));
        }
        // This is the output column at the position where this row's names begin. The index is
        // clamped to the last column, so a chapter that lists extra names cannot read past the
        // table.
        const Column& first = *kOutputColumns[std::min(outputNames.size(), kOutputColumns.size() - 1)];
        // The meaning is checked only for a row with a single name that is a true output column,
        // so carried input columns are skipped.
        if (names.size() == 1 && first.direction == Direction::Output) {
            EXPECT_EQ(row[1], first.meaning) << names[0];
        }
        outputNames.insert(outputNames.end(), names.begin(), names.end());
    }
    // All the names, in order, must be exactly the output column names.
    EXPECT_EQ(outputNames, std::vector<std::string>(kOutputColumnNames.begin(), kOutputColumnNames.end()));
}

// --- many plots, several threads -------------------------------------------------------------------

// A file of random plots, refused ones among them, with every column of the schema.
std::string randomPlotFile(int plots, std::uint32_t seed) {
    // The cells are joined unquoted. randomPlot's values hold no comma, quote or line break, so
    // each output line is exactly one row.
    std::mt19937 rng(seed);
    std::string file;
    for (std::size_t c = 0; c < kInputColumnNames.size(); ++c)
        file += (c ? "," : "") + std::string(kInputColumnNames[c]);
    file += "\n";
    for (int i = 0; i < plots; ++i) {
        PlotInputs p = randomPlot(rng);
        // Each plot gets its own name, P0, P1 and so on, so rows written out of order would show
        // up in the output.
        p[InputColumn::Plot] = "P" + std::to_string(i);
        for (std::size_t c = 0; c < p.cells.size(); ++c)
            file += (c ? "," : "") + p.cells[c].value_or("");
        file += "\n";
    }
    return file;
}

TEST(BatchDesigner, ThreadsWriteTheRowsOfOneThreadInTheSameOrder) {
    const std::string file = randomPlotFile(3000, 7);
    // Runs the same file with the given thread count and returns the CSV text. When reports is
    // given, every progress report is kept.
    auto designed = [&](int threads, std::vector<BatchProgress>* reports) {
        std::istringstream in(file);
        std::ostringstream out;
        BatchOptions options{OutputFormat::Csv, threads, {}};
        if (reports)
            options.progress = [reports](const BatchProgress& p) { reports->push_back(p); };
        const BatchOutcome o = runBatch(in, out, options);
        EXPECT_EQ(o.plots, 3000);
        EXPECT_GT(o.failedPlots, 0);
        return out.str();
    };
    std::vector<BatchProgress> reports;
    const std::string alone = designed(1, nullptr);
    // Three threads must write exactly the bytes that one thread writes.
    EXPECT_EQ(designed(3, &reports), alone);
    // 3001 lines: the header plus one per plot, because no cell holds a line break.
    EXPECT_EQ(std::count(alone.begin(), alone.end(), '\n'), 3001);

    // The reports come in order and the last one has read the whole file and written every plot.
    ASSERT_GE(reports.size(), 2u);
    // Progress never goes backwards in either plots written or bytes read.
    for (std::size_t i = 1; i < reports.size(); ++i) {
        EXPECT_GE(reports[i].plotsWritten, reports[i - 1].plotsWritten);
        EXPECT_GE(reports[i].bytesRead, reports[i - 1].bytesRead);
    }
    EXPECT_TRUE(reports.back().finished);
    EXPECT_EQ(reports.back().plotsWritten, 3000);
    // The final report has read every byte of the file.
    EXPECT_EQ(reports.back().bytesRead, file.size());
}

// --- the progress bar ---------------------------------------------------------------------------------

struct FakeClock {
    // Time only moves when the test moves it. The clock function reads now at each call.
    double now = 100.0;
    ProgressBar::Clock clock() {
        // It captures this, so the FakeClock must outlive every bar that holds its clock.
        return [this] { return now; };
    }
};

// The fields are given in order: plots written, bytes read, finished.
BatchProgress progressAt(std::int64_t plots, std::uint64_t bytes, bool finished = false) {
    return {plots, bytes, finished};
}

TEST(BatchProgressBar, ALargeFileShowsPlotsShareAndRateAFewTimesASecondAndEndsTheLine) {
    FakeClock t;
    std::ostringstream terminal;
    // The file is 4,000,000 bytes, which the bar uses for the share.
    ProgressBar bar(terminal, 4'000'000, t.clock());
    t.now += 0.5;
    bar.update(progressAt(1000, 1'000'000));
    // At 0.5 s: 1,000,000 of 4,000,000 bytes is 25%, and 1000 plots in 0.5 s is 2000 plots/s. The
    // share is right-aligned in three places.
    EXPECT_EQ(terminal.str(), "\r1000 plots,  25% of the file, 2000 plots/s");
    t.now += 0.1; // too soon to redraw
    // Only 0.1 s has passed since the last draw, so nothing new is written.
    bar.update(progressAt(1200, 1'200'000));
    EXPECT_EQ(terminal.str(), "\r1000 plots,  25% of the file, 2000 plots/s");
    t.now += 0.4;
    // At 1.0 s: 9 plots/s and 50%. The new line is 36 characters against the old 42, so six blanks
    // cover the rest of the old line.
    bar.update(progressAt(9, 2'000'000)); // a shorter line is blanked over to the old width
    EXPECT_EQ(terminal.str().substr(terminal.str().rfind('\r')),
              "\r9 plots,  50% of the file, 9 plots/s      ");
    // The finished report is drawn whatever the timing and ends the line: 4000 plots in 1.0 s and
    // 100%.
    bar.update(progressAt(4000, 4'000'000, true));
    EXPECT_TRUE(terminal.str().ends_with("\r4000 plots, 100% of the file, 4000 plots/s\n")) << terminal.str();
}

TEST(BatchProgressBar, ASmallOrUnsizedInputShowsNothingUntilItTakesLong) {
    FakeClock t;
    std::ostringstream small, piped;
    // A 500,000-byte file counts as small. The piped input has no size at all.
    ProgressBar quick(small, 500'000, t.clock());
    ProgressBar slow(piped, std::nullopt, t.clock());
    // At 1.9 s, neither bar has drawn anything.
    t.now += 1.9;
    quick.update(progressAt(5000, 500'000));
    slow.update(progressAt(5000, 500'000));
    // The run finishes before any draw, so not even a line end is written.
    quick.update(progressAt(6000, 500'000, true));
    EXPECT_EQ(small.str(), "") << "a quick run leaves no trace, not even a line end";
    EXPECT_EQ(piped.str(), "");
    // At 2.0 s, the unsized bar draws. 8000 plots in 2.0 s is 4000 plots/s, and with no size there
    // is no share.
    t.now += 0.1;
    slow.update(progressAt(8000, 800'000));
    EXPECT_EQ(piped.str(), "\r8000 plots, 4000 plots/s") << "no share without a size";
}

} // namespace
