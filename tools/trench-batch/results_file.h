#pragma once
// Where the results go, so that no file is ever lost: a results file is replaced as every tool
// replaces one (files/replace_file.h), only when the run has succeeded; standard output is written
// through a buffer that keeps the first failure (a full disk, a reader gone), so that the run can stop
// and say so.

#include "files/replace_file.h"

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace tools::batch {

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

/// The file named by -o, written as a partial file beside it and moved over it by commit(). Dropped
/// without commit, or ended by a signal, the partial file is removed and the file named stays as it
/// was. A name that is no regular file (/dev/null, a pipe) is written directly.
class ResultsFile {
  public:
    /// The file opened for writing, or nothing with the reason in `why`.
    static std::unique_ptr<ResultsFile> open(const std::string& path, std::string& why);

    ResultsFile(const ResultsFile&) = delete;
    ResultsFile& operator=(const ResultsFile&) = delete;

    std::ostream& stream() { return stream_; }

    /// Puts the results on the disk and moves them over the file named. The reason when that fails;
    /// the partial file is then removed, at the latest when this is dropped. Empty on success.
    std::string commit();

    /// errno of the first write that failed, 0 while none has.
    int writeError() const { return output_.error(); }

    /// The partial file being written; empty when the file named is written directly.
    const std::string& temporaryPath() const { return file_->partialPath(); }

  private:
    explicit ResultsFile(std::unique_ptr<files::Replacement> file);

    std::unique_ptr<files::Replacement> file_;
    DescriptorOutput output_;
    std::ostream stream_;
};

} // namespace tools::batch
