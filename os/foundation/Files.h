#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace os::files {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> read(const std::filesystem::path& path);

enum class Links { refuse, follow };

/// What tells one version of a file from the next without reading it.
struct Stamp {
    uint64_t device, inode, size;
    int64_t modified, changed;
    bool operator==(const Stamp&) const = default;
};

/// Nothing unless `path` leads to a regular file.
std::optional<Stamp> stampOf(const std::filesystem::path& path);

/// Whether a name in a folder can be followed by watching the folder alone: missing, or a regular
/// file with no other name (a link's target or another name of the file may change out of its sight).
bool isWatchableIn(const std::filesystem::path& path);

/// Tells whether anything in one folder may have changed, for the price of one read instead of a
/// look at every file. Not thread-safe. Creating, changing, replacing or removing a file in the
/// folder counts, as the change is made; so does anything that ends the watch.
class FolderWatch {
public:
    FolderWatch() = default;
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Watches `folder` from now on instead of the last one.
    void follow(const std::filesystem::path& folder);
    /// Goes up whenever something may have changed since the last call; at every call when the
    /// folder cannot be watched.
    uint64_t changes();

    /// Within its life, on its thread, each watch looks for changes once: the files read meanwhile are
    /// taken as they were then. For the several settings that one request reads.
    class ReadingTogether {
    public:
        ReadingTogether();
        ~ReadingTogether();
        ReadingTogether(const ReadingTogether&) = delete;
        ReadingTogether& operator=(const ReadingTogether&) = delete;
    };

private:
    uint64_t look();
    void stop();

    int descriptor_ = -1;
    uint64_t changes_ = 0;
    uint64_t forkGeneration_ = 0;
};

/// For the files that the SDK keeps or is given: only a regular file of at most `maxBytes` is read,
/// without waiting on a pipe or a device. Any other failure than a missing file is logged once per path.
std::optional<std::string> readStored(const std::filesystem::path& path, Links links = Links::refuse,
                                      size_t maxBytes = 4 << 20);

/// Replaces the file in one step, so that a reader or a crash never sees half of it. Missing folders
/// are created. Only the owner may read the file.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);

/// A fresh folder that is removed, with all it holds, together with this object.
class TemporaryFolder {
public:
    /// Throws std::system_error when no folder can be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace os::files
