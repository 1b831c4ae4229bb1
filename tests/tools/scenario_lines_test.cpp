// The one reader of scenario lines that the scenario driver and the window pictures tool share.

#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "tools/scenario-lines/scenario_lines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace tools;

TEST(ScenarioLines, BlankLinesAndCommentsAreNoCommands) {
    EXPECT_FALSE(commandOf(""));
    EXPECT_FALSE(commandOf(" \t\r"));
    EXPECT_FALSE(commandOf("  # open Trenching"));
    EXPECT_EQ(commandOf("\topen Trenching \r"), "open Trenching");
}

TEST(ScenarioLines, WordsSplitAtBlanks) {
    std::string_view rest = "  set\tForm2.Text1   \"8\" ";
    EXPECT_EQ(nextWord(rest), "set");
    EXPECT_EQ(nextWord(rest), "Form2.Text1");
    EXPECT_EQ(nextWord(rest), "\"8\"");
    EXPECT_EQ(nextWord(rest), "");
}

// Texts are JSON string literals: their escapes are undone, and a literal must be whole and valid.
// A path is one word, or a string literal where it holds blanks; a broken literal is no path.
TEST(ScenarioLines, PathsAreAWordOrAStringLiteral) {
    std::string_view rest = " plots/north.trench  \"my designs/south 2.trench\" \"broken";
    EXPECT_EQ(nextPath(rest), "plots/north.trench");
    EXPECT_EQ(nextPath(rest), "my designs/south 2.trench");
    EXPECT_EQ(nextPath(rest), std::nullopt);
    std::string_view none = "   ";
    EXPECT_EQ(nextPath(none), std::nullopt);
}

TEST(ScenarioLines, StringLiteralsAreReadWithTheirEscapes) {
    const struct {
        std::string_view line;
        std::optional<std::string> text;
        std::string_view left;
    } rows[] = {
        {R"("8")", "8", ""},
        {R"( "" tail)", "", " tail"},
        {R"("say \"5\"")", "say \"5\"", ""},
        {R"("a\\b" "next")", "a\\b", R"( "next")"},
        {R"("\t1\u00e9")", "\t1\xc3\xa9", ""},
        {R"("ends \\")", "ends \\", ""},
        {R"(8)", std::nullopt, "8"},
        {R"("open)", std::nullopt, ""},
        {R"("bad \q")", std::nullopt, ""},
    };
    for (const auto& r : rows) {
        std::string_view rest = r.line;
        EXPECT_EQ(nextString(rest), r.text) << r.line;
        if (r.text) {
            EXPECT_EQ(rest, r.left) << r.line;
        }
    }
}

TEST(ScenarioLines, TargetsNameAWindowAndAControlOfItsTable) {
    const auto control = parseTarget("Form2.Text9", true);
    ASSERT_TRUE(std::holds_alternative<ScriptTarget>(control));
    EXPECT_EQ(std::get<ScriptTarget>(control).window, screens::WindowId::pitWindow);
    EXPECT_EQ(std::get<ScriptTarget>(control).control, screens::pit::plotWidthM);

    // A window and a control are named by their window ids or by their names in code, alike.
    for (const std::string_view spelled :
         {"Trenching.Label24(1)", "designWindow.continuousCostPerHectareRs",
          "Trenching.continuousCostPerHectareRs", "designWindow.Label24(1)"}) {
        const auto target = parseTarget(spelled, true);
        ASSERT_TRUE(std::holds_alternative<ScriptTarget>(target)) << spelled;
        EXPECT_EQ(std::get<ScriptTarget>(target).window, screens::WindowId::designWindow) << spelled;
        EXPECT_EQ(std::get<ScriptTarget>(target).control, screens::trenching::continuousCostPerHectareRs)
            << spelled;
    }

    const auto window = parseTarget("Form2", false);
    ASSERT_TRUE(std::holds_alternative<ScriptTarget>(window));
    EXPECT_FALSE(std::get<ScriptTarget>(window).control);

    const struct {
        std::string_view spelled;
        TargetError error;
    } wrong[] = {
        {"Form3.Text1", TargetError::UnknownWindow},
        {"Form2.Text99", TargetError::UnknownControl},
        {"Form2.text1", TargetError::UnknownControl}, // names keep their letter case
        {"Form2.", TargetError::UnknownControl},
        {"Form2", TargetError::ControlNeeded},
        {"pitWindow.PlotWidthM", TargetError::UnknownControl}, // so do names in code
    };
    for (const auto& w : wrong) {
        const auto parsed = parseTarget(w.spelled, true);
        ASSERT_TRUE(std::holds_alternative<TargetError>(parsed)) << w.spelled;
        EXPECT_EQ(std::get<TargetError>(parsed), w.error) << w.spelled;
    }
    EXPECT_EQ(describe(TargetError::UnknownControl), "unknown control");
}

// Either spelling of a control must name one control only: no name is used twice in a window, and
// no name in code is also some control's window id.
TEST(ScenarioLines, EveryControlHasOneNameAndOneWindowIdOfItsOwn) {
    for (int i = 0; i < screens::kWindowCount; ++i) {
        const screens::WindowDef& def = screens::behaviourOf(static_cast<screens::WindowId>(i)).def;
        std::set<std::string> names, idents;
        for (const screens::ControlDef& c : def.controls) {
            EXPECT_FALSE(c.name.empty()) << def.ident << "." << c.ident;
            EXPECT_TRUE(names.insert(std::string(c.name)).second) << def.ident << "." << c.name;
            EXPECT_TRUE(idents.insert(screens::displayName(c.ident)).second) << def.ident << "." << c.ident;
        }
        for (const std::string& name : names)
            EXPECT_FALSE(idents.contains(name)) << def.ident << "." << name;
        EXPECT_EQ(screens::windowNamed(def.name), screens::windowNamed(def.ident)) << def.ident;
    }
}
