#pragma once

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "os/foundation/Log.h"

namespace fuzz {

/// A data folder of this run's own, emptied before each input; the log lines of damaged files go nowhere.
/// In memory where the machine has a place for it: stores wait for the disk on every write.
inline const std::filesystem::path& scratchFolder() {
    static const auto folder = [] {
        std::error_code error;
        const auto base = std::filesystem::is_directory("/dev/shm", error)
                              ? std::filesystem::path("/dev/shm")
                              : std::filesystem::temp_directory_path();
        auto path = base / ("kx-fuzz-" + std::to_string(::getpid()));
        os::setLogSink([](std::string_view) {});
        return path;
    }();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
