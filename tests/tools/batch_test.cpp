// The batch designer: each plot row must read, text for text, what the design window shows after the
// same inputs and presses, and a file it cannot read must be refused with its line and reason.

#include "tools/trench-batch/batch_runner.h"
#include "tools/trench-batch/columns.h"
#include "tools/trench-batch/plot_designer.h"
#include "tools/trench-batch/progress_bar.h"

#include "screens/framework/session.h"
#include "screens/trenching/controls.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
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
    int trenchButton, submit, calculate;
    int percentage, width, top, bottom, depth, cost, gap, length;
    int interval, vertical, trenchLength, count, volume, costRs, perHectare;
};
constexpr int kNone = -1;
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
constexpr HandVariant kContinuousTrap{.trenchButton = tr::continuousTrapezoidalButton,
                                      .submit = tr::continuousTrapezoidalSubmit,
                                      .calculate = tr::continuousTrapezoidalCalculate,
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
constexpr HandVariant kStaggeredTrap{.trenchButton = tr::staggeredTrapezoidalButton,
                                     .submit = tr::staggeredTrapezoidalSubmit,
                                     .calculate = tr::staggeredTrapezoidalCalculate,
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

struct HandResult {
    std::vector<std::string> figures;
    std::string advice;
    std::vector<std::string> messages; // every message shown, in order
};

HandResult designByHand(const PlotInputs& in) {
    Session s;
    s.open(WindowId::designWindow);
    const auto& w = [&]() -> const screens::WindowState& { return *s.window(WindowId::designWindow); };
    HandResult r;
    auto type = [&](InputColumn c, int control) {
        if (control != kNone && in[c] && w().onScreen(control))
            s.type(WindowId::designWindow, control, *in[c]);
    };
    auto press = [&](int control) {
        for (const auto& m : s.click(WindowId::designWindow, control).messages)
            r.messages.push_back(m.text);
    };
    type(InputColumn::RainfallMm, tr::rainfallMm);
    type(InputColumn::SlopePct, tr::slopePercent);
    type(InputColumn::Cn2, tr::cn2);
    type(InputColumn::SoilDepthCm, tr::soilDepthCm);
    type(InputColumn::PlotWidthM, tr::plotWidthM);
    type(InputColumn::PlotLengthM, tr::plotLengthM);
    type(InputColumn::RowSpacingM, tr::rowSpacingM);
    type(InputColumn::PlantSpacingM, tr::plantSpacingM);
    const bool staggered = in[InputColumn::Layout] == "staggered";
    const bool trapezoid = in[InputColumn::Section] == "trapezoidal";
    const HandVariant& v = staggered ? (trapezoid ? kStaggeredTrap : kStaggeredRect)
                                     : (trapezoid ? kContinuousTrap : kContinuousRect);
    press(in[InputColumn::Soil] == "other" ? tr::otherSoilButton : tr::blackSoilButton);
    press(v.trenchButton);
    type(InputColumn::PercentTrapped, v.percentage);
    type(InputColumn::WidthCm, v.width);
    type(InputColumn::TopWidthCm, v.top);
    type(InputColumn::BottomWidthCm, v.bottom);
    type(InputColumn::DepthCm, v.depth);
    type(InputColumn::CostRsPerM3, v.cost);
    type(InputColumn::GapM, v.gap);
    type(InputColumn::TrenchLengthM, v.length);
    press(v.submit);
    press(v.calculate);
    if (!w().onScreen(v.interval))
        return r;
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
    for (const int label : labels)
        r.figures.push_back(w()[label].text);
    if (w().onScreen(tr::advicePanel))
        r.advice = w()[tr::adviceMessage].text;
    return r;
}

// A plausible cell, now and then left empty or spoilt, so that refusals are crossed too.
std::optional<std::string> randomCell(std::mt19937& rng, double low, double high, int decimals) {
    const int roll = std::uniform_int_distribution<int>(0, 39)(rng);
    if (roll == 0)
        return std::nullopt;
    if (roll == 1)
        return "abc";
    if (roll == 2)
        return "0";
    std::ostringstream text;
    text.precision(decimals);
    text << std::fixed << std::uniform_real_distribution<double>(low, high)(rng);
    return text.str();
}

PlotInputs randomPlot(std::mt19937& rng) {
    PlotInputs p;
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    p[InputColumn::RainfallMm] = randomCell(rng, 40, 300, 0);
    p[InputColumn::SlopePct] = randomCell(rng, 1, 30, 1);
    p[InputColumn::Cn2] = randomCell(rng, 40, 95, 0);
    p[InputColumn::SoilDepthCm] = randomCell(rng, 30, 150, 0);
    p[InputColumn::PlotWidthM] = randomCell(rng, 20, 300, 0);
    p[InputColumn::PlotLengthM] = randomCell(rng, 20, 300, 0);
    p[InputColumn::RowSpacingM] = randomCell(rng, 2, 10, 1);
    p[InputColumn::PlantSpacingM] = randomCell(rng, 2, 10, 1);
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

void expectAsTheWindowShows(const PlotResult& batch, const HandResult& hand) {
    if (hand.figures.empty()) {
        ASSERT_TRUE(batch.failed()) << "the window gave no result, the batch did";
        // A zero rainfall, slope, curve number or soil depth stops the soil button silently.
        const std::string expected = hand.messages.empty() ? "the window stopped at" : hand.messages.back();
        EXPECT_NE(batch.error.find(expected), std::string::npos) << batch.error;
        for (const auto& f : batch.figures)
            EXPECT_EQ(f, "");
        return;
    }
    ASSERT_FALSE(batch.failed()) << batch.error;
    for (int f = 0; f < kFigureCount; ++f)
        EXPECT_EQ(batch.figures[f], hand.figures[f]) << kFigureNames[f];
    EXPECT_EQ(batch.advice, hand.advice);
    EXPECT_EQ(batch.warnings, hand.messages);
}

// The batch designs plot after plot on one window state reset from the freshly opened window; a
// plot that leaves anything behind for the next one shows as a difference here.
TEST(BatchDesigner, RandomPlotsReadAsTheWindowShowsThem) {
    std::mt19937 rng(20261213);
    PlotDesigner designer;
    PlotResult batch;
    int designed = 0, failed = 0, advised = 0;
    for (int i = 0; i < 400; ++i) {
        const PlotInputs plot = randomPlot(rng);
        designer.design(plot, batch);
        const HandResult hand = designByHand(plot);
        SCOPED_TRACE("plot " + std::to_string(i));
        expectAsTheWindowShows(batch, hand);
        expectAsTheWindowShows(designPlot(plot), hand);
        designed += !batch.failed();
        failed += batch.failed();
        advised += !batch.advice.empty();
    }
    // The seed must reach both roads, and the advice panel, or the cross-check proves little.
    EXPECT_GT(designed, 50);
    EXPECT_GT(failed, 20);
    EXPECT_GT(advised, 5);
}

TEST(BatchDesigner, DefaultPlotGivesTheWindowsDefaultDesign) {
    const PlotResult r = designPlot(PlotInputs{});
    ASSERT_FALSE(r.failed()) << r.error;
    EXPECT_EQ(r[Figure::RunoffCm], "7.12");
    EXPECT_EQ(r[Figure::HorizontalIntervalM], "2.84");
    EXPECT_EQ(r[Figure::NumberOfTrenches], "35");
    EXPECT_EQ(r[Figure::EarthworkM3], "713.03");
    EXPECT_EQ(r[Figure::CostRs], "42782");
    EXPECT_EQ(r[Figure::SurfaceCoveredPct], "15.85");
}

TEST(BatchDesigner, UnknownChoicesAreThePlotsError) {
    PlotInputs p;
    p[InputColumn::Soil] = "red";
    EXPECT_EQ(designPlot(p).error, "soil \"red\" is neither black nor other");
    p = PlotInputs{};
    p[InputColumn::Layout] = "Staggered";
    EXPECT_EQ(designPlot(p).error, "layout \"Staggered\" is neither continuous nor staggered");
}

// --- a press that fails inside the program ---------------------------------------------------------

// The design window with one button that fails inside the program when pressed.
int faultyControl = -1;

void clickWithAFault(screens::Action& a, int control) {
    if (control == faultyControl)
        throw std::runtime_error("a fault for the test");
    screens::behaviourOf(WindowId::designWindow).click(a, control);
}

const screens::WindowBehaviour& behavioursWithAFault(WindowId id) {
    const screens::WindowBehaviour& design = screens::behaviourOf(WindowId::designWindow);
    static const screens::WindowBehaviour faulty{design.def, design.load, clickWithAFault, design.buttons};
    return id == WindowId::designWindow ? faulty : screens::behaviourOf(id);
}

// The batch's own window leaves such a press to a whole session, so the plot carries the very message
// the program shows, and the plots after it are designed as usual.
TEST(BatchDesigner, APressThatFailsInsideTheProgramGivesTheProgramsMessage) {
    faultyControl = tr::staggeredRectangularButton;
    PlotDesigner designer(behavioursWithAFault);
    PlotInputs staggered;
    staggered[InputColumn::Layout] = "staggered";
    PlotResult r;
    designer.design(staggered, r);

    Session s(behavioursWithAFault);
    s.open(WindowId::designWindow);
    s.click(WindowId::designWindow, tr::blackSoilButton);
    const screens::ClickOutcome shown = s.click(WindowId::designWindow, tr::staggeredRectangularButton);
    ASSERT_TRUE(shown.failed);
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_EQ(r.error, shown.messages.front().text);
    EXPECT_NE(r.error.find("a fault for the test"), std::string::npos) << r.error;

    designer.design(PlotInputs{}, r);
    EXPECT_FALSE(r.failed()) << r.error;
    EXPECT_EQ(r[Figure::HorizontalIntervalM], "2.84");
    faultyControl = -1;
}

// --- whole files ---------------------------------------------------------------------------------------

struct FileCase : support::NamedCase<FileCase> {
    std::string file;
    int status;
    std::string fileError;           // empty: the file is read
    std::vector<std::string> errors; // the error column of each row
};

class BatchFiles : public testing::TestWithParam<FileCase> {};

TEST_P(BatchFiles, StatusReasonAndRowErrors) {
    const FileCase& c = GetParam();
    std::istringstream in(c.file);
    std::ostringstream out;
    const BatchOutcome o = runBatch(in, out, OutputFormat::JsonLines);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.fileError, c.fileError);
    std::istringstream rows(out.str());
    std::string line;
    std::vector<std::string> errors;
    while (std::getline(rows, line))
        errors.push_back(nlohmann::json::parse(line).at("error").get<std::string>());
    EXPECT_EQ(errors, c.errors) << out.str();
}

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
        FileCase{"ColumnNameInCapitals",
                 "Plot,Rainfall_mm\n1,125\n",
                 2,
                 "line 1: unknown column name \"Plot\" (did you mean \"plot\"?)",
                 {}},
        FileCase{
            "ColumnNameWithUnitsListsTheColumns",
            "plot,rainfall (mm)\n1,125\n",
            2,
            "line 1: unknown column name \"rainfall (mm)\"; the columns are plot, rainfall_mm, slope_pct, "
            "cn2, soil_depth_cm, plot_width_m, plot_length_m, row_spacing_m, plant_spacing_m, soil, layout, "
            "section, percent_trapped, width_cm, top_width_cm, bottom_width_cm, depth_cm, cost_rs_per_m3, "
            "gap_m, trench_length_m",
            {}},
        FileCase{"SemicolonsOfASpreadsheetWithDecimalCommas",
                 "plot;rainfall_mm;slope_pct;soil_depth_cm\n1;125,5;5;100\n",
                 2,
                 "line 1: the columns are separated by semicolons (\"plot;rainfall_mm;slope_pct;soil_…\"); "
                 "they must be separated by commas, with a point before the decimals",
                 {}},
        FileCase{"SemicolonHeaderShortenedBetweenCharacters",
                 "plot;rainfall_mm;slope_pct;\xC3\xA9\xC3\xA9\xC3\xA9\n",
                 2,
                 "line 1: the columns are separated by semicolons "
                 "(\"plot;rainfall_mm;slope_pct;\xC3\xA9\xC3\xA9…\"); "
                 "they must be separated by commas, with a point before the decimals",
                 {}},
        FileCase{
            "TabsBetweenColumns",
            "plot\trainfall_mm\n1\t125\n",
            2,
            "line 1: the columns are separated by tabs (\"plot\trainfall_mm\"); they must be separated by "
            "commas, with a point before the decimals",
            {}},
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

TEST(BatchDesigner, ARefusedPlotCarriesTheWindowsMessageAndTheOthersGoOn) {
    std::istringstream in("rainfall_mm,plot\n12o,first\n,second\n");
    std::ostringstream out;
    const BatchOutcome o = runBatch(in, out, OutputFormat::JsonLines);
    EXPECT_EQ(o.status, kSomePlotFailed);
    EXPECT_EQ(o.plots, 2);
    EXPECT_EQ(o.failedPlots, 1);
    std::istringstream rows(out.str());
    std::string first, second;
    std::getline(rows, first);
    std::getline(rows, second);
    EXPECT_NE(first.find("\"plot\":\"first\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"horizontal_interval_m\":\"\""), std::string::npos) << first;
    EXPECT_EQ(first.find("\"error\":\"\""), std::string::npos) << first;
    EXPECT_NE(second.find("\"horizontal_interval_m\":\"2.84\""), std::string::npos) << second;
    EXPECT_NE(second.find("\"error\":\"\""), std::string::npos) << second;
}

TEST(BatchDesigner, CellsWithCommasQuotesAndLineBreaksSurviveTheRoundTrip) {
    std::istringstream in("plot,cn2\n\"North, \"\"upper\"\"\nfield\",58\n");
    std::ostringstream out;
    EXPECT_EQ(runBatch(in, out, OutputFormat::Csv).status, kAllDesigned);
    EXPECT_NE(out.str().find("\n\"North, \"\"upper\"\"\nfield\",76.95,"), std::string::npos) << out.str();
}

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
        std::string flat = inputColumnsHelp(1000);
        EXPECT_EQ(joined, flat) << "width " << width;
    }
}

// The rows of the chapter's table under `heading`, each as its cells, markup and entities undone.
std::vector<std::vector<std::string>> chapterTable(const std::string& chapter, const std::string& heading) {
    const std::size_t start = chapter.find("<h2>" + heading + "</h2>");
    const std::size_t end = chapter.find("</table>", start);
    if (start == std::string::npos || end == std::string::npos)
        throw std::runtime_error("the chapter has no table under " + heading);
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(chapter.substr(start, end - start));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("<tr><td>"))
            continue; // the heading row has <th> cells
        std::vector<std::string> cells;
        for (std::size_t at = 0; (at = line.find("<td>", at)) != std::string::npos;) {
            at += 4;
            std::string cell = line.substr(at, line.find("</td>", at) - at);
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
    std::ifstream file(TRENCH_BATCH_CHAPTER);
    ASSERT_TRUE(file) << TRENCH_BATCH_CHAPTER;
    const std::string chapter{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    const auto inputs = chapterTable(chapter, "The input columns");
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
        for (std::size_t at = 0, comma; at <= row[0].size(); at = comma + 2) {
            comma = std::min(row[0].find(", ", at), row[0].size());
            names.push_back(row[0].substr(at, comma - at));
        }
        const Column& first = *kOutputColumns[std::min(outputNames.size(), kOutputColumns.size() - 1)];
        if (names.size() == 1 && first.direction == Direction::Output) {
            EXPECT_EQ(row[1], first.meaning) << names[0];
        }
        outputNames.insert(outputNames.end(), names.begin(), names.end());
    }
    EXPECT_EQ(outputNames, std::vector<std::string>(kOutputColumnNames.begin(), kOutputColumnNames.end()));
}

// --- many plots, several threads -------------------------------------------------------------------

// A file of random plots, refused ones among them, with every column of the schema.
std::string randomPlotFile(int plots, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::string file;
    for (std::size_t c = 0; c < kInputColumnNames.size(); ++c)
        file += (c ? "," : "") + std::string(kInputColumnNames[c]);
    file += "\n";
    for (int i = 0; i < plots; ++i) {
        PlotInputs p = randomPlot(rng);
        p[InputColumn::Plot] = "P" + std::to_string(i);
        for (std::size_t c = 0; c < p.cells.size(); ++c)
            file += (c ? "," : "") + p.cells[c].value_or("");
        file += "\n";
    }
    return file;
}

TEST(BatchDesigner, ThreadsWriteTheRowsOfOneThreadInTheSameOrder) {
    const std::string file = randomPlotFile(3000, 7);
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
    EXPECT_EQ(designed(3, &reports), alone);
    EXPECT_EQ(std::count(alone.begin(), alone.end(), '\n'), 3001);

    // The reports come in order and the last one has read the whole file and written every plot.
    ASSERT_GE(reports.size(), 2u);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        EXPECT_GE(reports[i].plotsWritten, reports[i - 1].plotsWritten);
        EXPECT_GE(reports[i].bytesRead, reports[i - 1].bytesRead);
    }
    EXPECT_TRUE(reports.back().finished);
    EXPECT_EQ(reports.back().plotsWritten, 3000);
    EXPECT_EQ(reports.back().bytesRead, file.size());
}

// --- the progress bar ---------------------------------------------------------------------------------

struct FakeClock {
    double now = 100.0;
    ProgressBar::Clock clock() {
        return [this] { return now; };
    }
};

BatchProgress progressAt(std::int64_t plots, std::uint64_t bytes, bool finished = false) {
    return {plots, bytes, finished};
}

TEST(BatchProgressBar, ALargeFileShowsPlotsShareAndRateAFewTimesASecondAndEndsTheLine) {
    FakeClock t;
    std::ostringstream terminal;
    ProgressBar bar(terminal, 4'000'000, t.clock());
    t.now += 0.5;
    bar.update(progressAt(1000, 1'000'000));
    EXPECT_EQ(terminal.str(), "\r1000 plots,  25% of the file, 2000 plots/s");
    t.now += 0.1; // too soon to redraw
    bar.update(progressAt(1200, 1'200'000));
    EXPECT_EQ(terminal.str(), "\r1000 plots,  25% of the file, 2000 plots/s");
    t.now += 0.4;
    bar.update(progressAt(9, 2'000'000)); // a shorter line is blanked over to the old width
    EXPECT_EQ(terminal.str().substr(terminal.str().rfind('\r')),
              "\r9 plots,  50% of the file, 9 plots/s      ");
    bar.update(progressAt(4000, 4'000'000, true));
    EXPECT_TRUE(terminal.str().ends_with("\r4000 plots, 100% of the file, 4000 plots/s\n")) << terminal.str();
}

TEST(BatchProgressBar, ASmallOrUnsizedInputShowsNothingUntilItTakesLong) {
    FakeClock t;
    std::ostringstream small, piped;
    ProgressBar quick(small, 500'000, t.clock());
    ProgressBar slow(piped, std::nullopt, t.clock());
    t.now += 1.9;
    quick.update(progressAt(5000, 500'000));
    slow.update(progressAt(5000, 500'000));
    quick.update(progressAt(6000, 500'000, true));
    EXPECT_EQ(small.str(), "") << "a quick run leaves no trace, not even a line end";
    EXPECT_EQ(piped.str(), "");
    t.now += 0.1;
    slow.update(progressAt(8000, 800'000));
    EXPECT_EQ(piped.str(), "\r8000 plots, 4000 plots/s") << "no share without a size";
}

} // namespace
