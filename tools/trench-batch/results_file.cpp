#include "tools/trench-batch/results_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace tools::batch {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a symbolic link leads to, so that the results replace it and not the link; the path itself
// otherwise, or when the link leads nowhere.
std::string followed(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

} // namespace

mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void syncFolder(const std::string& folder) {
    const int d = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return;
    fsync(d);
    close(d);
}

int writeWhole(int descriptor, const char* s, std::size_t n) {
    while (n > 0) {
        const ssize_t written = ::write(descriptor, s, n);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return errno;
        }
        s += written;
        n -= static_cast<std::size_t>(written);
    }
    return 0;
}

// --- DescriptorOutput ---------------------------------------------------------------------------------

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor), buffer_(kBufferBytes) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::writeAll(const char* s, std::size_t n) {
    if (error_ == 0)
        error_ = writeWhole(descriptor_, s, n);
    return error_ == 0;
}

bool DescriptorOutput::drain() {
    const bool ok = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return ok;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!drain())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize DescriptorOutput::xsputn(const char* s, std::streamsize n) {
    if (error_ != 0)
        return 0;
    const auto room = epptr() - pptr();
    if (n <= room) {
        std::memcpy(pptr(), s, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    // Larger than the room left: what is buffered goes first, then the text itself, unbuffered.
    if (!drain() || !writeAll(s, static_cast<std::size_t>(n)))
        return 0;
    return n;
}

int DescriptorOutput::sync() {
    return drain() ? 0 : -1;
}

// --- ResultsFile -----------------------------------------------------------------------------------

ResultsFile::ResultsFile(std::string target, std::string temporary, int descriptor)
    : target_(std::move(target)), temporary_(std::move(temporary)), descriptor_(descriptor),
      output_(descriptor), stream_(&output_) {}

std::unique_ptr<ResultsFile> ResultsFile::open(const std::string& path, std::string& why) {
    const std::string target = followed(path);
    struct stat info {};
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        const int d = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (d < 0) {
            why = std::strerror(errno);
            return nullptr;
        }
        return std::unique_ptr<ResultsFile>(new ResultsFile(target, "", d));
    }
    // A results file that may not be written is not replaced either.
    if (exists && access(target.c_str(), W_OK) != 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    std::string temporary = target + ".partial-XXXXXX";
    const int d = mkostemp(temporary.data(), O_CLOEXEC);
    if (d < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    fchmod(d, exists ? (info.st_mode & 07777) : newFileMode());
    return std::unique_ptr<ResultsFile>(new ResultsFile(target, std::move(temporary), d));
}

ResultsFile::~ResultsFile() {
    discard();
}

void ResultsFile::discard() {
    if (descriptor_ >= 0)
        close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty())
        unlink(temporary_.c_str());
    temporary_.clear();
}

std::string ResultsFile::commit() {
    std::string why;
    stream_.flush();
    if (output_.error() != 0)
        why = std::strerror(output_.error());
    // The bytes are on the disk before the name moves to them; a device or a pipe has no disk.
    else if (!temporary_.empty() && fsync(descriptor_) != 0)
        why = std::strerror(errno);
    else if (close(std::exchange(descriptor_, -1)) != 0)
        why = std::strerror(errno);
    else if (!temporary_.empty() && rename(temporary_.c_str(), target_.c_str()) != 0)
        why = std::strerror(errno);
    if (!why.empty()) {
        discard();
        return why;
    }
    if (!temporary_.empty())
        syncFolder(folderOf(target_));
    temporary_.clear();
    return why;
}

} // namespace tools::batch
