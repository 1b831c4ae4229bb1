#include "files/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

namespace files {
namespace {

// --- the partial files a signal removes ---------------------------------------------------------------
//
// A fixed table the handler can read at any moment: no allocation, no lock. A slot is claimed, filled,
// then marked ready; the handler removes only ready ones. Removing a name already renamed does nothing.

constexpr int kFree = 0, kFilling = 1, kReady = 2;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots' states");

struct Slot {
    std::atomic<int> state{kFree};
    std::array<char, PATH_MAX> path{};
};
// Every thread of the batch designer writes one design file at a time, besides the results file.
std::array<Slot, 256> partials;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removePartialsAndEnd(int signal) {
    for (Slot& slot : partials)
        if (slot.state.load(std::memory_order_acquire) == kReady)
            unlink(slot.path.data());
    // The signal's own end follows once the handler returns: the status tells it, as it would have.
    struct sigaction end {};
    end.sa_handler = SIG_DFL;
    sigemptyset(&end.sa_mask);
    sigaction(signal, &end, nullptr);
    raise(signal);
}

void installHandlerOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const int signal : kEndingSignals) {
            struct sigaction now {};
            sigaction(signal, nullptr, &now);
            if (now.sa_handler == SIG_IGN)
                continue; // started under nohup: the signal does not end the run
            struct sigaction remove {};
            remove.sa_handler = removePartialsAndEnd;
            sigemptyset(&remove.sa_mask);
            sigaction(signal, &remove, nullptr);
        }
    });
}

bool registerPartial(const std::string& path) {
    if (path.size() >= PATH_MAX)
        return false;
    for (Slot& slot : partials) {
        int expected = kFree;
        if (!slot.state.compare_exchange_strong(expected, kFilling, std::memory_order_acq_rel))
            continue;
        std::memcpy(slot.path.data(), path.c_str(), path.size() + 1);
        slot.state.store(kReady, std::memory_order_release);
        return true;
    }
    return false;
}

void unregisterPartial(const std::string& path) {
    for (Slot& slot : partials)
        if (slot.state.load(std::memory_order_acquire) == kReady && path == slot.path.data()) {
            slot.state.store(kFree, std::memory_order_release);
            return;
        }
}

// The ending signals held back while a partial file is made and registered, so that none comes
// between and leaves it behind.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kEndingSignals)
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  private:
    sigset_t before_;
};

// --- names ---------------------------------------------------------------------------------------------

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a symbolic link leads to, so that it is replaced and not the link; a link that leads
// nowhere yet leads to where the file will be. The path itself when it is no link.
std::string followed(const std::string& path) {
    std::string at = path;
    for (int depth = 0; depth < 40; ++depth) { // as the system gives up on a loop
        struct stat info {};
        if (lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return at;
        std::array<char, PATH_MAX> resolved{};
        if (realpath(at.c_str(), resolved.data()))
            return resolved.data();
        const ssize_t n = readlink(at.c_str(), resolved.data(), resolved.size() - 1);
        if (n <= 0)
            return at;
        const std::string leads(resolved.data(), static_cast<std::size_t>(n));
        at = leads.front() == '/' ? leads : folderOf(at) + "/" + leads;
    }
    return path;
}

std::optional<FileIdentity> identityFrom(const struct stat& info) {
    return FileIdentity{info.st_dev, info.st_ino, S_ISREG(info.st_mode)};
}

} // namespace

mode_t newFileMode() {
    // Read once: setting the umask to read it is not safe while other threads create files.
    static const mode_t mode = [] {
        const mode_t mask = umask(0);
        umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

void syncFolder(const std::string& folder) {
    const int d = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return;
    fsync(d);
    close(d);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return identityFrom(info);
}

std::optional<FileIdentity> identityOf(int descriptor) {
    struct stat info {};
    if (fstat(descriptor, &info) != 0)
        return std::nullopt;
    return identityFrom(info);
}

bool sameFile(const std::string& a, const std::string& b) {
    const auto x = identityOf(a);
    const auto y = identityOf(b);
    return x && y && *x == *y;
}

// --- Replacement -------------------------------------------------------------------------------------

Replacement::Replacement(std::string target, std::string partial, int descriptor, mode_t mode,
                         std::vector<std::string> registered)
    : target_(std::move(target)), partial_(std::move(partial)), descriptor_(descriptor), mode_(mode),
      registered_(std::move(registered)) {}

std::unique_ptr<Replacement> Replacement::open(const std::string& path, std::string& why,
                                               const Options& options) {
    std::string target = followed(path);
    struct stat info {};
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        int d = -1;
        if (!options.writerCreatesFile && (d = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC)) < 0) {
            why = std::strerror(errno);
            return nullptr;
        }
        return std::unique_ptr<Replacement>(new Replacement(std::move(target), "", d, 0, {}));
    }
    // A file that may not be written is not replaced either.
    if (exists && access(target.c_str(), W_OK) != 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    const mode_t mode = exists ? (info.st_mode & 07777) : newFileMode();
    std::string partial = folderOf(target) + "/." + nameOf(target) + ".partial-XXXXXX" + options.suffix;
    installHandlerOnce();
    const EndingSignalsHeld held;
    const int d = mkostemps(partial.data(), static_cast<int>(options.suffix.size()), O_CLOEXEC);
    if (d < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    std::vector<std::string> registered{partial};
    for (const std::string& side : options.sideFiles)
        registered.push_back(partial + side);
    std::unique_ptr<Replacement> r(new Replacement(std::move(target), partial, d, mode, {}));
    fchmod(d, mode); // before a byte is written: the old file's mode may keep others out
    for (const std::string& name : registered) {
        if (!registerPartial(name)) {
            why = "too many files are being written at once";
            return nullptr; // the files registered so far, and the partial file, go with it
        }
        r->registered_.push_back(name);
    }
    if (exists)
        r->group_ = info.st_gid;
    if (options.writerCreatesFile) {
        // The name stays reserved by the run's own hidden pattern; the writer makes the file there.
        close(std::exchange(r->descriptor_, -1));
        unlink(partial.c_str());
    }
    return r;
}

// The old file's group, where the system lets its owner give it (a member of the group may); the
// mode is set after it, as a change of group clears the set-id bits.
void Replacement::keepGroup() const {
    if (group_ && fchown(descriptor_, static_cast<uid_t>(-1), *group_) != 0) {
        // another group's file comes out in the writer's own group
    }
}

Replacement::~Replacement() {
    discard();
}

void Replacement::discard() {
    if (descriptor_ >= 0)
        close(std::exchange(descriptor_, -1));
    // Once committed the partial name leads nowhere, and removing it does nothing.
    if (!partial_.empty())
        unlink(partial_.c_str());
    for (const std::string& name : registered_) {
        unlink(name.c_str());
        unregisterPartial(name);
    }
    registered_.clear();
    partial_.clear();
}

std::string Replacement::commit() {
    std::string why;
    if (partial_.empty()) {
        if (descriptor_ >= 0 && close(std::exchange(descriptor_, -1)) != 0)
            why = std::strerror(errno);
        return why;
    }
    // A writer that made the file itself has closed it; it is opened again to be synced.
    if (descriptor_ < 0)
        descriptor_ = ::open(partial_.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor_ >= 0)
        keepGroup();
    if (descriptor_ < 0)
        why = std::strerror(errno);
    // The bytes are on the disk before the name moves to them.
    else if (fchmod(descriptor_, mode_) != 0 || fsync(descriptor_) != 0)
        why = std::strerror(errno);
    else if (close(std::exchange(descriptor_, -1)) != 0)
        why = std::strerror(errno);
    else if (rename(partial_.c_str(), target_.c_str()) != 0)
        why = std::strerror(errno);
    if (why.empty())
        syncFolder(folderOf(target_));
    discard();
    return why;
}

std::optional<std::string> replaceWith(const std::string& path, std::string_view text) {
    std::string why;
    const auto r = Replacement::open(path, why);
    if (!r)
        return why;
    if (const int error = writeWhole(r->descriptor(), text.data(), text.size()); error != 0)
        return std::string(std::strerror(error));
    if (why = r->commit(); !why.empty())
        return why;
    return std::nullopt;
}

} // namespace files
