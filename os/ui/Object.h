#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace os::ui {

/// Base of views and view controllers, which are created with make<T>() and owned by shared_ptr.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

protected:
    /// Runs right after construction, when virtual calls, shared(this) and weakAction(this, ...)
    /// work: the place to build subviews. An override calls its base class first.
    virtual void didCreate() {}

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).didCreate();
    return object;
}

/// An owning pointer to `object`, of its own type. Null for null.
template <class T>
std::shared_ptr<T> shared(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

template <class T>
std::weak_ptr<T> weak(T* object) {
    return shared(object);
}

/// A callback that does not keep `object` alive: it does nothing once the object is gone, and holds
/// it while it runs. `action` is a member function, or a lambda, which may then capture `this`:
///
///     button->addAction(weakAction(this, &Dialog::dismiss));
///     animate(0.5, [&] { setAlpha(0); }, weakAction(this, [this] { removeFromSuperview(); }));
template <class T, class Action>
auto weakAction(T* object, Action action) {
    return [target = weak(object), action = std::move(action)](auto&&... args) {
        const auto alive = target.lock();
        if (!alive) return;
        if constexpr (std::is_member_function_pointer_v<Action>)
            std::invoke(action, *alive, std::forward<decltype(args)>(args)...);
        else
            action(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace os::ui
