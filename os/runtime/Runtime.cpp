#include "os/runtime/Runtime.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace os::runtime {
namespace {

struct Entry {
    std::unique_ptr<Class> registered;
    std::type_index type;
    bool (*isInstance)(const Object&);
};

/// Newest first, which puts every class before its ancestors.
Guarded<std::vector<Entry>>& registry() {
    static auto& entries = *new Guarded<std::vector<Entry>>;
    return entries;
}

template <class Predicate>
Class* findClass(const std::vector<Entry>& entries, Predicate matches) {
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? nullptr : found->registered.get();
}

Class* findByName(const std::vector<Entry>& entries, std::string_view name) {
    return findClass(entries, [&](const Entry& entry) { return entry.registered->name() == name; });
}

Class* findByType(const std::vector<Entry>& entries, std::type_index type) {
    return findClass(entries, [&](const Entry& entry) { return entry.type == type; });
}

}  // namespace

Class* classNamed(std::string_view name) {
    return registry().with([&](const auto& entries) { return findByName(entries, name); });
}

const Class* classOf(const Object& object) {
    return registry().with([&](const auto& entries) {
        // A class registered without its C++ base as superclass can be older than that base.
        const Class* const exact = findByType(entries, typeid(object));
        return exact ? exact
                     : findClass(entries, [&](const Entry& entry) { return entry.isInstance(object); });
    });
}

Class& detail::registerClass(std::string name, std::type_index type, std::type_index superclass,
                             bool (*isInstance)(const Object&)) {
    return *registry().with([&](auto& entries) {
        const Class* const parent = findByType(entries, superclass);
        if (!parent && superclass != typeid(Object)) {
            throw std::logic_error("register the superclass of " + name + " first");
        }

        Class* const existing = findByType(entries, type);
        if (existing != findByName(entries, name) || (existing && existing->superclass() != parent)) {
            throw std::logic_error(name + " conflicts with a class that is registered already");
        }
        if (existing) return existing;

        entries.insert(entries.begin(), {std::make_unique<Class>(std::move(name), parent), type, isInstance});
        return entries.front().registered.get();
    });
}

}  // namespace os::runtime
