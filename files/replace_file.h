#pragma once
// The one way a tool replaces a file, so that no file is ever lost or found half written: the new
// bytes go into a hidden partial file beside the target (same folder, so the move is a rename within
// one file system), are synced, and are renamed over the target, whose folder is then synced. A
// symbolic link keeps leading where it led: its target is replaced. The old file's mode is kept (a
// new file gets the umask's). The partial file, and what its writer puts beside it, is removed when
// the replacement is dropped without commit and when SIGINT, SIGTERM or SIGHUP end the program. A
// name that is no regular file (/dev/null, a pipe) is written directly, as nothing can be moved over
// it. POSIX and the C++ standard library only.

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

/// The mode a new file gets from the umask, as the program's other ways of writing give it.
mode_t newFileMode();

/// Puts a folder's entries on the disk: a rename lasts once the folder that holds it is there. A
/// folder that cannot be synced (some file systems refuse) leaves it to the system.
void syncFolder(const std::string& folder);

/// The folder of a path: "." for a bare name, "/" for a name in the root.
std::string folderOf(const std::string& path);

/// Writes the `n` bytes at `s` whole to the descriptor, again after an interruption: 0, or the errno
/// of the write that failed (EIO for one that wrote nothing), which errno keeps too.
int writeWhole(int descriptor, const char* s, std::size_t n);

/// What makes a file itself, whatever names lead to it: its device and inode.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool regular = false;
    friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
        return a.device == b.device && a.inode == b.inode;
    }
};

/// The identity of the file a path leads to (through symbolic links); nothing when there is none.
std::optional<FileIdentity> identityOf(const std::string& path);
/// The identity of an open file.
std::optional<FileIdentity> identityOf(int descriptor);

/// Whether two paths lead to one file: the same name, a symbolic link or a hard link to it. A path
/// that leads nowhere is no file, the same as nothing.
bool sameFile(const std::string& a, const std::string& b);

/// A file being replaced. Filled through descriptor(), or by another writer that creates the file at
/// partialPath() itself (a library that opens files by name); either way commit() puts it in place.
class Replacement {
  public:
    struct Options {
        /// The partial file's name ends so, for writers that know a file's kind by its ending.
        std::string suffix;
        /// Endings of the files a writer keeps beside the partial one (SQLite's "-journal"), removed
        /// with it.
        std::vector<std::string> sideFiles;
        /// The writer creates the partial file itself: its name is reserved, but no file is left
        /// there and descriptor() is -1.
        bool writerCreatesFile = false;
    };

    /// The replacement of the file at `path`, or nothing with the reason in `why`: the folder cannot
    /// be written, or the file exists and may not be written.
    static std::unique_ptr<Replacement> open(const std::string& path, std::string& why,
                                             const Options& options);
    static std::unique_ptr<Replacement> open(const std::string& path, std::string& why) {
        return open(path, why, Options{});
    }

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    /// Dropped without commit: the partial file and its side files are removed; the target stays.
    ~Replacement();

    /// Where the bytes go; -1 once committed, or when the writer creates the file itself.
    int descriptor() const { return descriptor_; }
    /// The partial file; empty when the target is written directly (no regular file).
    const std::string& partialPath() const { return partial_; }
    /// The file replaced: the path named, or the file its symbolic link leads to.
    const std::string& target() const { return target_; }
    bool direct() const { return partial_.empty(); }

    /// Syncs the partial file, gives it the mode, renames it over the target and syncs the folder.
    /// Empty on success; otherwise the reason, the partial file removed and the target as it was.
    std::string commit();

  private:
    Replacement(std::string target, std::string partial, int descriptor, mode_t mode,
                std::vector<std::string> registered);
    void discard();
    void keepGroup() const;

    std::string target_;
    std::string partial_;
    int descriptor_;
    mode_t mode_;
    std::vector<std::string> registered_; // the partial file and its side files, removed on a signal
    std::optional<gid_t> group_;          // the old file's
};

/// Replaces the file at `path` by `text`; the reason when it cannot (the file then stays as it was).
std::optional<std::string> replaceWith(const std::string& path, std::string_view text);

} // namespace files
