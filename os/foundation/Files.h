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
