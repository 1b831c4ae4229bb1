// How a file is replaced: its mode kept, a link's target replaced and not the link, the old bytes kept
// and no partial file left by a failure or by a signal that ends the program; files told apart by
// identity, whatever name leads to them.

#include "files/replace_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class ReplaceFile : public testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::path(testing::TempDir()) /
            ("replace-file-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The names in the folder besides those given: a partial file left behind shows here.
    std::vector<std::string> othersThan(std::initializer_list<std::string> kept) const {
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (std::find(kept.begin(), kept.end(), name) == kept.end())
                others.push_back(name);
        }
        return others;
    }

    fs::path at(const std::string& name) const { return folder_ / name; }

    fs::path folder_;
};

TEST_F(ReplaceFile, KeepsTheOldFilesModeAndGivesANewOneTheUmasks) {
    struct Case {
        const char* what;
        std::optional<mode_t> old; // none: no file there yet
        mode_t expected;
    };
    const Case cases[] = {{"kept from others", 0640, 0640},
                          {"readable by all, written by its owner", 0644, 0644},
                          {"set by hand to one odd mode", 0604, 0604},
                          {"a new file", std::nullopt, files::newFileMode()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path target = at("results.csv");
        fs::remove(target);
        if (c.old) {
            writeFile(target, "old");
            ASSERT_EQ(chmod(target.c_str(), *c.old), 0);
        }
        EXPECT_EQ(files::replaceWith(target, "new"), std::nullopt);
        EXPECT_EQ(contentsOf(target), "new");
        EXPECT_EQ(modeOf(target), c.expected);
        EXPECT_EQ(othersThan({"results.csv"}), std::vector<std::string>{});
    }
}

TEST_F(ReplaceFile, ReplacesWhatASymbolicLinkLeadsToAndKeepsTheLink) {
    fs::create_directories(at("real"));
    writeFile(at("real/plots.gpkg"), "old");
    fs::create_symlink("real/plots.gpkg", at("link.gpkg"));
    fs::create_symlink("real/later.gpkg", at("dangling.gpkg")); // leads where no file is yet
    for (const char* link : {"link.gpkg", "dangling.gpkg"}) {
        SCOPED_TRACE(link);
        EXPECT_EQ(files::replaceWith(at(link), "new"), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(at(link)));
        EXPECT_EQ(contentsOf(at(link)), "new");
    }
    EXPECT_EQ(contentsOf(at("real/later.gpkg")), "new");
    EXPECT_EQ(othersThan({"real", "link.gpkg", "dangling.gpkg"}), std::vector<std::string>{});
    std::vector<std::string> inReal;
    for (const auto& entry : fs::directory_iterator(at("real")))
        inReal.push_back(entry.path().filename().string());
    std::sort(inReal.begin(), inReal.end());
    EXPECT_EQ(inReal, (std::vector<std::string>{"later.gpkg", "plots.gpkg"}));
}

// A run that fails keeps the file as it was and leaves nothing beside it: dropped before its commit,
// or its commit failing (the partial file gone from under it, so the rename fails).
TEST_F(ReplaceFile, AFailureLeavesTheOldBytesAndNoPartialFile) {
    struct Case {
        const char* what;
        files::Replacement::Options options;
        std::function<void(files::Replacement&)> fail;
    };
    const Case cases[] = {
        {"dropped before its commit", {}, [](files::Replacement&) {}},
        {"dropped with side files beside it",
         {.suffix = ".gpkg", .sideFiles = {"-journal", "-wal"}, .writerCreatesFile = false},
         [](files::Replacement& r) {
             for (const char* side : {"-journal", "-wal"})
                 writeFile(r.partialPath() + side, "side");
         }},
        {"its commit failing",
         {},
         [](files::Replacement& r) {
             fs::remove(r.partialPath());
             EXPECT_NE(r.commit(), "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(at("plots.gpkg"), "old bytes");
        {
            std::string why;
            const auto r = files::Replacement::open(at("plots.gpkg"), why, c.options);
            ASSERT_TRUE(r) << why;
            ASSERT_FALSE(r->direct());
            EXPECT_EQ(files::folderOf(r->partialPath()), folder_.string());
            EXPECT_EQ(fs::path(r->partialPath()).filename().string().front(), '.');
            ASSERT_EQ(files::writeWhole(r->descriptor(), "new", 3), 0);
            c.fail(*r);
        }
        EXPECT_EQ(contentsOf(at("plots.gpkg")), "old bytes");
        EXPECT_EQ(othersThan({"plots.gpkg"}), std::vector<std::string>{});
    }
}

// A writer that opens files by name (GDAL) is given the partial name, makes the file there itself,
// and commits it through the same object.
TEST_F(ReplaceFile, AWriterThatMakesThePartialFileItselfCommitsItAlike) {
    writeFile(at("out.gpkg"), "old");
    ASSERT_EQ(chmod(at("out.gpkg").c_str(), 0640), 0);
    std::string why;
    const auto r = files::Replacement::open(at("out.gpkg"), why,
                                            {.suffix = ".gpkg", .sideFiles = {}, .writerCreatesFile = true});
    ASSERT_TRUE(r) << why;
    EXPECT_EQ(r->descriptor(), -1);
    EXPECT_TRUE(r->partialPath().ends_with(".gpkg"));
    EXPECT_FALSE(fs::exists(r->partialPath())); // the writer refuses a file that is there
    writeFile(r->partialPath(), "new");
    EXPECT_EQ(r->commit(), "");
    EXPECT_EQ(contentsOf(at("out.gpkg")), "new");
    EXPECT_EQ(modeOf(at("out.gpkg")), 0640);
    EXPECT_EQ(othersThan({"out.gpkg"}), std::vector<std::string>{});
}

TEST_F(ReplaceFile, ANameThatIsNoRegularFileIsWrittenDirectly) {
    std::string why;
    const auto r = files::Replacement::open("/dev/null", why);
    ASSERT_TRUE(r) << why;
    EXPECT_TRUE(r->direct());
    EXPECT_EQ(files::writeWhole(r->descriptor(), "new", 3), 0);
    EXPECT_EQ(r->commit(), "");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A child writes a partial file and a journal beside it, then is ended by the signal: both are gone,
// the old file is as it was, and the child ended by that very signal.
TEST_F(ReplaceFile, AnEndingSignalRemovesThePartialFilesAndKeepsTheOldOne) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        writeFile(at("plots.gpkg"), "old bytes");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            std::string why;
            const auto r = files::Replacement::open(
                at("plots.gpkg"), why,
                {.suffix = ".gpkg", .sideFiles = {"-journal"}, .writerCreatesFile = false});
            if (!r)
                _exit(3);
            files::writeWhole(r->descriptor(), "half", 4);
            writeFile(r->partialPath() + "-journal", "journal");
            files::writeWhole(ready[1], "x", 1);
            for (;;)
                pause();
        }
        close(ready[1]);
        char x = 0;
        ASSERT_EQ(read(ready[0], &x, 1), 1) << "the child could not start its replacement";
        close(ready[0]);
        EXPECT_EQ(othersThan({"plots.gpkg"}).size(), 2u); // the partial file and its journal
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(contentsOf(at("plots.gpkg")), "old bytes");
        EXPECT_EQ(othersThan({"plots.gpkg"}), std::vector<std::string>{});
    }
}

TEST_F(ReplaceFile, SameFileKnowsAFileByEveryNameThatLeadsToIt) {
    writeFile(at("plots.csv"), "plots");
    writeFile(at("other.csv"), "plots");
    fs::create_symlink("plots.csv", at("symbolic.csv"));
    fs::create_hard_link(at("plots.csv"), at("hard.csv"));
    struct Case {
        const char* name;
        bool same;
    };
    const Case cases[] = {{"plots.csv", true}, {"./plots.csv", true}, {"symbolic.csv", true},
                          {"hard.csv", true},  {"other.csv", false},  {"missing.csv", false}};
    for (const Case& c : cases)
        EXPECT_EQ(files::sameFile(at("plots.csv"), folder_ / c.name), c.same) << c.name;
    EXPECT_FALSE(files::sameFile(at("missing.csv"), at("missing.csv")));
}

} // namespace
