/*
 * Reads typed values out of JSON whose shape is not known beforehand. Most readers find the value
 * through valueFor(), test or convert its type and fall back to an empty value of their own kind.
 * The text readers walk the path with valueAtPath() instead, so a leading "@" means nothing
 * special to them. Lookups pass references along, and the public readers return copies.
 */
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNGeneral.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNObject.h"
#include "os/foundation/Text.h"

namespace kx {
namespace {

using os::Json;

// "data.order_id" is walked as "data", then "order_id". A missing key reads as null and so does
// whatever follows it, so a broken path ends in null. The result may point into `dictionary`,
// which must outlive it.
const Json& valueAtPath(const Json& dictionary, std::string_view keyPath) {
    const Json* value = &dictionary;
    for (const auto& key : os::text::split(keyPath, ".")) value = &os::field(*value, key);
    return *value;
}

const Json& valueFor(const Json& dictionary, std::string_view key) {
    // Returned by reference, so it has to outlive the call; it is created once and never
    // destroyed.
    static const auto& nothing = *new Json;
    if (drn_isEmpty(key)) return nothing;
    // The "@" stays part of the key: "@a.b" looks up "@a.b" itself.
    return key.starts_with('@') ? os::field(dictionary, key) : valueAtPath(dictionary, key);
}

bool hasEntries(const Json& dictionary) {
    return dictionary.is_object() && !dictionary.empty();
}

}  // namespace

std::string drn_safeStringForKeyPath(const Json& dictionary, std::string_view keyPath) {
    return drn_isEmpty(keyPath) ? "" : drn_safeString(valueAtPath(dictionary, keyPath));
}

std::string drn_safeStringTrim(const Json& dictionary, std::string_view keyPath) {
    return drn_trim(drn_safeStringForKeyPath(dictionary, keyPath));
}

std::string drn_safeOriginStringForKeyPath(const Json& dictionary, std::string_view keyPath) {
    const auto& value = valueAtPath(dictionary, keyPath);
    // The number 5 gives "" here, where drn_safeStringForKeyPath() gives "5".
    return value.is_string() ? os::textOf(value) : "";
}

Json drn_safeDictionaryForKeyPath(const Json& dictionary, std::string_view keyPath) {
    const auto& value = valueFor(dictionary, keyPath);
    return value.is_object() ? value : Json::object();
}

Json drn_safeArrayForKeyPath(const Json& dictionary, std::string_view keyPath) {
    const auto& value = valueFor(dictionary, keyPath);
    return value.is_array() ? value : Json::array();
}

Json drn_safeMutableArrayAllKey(const Json& dictionary, std::string_view keyPath) {
    auto array = drn_safeArrayForKeyPath(dictionary, keyPath);
    // get_ref() needs a real array, which drn_safeArrayForKeyPath() guarantees. [{"a":1}, 5, null]
    // becomes [{"a":1}].
    std::erase_if(array.get_ref<Json::array_t&>(), [](const Json& element) { return !element.is_object(); });
    return array;
}

int32_t drn_safeIntForKeyPath(const Json& dictionary, std::string_view keyPath) {
    const auto number = os::integerOf(valueFor(dictionary, keyPath));
    // Clamped before the cast, so 3000000000 gives 2147483647 instead of wrapping to a negative
    // number.
    return static_cast<int32_t>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
}

float drn_safeFloatForKeyPath(const Json& dictionary, std::string_view keyPath) {
    return static_cast<float>(drn_safeDoubleForKeyPath(dictionary, keyPath));
}

double drn_safeDoubleForKeyPath(const Json& dictionary, std::string_view keyPath) {
    return os::doubleOf(valueFor(dictionary, keyPath));
}

std::string drn_safeFloatString2DecimalForKeyPath(const Json& dictionary, std::string_view keyPath) {
    return os::text::fixed(drn_safeFloatForKeyPath(dictionary, keyPath), 2);
}

bool drn_safeBoolForKeyPath(const Json& dictionary, std::string_view keyPath, bool defaultValue) {
    const auto& value = valueFor(dictionary, keyPath);
    if (value.is_number() || value.is_boolean()) return os::doubleOf(value) != 0;
    const auto word = os::text::lowercase(drn_trim(drn_safeString(value)));
    // The default covers only missing, blank or collection values. An unknown word such as "no"
    // gives false even when the default is true.
    if (word.empty()) return defaultValue;
    return word == "true" || word == "yes" || os::text::integerValue(word) == 1;
}

Json drn_deleteEmptyValue(const Json& dictionary) {
    auto result = dictionary.is_object() ? dictionary : Json::object();
    // The predicate is true for blank values, so those are the ones erased. Only the top level is
    // filtered; blanks inside nested dictionaries stay.
    std::erase_if(result.get_ref<Json::object_t&>(),
                  [](const auto& entry) { return drn_isValidObject(entry.second); });
    return result;
}

std::string drn_firstKey(const Json& dictionary) {
    return hasEntries(dictionary) ? dictionary.begin().key() : "";
}

std::string drn_firstValue(const Json& dictionary) {
    return hasEntries(dictionary) ? drn_safeString(dictionary.front()) : "";
}

bool drn_containsObjectForKey(const Json& dictionary, std::string_view key) {
    // The key is not split at dots: "a.b" means one top-level key.
    return dictionary.contains(key);
}

}  // namespace kx
