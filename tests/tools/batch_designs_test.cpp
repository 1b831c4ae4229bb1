// trench-batch --designs: one design file a plot, named safely after the plot, each of which opens in
// the design window with the very figures the batch wrote for the plot.

#include "tools/trench-batch/batch_runner.h"
#include "tools/trench-batch/columns.h"
#include "tools/trench-batch/design_folder.h"

#include "screens/documents/design_file.h"
#include "screens/framework/session.h"
#include "screens/trenching/design_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tools::batch;

// A CSV text's rows, cells unquoted ("" inside quotes is one quote).
std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"')
            rows.back().back() += text[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            rows.back().emplace_back();
        else if (!quoted && c == '\n')
            rows.emplace_back(1);
        else
            rows.back().back() += c;
    }
    if (rows.back().size() == 1 && rows.back().front().empty())
        rows.pop_back();
    return rows;
}

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class BatchDesigns : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = testing::TempDir() + "batch-designs-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Runs the batch on `plots` with its design files in a folder not made yet; the CSV results.
    std::string run(const std::string& plots, int threads, BatchOutcome& outcome) {
        std::string why;
        const auto designs =
            DesignFolder::open(folder_ + "/designs/new", "tests", "2026-12-13T21:00:00Z", why);
        EXPECT_TRUE(designs) << why;
        std::istringstream in(plots);
        std::ostringstream out;
        BatchOptions options;
        options.threads = threads;
        options.designs = designs.get();
        outcome = runBatch(in, out, options);
        return out.str();
    }
    std::filesystem::path design(const std::string& name) const { return folder_ + "/designs/new/" + name; }

    std::string folder_;
};

const std::string kPlots =
    "plot,layout,section,soil,rainfall_mm,slope_pct,cn2,percent_trapped,width_cm,top_width_cm,"
    "bottom_width_cm,depth_cm,cost_rs_per_m3,gap_m,trench_length_m\n"
    "North 1,continuous,rectangular,black,125,5,58,100,45,,,45,60,,\n"
    "\"North 2, upper\",continuous,trapezoidal,other,150,8,70,80,,60,40,50,70,,\n"
    "../South,staggered,rectangular,black,110,3,65,100,50,,,50,65,3,4\n"
    "north 1,staggered,trapezoidal,other,,,,60,,60,30,40,55,2,3\n"
    "..,continuous,rectangular,black,12o,5,58,100,45,,,45,60,,\n"
    "Ghāṭ\t7,staggered,rectangular,black,125,5,58,100,45,,,45,,2,3\n";

// The file names each plot takes, in the order of the plots.
const std::vector<std::string> kNames = {"North 1.trench",   "North 2, upper.trench", "-South.trench",
                                         "north 1-2.trench", "plot.trench",           "Ghāṭ-7.trench"};

// Each design file opens, in a run of its own, on a window whose figures, advice and status are the
// cells of its plot's row; a plot the window refused opens where the window stopped, with its error.
TEST_F(BatchDesigns, EachPlotsFileOpensWithTheBatchsFigures) {
    for (const int threads : {1, 3}) {
        BatchOutcome outcome;
        const auto rows = csvRows(run(kPlots, threads, outcome));
        EXPECT_EQ(outcome.status, kSomePlotFailed) << outcome.designsError;
        ASSERT_EQ(rows.size(), kNames.size() + 1);
        const std::vector<std::string>& header = rows.front();
        for (std::size_t plot = 0; plot < kNames.size(); ++plot) {
            const std::vector<std::string>& row = rows[plot + 1];
            SCOPED_TRACE(row.front());
            const auto read = screens::readDesignFile(contentsOf(design(kNames[plot])));
            ASSERT_TRUE(std::holds_alternative<screens::DesignFile>(read)) << std::get<std::string>(read);
            const screens::DesignFile& file = std::get<screens::DesignFile>(read);
            EXPECT_EQ(file.header.plotName, screens::safePlotName(row.front()));
            screens::Session s;
            ASSERT_TRUE(screens::restoreDesign(s, file).empty());
            const auto shown =
                screens::record::readRecord(*s.window(screens::WindowId::designWindow)).results;
            // A plot the window refused has no figures in the batch's row: its file holds its error.
            const bool failed = !file.results.error.empty();
            for (std::size_t cell = 1; cell < header.size(); ++cell) {
                const std::string& name = header[cell];
                const Column& c = *std::find_if(kColumns.begin(), kColumns.end(),
                                                [&](const Column& k) { return k.name == name; });
                if (c.role == Role::Shown) {
                    EXPECT_EQ(failed ? std::string() : shown[*c.figure], row[cell]) << name;
                } else if (c.role == Role::Advice) {
                    EXPECT_EQ(shown.advice, row[cell]);
                } else if (c.role == Role::Status) {
                    EXPECT_EQ(shown.status, row[cell]);
                } else if (c.role == Role::Error) {
                    EXPECT_EQ(file.results.error, row[cell]);
                }
            }
        }
    }
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(design("")))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    std::vector<std::string> expected = kNames;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected); // a second run replaces the files, and leaves no temporary one
}

TEST_F(BatchDesigns, AFileThatCannotBeWrittenStopsTheRunWithItsName) {
    std::filesystem::create_directories(design("North 1.trench/inside")); // a folder where the file goes
    BatchOutcome outcome;
    run(kPlots, 1, outcome);
    EXPECT_EQ(outcome.status, kUnreadableFile);
    EXPECT_EQ(outcome.designsError.rfind("North 1.trench: ", 0), 0u) << outcome.designsError;
}

// Once the run has failed nothing more is designed into the folder: not the plots read before a fault
// of the file, not the plots queued behind a design file that could not be written.
TEST_F(BatchDesigns, AfterAFailureNoFurtherDesignFileIsWritten) {
    std::string many = "plot,cn2\n";
    for (int i = 0; i < 3000; ++i)
        many += "p" + std::to_string(i) + ",58\n";
    struct Case {
        const char* what;
        std::string plots;
        int threads;
        std::size_t atMost; // design files the folder may hold after the run
    };
    const Case cases[] = {
        {"a fault of the file, one thread", "plot,cn2\n1,58\n2,58\n3,58,60\n", 1, 0},
        {"a fault of the file, three threads", "plot,cn2\n1,58\n2,58\n3,58,60\n", 3, 0},
        // The first plot's file cannot be written; at most the plots the other threads had in hand
        // when it failed follow it, never the chunks queued behind.
        {"a design file that cannot be written, three threads", many, 3, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(design("p0.trench/inside"));
        BatchOutcome outcome;
        run(c.plots, c.threads, outcome);
        EXPECT_EQ(outcome.status, kUnreadableFile);
        std::size_t written = 0;
        for (const auto& entry : std::filesystem::directory_iterator(design("")))
            written += entry.is_regular_file();
        EXPECT_LE(written, c.atMost);
    }
}

TEST(DesignFileStem, MakesAPlotsNameAFileNameOfTheFolder) {
    const std::string longName(300, 'x');
    std::string longAccents(199, 'x');
    longAccents.append("āā");
    const std::pair<std::string, std::string> cases[] = {
        {"North 1", "North 1"},
        {"../../etc/passwd", "-.-etc-passwd"},
        {"..", "plot"},
        {"...hidden", "hidden"},
        {"a..b", "a.b"},
        {"C:\\plots\\x", "C--plots-x"},
        {"tab\tand\nline", "tab-and-line"},
        {"what? <this> | \"that\" *", "what- -this- - -that- -"},
        {"", "plot"},
        {"  . ", "plot"},
        {"Ghāṭ 3", "Ghāṭ 3"},
        {longName, std::string(kLongestStem, 'x')},
        {longAccents, std::string(199, 'x')}, // not cut inside a character
    };
    for (const auto& [plot, stem] : cases)
        EXPECT_EQ(designFileStem(plot), stem) << plot;
}

TEST(DesignFolderNames, AClashIsNumberedInTheOrderOfThePlots) {
    std::string why;
    const auto folder = DesignFolder::open(testing::TempDir() + "batch-designs-names", "tests", "", why);
    ASSERT_TRUE(folder) << why;
    const std::vector<std::string> plots = {"A", "a", "A-2", "A/", "", "..", "A"};
    const std::vector<std::string> names = {"A.trench",    "a-2.trench",    "A-2-2.trench", "A-.trench",
                                            "plot.trench", "plot-2.trench", "A-3.trench"};
    for (std::size_t i = 0; i < plots.size(); ++i)
        EXPECT_EQ(folder->nameFor(plots[i]), names[i]) << plots[i];
    std::filesystem::remove_all(testing::TempDir() + "batch-designs-names");
}

} // namespace
