// The one reader of scenario lines that the scenario driver and the window pictures tool share.

#include "screens/pit/pit_controls.h"
#include "tools/scenario-lines/scenario_lines.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(std::get<ScriptTarget>(control).window, screens::WindowId::Form2);
    EXPECT_EQ(std::get<ScriptTarget>(control).control, screens::pit::Text9);

    const auto window = parseTarget("Form2", false);
    ASSERT_TRUE(std::holds_alternative<ScriptTarget>(window));
    EXPECT_FALSE(std::get<ScriptTarget>(window).control);

    const struct {
        std::string_view spelled;
        TargetError error;
    } wrong[] = {
        {"Form3.Text1", TargetError::UnknownWindow},  {"Form2.Text99", TargetError::UnknownControl},
        {"Form2.text1", TargetError::UnknownControl}, // names keep their letter case
        {"Form2.", TargetError::UnknownControl},      {"Form2", TargetError::ControlNeeded},
    };
    for (const auto& w : wrong) {
        const auto parsed = parseTarget(w.spelled, true);
        ASSERT_TRUE(std::holds_alternative<TargetError>(parsed)) << w.spelled;
        EXPECT_EQ(std::get<TargetError>(parsed), w.error) << w.spelled;
    }
    EXPECT_EQ(describe(TargetError::UnknownControl), "unknown control");
}
