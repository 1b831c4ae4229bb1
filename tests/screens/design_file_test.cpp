// Design files: a window saved and opened again in a fresh run shows exactly what it showed, and a
// damaged or foreign file is refused with one sentence while nothing changes.

#include "screens/framework/design_file.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "tests/support/named_cases.h"
#include "tests/support/random_actions.h"
#include "tests/support/sessions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using screens::DesignFile;
using screens::Session;
using screens::WindowId;
using screens::WindowState;
namespace tr = screens::trenching;

const screens::DesignFileHeader kHeader{
    .program = "tests", .savedAt = "2026-12-13T19:50:00Z", .plotName = "North"};

/// The window saved, read back and opened in a run of its own.
WindowState roundTrip(const WindowState& saved) {
    const auto read = screens::readDesignFile(screens::designFileText(saved, kHeader));
    EXPECT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<std::string>(read);
    Session fresh;
    EXPECT_TRUE(fresh.restore(std::get<DesignFile>(read)).empty());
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
    };
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFiles, testing::ValuesIn(damagedFiles()), support::caseName);

// A file another program wrote names controls by their names in code or their window ids, any of
// them; the rest of the window stays as its load step left it.
TEST(DesignFile, AFileMayNameSomeControlsBySeveralSpellings) {
    const std::string text = R"({"format": "contour-trenching-design", "version": 1, "window": "designWindow",
        "state": {"controls": {"rainfallMm": {"text": "250", "visible": true},
                               "Text4": {"text": "7", "visible": true}}}})";
    const auto read = screens::readDesignFile(text);
    ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<std::string>(read);
    Session s;
    ASSERT_TRUE(s.restore(std::get<DesignFile>(read)).empty());
    const WindowState& w = *s.window(WindowId::designWindow);
    EXPECT_EQ(w[tr::rainfallMm].text, "250");
    EXPECT_EQ(w[tr::slopePercent].text, "7");
    EXPECT_EQ(w[tr::cn2].text, "58");
    EXPECT_FALSE(w[tr::stateList].items.empty()); // the load step filled the lists
}

} // namespace
