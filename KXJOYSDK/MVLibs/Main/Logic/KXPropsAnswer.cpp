/*
 * Turns the game server's JSON answers into models. The readers of whole answers go through
 * data(), which gives nothing for a refused answer and an empty value when "data" is missing or of
 * another kind. So a refusal stays distinct from an accepted answer without content. pageModel()
 * stands apart: it takes "data" that was already taken out and picks the model type by menu
 * number.
 */
#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsAnswer.h"

#include <algorithm>

#include "KXMVNimbSDK/MVLibs/Main/Logic/RequestLayer.h"
#include "os/foundation/Text.h"

namespace kx {
namespace {

using os::Json;
using Kind = KXPropsAnswer::Kind;

bool isKind(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::object:
            return value.is_object();
        case Kind::array:
            return value.is_array();
        case Kind::text:
            // A number passes as text: "data": 12 is taken like "data": "12", and privilegeIds()
            // makes a string of either.
            return value.is_string() || value.is_number();
        case Kind::any:
            break;
    }
    return true;
}

// Kind::any has no empty form of its own, so it gives null.
Json emptyOf(Kind kind) {
    if (kind == Kind::object) return Json::object();
    if (kind == Kind::array) return Json::array();
    if (kind == Kind::text) return "";
    return nullptr;
}

/// The member, when it is missing or of that kind.
bool holds(const Json& object, const char* key, Kind kind) {
    const auto& member = os::field(object, key);
    return member.is_null() || isKind(member, kind);
}

/// The member as the safe readers give it: of that kind, or empty.
Json member(const Json& object, const char* key, Kind kind) {
    // holds() lets a missing member through, so null is tested for as well; otherwise null would
    // come back instead of an empty value of the kind.
    return holds(object, key, kind) && !os::field(object, key).is_null() ? os::field(object, key)
                                                                         : emptyOf(kind);
}

// Gives nothing in two cases: the answer was refused, or fromJson made no model of its "data".
// Missing "data" reaches fromJson as {}.
template <class Model>
std::optional<Model> modelOf(const Json& answer) {
    const auto data = KXPropsAnswer::objectData(answer);
    if (!data) return std::nullopt;
    return os::model::fromJson<Model>(*data);
}

}  // namespace

std::optional<Json> KXPropsAnswer::data(const Json& answer, Kind kind) {
    if (!isAccepted(answer)) return std::nullopt;
    // Servers send "data": [] for an empty object, and the like: what is of another kind reads as empty.
    const auto& data = os::field(answer, "data");
    // With Kind::any only null gets here, and emptyOf() gives null back: the result then holds a
    // null value, which is not the same as nullopt.
    if (data.is_null() || !isKind(data, kind)) return emptyOf(kind);
    return data;
}

// A "data" of [] is read as {} and so has no "list", which passes holds() and gives arrayFromJson
// null. A "list" of {} fails holds() and gives nullopt.
std::optional<std::vector<Items>> KXPropsAnswer::rewardRows(const Json& answer) {
    const auto data = objectData(answer);
    // A list of another kind stays an error: a draw that cannot tell what it won says so.
    if (!data || !holds(*data, "list", Kind::array)) return std::nullopt;
    return os::model::arrayFromJson<Items>(os::field(*data, "list"));
}

std::optional<std::vector<KXRedlistItem>> KXPropsAnswer::redDots(const Json& answer) {
    const auto data = objectData(answer);
    if (!data) return std::nullopt;
    // Unlike in rewardRows(), a "list" of another kind reads as empty here, so bad red-dot data
    // does not turn an accepted answer into a failure.
    return os::model::arrayFromJson<KXRedlistItem>(member(*data, "list", Kind::array));
}

std::optional<std::vector<KXMVShopGiftModel>> KXPropsAnswer::shopGifts(const Json& answer) {
    const auto gifts = data(answer, Kind::array);
    if (!gifts) return std::nullopt;
    return os::model::arrayFromJson<KXMVShopGiftModel>(*gifts);
}

std::optional<KXMVShopGiftModel> KXPropsAnswer::comebackRow(const Json& answer) {
    return modelOf<KXMVShopGiftModel>(answer);
}

std::optional<std::vector<QuestionGift>> KXPropsAnswer::questionGifts(const Json& answer) {
    const auto list = data(answer, Kind::array);
    if (!list) return std::nullopt;
    // front() needs an element, so the empty array is answered first. This exit and the next give
    // an empty list, not nullopt, because the answer itself was accepted.
    if (list->empty()) return std::vector<QuestionGift>{};
    const auto& first = list->front();
    if (!first.is_object()) return std::vector<QuestionGift>{};
    return os::model::arrayFromJson<QuestionGift>(member(first, "items", Kind::array));
}

std::optional<KXMVQuestionAireModel> KXPropsAnswer::questionnaire(const Json& answer) {
    auto model = modelOf<KXMVQuestionAireModel>(answer);
    if (model) {
        // Done before the model is handed out, so receivers need not call rebuildOptions()
        // themselves.
        for (auto& question : model->list) question.rebuildOptions();
    }
    return model;
}

std::optional<std::string> KXPropsAnswer::privilegeIds(const Json& answer) {
    const auto ids = data(answer, Kind::text);
    if (!ids) return std::nullopt;
    return os::textOf(*ids);
}

std::optional<KXMVWarOrderModel> KXPropsAnswer::warOrder(const Json& answer) {
    return modelOf<KXMVWarOrderModel>(answer);
}

std::optional<std::vector<KXMVGameRecommendListModel>> KXPropsAnswer::sections(const Json& answer,
                                                                               bool landscape) {
    const auto data = objectData(answer);
    if (!data) return std::nullopt;
    auto lists = *data;
    // Each of the three lists is overwritten with an array, empty if the server sent none or
    // another kind. The other members stay as they came.
    for (const auto* key : {"trailerGames", "theStartingGames", "highQualityGames"})
        lists[key] = member(*data, key, Kind::array);
    return KXMVGameRecommendListModel::sections(lists, landscape);
}

}  // namespace kx

namespace kx {
namespace {

template <class Model>
KXMVPageModel build(const os::Json& data) {
    // Data that makes no model gives a default one, so a menu with a case below gets a page model
    // whatever its data holds.
    return os::model::fromJson<Model>(data).value_or(Model{});
}

}  // namespace

// The menu number alone picks the type, and several menus share one: "7" and "18" both give a
// KXMVPropsModel. A number without a case, such as 16, gives nullopt.
std::optional<KXMVPageModel> KXPropsAnswer::pageModel(const std::string& menuID, const os::Json& data,
                                                      const os::Json& extraMenus) {
    switch (os::text::integerValue(menuID)) {
        case 2:
            return build<KXTimeLimitGiftModel>(data);
        case 3:
        case 4:
        case 5:
        case 7:
        case 18:
        case 23:
            return build<KXMVPropsModel>(data);
        case 6:
            return build<KXTotalChargeModel>(data);
        case 8:
            return build<KXOnlineTimeModel>(data);
        case 9: {
            // The sub-pages of menu 9 are those that the boot index found, not those of the menu answer.
            auto model = os::model::fromJson<KXMVPropsModel>(data).value_or(KXMVPropsModel{});
            // The extra menus replace the answer's list as a whole and are not merged with it.
            // When they are null, empty or not an array, the answer's own list stays.
            if (extraMenus.is_array() && !extraMenus.empty())
                model.menu_info.list = os::model::arrayFromJson<List>(extraMenus);
            return model;
        }
        case 10:
            return build<KXHolidayGiftModel>(data);
        case 11:
        case 14:
            return build<KXResourcesPropsModel>(data);
        case 12:
            return build<KXTurnTablePropsModel>(data);
        case 13:
            return build<KXSuperTurnTableModel>(data);
        case 15:
            return build<KXBugTurnTableModel>(data);
        case 19:
            return build<KXMVLuckFlopModel>(data);
        case 20:
            return build<KXMVInfiniteRechargeModel>(data);
        case 22:
            return build<KXMVKefuModel>(data);
        default:
            return std::nullopt;
    }
}

}  // namespace kx
