#include "os/foundation/Model.h"

#include <limits>

#include "os/foundation/Text.h"

namespace os::model::detail {
namespace {

bool truthOf(const Json& value) {
    const auto word = text::lowercase(text::trim(textOf(value)));
    return word == "true" || word == "yes" || doubleOf(value) != 0;
}

// integerOf() saturates, and a count or a time of 2^63 would overflow whatever is computed from it.
bool fitsInteger(const Json& value) {
    using Limits = std::numeric_limits<int64_t>;
    const int64_t integer = integerOf(value);
    return (integer != Limits::min() && integer != Limits::max()) || textOf(value) == std::to_string(integer);
}

}  // namespace

template <class T>
bool Codec<T>::read(const Json& value, T& member) {
    if constexpr (std::same_as<T, Json>) {
        member = value;
    } else {
        if (!value.is_string() && !value.is_number() && !value.is_boolean()) return false;
        if (std::same_as<T, int64_t> && !fitsInteger(value)) return false;
        if constexpr (std::same_as<T, std::string>) member = textOf(value);
        if constexpr (std::same_as<T, int64_t>) member = integerOf(value);
        if constexpr (std::same_as<T, double>) member = doubleOf(value);
        if constexpr (std::same_as<T, bool>) member = truthOf(value);
    }
    return true;
}

template <class T>
Json Codec<T>::write(const T& member) {
    return member;
}

template struct Codec<std::string>;
template struct Codec<int64_t>;
template struct Codec<double>;
template struct Codec<bool>;
template struct Codec<Json>;

Json decoded(const Json& input) {
    if (input.is_string()) return parseJson(input.get_ref<const std::string&>());
    if (!input.is_binary()) return nullptr;
    return parseJson(std::string(input.get_binary().begin(), input.get_binary().end()));
}

}  // namespace os::model::detail
