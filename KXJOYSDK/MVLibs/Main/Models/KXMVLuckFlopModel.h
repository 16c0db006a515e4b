#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/TimeRule.h"

namespace kx {

// "bj" stands for the platinum game and its tokens, "zz" for the supreme one.

using LFItems = Items;
using bj_items_curr = Items;
using zz_items_curr = Items;
using LFTime_rules = TimeRule;

/// The tokens that the player holds.
struct LFCoin {
    int64_t bj_coin = 0;
    int64_t zz_coin = 0;

    OS_MODEL_FIELDS(bj_coin, zz_coin)
};

struct LFConfig {
    std::string rules;
    int64_t bj_progress_bar = 0;  ///< right guesses so far, out of three
    int64_t zz_progress_bar = 0;
    std::vector<LFItems> bj_items;
    std::vector<LFItems> zz_items;
    std::optional<kx::bj_items_curr> bj_items_curr;  ///< the prize of the current game
    std::optional<kx::zz_items_curr> zz_items_curr;
    std::vector<LFTime_rules> online_time_rules;

    OS_MODEL_FIELDS(rules, bj_progress_bar, zz_progress_bar, bj_items, zz_items, bj_items_curr, zz_items_curr,
                    online_time_rules)
};

/// An offer of tokens.
struct LFList {
    std::string ID;
    std::string money;
    std::string title;  ///< the kind of token
    std::string content;
    std::vector<LFItems> items;

    OS_MODEL_FIELDS(ID, money, title, content, items)
};

struct LFMenu_Info {
    std::vector<LFList> list;
    LFCoin coin;
    LFConfig config;

    OS_MODEL_FIELDS(list, coin, config)
};

/// Lucky card, menu 19.
struct KXMVLuckFlopModel : KXPageModel<LFMenu_Info> {};

}  // namespace kx
