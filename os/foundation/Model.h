#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <tuple>
#include <vector>

#include "os/foundation/Value.h"

/// Declares, once and inside a plain struct, the members that os::model maps to and from JSON.
/// A member's key is its name, except that `ID` is "id". Inherited members may be listed too.
#define OS_MODEL_FIELDS(...) OS_MODEL_EXTENDS(void, __VA_ARGS__)

/// The same for a struct that adds members to those of the model it derives from.
#define OS_MODEL_EXTENDS(Base, ...)                              \
    using ModelBase = Base;                                      \
    static constexpr std::string_view kModelNames{#__VA_ARGS__}; \
    auto modelMembers() {                                        \
        return std::tie(__VA_ARGS__);                            \
    }                                                            \
    auto modelMembers() const {                                  \
        return std::tie(__VA_ARGS__);                            \
    }

/// The tolerant mapper. Numbers become text and numeric text becomes numbers; what is missing, null,
/// out of range or of a kind that does not fit leaves the member at its default. It never throws.
/// Members may be texts, 64-bit integers, doubles, booleans, raw Json, models, and optionals and
/// vectors of those.
namespace os::model {

template <class T>
concept Model = requires(T model) {
    model.modelMembers();
};

namespace detail {

template <Model M>
constexpr auto keysOf() {
    std::array<std::string_view, std::tuple_size_v<decltype(std::declval<M&>().modelMembers())>> keys;
    std::string_view names = M::kModelNames;
    for (auto& key : keys) {
        names.remove_prefix(names.find_first_not_of(", "));
        const auto name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(name.size());
        key = name == "ID" ? "id" : name;
    }
    return keys;
}

/// Visits the members that `M` and its bases declare; `model` is an `M` or derives from it.
template <Model M>
void forEachMember(auto& model, auto visit) {
    if constexpr (Model<typename M::ModelBase>) forEachMember<typename M::ModelBase>(model, visit);
    static constexpr auto keys = keysOf<M>();
    size_t index = 0;
    std::apply([&](auto&... members) { (visit(keys[index++], members), ...); }, model.M::modelMembers());
}

/// read() answers whether the value fitted.
template <class T>
struct Codec {
    static bool read(const Json& value, T& member);
    static Json write(const T& member);
};

extern template struct Codec<std::string>;
extern template struct Codec<int64_t>;
extern template struct Codec<double>;
extern template struct Codec<bool>;
extern template struct Codec<Json>;

template <class T>
struct Codec<std::optional<T>> {
    static bool read(const Json& value, std::optional<T>& member) {
        T element{};
        if (!Codec<T>::read(value, element)) return false;
        member = std::move(element);
        return true;
    }

    static Json write(const std::optional<T>& member) { return member ? Codec<T>::write(*member) : Json(); }
};

template <class T>
concept Plain = std::same_as<T, std::string> || std::same_as<T, int64_t> || std::same_as<T, double> ||
    std::same_as<T, bool>;

/// An array of plain values keeps its positions, because they can mean something (a tier, a column):
/// an element that does not fit is the default. In an array of models, one that is no dictionary is dropped.
template <class T>
struct Codec<std::vector<T>> {
    static bool read(const Json& value, std::vector<T>& member) {
        if (!value.is_array()) return false;
        member.clear();
        for (const auto& item : value) {
            if (T element{}; Codec<T>::read(item, element) || Plain<T>) member.push_back(std::move(element));
        }
        return true;
    }

    static Json write(const std::vector<T>& member) {
        auto array = Json::array();
        for (const auto& element : member) array.push_back(Codec<T>::write(element));
        return array;
    }
};

template <Model M>
struct Codec<M> {
    static bool read(const Json& value, M& model) {
        if (!value.is_object()) return false;
        forEachMember<M>(model, [&]<class T>(std::string_view key, T& member) {
            Codec<T>::read(field(value, key), member);
        });
        return true;
    }

    static Json write(const M& model) {
        auto object = Json::object();
        forEachMember<M>(model, [&]<class T>(std::string_view key, const T& member) {
            if (auto value = Codec<T>::write(member); !value.is_null()) object[key] = std::move(value);
        });
        return object;
    }
};

/// Text and bytes are parsed; anything else gives null.
Json decoded(const Json& input);

}  // namespace detail

/// Maps a dictionary, given as such, as JSON text or as its bytes. Nothing for any other input.
template <Model M>
std::optional<M> fromJson(const Json& input) {
    std::optional<M> model;
    if (!detail::Codec<std::optional<M>>::read(input, model)) {
        detail::Codec<std::optional<M>>::read(detail::decoded(input), model);
    }
    return model;
}

/// The same for an array of dictionaries. Elements of another kind are dropped.
template <Model M>
std::vector<M> arrayFromJson(const Json& input) {
    std::vector<M> models;
    if (!detail::Codec<std::vector<M>>::read(input, models)) {
        detail::Codec<std::vector<M>>::read(detail::decoded(input), models);
    }
    return models;
}

/// The way back, for a model or a vector of models. Empty optionals are left out.
template <class T>
Json toJson(const T& value) {
    return detail::Codec<T>::write(value);
}

}  // namespace os::model
