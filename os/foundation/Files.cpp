#include "os/foundation/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/inotify.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

#include "os/foundation/Guarded.h"
#include "os/foundation/Log.h"
#include "os/foundation/Process.h"

namespace os::files {
namespace {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = TEMP_FAILURE_RETRY(::write(descriptor, bytes.data(), bytes.size()));
        if (count <= 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

void logOnce(const std::filesystem::path& path, const std::string& problem) {
    static auto& logged = *new Guarded<std::set<std::string>>;
    const auto line = "cannot read " + path.string() + ": " + problem;
    if (logged.with([&](auto& lines) { return lines.insert(line).second; })) log(line);
}

std::optional<std::string> readOpen(int descriptor, size_t maxBytes) {
    std::string bytes;
    char buffer[16384];
    ssize_t count;
    while ((count = TEMP_FAILURE_RETRY(::read(descriptor, buffer, sizeof buffer))) > 0) {
        bytes.append(buffer, count);
        if (bytes.size() > maxBytes) return std::nullopt;
    }
    if (count < 0) return std::nullopt;
    return bytes;
}

int64_t nanoseconds(const timespec& time) {
    return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

}  // namespace

std::optional<Stamp> stampOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return Stamp{status.st_dev, status.st_ino, static_cast<uint64_t>(status.st_size),
                 nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

bool isWatchableIn(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

namespace {

constexpr uint32_t kWatchedEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                    IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

struct Together {
    int depth = 0;
    std::optional<uint64_t> seen;
};

thread_local Together tTogether;

}  // namespace

FolderWatch::ReadingTogether::ReadingTogether() {
    ++tTogether.depth;
}

FolderWatch::ReadingTogether::~ReadingTogether() {
    if (--tTogether.depth == 0) tTogether.seen.reset();
}

FolderWatch& FolderWatch::shared() {
    static auto& watch = *new FolderWatch;
    return watch;
}

FolderWatch::FolderWatch() : forkGeneration_(process::forkGeneration()) {}

FolderWatch::~FolderWatch() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void FolderWatch::follow(const void* user, const std::filesystem::path& folder) {
    const std::lock_guard lock(mutex_);
    leaveParentsWatch();
    ++changes_;
    if (const auto last = users_.find(user); last != users_.end()) {
        const int old = std::exchange(last->second, -1);
        const bool shared = std::ranges::any_of(users_, [&](const auto& other) { return other.second == old; });
        if (old >= 0 && !shared && descriptor_ >= 0) inotify_rm_watch(descriptor_, old);
    }
    auto& watch = users_[user];
    watch = -1;
    // A link on the way would let the folder be swapped for another without a sign.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(folder, error).lexically_normal();
    if (error || std::filesystem::canonical(absolute, error) != absolute || error) return;
    if (descriptor_ < 0 && !forked_) descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor_ >= 0) watch = inotify_add_watch(descriptor_, absolute.c_str(), kWatchedEvents);
}

std::optional<uint64_t> FolderWatch::changes(const void* user) {
    auto& together = tTogether;
    const std::lock_guard lock(mutex_);
    leaveParentsWatch();
    if (together.depth == 0 || !together.seen) {
        look();
        if (together.depth > 0) together.seen = changes_;
    }
    const auto watch = users_.find(user);
    if (watch == users_.end() || watch->second < 0) return std::nullopt;
    return together.depth > 0 ? *together.seen : changes_;
}

// A forked child would take its parent's events away from it: it stamps every file instead.
void FolderWatch::leaveParentsWatch() {
    if (forkGeneration_ == process::forkGeneration()) return;
    forkGeneration_ = process::forkGeneration();
    forked_ = true;
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    for (auto& [user, watch] : users_) watch = -1;
    ++changes_;
}

void FolderWatch::look() {
    if (descriptor_ < 0) return;
    alignas(inotify_event) char buffer[4096];
    ssize_t count;
    while ((count = ::read(descriptor_, buffer, sizeof buffer)) > 0) {
        ++changes_;
        for (ssize_t at = 0; at < count;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
            // The folder went, or its watch did: its users stamp every file from now on.
            if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                for (auto& [user, watch] : users_) {
                    if (watch == event.wd) watch = -1;
                }
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
    if (count < 0 && errno != EAGAIN) {
        ++changes_;
        if (errno != EINTR) {
            ::close(descriptor_);
            descriptor_ = -1;
            for (auto& [user, watch] : users_) watch = -1;
        }
    }
}

std::optional<std::string> readStored(const std::filesystem::path& path, Links links, size_t maxBytes) {
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::refuse ? O_NOFOLLOW : 0);
    const int descriptor = ::open(path.c_str(), flags);
    if (descriptor < 0) {
        if (errno != ENOENT) logOnce(path, errno == ELOOP ? "it is a link" : std::strerror(errno));
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::string> bytes;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        logOnce(path, "it is not a regular file");
    } else if (static_cast<uint64_t>(status.st_size) > maxBytes ||
               !(bytes = readOpen(descriptor, maxBytes))) {
        logOnce(path, "it is too large or unreadable");
    }
    ::close(descriptor);
    return bytes;
}

std::optional<std::string> read(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    ssize_t count;
    while ((count = TEMP_FAILURE_RETRY(::read(descriptor, buffer, sizeof buffer))) > 0)
        bytes.append(buffer, count);
    ::close(descriptor);
    if (count < 0) return std::nullopt;
    return bytes;
}

bool writeAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    // Not named after the target: whoever looks for files by name must not find the unfinished one.
    auto temporary = (path.parent_path() / ".writing-XXXXXX").string();
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
    if (::close(descriptor) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

TemporaryFolder::TemporaryFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "kx-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace os::files
