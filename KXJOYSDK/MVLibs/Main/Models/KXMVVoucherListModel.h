#pragma once

#include "os/foundation/Model.h"

namespace kx {

/// A recommended game.
struct KXMVVoucherListModel {
    std::string gameName;
    std::string gameBigIcon;
    std::string gameIntroduction;
    std::string ID;
    std::string iosDownUrl;
    std::string openTime;
    std::string isBooking;          ///< not 0 once booked
    bool lanIsYugaoShoufa = false;  ///< landscape: a released game among the upcoming ones
    bool lanIsShoufa = false;       ///< landscape: a released game in a section of its own

    OS_MODEL_FIELDS(gameName, gameBigIcon, gameIntroduction, ID, iosDownUrl, openTime, isBooking,
                    lanIsYugaoShoufa, lanIsShoufa)
};

}  // namespace kx
