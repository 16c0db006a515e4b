#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "os/foundation/Files.h"
#include "os/foundation/Guarded.h"

namespace os::foundation {

/// Where the app keeps what it ships and what it writes. Safe on any thread.
class Bundle {
public:
    static Bundle& main();

    /// The folder with the app's property lists, resource bundles and fonts.
    /// By default the folder of the executable.
    std::filesystem::path path() const;
    void setPath(std::filesystem::path path);

    /// The folder for the user defaults, the keychain, Documents and Caches.
    /// By default `$XDG_DATA_HOME/<identifier>`.
    std::filesystem::path dataPath() const;
    void setDataPath(std::filesystem::path path);

    /// These may not exist yet.
    std::filesystem::path documentsPath() const { return dataPath() / "Documents"; }
    std::filesystem::path cachesPath() const { return dataPath() / "Caches"; }

    /// "CFBundleIdentifier" of Info.plist; without one, the name of the executable.
    std::string identifier() const;

    /// The property list at `name` below path(), as the file is right now. Never a null pointer:
    /// a missing or malformed file gives the null value.
    std::shared_ptr<const nlohmann::json> propertyList(const std::string& name) const;

private:
    struct ParsedFile {
        std::string bytes;
        std::shared_ptr<const nlohmann::json> value;
        std::filesystem::path path;
        uint64_t folderGeneration = 0;
        std::optional<files::Stamp> stamp;
        /// While the folder's changes stay at this count, the file is as it was read.
        std::optional<uint64_t> unchangedSince;
        bool watchable = false;
    };

    struct Files {
        std::map<std::string, ParsedFile> parsed;
        uint64_t watchedGeneration = UINT64_MAX;
    };

    Bundle();

    const std::filesystem::path executable_;
    const std::string executableName_;
    Guarded<std::filesystem::path> path_;
    /// Counts the changes of path(), so that a file's path need not be built again to be compared.
    std::atomic<uint64_t> pathGeneration_ = 0;
    Guarded<std::filesystem::path> dataPath_;
    mutable Guarded<Files> files_;
};

}  // namespace os::foundation
