#pragma once

#include <string>

#include "os/foundation/Model.h"

namespace kx {

/// A message that the push server sent in its list of game appointments.
struct KXMVSuperMessageModel {
    static constexpr int64_t kGameAppointment = 1100;  ///< the messageTypeId of a game appointment

    std::string addTime;
    std::string gameId;  ///< the game the message is about
    std::string messageCount;
    std::string messageFunction;
    std::string messageId;  ///< what the acknowledgement "10004" sends back
    std::string messageName;
    std::string messageTypeId;
    std::string messageTypeName;
    /// For an appointment: "gameIcon" (an image address), "gameName", "openTime" (ms since 1970).
    os::Json params;
    std::string superUserId;

    OS_MODEL_FIELDS(addTime, gameId, messageCount, messageFunction, messageId, messageName, messageTypeId,
                    messageTypeName, params, superUserId)
};

}  // namespace kx
