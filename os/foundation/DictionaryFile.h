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

/// For a file that its readers found damaged inside: it is set aside as `<name>.damaged-N`, as a file
/// that is no dictionary is, so that the next update starts afresh. False when it could not be moved.
bool setAsideDamaged(const std::filesystem::path& path);

}  // namespace os::foundation
