#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "os/foundation/Value.h"

/// Additions to every dynamic value.
namespace kx {

/// Despite its name, whether the value is blank: null, or a text of nothing but white space.
bool drn_isValidObject(const os::Json& value);

/// A text itself, a number in decimal, a boolean as "1" or "0"; anything else is the empty text.
std::string drn_safeString(const os::Json& value);

/// What a key that a value does not define reads as, here and in os::field(): nothing, never an error.
inline os::Json valueForUndefinedKey(const os::Json&, std::string_view) {
    return nullptr;
}

/// An array or dictionary for the log, one entry a line and its texts unescaped.
inline std::string descriptionWithLocale(const os::Json& value) {
    return os::textOf(value);
}

/// Calls a static method that takes and returns dynamic values with `objects` as its arguments. Surplus
/// objects are dropped and missing ones are null. A method that returns nothing gives null.
template <class Result, class... Parameters>
os::Json performSelector(Result (*method)(Parameters...), std::vector<os::Json> objects) {
    objects.resize(sizeof...(Parameters));
    return [&]<size_t... Index>(std::index_sequence<Index...>)->os::Json {
        if constexpr (std::is_void_v<Result>) {
            method(objects[Index]...);
            return nullptr;
        } else {
            return method(objects[Index]...);
        }
    }
    (std::index_sequence_for<Parameters...>());
}

/// The same with the arguments listed one by one.
template <class Result, class... Parameters, class... Objects>
os::Json performSelector(Result (*method)(Parameters...), const Objects&... parameters) {
    std::vector<os::Json> objects;
    (objects.emplace_back(parameters), ...);
    return performSelector(method, std::move(objects));
}

}  // namespace kx
