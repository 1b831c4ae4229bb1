/*
 * Turns plot names into file stems and keeps one folder of design files. open makes and checks the
 * folder before any DesignFolder exists. nameFor builds on designFileStem and records each
 * lower-cased name in taken_, so the same stem asked again comes back numbered. write and
 * fileThatIs both work on names inside path_.
 */
#include "tools/trench-batch/design_folder.h"

#include "core/numbers.h"

#include "files/replace_file.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace tools::batch {
namespace {

bool refusedInNames(unsigned char c) {
    // Bytes from 0x80 up pass, so the bytes of UTF-8 letters are kept.
    constexpr std::string_view kRefused = "/\\<>:\"|?*";
    return c < 0x20 || c == 0x7F || kRefused.find(static_cast<char>(c)) != std::string_view::npos;
}

bool isContinuationByte(unsigned char c) {
    // UTF-8 continuation bytes start with bits 10; a cut before one would split a character.
    return (c & 0xC0) == 0x80;
}

} // namespace

std::string designFileStem(std::string_view plot) {
    std::string stem;
    for (const char c : plot) {
        const char kept = refusedInNames(static_cast<unsigned char>(c)) ? '-' : c;
        // Only the last kept byte is checked, so "a...b" gives "a.b", while "a./.b" keeps both
        // dots around the '-'.
        if (kept == '.' && !stem.empty() && stem.back() == '.')
            continue; // "..", no step up a folder
        stem += kept;
    }
    // " .x. " trims to "x"; a stem of only dots and blanks is cleared and ends as "plot".
    const auto first = stem.find_first_not_of(". ");
    if (first == std::string::npos)
        stem.clear();
    else
        stem = stem.substr(first, stem.find_last_not_of(". ") - first + 1);
    if (stem.size() > kLongestStem) {
        std::size_t cut = kLongestStem;
        // stem[cut] is the first byte dropped; backing up while it continues a character keeps
        // whole characters.
        while (cut > 0 && isContinuationByte(static_cast<unsigned char>(stem[cut])))
            --cut;
        stem.resize(cut);
        stem.erase(stem.find_last_not_of(". ") + 1);
    }
    return stem.empty() ? std::string("plot") : stem;
}

DesignFolder::DesignFolder(std::string path, std::string program, std::string savedAt)
    : path_(std::move(path)), program_(std::move(program)), savedAt_(std::move(savedAt)) {}

std::unique_ptr<DesignFolder> DesignFolder::open(const std::string& path, std::string program,
                                                 std::string savedAt, std::string& why) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        why = error.message();
        return nullptr;
    }
    // A path that already exists as a file does not pass as the folder.
    if (!std::filesystem::is_directory(path, error)) {
        why = std::strerror(ENOTDIR);
        return nullptr;
    }
    // Making entries in a folder needs both write and search permission.
    if (access(path.c_str(), W_OK | X_OK) != 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<DesignFolder>(new DesignFolder(path, std::move(program), std::move(savedAt)));
}

std::string DesignFolder::nameFor(std::string_view plot) {
    const std::string stem = designFileStem(plot);
    std::string name = stem;
    // "Plot A" then "plot a" gives "Plot A", then "plot a-2", as names are compared lower-cased.
    for (int n = 2; !taken_.insert(core::lowerAscii(name)).second; ++n)
        name = stem + "-" + std::to_string(n);
    return name + std::string(kDesignExtension);
}

std::optional<std::string> DesignFolder::write(const std::string& name, const std::string& text) const {
    return files::replaceWith(path_ + "/" + name, text);
}

std::optional<std::string> DesignFolder::fileThatIs(const files::FileIdentity& file) const {
    std::error_code error;
    // When the folder cannot be listed, the error ends the loop at once and nothing is found.
    for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(kDesignExtension) && files::identityOf(entry.path().string()) == file)
            return name;
    }
    return std::nullopt;
}

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace tools::batch
