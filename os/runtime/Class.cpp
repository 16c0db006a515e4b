#include "os/runtime/Class.h"

namespace os::runtime {

std::any Class::find(const Key& key) const {
    auto own = methods_.with([&](const auto& methods) {
        const auto found = methods.find(key);
        return found == methods.end() ? std::any() : found->second;
    });
    return own.has_value() || !superclass_ ? own : superclass_->find(key);
}

bool Class::add(Key key, std::any method) {
    return methods_.with(
        [&](auto& methods) { return methods.try_emplace(std::move(key), std::move(method)).second; });
}

bool Class::exchange(const Key& first, const Key& second) {
    return methods_.with([&](auto& methods) {
        if (!methods.contains(first) || !methods.contains(second)) return false;
        methods[first].swap(methods[second]);
        return true;
    });
}

}  // namespace os::runtime
