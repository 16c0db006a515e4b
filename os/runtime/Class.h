#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "os/foundation/Guarded.h"
#include "os/runtime/Selector.h"

namespace os::runtime {

/// The root of every class that is registered with the runtime.
class Object {
public:
    virtual ~Object() = default;
};

/// A registered host class: a table of methods that can be changed while the program runs.
/// A method is its name and its signature together. Safe on any thread.
class Class {
public:
    template <class R, class... Args>
    using Implementation = std::function<R(Object& self, Args...)>;

    Class(std::string name, const Class* superclass) : name_(std::move(name)), superclass_(superclass) {}

    const std::string& name() const { return name_; }
    const Class* superclass() const { return superclass_; }

    /// The class's own implementation, else the nearest ancestor's; empty without one.
    template <class R, class... Args>
    Implementation<R, Args...> implementation(Selector<R(Args...)> selector) const {
        const auto method = find(keyOf(selector));
        return method.has_value() ? std::any_cast<Implementation<R, Args...>>(method) : nullptr;
    }

    /// Overrides an inherited method. False, and no effect, when the class has its own already.
    template <class R, class... Args>
    bool addMethod(Selector<R(Args...)> selector, std::type_identity_t<Implementation<R, Args...>> body) {
        return body && add(keyOf(selector), std::move(body));
    }

    /// False, and no effect, unless both are the class's own: an ancestor is never changed.
    template <class Signature>
    bool exchangeImplementations(Selector<Signature> first, Selector<Signature> second) {
        return exchange(keyOf(first), keyOf(second));
    }

private:
    using Key = std::pair<std::string, std::type_index>;

    template <class Signature>
    static Key keyOf(Selector<Signature> selector) {
        return {std::string(selector.name), typeid(Signature)};
    }

    std::any find(const Key& key) const;
    bool add(Key key, std::any method);
    bool exchange(const Key& first, const Key& second);

    const std::string name_;
    const Class* const superclass_;
    Guarded<std::map<Key, std::any>> methods_;
};

}  // namespace os::runtime
