#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"

namespace kx {

using KXMVTLFitems = Items;

/// The offer for reaching a level.
struct KXMVTimeLevelModel {
    std::string money;
    std::string title;
    std::vector<KXMVTLFitems> items;

    OS_MODEL_FIELDS(money, title, items)
};

}  // namespace kx
