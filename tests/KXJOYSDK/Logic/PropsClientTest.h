#pragma once

#include <string>
#include <vector>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/foundation/Guarded.h"
#include "os/foundation/Model.h"
#include "os/foundation/Value.h"
#include "tests/support/SandboxTest.h"

namespace kx::test {

/// Whether `actual` holds everything that `expected` names: members of objects, and arrays element by
/// element.
bool includes(const os::Json& actual, const os::Json& expected);

/// A sandbox with the props entry set up and the sandbox's own role, and a record of every callback that
/// the props API clients make: which one, with what, and on which queue.
class PropsClientTest : public SandboxTest {
public:
    PropsClientTest();

    /// The role that the sandbox's fixtures know.
    static KXJSuperRoleModel role();

    /// A callback that records what it gets under `name`.
    template <class T>
    auto block(std::string name) {
        return [this, name](const T& value) { record(name, asJson(value)); };
    }
    /// A failure callback of the request layer's kind.
    auto failure() {
        return [this](const std::optional<std::string>& text) {
            record("failure", text ? os::Json(*text) : os::Json());
        };
    }

    /// {"block", "value", "queue"} of each call so far, and forgets them.
    std::vector<os::Json> takeCalls();

    static os::Json call(std::string block, os::Json value, std::string queue) {
        return {{"block", std::move(block)}, {"value", std::move(value)}, {"queue", std::move(queue)}};
    }

private:
    template <class T>
    static os::Json asJson(const T& value) {
        if constexpr (std::is_convertible_v<T, os::Json>) {
            return value;
        } else if constexpr (requires { value.begin()->second.index(); }) {
            auto keys = os::Json::array();
            for (const auto& [key, model] : value) keys.push_back(key);
            return keys;
        } else {
            return os::model::toJson(value);
        }
    }

    void record(std::string name, os::Json value);

    os::Guarded<std::vector<os::Json>> calls_;
};

}  // namespace kx::test
