// Design files: a window saved and opened again in a fresh run shows exactly what it showed, and a
// damaged or foreign file is refused with one sentence while nothing changes.

#include "screens/documents/design_file.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "tests/support/named_cases.h"
#include "tests/support/random_actions.h"
#include "tests/support/sessions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using screens::DesignFile;
using screens::Session;
using screens::WindowId;
using screens::WindowState;
namespace tr = screens::trenching;
namespace record = screens::record;

const screens::DesignFileHeader kHeader{
    .program = "tests", .savedAt = "2026-12-13T19:50:00Z", .plotName = "North"};

/// The window saved, read back and opened in a run of its own.
WindowState roundTrip(const WindowState& saved) {
    const auto read = screens::readDesignFile(screens::designFileText(saved, kHeader));
    EXPECT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<std::string>(read);
    Session fresh;
    EXPECT_TRUE(screens::restoreDesign(fresh, std::get<DesignFile>(read)).empty());
    return *fresh.window(std::get<DesignFile>(read).window);
}

TEST(DesignFile, ADesignOpensAsItWasSavedWithItsToolsResultsAndWhatTheWindowKeeps) {
    const Session s =
        support::designWindowAfter({tr::blackSoilButton, tr::continuousRectangularButton,
                                    tr::continuousRectangularSubmit, tr::continuousRectangularCalculate,
                                    tr::continuousRectangularOption1, tr::continuousRectangularTrenchDesign});
    const WindowState& saved = *s.window(WindowId::designWindow);
    ASSERT_EQ(saved[tr::continuousRectangularDrawnIntervalM].text, "4");
    const WindowState opened = roundTrip(saved);
    EXPECT_EQ(opened, saved); // every text and flag, the lists' entries and the kept runoff inputs
    EXPECT_EQ(opened.remembered(tr::estimatedRainfallText), "125");
}

TEST(DesignFile, TheHeaderAndTheWindowAreRead) {
    Session s;
    s.open(WindowId::pitWindow);
    const auto read =
        screens::readDesignFile(screens::designFileText(*s.window(WindowId::pitWindow), kHeader));
    ASSERT_TRUE(std::holds_alternative<DesignFile>(read));
    EXPECT_EQ(std::get<DesignFile>(read).window, WindowId::pitWindow);
    EXPECT_EQ(std::get<DesignFile>(read).header, kHeader);
}

// After random use of every window, each open window opens again from its file exactly as it was.
TEST(DesignFile, EveryWindowOpensAsSavedAfterRandomUse) {
    int compared = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        support::SeededChooser chooser(seed);
        Session s;
        for (int i = 0; i < 400; ++i) {
            const auto step = support::decodeStep(chooser, s);
            if (!step)
                break;
            support::applyAndCheck(s, *step);
        }
        for (WindowId w : support::kEveryWindow)
            if (const WindowState* state = s.window(w)) {
                EXPECT_EQ(roundTrip(*state), *state) << "seed " << seed << ", " << support::defOf(w).ident;
                ++compared;
            }
    }
    EXPECT_GT(compared, 8); // the walks leave windows open to compare
}

// --- files that are refused --------------------------------------------------------------------------

std::string savedDesignWindow() {
    Session s;
    s.open(WindowId::designWindow);
    return screens::designFileText(*s.window(WindowId::designWindow), kHeader);
}

std::string replaced(std::string text, std::string_view what, std::string_view with) {
    const auto at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return text.replace(at, what.size(), with);
}

// A file of named inputs alone, as another program writes one: `members` are the inputs' members.
std::string inputsOnly(const std::string& members) {
    return R"({"format": "contour-trenching-design", "version": 1, "inputs": {)" + members + "}}";
}

struct Damaged : support::NamedCase<Damaged> {
    std::string file;
    std::string why;
};

class RefusedFiles : public testing::TestWithParam<Damaged> {};

TEST_P(RefusedFiles, AreRefusedWithOneSentenceSayingWhy) {
    const auto read = screens::readDesignFile(GetParam().file);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), GetParam().why);
}

std::vector<Damaged> damagedFiles() {
    const std::string good = savedDesignWindow();
    const std::string huge(screens::kLongestFieldText + 1, '7');
    return {
        {{"Truncated"},
         good.substr(0, good.size() / 2),
         "The file is not a design of this program: it is not JSON text."},
        {{"NotJson"}, "rainfall,125\n", "The file is not a design of this program: it is not JSON text."},
        {{"Empty"}, "", "The file is not a design of this program: it is not JSON text."},
        {{"AnotherFormat"},
         replaced(good, "contour-trenching-design", "spreadsheet"),
         "The file is not a design of this program."},
        {{"NewerVersion"},
         replaced(good, "\"version\": 1", "\"version\": 7"),
         "The file was saved by a newer version of the program (design format 7); this version reads format "
         "1 and older."},
        {{"UnknownControl"},
         replaced(good, "\"Text1\"", "\"Text99\""),
         "The file names a control the window Trenching does not have: Text99."},
        {{"HugeText"},
         replaced(good, "\"text\": \"125\"", "\"text\": \"" + huge + "\""),
         "The file holds a text of 32768 characters for Text1; a field takes at most 32767."},
        {{"NoSuchWindow"},
         replaced(good, "\"window\": \"Trenching\"", "\"window\": \"Form9\""),
         "The file belongs to no window of this program (\"Form9\")."},
        {{"VisibilityNotAFlag"},
         replaced(good, "\"visible\": true", "\"visible\": \"yes\""),
         "The file is damaged: the visibility of Label1 is not true or false."},
        {{"KeptTextsDoNotFit"},
         replaced(good, "\"memory\": [", "\"memory\": [\"extra\", "),
         "The file is damaged: what the window keeps beyond its controls does not fit it."},
        {{"PlotNameWithAFolderPart"},
         replaced(good, "\"plot\": \"North\"", "\"plot\": \"../../North\""),
         "The file's plot name \"../../North\" holds a folder part; a plot's name is a file's name and takes "
         "no '/' or '\\'."},
        {{"PlotNameOfTheInputsWithAFolderPart"},
         inputsOnly(R"("plot": "C:\\plots\\North", "rainfall_mm": 125)"),
         "The file's plot name \"C:\\plots\\North\" holds a folder part; a plot's name is a file's name and "
         "takes no '/' or '\\'."},
        {{"PlotNameOfDotsAlone"},
         replaced(good, "\"plot\": \"North\"", "\"plot\": \"..\""),
         "The file's plot name \"..\" is dots alone; a plot's name is a file's name."},
        {{"PlotNameWithAControlCharacter"},
         replaced(good, "\"plot\": \"North\"", "\"plot\": \"North\\nSouth\""),
         "The file's plot name holds a control character; a plot's name is a file's name."},
        {{"UnknownInput"},
         replaced(good, "\"rainfall_mm\"", "\"rain_mm\""),
         "The file names an input the design window does not have: rain_mm."},
        {{"UnknownInputOfAFileOfInputsAlone"},
         inputsOnly(R"("rainfall_mm": 125, "bund_height_cm": 30)"),
         "The file names an input the design window does not have: bund_height_cm."},
        {{"InputTwiceInOtherLetterCase"},
         inputsOnly(R"("rainfall_mm": 125, "Rainfall_MM": 130)"),
         "The file names the input rainfall_mm twice."},
        {{"InputNeitherTextNorNumber"},
         inputsOnly(R"("slope_pct": [5])"),
         "The file is damaged: its input slope_pct is neither a text nor a number."},
        {{"HugeInput"},
         inputsOnly("\"cn2\": \"" + huge + "\""),
         "The file holds a text of 32768 characters for cn2; a field takes at most 32767."},
        {{"ChosenWordOfNoColumn"},
         inputsOnly(R"("soil": "red", "layout": "continuous")"),
         "The file's inputs cannot be designed: soil \"red\" is neither black nor other."},
        {{"InputsOfThePitWindow"},
         R"({"format": "contour-trenching-design", "version": 1, "window": "pitWindow", "inputs": {"rainfall_mm": 1}})",
         "The file holds named inputs, which only the design window has."},
        {{"UnknownResult"},
         replaced(good, "\"runoff_cm\"", "\"runoff_in\""),
         "The file names a result the design window does not have: runoff_in."},
        {{"InputsNotAnObject"},
         R"({"format": "contour-trenching-design", "version": 1, "inputs": ["rainfall_mm", 125]})",
         "The file is damaged: its inputs are not described."},
        {{"NeitherStateNorInputs"},
         R"({"format": "contour-trenching-design", "version": 1, "window": "designWindow"})",
         "The file is damaged: it has no window state."},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFiles, testing::ValuesIn(damagedFiles()), support::caseName);

// A field's length is counted as the toolkit's line edit counts it, in UTF-16 units, not in the
// file's bytes: the longest text a field takes opens in any script, one unit more does not.
TEST(DesignFile, AFieldsLengthIsCountedAsTheLineEditCountsIt) {
    const auto repeated = [](std::string_view character, std::size_t times) {
        std::string text;
        for (std::size_t i = 0; i < times; ++i)
            text += character;
        return text;
    };
    const std::string devanagari = "\u0924"; // three bytes, one unit
    const std::string herb = "\U0001F33F";   // four bytes, two units
    const std::string good = savedDesignWindow();
    const auto withRainfall = [&](const std::string& text) {
        return screens::readDesignFile(replaced(good, "\"text\": \"125\"", "\"text\": \"" + text + "\""));
    };
    for (const std::string& longest : {repeated(devanagari, screens::kLongestFieldText),
                                       repeated(herb, screens::kLongestFieldText / 2) + "7"}) {
        const auto read = withRainfall(longest);
        ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<std::string>(read);
        EXPECT_EQ(std::get<DesignFile>(read).controls.at(tr::rainfallMm).text, longest);
    }
    const auto tooLong = withRainfall(repeated(herb, screens::kLongestFieldText / 2 + 1));
    ASSERT_TRUE(std::holds_alternative<std::string>(tooLong));
    EXPECT_EQ(std::get<std::string>(tooLong),
              "The file holds a text of 32768 characters for Text1; a field takes at most 32767.");
}

// No design the program writes comes near the size above which a file is refused unread.
TEST(DesignFile, TheLargestDesignIsBelowTheSizeLimit) {
    Session s;
    s.open(WindowId::designWindow);
    WindowState w = *s.window(WindowId::designWindow);
    const std::string longest(screens::kLongestFieldText, '\x01'); // six bytes each, escaped
    for (int id = 0; id < w.size(); ++id)
        w[id].text = longest;
    EXPECT_LT(screens::designFileText(w, kHeader).size(), screens::largestDesignFileBytes());
}

// A file another program wrote names controls by their names in code or their window ids, any of
// them; the rest of the window stays as its load step left it.
TEST(DesignFile, AFileMayNameSomeControlsBySeveralSpellings) {
    const std::string text = R"({"format": "contour-trenching-design", "version": 1, "window": "designWindow",
        "state": {"controls": {"rainfallMm": {"text": "250", "visible": true},
                               "Text4": {"text": "7", "visible": true}}}})";
    const auto read = screens::readDesignFile(text);
    ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<std::string>(read);
    Session s;
    ASSERT_TRUE(screens::restoreDesign(s, std::get<DesignFile>(read)).empty());
    const WindowState& w = *s.window(WindowId::designWindow);
    EXPECT_EQ(w[tr::rainfallMm].text, "250");
    EXPECT_EQ(w[tr::slopePercent].text, "7");
    EXPECT_EQ(w[tr::cn2].text, "58");
    EXPECT_FALSE(w[tr::stateList].items.empty()); // the load step filled the lists
}

// --- named inputs and results -------------------------------------------------------------------------

// A design saved holds the record its window shows, by name: the inputs as texts, the figures as
// numbers where JSON writes them with the window's digits, and what the run that designed it said.
TEST(DesignFile, ADesignHoldsItsNamedInputsAndResults) {
    Session s;
    ASSERT_TRUE(s.open(WindowId::designWindow).empty());
    record::RecordInputs in;
    in[record::InputColumn::Layout] = "staggered";
    in[record::InputColumn::Soil] = "other";
    in[record::InputColumn::RainfallMm] = "140";
    in[record::InputColumn::GapM] = "3";
    in[record::InputColumn::CostRsPerM3] = "65";
    const record::RecordResults run = record::designInSession(s, in);
    ASSERT_FALSE(run.failed()) << run.error;
    const WindowState& w = *s.window(WindowId::designWindow);
    const std::string text = screens::designFileText(w, kHeader, &run);
    const std::string figure(run[record::Figure::HorizontalIntervalM]);
    EXPECT_NE(text.find("\"horizontal_interval_m\": " + figure + ","), std::string::npos) << text;
    EXPECT_NE(text.find("\"rainfall_mm\": \"140\""), std::string::npos);
    EXPECT_NE(text.find("\"error\": null"), std::string::npos);

    const auto read = screens::readDesignFile(text);
    ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<std::string>(read);
    const DesignFile& file = std::get<DesignFile>(read);
    EXPECT_TRUE(file.hasState);
    EXPECT_EQ(file.inputs, record::readRecord(w).inputs);
    EXPECT_EQ(file.inputs[record::InputColumn::Layout], "staggered");
    EXPECT_EQ(file.inputs[record::InputColumn::Section], "rectangular");
    EXPECT_EQ(file.results.figures, run.figures);
}

// A file of named inputs and no state opens as the design those inputs give when typed into the
// window: the same window as the saved design of the same inputs, numbers or texts alike.
TEST(DesignFile, AFileOfNamedInputsAloneOpensAsItsDesign) {
    const std::string text = R"({"format": "contour-trenching-design", "version": 1, "plot": "East",
        "inputs": {"layout": "continuous", "section": "trapezoidal", "soil": "Other",
                   "rainfall_mm": 150, "slope_pct": "8", "CN2": 70, "percent_trapped": 80.5,
                   "top_width_cm": "60", "bottom_width_cm": 40, "depth_cm": 50, "width_cm": "99",
                   "cost_rs_per_m3": 70}})";
    const auto read = screens::readDesignFile(text);
    ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<std::string>(read);
    const DesignFile& file = std::get<DesignFile>(read);
    EXPECT_FALSE(file.hasState);
    EXPECT_EQ(file.window, WindowId::designWindow);
    EXPECT_EQ(file.header.plotName, "East");
    EXPECT_EQ(file.inputs[record::InputColumn::PercentTrapped], "80.5");

    Session opened;
    opened.open(WindowId::designWindow);
    opened.type(WindowId::designWindow, tr::rainfallMm, "999"); // what the window showed goes
    const std::vector<screens::Message> shown = screens::restoreDesign(opened, file);
    Session typed;
    typed.open(WindowId::designWindow);
    const record::RecordResults designed = record::designInSession(typed, file.inputs);
    ASSERT_FALSE(designed.failed()) << designed.error;
    EXPECT_EQ(*opened.window(WindowId::designWindow), *typed.window(WindowId::designWindow));
    EXPECT_EQ(shown.size(), designed.warnings.size());
    const record::DesignRecord record = record::readRecord(*opened.window(WindowId::designWindow));
    EXPECT_EQ(record.inputs[record::InputColumn::RainfallMm], "150");
    EXPECT_EQ(record.inputs[record::InputColumn::Section], "trapezoidal");
    EXPECT_FALSE(record.results[record::Figure::CostRsPerHa].empty());
}

// The design stops where the window stops it: the file opens there, with the window's message.
TEST(DesignFile, AFileOfInputsTheWindowRefusesOpensWhereItStoppedWithItsMessage) {
    const auto read = screens::readDesignFile(
        R"({"format": "contour-trenching-design", "version": 1, "inputs": {"rainfall_mm": "12o"}})");
    ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<std::string>(read);
    Session s;
    const std::vector<screens::Message> shown = screens::restoreDesign(s, std::get<DesignFile>(read));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, screens::kInvalidInputTitle);
    const WindowState& w = *s.window(WindowId::designWindow);
    EXPECT_EQ(w[tr::rainfallMm].text, "12o");
    EXPECT_TRUE(w.onScreen(tr::watershedPage));
    EXPECT_FALSE(w.onScreen(tr::runoffPanel));
}

// A file saved before the window kept its soil holds one memory slot fewer; it opens, the soil unknown.
TEST(DesignFile, AFileWithFewerKeptTextsOpensTheRestEmpty) {
    const std::string text = replaced(savedDesignWindow(), "\"memory\": [\n      \"\",", "\"memory\": [");
    const auto read = screens::readDesignFile(text);
    ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<DesignFile>(read).memory.size(), static_cast<std::size_t>(tr::MemoryCount) - 1);
}

TEST(DesignFile, APlotNameIsSavedAsAFileMayHoldIt) {
    for (const auto& [given, saved] :
         std::vector<std::pair<std::string, std::string>>{{"North/South", "North-South"},
                                                          {"a\\b", "a-b"},
                                                          {"..", ""},
                                                          {"tab\there", "tab-here"},
                                                          {"Ghāṭ 3: upper", "Ghāṭ 3: upper"}}) {
        EXPECT_EQ(screens::safePlotName(given), saved);
        EXPECT_FALSE(screens::plotNameFault(screens::safePlotName(given))) << given;
    }
    Session s;
    s.open(WindowId::pitWindow);
    const auto read = screens::readDesignFile(screens::designFileText(
        *s.window(WindowId::pitWindow), {.program = "", .savedAt = "", .plotName = "../x"}));
    ASSERT_TRUE(std::holds_alternative<DesignFile>(read));
    EXPECT_EQ(std::get<DesignFile>(read).header.plotName, "..-x");
}

// --- the keys of saved files -----------------------------------------------------------------------

// Every key a design file holds: each window's id, the saved key of each of its controls (its window
// id) with its name in code, and the names of the record's columns. A key that changes makes every
// file saved before unreadable, so they are pinned in tests/screens/saved_keys.txt: a key may be
// added (with its line), never changed or removed.
std::set<std::string> keysOfTheWindows() {
    std::set<std::string> keys;
    for (WindowId w : support::kEveryWindow) {
        const screens::WindowDef& def = support::defOf(w);
        keys.insert("window " + std::string(def.ident) + " " + std::string(def.name));
        for (const screens::ControlDef& c : def.controls)
            keys.insert("control " + std::string(def.ident) + " " + screens::displayName(c.ident) + " " +
                        std::string(c.name));
    }
    for (const record::Column& c : record::kColumns)
        if (c.direction != record::Direction::Neither) // a figure only the report shows is in no file
            keys.insert("column " + std::string(c.name));
    return keys;
}

TEST(DesignFile, TheKeysOfSavedFilesNeverChange) {
    std::ifstream file(TRENCH_SAVED_KEYS);
    ASSERT_TRUE(file) << TRENCH_SAVED_KEYS;
    std::set<std::string> pinned;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#')
            pinned.insert(line);
    const std::set<std::string> keys = keysOfTheWindows();
    std::ostringstream gone, unpinned;
    for (const std::string& key : pinned)
        if (!keys.count(key))
            gone << "\n  " << key;
    for (const std::string& key : keys)
        if (!pinned.count(key))
            unpinned << "\n  " << key;
    EXPECT_TRUE(gone.str().empty()) << "keys saved files hold are changed or gone (files saved before would "
                                       "no longer open):"
                                    << gone.str();
    EXPECT_TRUE(unpinned.str().empty())
        << "new keys: add their lines to " << TRENCH_SAVED_KEYS << unpinned.str();
}

} // namespace
