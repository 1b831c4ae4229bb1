// The design record: a plot's inputs typed into the design window and pressed through the design,
// read back from the window's state by name, and the window's memory read by meaning.

#include "core/numbers.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/design_record.h"
#include "tests/support/sessions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using screens::Session;
using screens::WindowId;
using screens::record::InputColumn;
using screens::record::RecordInputs;
namespace record = screens::record;
namespace tr = screens::trenching;

// Builds a set of record inputs from column and text pairs; a column left out stays as a default
// RecordInputs holds it, which the checks below read as not typed, and a column listed twice keeps
// its later text.
RecordInputs inputsOf(std::initializer_list<std::pair<InputColumn, std::string>> cells) {
    RecordInputs in;
    for (const auto& [column, text] : cells)
        in[column] = text;
    return in;
}

// The name becomes the test's suffix through the instantiation below, so under googletest's rules
// it must be unique and made of letters, digits or underscores.
struct PlotCase {
    std::string name;
    RecordInputs inputs;
};

// One plot of each trench type, none with the window's start texts alone.
std::vector<PlotCase> fourTrenchTypes() {
    using C = InputColumn;
    // The staggered trapezoidal plot gives no rainfall, slope or CN2, so its runoff runs on
    // whatever the window starts with; the other three give every runoff input.
    return {
        {"ContinuousRectangular", inputsOf({{C::Layout, "continuous"},
                                            {C::Section, "rectangular"},
                                            {C::Soil, "black"},
                                            {C::RainfallMm, "140"},
                                            {C::SlopePct, "6"},
                                            {C::Cn2, "62"},
                                            {C::WidthCm, "40"},
                                            {C::DepthCm, "45"},
                                            {C::CostRsPerM3, "60"}})},
        {"ContinuousTrapezoidal", inputsOf({{C::Layout, "continuous"},
                                            {C::Section, "trapezoidal"},
                                            {C::Soil, "other"},
                                            {C::RainfallMm, "150"},
                                            {C::SlopePct, "8"},
                                            {C::Cn2, "70"},
                                            {C::PercentTrapped, "80"},
                                            {C::TopWidthCm, "60"},
                                            {C::BottomWidthCm, "40"},
                                            {C::DepthCm, "50"},
                                            {C::CostRsPerM3, "70"}})},
        {"StaggeredRectangular", inputsOf({{C::Layout, "staggered"},
                                           {C::Section, "rectangular"},
                                           {C::Soil, "black"},
                                           {C::RainfallMm, "110"},
                                           {C::SlopePct, "3"},
                                           {C::Cn2, "65"},
                                           {C::WidthCm, "50"},
                                           {C::DepthCm, "50"},
                                           {C::CostRsPerM3, "65"},
                                           {C::GapM, "3"},
                                           {C::TrenchLengthM, "4"}})},
        {"StaggeredTrapezoidal", inputsOf({{C::Layout, "staggered"},
                                           {C::Section, "trapezoidal"},
                                           {C::Soil, "other"},
                                           {C::PercentTrapped, "60"},
                                           {C::TopWidthCm, "60"},
                                           {C::BottomWidthCm, "30"},
                                           {C::DepthCm, "40"},
                                           {C::CostRsPerM3, "55"},
                                           {C::GapM, "2"},
                                           {C::TrenchLengthM, "3"}})},
    };
}

// Each plot of fourTrenchTypes runs the same test below as one parameter.
class DesignRecordOfEachTrench : public testing::TestWithParam<PlotCase> {};

// Designed through the window, the record read back holds every input typed, the choices, and the
// very figures the run read.
TEST_P(DesignRecordOfEachTrench, ReadsBackTheInputsTypedAndTheFiguresShown) {
    Session s;
    // Opening the window must show no message; an open that does would leave the design below
    // starting from a different state.
    ASSERT_TRUE(s.open(WindowId::designWindow).empty());
    const RecordInputs& typed = GetParam().inputs;
    std::vector<screens::Message> shown;
    // designInSession types the inputs and presses through the design, collecting every message
    // the window shows into `shown`; each shown message is expected to be one of the warnings the
    // run reports.
    const record::RecordResults designed = record::designInSession(s, typed, &shown);
    ASSERT_FALSE(designed.failed()) << designed.error;
    EXPECT_FALSE(designed[record::Figure::HorizontalIntervalM].empty());
    EXPECT_FALSE(designed[record::Figure::CostRs].empty());
    EXPECT_EQ(shown.size(), designed.warnings.size());

    const record::DesignRecord read = record::readRecord(*s.window(WindowId::designWindow));
    // Only typed columns are compared: an untyped one, such as the staggered trapezoidal plot's
    // rainfall, holds the window's own text, which this test does not pin.
    for (const record::Column* c : record::kInputColumns) {
        if (typed[*c->input]) {
            EXPECT_EQ(read.inputs[*c->input], typed[*c->input]) << c->name;
        }
    }
    // Figures, advice and status read from the window must equal what the run itself read, so a
    // reader that formats numbers differently fails here.
    EXPECT_EQ(read.results.figures, designed.figures);
    EXPECT_EQ(read.results.advice, designed.advice);
    EXPECT_EQ(read.results.status, designed.status);
}

// The generated names come out as, for example,
// Plots/DesignRecordOfEachTrench.ReadsBackTheInputsTypedAndTheFiguresShown/ContinuousRectangular.
INSTANTIATE_TEST_SUITE_P(Plots, DesignRecordOfEachTrench, testing::ValuesIn(fourTrenchTypes()),
                         [](const auto& info) { return info.param.name; });

TEST(DesignRecord, TheMemoryNamesTheSoilAndTheDesignerOnlyOnceChosen) {
    // An empty press list leaves the design window freshly opened, with no soil chosen.
    Session s = support::designWindowAfter({});
    const auto memory = [&] { return record::memoryOf(*s.window(WindowId::designWindow)); };
    EXPECT_EQ(memory().designer, nullptr);
    EXPECT_FALSE(memory().soil);
    EXPECT_FALSE(memory().optionOneDepthCm);
    EXPECT_FALSE(record::readRecord(*s.window(WindowId::designWindow)).inputs[InputColumn::Soil]);

    // Choosing a soil alone calculates runoff (the rainfall kept as "125") but picks no trench, so
    // the record has a runoff figure and a soil, yet no layout and no horizontal interval.
    support::pressInTurn(s, WindowId::designWindow, {tr::otherSoilButton});
    EXPECT_EQ(memory().soil, core::SoilClass::OtherSoil);
    EXPECT_EQ(memory().estimatedRainfall, "125");
    EXPECT_EQ(memory().designer, nullptr);
    const record::DesignRecord runoffOnly = record::readRecord(*s.window(WindowId::designWindow));
    EXPECT_EQ(runoffOnly.inputs[InputColumn::Soil], "other");
    EXPECT_FALSE(runoffOnly.inputs[InputColumn::Layout]);
    EXPECT_FALSE(runoffOnly.results[record::Figure::RunoffCm].empty());
    EXPECT_TRUE(runoffOnly.results[record::Figure::HorizontalIntervalM].empty());

    // A second soil press replaces the first, and the trench button sets the designer, which is
    // compared by address with the one constant for the staggered trapezoidal trench.
    support::pressInTurn(s, WindowId::designWindow, {tr::blackSoilButton, tr::staggeredTrapezoidalButton});
    EXPECT_EQ(memory().soil, core::SoilClass::BlackSoil);
    EXPECT_EQ(memory().designer, &tr::kStaggeredTrapezoidal);
    const record::DesignRecord chosen = record::readRecord(*s.window(WindowId::designWindow));
    EXPECT_EQ(chosen.inputs[InputColumn::Layout], "staggered");
    EXPECT_EQ(chosen.inputs[InputColumn::Section], "trapezoidal");
    EXPECT_FALSE(chosen.inputs[InputColumn::WidthCm]); // the trapezoidal panel hides it
    EXPECT_TRUE(chosen.inputs[InputColumn::TopWidthCm]);
}

TEST(DesignRecord, TheKeptDepthOfOptionOneIsReadAsANumber) {
    // Option 1 is pressed after Calculate so the window keeps option one's depth in its memory.
    const Session s = support::designWindowAfter(
        {tr::blackSoilButton, tr::continuousRectangularButton, tr::continuousRectangularSubmit,
         tr::continuousRectangularCalculate, tr::continuousRectangularOption1});
    const screens::WindowState& w = *s.window(WindowId::designWindow);
    ASSERT_TRUE(record::memoryOf(w).optionOneDepthCm);
    // The kept text must be exactly what core::text writes for the parsed number, so the memory's
    // number turns back into the same text with nothing lost.
    EXPECT_EQ(core::text(*record::memoryOf(w).optionOneDepthCm), w[tr::secondKeptValue].text);
}

TEST(DesignRecord, AChosenWordOfNoColumnIsTheErrorAndNothingIsPressed) {
    // An empty press list leaves the design window freshly opened, with no soil or trench chosen
    // yet.
    Session s = support::designWindowAfter({});
    const screens::WindowState before = *s.window(WindowId::designWindow);
    // The rainfall is given too, so the test shows that not even a valid input is typed once one
    // chosen word matches no column.
    const auto result = record::designInSession(
        s, inputsOf({{InputColumn::Layout, "zigzag"}, {InputColumn::RainfallMm, "1"}}));
    EXPECT_EQ(result.error, "layout \"zigzag\" is neither continuous nor staggered");
    // The whole window equals its copy from before the call, so the word is refused before any
    // text is typed or any button pressed.
    EXPECT_EQ(*s.window(WindowId::designWindow), before);
}

} // namespace
