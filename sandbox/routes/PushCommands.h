#pragma once

#include <string>
#include <vector>

#include "os/foundation/Value.h"

namespace sandbox {

/// The push server's message for a command, from the "push" fixture: "10000" forced logout, "10001"
/// message reminder, "10003" appointments, "10005" login ban, "10006" service-center gift.
/// Throws std::out_of_range for a command that the fixture lacks.
std::string pushMessage(const os::Json& state, const std::string& commandId);

/// What the push server answers to a command that a client sent: a heartbeat gets the reminder.
std::vector<std::string> answerPush(const os::Json& state, const os::Json& command);

}  // namespace sandbox
