#pragma once

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"
#include "os/foundation/Text.h"

namespace kx {

using OTItems = Items;

/// A cell of the grid: one online time at one recharge level.
struct OTPay_Rules {
    std::string pid;
    int64_t is_open = 0;
    int64_t is_get = 0;
    std::optional<OTItems> items;

    OS_MODEL_FIELDS(pid, is_open, is_get, items)
};

/// A row of the grid.
struct OTMenu_InfoList {
    std::string tid;
    std::string title;
    std::string contents;
    std::string online_times;  ///< minutes needed
    std::vector<OTPay_Rules> pay_rules;

    OS_MODEL_FIELDS(tid, title, contents, online_times, pay_rules)

    /// Whether some cell has a reward that is reached and not yet claimed.
    bool canClaim() const {
        return std::any_of(pay_rules.begin(), pay_rules.end(), [](const OTPay_Rules& cell) {
            return cell.items && cell.is_open == 1 && cell.is_get != 1;
        });
    }
};

/// A column header.
struct OTHori_Title {
    std::string ID;
    std::string title;
    std::string contents;
    std::string total_money;

    OS_MODEL_FIELDS(ID, title, contents, total_money)
};

struct OTMenu_Info {
    std::vector<OTMenu_InfoList> list;
    std::string online_times;  ///< the player's seconds online
    std::string total_money;
    std::vector<OTHori_Title> horizontal_title;

    OS_MODEL_FIELDS(list, online_times, total_money, horizontal_title)

    int64_t onlineMinutes() const { return std::max<int64_t>(os::text::integerValue(online_times) / 60, 0); }
};

/// Online-time welfare, menu 8.
struct KXOnlineTimeModel : KXPageModel<OTMenu_Info> {};

}  // namespace kx
