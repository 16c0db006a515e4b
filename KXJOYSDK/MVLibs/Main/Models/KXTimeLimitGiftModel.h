#pragma once

#include <map>

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"
#include "os/foundation/Text.h"

namespace kx {

using Optional_Gift = Fixed_Gift;

struct TLList {
    std::string good_id;
    std::string gift_name;
    int64_t is_buy = 0;
    std::string gift_money;
    int64_t optional_num = 0;
    int64_t is_all_fixed = 0;  ///< despite the name, 1 makes the player choose `optional_num` gifts
    std::vector<Fixed_Gift> fixed_gift;
    std::vector<Optional_Gift> optional_gift;
    /// The player's choices by slot tag ("100", "101" ...). No answer fills it.
    std::map<std::string, Optional_Gift> temporaryDic;

    OS_MODEL_FIELDS(good_id, gift_name, is_buy, gift_money, optional_num, is_all_fixed, fixed_gift,
                    optional_gift)

    /// Whether gifts are still to be chosen before the row can be bought.
    bool needsChoice() const { return is_all_fixed == 1 && std::ssize(temporaryDic) < optional_num; }

    /// The "remarks" of the order: the goods id and the chosen item ids, joined by "|".
    std::string remarks() const {
        std::string text = good_id;
        for (const auto& [slot, gift] : temporaryDic) text.append("|").append(gift.mid);
        return text;
    }
};

struct TLMenu_Info {
    std::string gift_no_name;
    std::string day;
    std::string gift_no;
    std::string name;
    std::string cache;
    std::string refresh_time;  ///< seconds left of the whole offer
    std::vector<TLList> list;

    OS_MODEL_FIELDS(gift_no_name, day, gift_no, name, cache, refresh_time, list)

    bool hasCountdown() const { return os::text::doubleValue(refresh_time) > 1; }
};

/// Time-limited gifts, menu 2.
struct KXTimeLimitGiftModel : KXPageModel<TLMenu_Info> {};

}  // namespace kx
