/*
 * Writes through a buffer to a file descriptor, and wraps a replaceable results file. Stream
 * writes fill a buffer of 65536 bytes, and overflow, xsputn and sync drain it through writeAll.
 * After the first failure writeAll stops writing for good and keeps the errno. ResultsFile builds
 * its ostream on that buffer over the Replacement's descriptor. commit flushes and reports any
 * kept write error before committing the Replacement, so a failed write never moves the partial
 * file over the named one.
 */
#include "tools/trench-batch/results_file.h"

#include <cstring>
#include <utility>

namespace tools::batch {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

} // namespace

// --- DescriptorOutput ---------------------------------------------------------------------------------

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor), buffer_(kBufferBytes) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::writeAll(const char* s, std::size_t n) {
    if (error_ == 0)
        error_ = files::writeWhole(descriptor_, s, n);
    return error_ == 0;
}

bool DescriptorOutput::drain() {
    const bool ok = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The put area is reset even after a failure, so it never stays full; later bytes are dropped
    // by writeAll instead.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return ok;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!drain())
        return traits_type::eof();
    // An eof argument is only a request to flush: after draining, success is reported without
    // storing a character.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize DescriptorOutput::xsputn(const char* s, std::streamsize n) {
    if (error_ != 0)
        return 0;
    // Example: with 100 bytes of room, a 30-byte write is copied into the buffer; a 200-byte one
    // drains the buffer and goes straight to the descriptor.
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

ResultsFile::ResultsFile(std::unique_ptr<files::Replacement> file)
    : file_(std::move(file)), output_(file_->descriptor()), stream_(&output_) {}

std::unique_ptr<ResultsFile> ResultsFile::open(const std::string& path, std::string& why) {
    auto file = files::Replacement::open(path, why);
    if (!file)
        return nullptr;
    return std::unique_ptr<ResultsFile>(new ResultsFile(std::move(file)));
}

std::string ResultsFile::commit() {
    stream_.flush();
    // The kept errno becomes the reason, and the replacement is left uncommitted.
    if (output_.error() != 0)
        return std::strerror(output_.error());
    return file_->commit();
}

} // namespace tools::batch
