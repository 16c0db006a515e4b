#include "sandbox/routes/PushCommands.h"

#include <stdexcept>

namespace sandbox {

std::string pushMessage(const os::Json& state, const std::string& commandId) {
    const auto& message = os::field(os::field(state, "push"), commandId);
    if (!message.is_object()) throw std::out_of_range("the push server has no command \"" + commandId + "\"");
    auto text = message;
    text["commandId"] = commandId;
    return os::jsonText(text);
}

std::vector<std::string> answerPush(const os::Json& state, const os::Json& command) {
    const auto commandId = os::textOf(command, "commandId");
    if (commandId != "10001" || !os::field(os::field(state, "push"), commandId).is_object()) return {};
    return {pushMessage(state, commandId)};
}

}  // namespace sandbox
