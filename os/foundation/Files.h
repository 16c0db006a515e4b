#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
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

/// Tells whether anything in the watched folders may have changed, for the price of one read instead
/// of a look at every file. Creating, changing, replacing or removing a file in a folder counts, as
/// the change is made; so does anything that ends a folder's watch. Thread-safe.
class FolderWatch {
public:
    /// One for the process, so that one look covers every folder.
    static FolderWatch& shared();

    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Watches `folder` for `user` from now on instead of the folder that it watched before.
    void follow(const void* user, const std::filesystem::path& folder);
    /// Goes up whenever something may have changed in any watched folder since the last call. Nothing
    /// while `user`'s folder cannot be watched.
    std::optional<uint64_t> changes(const void* user);

    /// Within its life, on its thread, the watch is looked at once: the files read meanwhile are taken
    /// as they were then. For the several settings that one request reads.
    class ReadingTogether {
    public:
        ReadingTogether();
        ~ReadingTogether();
        ReadingTogether(const ReadingTogether&) = delete;
        ReadingTogether& operator=(const ReadingTogether&) = delete;
    };

private:
    FolderWatch();
    void look();
    void leaveParentsWatch();

    std::mutex mutex_;
    int descriptor_ = -1;
    /// Each user's watch descriptor; -1 while its folder is not watched.
    std::map<const void*, int> users_;
    uint64_t changes_ = 0;
    uint64_t forkGeneration_;
    bool forked_ = false;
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
