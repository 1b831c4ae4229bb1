#pragma once
// Where the results go, so that no file is ever lost: a results file is written under a temporary
// name beside it and moved over it only when the run has succeeded; standard output is written
// through a buffer that keeps the first failure (a full disk, a reader gone), so that the run can stop
// and say so.

#include <sys/types.h>

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace tools::batch {

/// The mode a new file gets from the umask, as the program's other ways of writing give it.
mode_t newFileMode();

/// Puts a folder's entries on the disk: a rename lasts once the folder that holds it is there. A
/// folder that cannot be synced (some file systems refuse) leaves it to the system.
void syncFolder(const std::string& folder);

/// Writes the `n` bytes at `s` whole to the descriptor, again after an interruption: 0, or the errno
/// of the write that failed (EIO for one that wrote nothing), which errno keeps too.
int writeWhole(int descriptor, const char* s, std::size_t n);

/// A buffered stream of bytes to an open file descriptor. A write that fails keeps its errno and
/// fails the stream; nothing more is written after it.
class DescriptorOutput : public std::streambuf {
  public:
    explicit DescriptorOutput(int descriptor);
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    /// errno of the first failed write, 0 while none has failed.
    int error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    bool drain();
    bool writeAll(const char* s, std::size_t n);

    int descriptor_;
    int error_ = 0;
    std::vector<char> buffer_;
};

/// The file named by -o, written under a temporary name in its folder (so that the move is a rename
/// within one file system) and moved over it by commit(). Dropped without commit, the temporary file
/// is removed and the file named stays as it was. A name that is no regular file (/dev/null, a pipe)
/// is written directly, as nothing can be moved over it.
class ResultsFile {
  public:
    /// The file opened for writing, or nothing with the reason in `why`.
    static std::unique_ptr<ResultsFile> open(const std::string& path, std::string& why);

    ResultsFile(const ResultsFile&) = delete;
    ResultsFile& operator=(const ResultsFile&) = delete;
    ~ResultsFile();

    std::ostream& stream() { return stream_; }

    /// Puts the results on the disk and moves them over the file named. The reason when that fails;
    /// the temporary file is then removed. Empty on success.
    std::string commit();

    /// errno of the first write that failed, 0 while none has.
    int writeError() const { return output_.error(); }

    /// The temporary file being written; empty when the file named is written directly.
    const std::string& temporaryPath() const { return temporary_; }

  private:
    ResultsFile(std::string target, std::string temporary, int descriptor);
    void discard();

    std::string target_;
    std::string temporary_;
    int descriptor_;
    DescriptorOutput output_;
    std::ostream stream_;
};

} // namespace tools::batch
