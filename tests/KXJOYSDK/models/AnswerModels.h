/*
 * Lists the models that the mapping tests run over, each as a name with a function that maps JSON
 * to the model and back. The template remap is instantiated once for each model and stored as a
 * plain function pointer, so one test class can handle unrelated types. A new model needs its
 * header, a row in the table and a fixture of the same name in both folders.
 */
#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/KXBugTurnTableModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXHolidayGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVInfiniteRechargeModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVKefuModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVLuckFlopModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVQuestionAireModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVQuestionGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVShopCoinModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVShopGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVTimeLevelModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVVoucherListModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVVoucherRoleModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVWarOrderModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXOnlineTimeModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXRedlistData.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXResourcesPropsModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXSuperTurnTableModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTimeLimitGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTotalChargeModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTurnTablePropsModel.h"

namespace kx::test {

/// A model that answers are mapped to. Its fixtures in answers/ and mapped/ carry its name.
struct AnswerModel {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    /// Maps to the model and back, which shows every field with its type. Null without a model.
    os::Json (*remap)(const os::Json& answer);
};

// The signature is the same for every M, which is what lets the instances share the type of
// AnswerModel::remap.
template <class M>
os::Json remap(const os::Json& answer) {
    // The result of fromJson goes on without being opened, so a failed mapping reaches the
    // comparison as null instead of stopping the test here.
    return os::model::toJson(os::model::fromJson<M>(answer));
}

// Being constexpr in a header, the table needs no source file of its own. CommonItemModel and
// QuestionGift have no header named after them; they come in with the other models' headers.
inline constexpr AnswerModel kAnswerModels[] = {
    {"CommonItemModel", remap<CommonItemModel>},
    {"KXBugTurnTableModel", remap<KXBugTurnTableModel>},
    {"KXHolidayGiftModel", remap<KXHolidayGiftModel>},
    {"KXMVInfiniteRechargeModel", remap<KXMVInfiniteRechargeModel>},
    {"KXMVKefuModel", remap<KXMVKefuModel>},
    {"KXMVLuckFlopModel", remap<KXMVLuckFlopModel>},
    {"KXMVPropsModel", remap<KXMVPropsModel>},
    {"KXMVQuestionAireModel", remap<KXMVQuestionAireModel>},
    {"KXMVQuestionGiftModel", remap<KXMVQuestionGiftModel>},
    {"KXMVShopCoinModel", remap<KXMVShopCoinModel>},
    {"KXMVShopGiftModel", remap<KXMVShopGiftModel>},
    {"KXMVTimeLevelModel", remap<KXMVTimeLevelModel>},
    {"KXMVVoucherListModel", remap<KXMVVoucherListModel>},
    {"KXMVVoucherRoleModel", remap<KXMVVoucherRoleModel>},
    {"KXMVWarOrderModel", remap<KXMVWarOrderModel>},
    {"KXOnlineTimeModel", remap<KXOnlineTimeModel>},
    {"KXRedlistData", remap<KXRedlistData>},
    {"KXResourcesPropsModel", remap<KXResourcesPropsModel>},
    {"KXSuperTurnTableModel", remap<KXSuperTurnTableModel>},
    {"KXTimeLimitGiftModel", remap<KXTimeLimitGiftModel>},
    {"KXTotalChargeModel", remap<KXTotalChargeModel>},
    {"KXTurnTablePropsModel", remap<KXTurnTablePropsModel>},
    {"QuestionGift", remap<QuestionGift>},
};

}  // namespace kx::test
