#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "os/runtime/Class.h"

/// The registry of host classes. A game registers a class once and sends calls through the registry,
/// so that a library can find the class by name and take part in those calls:
///
///     registerClass<AppDelegate>("AppDelegate")
///         .method(app::applicationDidBecomeActive, &AppDelegate::resume);
///     send(delegate, app::applicationDidBecomeActive, application);
namespace os::runtime {

/// Null when no class has that name.
Class* classNamed(std::string_view name);

/// The most derived registered class that `object` is an instance of; null without one.
const Class* classOf(const Object& object);

namespace detail {
Class& registerClass(std::string name, std::type_index type, std::type_index superclass,
                     bool (*isInstance)(const Object&));
}

/// Gives a registered class its methods.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(Class& built) : class_(built) {}

    /// `body` is a member function of T, or anything else callable with a T& and the arguments.
    template <class R, class... Args, class Body>
    requires std::is_invocable_r_v<R, const Body&, T&, Args...> ClassBuilder& method(
        Selector<R(Args...)> selector, Body body) {
        class_.addMethod(selector, [body = std::move(body)](Object& self, Args... args) {
            return static_cast<R>(std::invoke(body, dynamic_cast<T&>(self), std::forward<Args>(args)...));
        });
        return *this;
    }

private:
    Class& class_;
};

/// Registers T for the life of the process. Registering it again the same way gives the same class.
/// Throws std::logic_error when `Superclass` is not registered yet, or the name or T is taken otherwise.
template <class T, class Superclass = Object>
requires std::derived_from<T, Superclass> && std::derived_from<Superclass, Object> ClassBuilder<T>
registerClass(std::string name) {
    return ClassBuilder<T>(detail::registerClass(
        std::move(name), typeid(T), typeid(Superclass),
        [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }));
}

/// Calls the receiver's method, if it has one. The result tells: a boolean for a method that answers
/// nothing, otherwise an optional with the method's answer.
template <class R, class... Args>
auto send(Object& receiver, Selector<R(Args...)> selector, std::type_identity_t<Args>... args) {
    const Class* const receiverClass = classOf(receiver);
    const auto body = receiverClass ? receiverClass->implementation(selector) : nullptr;
    if constexpr (std::is_void_v<R>) {
        if (body) body(receiver, std::forward<Args>(args)...);
        return body != nullptr;
    } else {
        return body ? std::optional<R>(body(receiver, std::forward<Args>(args)...)) : std::nullopt;
    }
}

}  // namespace os::runtime
