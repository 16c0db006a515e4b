#pragma once

#include "os/foundation/Model.h"

namespace kx {

/// A reward or a piece of goods, as an item tile shows it. Each page model has a name of its own for it.
struct Items {
    int64_t amount = 0;
    std::string desc;
    std::string mid;  ///< the game's item id
    int64_t bind = 0;
    int64_t type = 0;
    std::string name;
    std::string icon;  ///< image URL

    OS_MODEL_FIELDS(amount, desc, mid, bind, type, name, icon)
};

/// An item row that also carries the look of its tile, which the page sets.
struct Fixed_Gift : Items {
    int64_t state = 0;  ///< 1 and 2 plain, 4 masked, otherwise an empty slot
    double itemW = 0;
    double margin = 0;

    OS_MODEL_EXTENDS(Items, state, itemW, margin)
};

/// The item row of the questionnaire, all text.
struct QuestionGift {
    std::string amount;
    std::string bind;
    std::string icon;
    std::string mid;
    std::string name;
    std::string type;

    OS_MODEL_FIELDS(amount, bind, icon, mid, name, type)
};

/// The item row of the season pass, all text.
struct CommonItemModel : QuestionGift {
    std::string nums;

    OS_MODEL_EXTENDS(QuestionGift, nums)
};

}  // namespace kx
