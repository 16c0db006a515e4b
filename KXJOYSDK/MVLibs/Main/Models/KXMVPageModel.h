#pragma once

#include <variant>

#include "KXJOYSDK/MVLibs/Main/Models/KXBugTurnTableModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXHolidayGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVInfiniteRechargeModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVKefuModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVLuckFlopModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVWarOrderModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXOnlineTimeModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXResourcesPropsModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXSuperTurnTableModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTimeLimitGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTotalChargeModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTurnTablePropsModel.h"

namespace kx {

/// The page model of one menu of a menu-data answer; the discount center also binds the season pass's
/// edition, which comes by a request of its own, as one.
using KXMVPageModel =
    std::variant<KXTimeLimitGiftModel, KXMVPropsModel, KXTotalChargeModel, KXOnlineTimeModel,
                 KXHolidayGiftModel, KXResourcesPropsModel, KXTurnTablePropsModel, KXSuperTurnTableModel,
                 KXBugTurnTableModel, KXMVLuckFlopModel, KXMVInfiniteRechargeModel, KXMVKefuModel,
                 KXMVWarOrderModel>;

}  // namespace kx
