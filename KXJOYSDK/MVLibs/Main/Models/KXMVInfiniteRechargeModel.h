#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/TimeRule.h"

namespace kx {

using IRTime_rules = TimeRule;

/// Chances that recharging earns.
struct IRPay_rules {
    int64_t total_money = 0;  ///< the recharge needed
    int64_t get_nums = 0;
    int64_t is_get = 0;  ///< 1 claimable, 2 claimed, otherwise not reached

    OS_MODEL_FIELDS(total_money, get_nums, is_get)
};

struct IRConfig {
    std::string title;
    std::string content;
    std::string rules;
    std::vector<std::string> money_list;  ///< the tiers, whether sent as numbers or as texts
    int64_t select_money = 0;             ///< the tier that plays
    std::vector<IRTime_rules> online_time_rules;
    std::vector<IRPay_rules> pay_rules;
    int64_t nums = 0;  ///< chances left

    OS_MODEL_FIELDS(title, content, rules, money_list, select_money, online_time_rules, pay_rules, nums)
};

struct IRMenu_Info {
    IRConfig config;

    OS_MODEL_FIELDS(config)
};

/// Unlimited recharge, menu 20.
struct KXMVInfiniteRechargeModel : KXPageModel<IRMenu_Info> {};

}  // namespace kx
