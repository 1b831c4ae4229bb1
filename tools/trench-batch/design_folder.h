#pragma once
// The folder --designs names: one design file a plot, NAME.trench, each of which opens in the design
// window with the batch's figures. The names are made from the plot column, safe for any file system,
// and numbered where two plots would share one; each file replaces its name as every tool replaces a
// file (files/replace_file.h), so that no design file is ever found half written.

#include "files/replace_file.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace tools::batch {

/// The extension of a design file.
inline constexpr std::string_view kDesignExtension = ".trench";

/// The name a plot's design file takes, without the extension: the plot's name with each folder
/// separator, control character and character other systems refuse in a name (< > : " | ? *) made
/// '-', a run of dots made one, no dots or blanks at either end, at most kLongestStem bytes (cut
/// between characters); "plot" when nothing is left.
std::string designFileStem(std::string_view plot);
inline constexpr std::size_t kLongestStem = 200;

class DesignFolder {
  public:
    /// The folder, made (with the folders above it) when missing; nothing, with the reason in `why`,
    /// when it cannot be made or written. `program` and `savedAt` go into every file.
    static std::unique_ptr<DesignFolder> open(const std::string& path, std::string program,
                                              std::string savedAt, std::string& why);

    /// The file name a plot's design takes in the folder: its stem, numbered "-2", "-3", ... when an
    /// earlier plot of the run took it (letter case aside, as some file systems make no difference).
    /// Called in the order of the plots, so that the numbers follow it.
    std::string nameFor(std::string_view plot);

    /// Writes a design file under the name nameFor() gave, replacing a file of that name; the reason
    /// when it cannot be written (nothing is left behind then). Safe to call from several threads
    /// for different names.
    std::optional<std::string> write(const std::string& name, const std::string& text) const;

    /// The name of the folder's design file that is `file` (a hard or symbolic link to it counts),
    /// which a plot's design would replace; nothing when there is none.
    std::optional<std::string> fileThatIs(const files::FileIdentity& file) const;

    const std::string& path() const { return path_; }
    const std::string& program() const { return program_; }
    const std::string& savedAt() const { return savedAt_; }

  private:
    DesignFolder(std::string path, std::string program, std::string savedAt);

    std::string path_;
    std::string program_;
    std::string savedAt_;
    std::unordered_set<std::string> taken_;
};

/// The time now as a design file states it: ISO 8601 in UTC, "2026-12-13T19:50:00Z".
std::string utcNow();

} // namespace tools::batch
