#include "os/foundation/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

#include "os/foundation/Guarded.h"
#include "os/foundation/Log.h"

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
