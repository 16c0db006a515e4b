#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "os/foundation/Value.h"

/// Safe readers of server answers. Whatever `dictionary` holds, each gives a value of its own kind: the
/// empty text or collection, 0 or false when nothing fitting is there.
///
/// A key path such as "data.order_id" leads through nested dictionaries. Except for the text readers, a
/// path that begins with "@" is one plain key, dots and all.
namespace kx {

/// Numbers and booleans read as their text.
std::string drn_safeStringForKeyPath(const os::Json& dictionary, std::string_view keyPath);
std::string drn_safeStringTrim(const os::Json& dictionary, std::string_view keyPath);
/// Only a text counts.
std::string drn_safeOriginStringForKeyPath(const os::Json& dictionary, std::string_view keyPath);

os::Json drn_safeDictionaryForKeyPath(const os::Json& dictionary, std::string_view keyPath);
os::Json drn_safeArrayForKeyPath(const os::Json& dictionary, std::string_view keyPath);
/// The array's dictionaries, without its other elements.
os::Json drn_safeMutableArrayAllKey(const os::Json& dictionary, std::string_view keyPath);

/// Every reader gives a copy that the caller may change, so these are just other names.
inline constexpr auto& drn_safeMutableDictionaryForKeyPath = drn_safeDictionaryForKeyPath;
inline constexpr auto& drn_safeMutableArrayForKeyPath = drn_safeArrayForKeyPath;

/// A text reads as the number it starts with. An integer that does not fit stops at the limit.
int32_t drn_safeIntForKeyPath(const os::Json& dictionary, std::string_view keyPath);
float drn_safeFloatForKeyPath(const os::Json& dictionary, std::string_view keyPath);
double drn_safeDoubleForKeyPath(const os::Json& dictionary, std::string_view keyPath);
std::string drn_safeFloatString2DecimalForKeyPath(const os::Json& dictionary, std::string_view keyPath);

/// True for a number other than 0 and for the texts "true", "yes" (in any case) and "1".
bool drn_safeBoolForKeyPath(const os::Json& dictionary, std::string_view keyPath, bool defaultValue = false);

/// A copy without the entries that are null or a text of nothing but white space.
os::Json drn_deleteEmptyValue(const os::Json& dictionary);

/// Of the first entry in the dictionary's own order.
std::string drn_firstKey(const os::Json& dictionary);
std::string drn_firstValue(const os::Json& dictionary);

/// A stored null counts.
bool drn_containsObjectForKey(const os::Json& dictionary, std::string_view key);

}  // namespace kx
