#pragma once

#include <filesystem>

#include "os/foundation/Value.h"

namespace os::foundation {

/// The dictionary stored at `path`; empty when the file is missing or unreadable.
Json readDictionaryFile(const std::filesystem::path& path);

/// Stores the members of `changes` (null removes one) and keeps all others. Writes atomically, and
/// only when something differs. A damaged file is first set aside as `<name>.damaged-N`; a file that
/// cannot be read at all is left alone and the update fails.
bool updateDictionaryFile(const std::filesystem::path& path, const Json& changes);

}  // namespace os::foundation
