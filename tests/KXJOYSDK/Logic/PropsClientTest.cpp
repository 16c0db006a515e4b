#include "tests/KXJOYSDK/Logic/PropsClientTest.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "os/dispatch/Queue.h"
#include "os/net/HttpClient.h"

namespace kx::test {

bool includes(const os::Json& actual, const os::Json& expected) {
    if (expected.is_object()) {
        return actual.is_object() && std::ranges::all_of(expected.items(), [&](const auto& member) {
                   return actual.contains(member.key()) && includes(actual[member.key()], member.value());
               });
    }
    if (!expected.is_array()) return actual == expected;
    if (!actual.is_array() || actual.size() != expected.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (!includes(actual[i], expected[i])) return false;
    }
    return true;
}

PropsClientTest::PropsClientTest() {
    KXPropsSDK::sharedInstance().props_initDatasWithDevicesInfo("device-at-launch", "40061");
}

KXJSuperRoleModel PropsClientTest::role() {
    KXJSuperRoleModel role;
    role.super_user_id = "100001";
    role.superrole_id = "500001";
    role.role_id = "r-1";
    role.game_id = "1001";
    role.service_id = "1";
    role.service_name = "青龙一区";
    role.role_name = "云游侠";
    role.platform_id = "40061";
    return role;
}

std::vector<os::Json> PropsClientTest::takeCalls() {
    settle();
    return calls_.with([](auto& calls) { return std::exchange(calls, {}); });
}

void PropsClientTest::record(std::string name, os::Json value) {
    const auto queue = os::dispatch::mainQueue().isCurrent()              ? "main"
                       : os::net::HttpClient::callbackQueue().isCurrent() ? "answer"
                       : os::dispatch::globalQueue().isCurrent()          ? "global"
                                                                          : "other";
    calls_.with([&](auto& calls) { calls.push_back(call(std::move(name), std::move(value), queue)); });
}

}  // namespace kx::test
