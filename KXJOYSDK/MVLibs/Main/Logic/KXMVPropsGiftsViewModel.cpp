#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"

#include <array>
#include <mutex>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsRequest.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "common/Settings.h"
#include "os/device/Device.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Text.h"
#include "os/foundation/UserDefaults.h"
#include "os/net/Error.h"
#include "os/net/HttpClient.h"
#include "os/net/Url.h"
#include "os/ui/Screen.h"
#include "os/ui/System.h"

namespace kx {
namespace {

using os::Json;
using Kind = KXPropsRequest::Kind;
using Net = KXMVNetworkManager;
using Role = KXMVPropsGiftsViewModel::Role;
using Failure = KXMVPropsGiftsViewModel::Failure;
template <class T>
using Block = KXMVPropsGiftsViewModel::Block<T>;

template <class T>
void call(const Block<T>& block, const T& value) {
    if (block) block(value);
}

/// Hands the answer's data of that kind to `accepted`; any other answer to `refused`.
RequestLayer::Success onData(Kind kind, std::function<void(const Json&)> accepted,
                             std::function<void(const Json&)> refused = {}) {
    return [kind, accepted = std::move(accepted), refused = std::move(refused)](const Json& answer) {
        if (const auto data = KXPropsRequest::acceptedData(answer, kind)) return accepted(*data);
        if (refused) refused(answer);
    };
}

RequestLayer::Success dataTo(Block<Json> success, Kind kind = Kind::object) {
    return onData(kind, [success = std::move(success)](const Json& data) { call(success, data); });
}

RequestLayer::Success answerTo(Block<Json> success) {
    return [success = std::move(success)](const Json& answer) {
        if (isAccepted(answer)) call(success, answer);
    };
}

template <class Model>
Block<Json> mapped(Block<Model> success) {
    return [success = std::move(success)](const Json& data) {
        if (const auto model = os::model::fromJson<Model>(data)) call(success, *model);
    };
}

/// An accepted answer whose data is broken has no message for the player.
void showRefusal(const Json& answer) {
    if (!isAccepted(answer)) KXPropsRequest::showMessageOf(answer);
}

/// Fails on the queue where the request's answer would have come, without sending it.
void failUnsent(Failure failure) {
    if (!failure) return;
    os::net::HttpClient::callbackQueue().async([failure = std::move(failure)] {
        failure(RequestLayer::showErrorInfoWithStatusCode(static_cast<int>(os::net::Error::unsupportedUrl)));
    });
}

std::string pathSegment(std::string_view value) {
    return "/" + os::text::percentEncode(value);
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

std::string gameID() {
    return KXMVDataFormat::KXMVGetGameID();
}

void postSigned(std::string_view path, Json fields, RequestLayer::Success success, Failure failure) {
    Net::PostWithURL(KXPropsRequest::gameServer(path), fields, std::move(success), std::move(failure));
}

void postEncrypted(std::string_view path, const Json& fields, RequestLayer::Success success,
                   Failure failure) {
    Net::cryptPostWithURL(KXPropsRequest::gameServerApi(path), fields, std::move(success),
                          std::move(failure));
}

/// Options of every question whose contents is a JSON array.
void rebuildOptions(KXMVQuestionAireModel& model) {
    for (auto& question : model.list) question.rebuildOptions();
}

Block<Json> questionnaire(Block<KXMVQuestionAireModel> success) {
    return [success = std::move(success)](const Json& data) {
        auto model = os::model::fromJson<KXMVQuestionAireModel>(data);
        if (!model) return;
        rebuildOptions(*model);
        call(success, *model);
    };
}

void questionGifts(const std::string& themeId, Block<std::vector<QuestionGift>> success, Failure failure) {
    const Json fields{{"gameId", gameID()}, {"themeId", themeId}};
    const auto gifts = [success = std::move(success)](const Json& data) {
        static const Json& none = *new Json;
        const auto& first = data.empty() ? none : data.front();
        const auto& items = os::field(first, "items");
        if (!first.is_null() && !first.is_object()) return;
        if (!items.is_null() && !items.is_array()) return;
        call(success, os::model::arrayFromJson<QuestionGift>(items));
    };
    postEncrypted("/question/questionGift/list", fields, onData(Kind::array, gifts), std::move(failure));
}

Json warOrderEdition(const Role& role, int64_t index) {
    return {{"roleId", role.superrole_id},
            {"gameId", gameID()},
            {"serviceId", role.service_id},
            {"editionNumber", std::to_string(index + 1)}};
}

Json warOrderEvent(const Role& role, const Json& eventParam) {
    return {{"goodId", drn_safeStringForKeyPath(eventParam, "good_id")},
            {"gameId", gameID()},
            {"roleName", role.role_name},
            {"serviceId", role.service_id},
            {"superUserId", role.super_user_id},
            {"playerId", role.role_id},
            {"roleId", role.superrole_id},
            {"platformId", KXPropsSDK::sharedInstance().platformId()},
            {"editionNumber", drn_safeStringForKeyPath(eventParam, "editionNumber")}};
}

std::string comebackServer(std::string_view path) {
    return settings::comebackServerUrl() + std::string(path);
}

/// Whether the text is a link that can be opened: a scheme and a host.
bool isAbsoluteUrl(const std::string& text) {
    const os::net::Url url(text);
    return !url.scheme().empty() && !url.host().empty() && text.find_first_of(" \t\r\n") == text.npos;
}

}  // namespace

// Menu data and red dots

void KXMVPropsGiftsViewModel::loadMenuDataWithDic(const Json& dic, Block<MDict> success, Failure failure) {
    const auto menuID = drn_safeStringForKeyPath(dic, "menu_id");
    const auto stored = [weak = weak_from_this(), menuID, success = std::move(success)](const Json& data) {
        const auto self = weak.lock();
        if (self) self->setEventDataModelWithID(menuID, data);
        static const MDict& none = *new MDict;
        call(success, self ? self->mDict() : none);
    };
    Net::getWithURL(KXPropsRequest::gameServer("/newmenu/index"), dic, onData(Kind::object, stored),
                    std::move(failure));
}

void KXMVPropsGiftsViewModel::setEventDataModelWithID(const std::string& menuID, const Json& dic) {
    const auto store = [&]<class Model>(std::type_identity<Model>) -> Model* {
        auto model = os::model::fromJson<Model>(dic).value_or(Model{});
        return &std::get<Model>(mDict_.insert_or_assign(menuID, std::move(model)).first->second);
    };
    using std::type_identity;
    switch (os::text::integerValue(menuID)) {
        case 2:
            store(type_identity<KXTimeLimitGiftModel>{});
            break;
        case 3:
        case 4:
        case 5:
        case 7:
        case 18:
        case 23:
            store(type_identity<KXMVPropsModel>{});
            break;
        case 6:
            store(type_identity<KXTotalChargeModel>{});
            break;
        case 8:
            store(type_identity<KXOnlineTimeModel>{});
            break;
        case 9: {
            auto* model = store(type_identity<KXMVPropsModel>{});
            // The sub-pages of menu 9 are those that the boot index found, not those of the menu answer.
            const auto extra = os::foundation::UserDefaults::standard().get("kextraMenuArray");
            if (extra.is_array() && !extra.empty())
                model->menu_info.list = os::model::arrayFromJson<List>(extra);
            break;
        }
        case 10:
            store(type_identity<KXHolidayGiftModel>{});
            break;
        case 11:
        case 14:
            store(type_identity<KXResourcesPropsModel>{});
            break;
        case 12:
            store(type_identity<KXTurnTablePropsModel>{});
            break;
        case 13:
            store(type_identity<KXSuperTurnTableModel>{});
            break;
        case 15:
            store(type_identity<KXBugTurnTableModel>{});
            break;
        case 19:
            store(type_identity<KXMVLuckFlopModel>{});
            break;
        case 20:
            store(type_identity<KXMVInfiniteRechargeModel>{});
            break;
        case 22:
            store(type_identity<KXMVKefuModel>{});
            break;
        default:
            break;
    }
}

void KXMVPropsGiftsViewModel::getBootRedlistStatusWithInfoModel(const Role& infoModel,
                                                                Block<std::vector<KXRedlistItem>> success,
                                                                Failure failure) {
    const Json query{{"game_id", gameID()},
                     {"role_id", infoModel.superrole_id},
                     {"server_id", infoModel.service_id},
                     {"player_id", infoModel.role_id}};
    const auto redDots = [success = std::move(success)](const Json& answer) {
        const auto list = KXPropsRequest::acceptedList(answer);
        if (list) call(success, os::model::arrayFromJson<KXRedlistItem>(*list));
    };
    Net::getWithURL(KXPropsRequest::gameServer("/boot/redlist"), query, redDots, std::move(failure));
}

// The coin shop and the daily gift

void KXMVPropsGiftsViewModel::getShopCoinsWithUserInfo(const Role& userInfo, Block<Json> success, Failure) {
    postSigned("/shop/coins", KXPropsRequest::shortSignedForm(userInfo), dataTo(std::move(success)), {});
}

void KXMVPropsGiftsViewModel::shopSigninWithUserInfo(const Role& userInfo, Block<Json> success, Failure) {
    postSigned("/shop/signin", KXPropsRequest::shortSignedForm(userInfo),
               dataTo(std::move(success), Kind::any), {});
}

void KXMVPropsGiftsViewModel::shopLoopgiftWithUserInfo(const Role& userInfo, Block<Json> success, Failure) {
    postSigned("/shop/loopgift", KXPropsRequest::signedForm(userInfo, "96", "1", "1"),
               dataTo(std::move(success), Kind::any), {});
}

void KXMVPropsGiftsViewModel::getShopGiftListWithUserInfo(const Role& userInfo,
                                                          Block<std::vector<KXMVShopGiftModel>> success,
                                                          Failure) {
    const auto gifts = [success = std::move(success)](const Json& data) {
        call(success, os::model::arrayFromJson<KXMVShopGiftModel>(data));
    };
    postSigned("/shop/gift", KXPropsRequest::shortSignedForm(userInfo), onData(Kind::array, gifts), {});
}

void KXMVPropsGiftsViewModel::shopExchangeWithUserInfo(const Role& userInfo, const std::string& good_id,
                                                       Block<Json> success, Failure) {
    const auto exchanged = [success = std::move(success)](const Json& data) { call(success, data); };
    postSigned("/shop/exchange", KXPropsRequest::signedForm(userInfo, "97", good_id, "1"),
               onData(Kind::any, exchanged, showRefusal), {});
}

void KXMVPropsGiftsViewModel::dayGiftImageGetByMenuID(const std::string& menuID, const Role& infoModel,
                                                      Block<std::vector<Items>> success, Failure failure) {
    const auto rewards = [success = std::move(success)](const Json& answer) {
        const auto list = KXPropsRequest::acceptedList(answer);
        if (!list) return;
        const auto rows = os::model::arrayFromJson<Items>(*list);
        if (!rows.empty()) call(success, rows);
    };
    postSigned("/getprop/daymenu", KXPropsRequest::signedForm(infoModel, menuID, "1", "1"), rewards,
               std::move(failure));
}

// Claims, draws and orders

void KXMVPropsGiftsViewModel::getpropWithMenuID(const std::string& menuID, const std::string& good_ID,
                                                const std::string& remark, const Role& infoModel,
                                                const std::string& url, Block<Json> success,
                                                Failure failure) {
    postSigned(url, KXPropsRequest::signedForm(infoModel, menuID, good_ID, remark),
               dataTo(std::move(success)), std::move(failure));
}

void KXMVPropsGiftsViewModel::luckFlopGetByRemark(const std::string& remark, const Role& infoModel,
                                                  Block<Json> success, Failure failure) {
    const auto guessed = [success = std::move(success)](const Json& answer) {
        if (answer.is_object()) call(success, answer);
    };
    postSigned("/getprop/luckflop", KXPropsRequest::signedForm(infoModel, "19", "1", remark), guessed,
               std::move(failure));
}

void KXMVPropsGiftsViewModel::getLuckflopWithMenuID(const std::string& menuID, const std::string& good_ID,
                                                    const std::string& remark, const Role& infoModel,
                                                    Block<Json> success, Failure failure) {
    postSigned("/luckflop/get", KXPropsRequest::signedForm(infoModel, menuID, good_ID, remark),
               answerTo(std::move(success)), std::move(failure));
}

void KXMVPropsGiftsViewModel::getAllInfinitebrushWithMenuID(const std::string& menuID,
                                                            const std::string& good_ID,
                                                            const std::string& remark, const Role& infoModel,
                                                            Block<Json> success, Failure failure) {
    postSigned("/infinitebrush/getall", KXPropsRequest::signedForm(infoModel, menuID, good_ID, remark),
               answerTo(std::move(success)), std::move(failure));
}

void KXMVPropsGiftsViewModel::infinitebrushStartWithRemark(const std::string& remark, const Role& infoModel,
                                                           const std::string& url, Block<Json> success,
                                                           Block<Json> failure) {
    const auto answered = [success = std::move(success), failure](const Json& answer) {
        call(isAccepted(answer) ? success : failure, answer);
    };
    const auto failed = [failure](const std::optional<std::string>& text) {
        call(failure, text ? Json(*text) : Json());
    };
    postSigned(url, KXPropsRequest::signedForm(infoModel, "20", "1", remark), answered, failed);
}

void KXMVPropsGiftsViewModel::commonChargeWithMenuID(const std::string& menuID, const std::string& good_ID,
                                                     const std::string& remark, const Role& infoModel,
                                                     Block<Json> success, Failure failure) {
    const auto ordered = [success = std::move(success)](const Json& data) { call(success, data); };
    postSigned("/neworder/index", KXPropsRequest::signedForm(infoModel, menuID, good_ID, remark),
               onData(Kind::object, ordered, showRefusal), std::move(failure));
}

void KXMVPropsGiftsViewModel::postInfiniteOrder(const std::string& menuID, const std::string& rowID,
                                                const Role& infoModel, Block<Json> success, Failure failure) {
    postSigned("/neworder/index", KXPropsRequest::signedForm(infoModel, menuID, rowID, rowID),
               dataTo(std::move(success)), std::move(failure));
}

// The questionnaire, the sponsor privileges and the season pass

void KXMVPropsGiftsViewModel::getQuestionAireWithInfoModel(const Role& infoModel,
                                                           Block<KXMVQuestionAireModel> success,
                                                           Failure failure) {
    const Json fields{{"superUserId", infoModel.super_user_id},
                      {"gameId", gameID()},
                      {"roleId", infoModel.superrole_id},
                      {"playerId", infoModel.role_id},
                      {"roleName", infoModel.role_name}};
    const auto listed = [success = std::move(success)](const Json& data) {
        auto model = os::model::fromJson<KXMVQuestionAireModel>(data);
        if (!model) return;
        const auto themeId = model->themeId;
        // The questionnaire reaches the page only with its gifts; a failed gift list is not reported.
        const auto withGifts = [model = std::move(*model), success](const std::vector<QuestionGift>& gifts) {
            auto complete = model;
            complete.questionGiftList = gifts;
            rebuildOptions(complete);
            call(success, complete);
        };
        questionGifts(themeId, withGifts, {});
    };
    postEncrypted("/question/list", fields, onData(Kind::object, listed), std::move(failure));
}

void KXMVPropsGiftsViewModel::getQuestionGiftListWithThemeId(const std::string& themeId,
                                                             Block<std::vector<QuestionGift>> success,
                                                             Failure failure) {
    questionGifts(themeId, std::move(success), std::move(failure));
}

void KXMVPropsGiftsViewModel::submitQuestionAireWithInfoModel(const Role& infoModel, const Json& param,
                                                              Block<KXMVQuestionAireModel> success,
                                                              Failure failure) {
    // The path takes the step; anything but digits there would change where the answers go.
    const auto steps = drn_safeStringForKeyPath(param, "steps");
    if (!isDigits(steps)) return failUnsent(std::move(failure));

    auto fields = param.is_object() ? param : Json::object();
    fields.erase("steps");
    fields["superUserId"] = infoModel.super_user_id;
    fields["roleId"] = infoModel.superrole_id;
    fields["playerId"] = infoModel.role_id;
    fields["roleName"] = infoModel.role_name;
    fields["gameId"] = gameID();
    fields["platformId"] = KXPropsSDK::sharedInstance().platformId();
    fields["serviceId"] = infoModel.service_id;
    postEncrypted("/question/answer/select" + pathSegment(steps), fields,
                  onData(Kind::object, questionnaire(std::move(success))), std::move(failure));
}

void KXMVPropsGiftsViewModel::findPrivilege4WithInfoModel(const Role& infoModel, Block<std::string> success,
                                                          Failure failure) {
    const auto path =
        "/privileges/api/findPrivilege4" + pathSegment(gameID()) + pathSegment(infoModel.superrole_id);
    const auto ids = [success = std::move(success)](const Json& data) { call(success, os::textOf(data)); };
    Net::getWithURL(KXPropsRequest::gameServerApi(path), {}, onData(Kind::text, ids), std::move(failure));
}

void KXMVPropsGiftsViewModel::findWarOrderListWithInfoModel(const Role& infoModel, int64_t index,
                                                            Block<KXMVWarOrderModel> success,
                                                            Failure failure) {
    postEncrypted("/privileges/warOrder/list", warOrderEdition(infoModel, index),
                  onData(Kind::object, mapped(std::move(success))), std::move(failure));
}

void KXMVPropsGiftsViewModel::sendPropWarOrderWithInfoModel(const Role& infoModel, const Json& eventParam,
                                                            Block<Json> success, Failure failure) {
    auto fields = warOrderEvent(infoModel, eventParam);
    fields["funcType"] = "23";
    const bool all = drn_safeIntForKeyPath(eventParam, "receive") == 2;
    postEncrypted(all ? "/privileges/warOrder/sendPropAll" : "/privileges/warOrder/sendProp", fields,
                  dataTo(std::move(success)), std::move(failure));
}

void KXMVPropsGiftsViewModel::toBuyWarOrderWithInfoModel(const Role& infoModel, int64_t index,
                                                         Block<Json> success, Failure failure) {
    postEncrypted("/privileges/warOrder/isBuy", warOrderEdition(infoModel, index), dataTo(std::move(success)),
                  std::move(failure));
}

void KXMVPropsGiftsViewModel::warOrderCreateOrderWithInfoModel(const Role& infoModel, const Json& eventParam,
                                                               Block<Json> success, Failure failure) {
    auto fields = warOrderEvent(infoModel, eventParam);
    fields["menuId"] = "23";
    postEncrypted("/privileges/warOrder/creat/order", fields, dataTo(std::move(success)), std::move(failure));
}

// Game recommendations and the comeback privileges

void KXMVPropsGiftsViewModel::getShopListWithUserInfo(const Role& userInfo,
                                                      Block<std::vector<KXMVGameRecommendListModel>> success,
                                                      Failure failure) {
    const Json fields{
        {"gameId", gameID()}, {"platformId", userInfo.platform_id}, {"userId", userInfo.super_user_id}};
    const auto sections = [success = std::move(success)](const Json& data) {
        for (const auto* key : {"trailerGames", "theStartingGames", "highQualityGames"}) {
            const auto& list = os::field(data, key);
            if (!list.is_null() && !list.is_array()) return;
        }
        const auto screen = os::ui::Screen::main().size();
        call(success, KXMVGameRecommendListModel::sections(data, screen.width > screen.height));
    };
    postEncrypted("/gameRecommend/findGameRecommendList", fields, onData(Kind::object, sections),
                  std::move(failure));
}

void KXMVPropsGiftsViewModel::recommendAppointmentWithUserInfo(const Role& userInfo,
                                                               const KXMVVoucherListModel& listModel,
                                                               Block<Json> success, Failure failure) {
    const Json fields{{"currentGameId", gameID()},          {"gameId", listModel.ID},
                      {"platformId", userInfo.platform_id}, {"userId", userInfo.super_user_id},
                      {"openTime", listModel.openTime},     {"gameName", listModel.gameName},
                      {"gameIcon", listModel.gameBigIcon}};
    postEncrypted("/download/bookingGameLog/insert", fields, dataTo(std::move(success)), std::move(failure));
}

void KXMVPropsGiftsViewModel::gameDownWithUserInfo(const Role& userInfo, const std::string& targetGameId,
                                                   Block<Json>, Failure) {
    const Json fields{
        {"gameId", gameID()},
        {"identification", os::text::uppercase(os::device::attributes().vendorIdentifier.value_or(""))},
        {"platformId", userInfo.platform_id},
        {"serviceId", userInfo.service_id},
        {"targetGameId", targetGameId},
        {"osType", "2"},
        {"clickDownloadTime", KXMVDataFormat::getNowTimeTimestamp() + "000"}};
    const auto reported = [](const Json& answer) {
        const auto msg = drn_safeStringForKeyPath(answer, "msg");
        if (!isAccepted(answer)) return KXPropsRequest::showMessageOf(answer);
        // The server sends the download link in "msg"; only a real link is opened.
        if (isAbsoluteUrl(msg)) os::dispatch::mainQueue().async([msg] { os::ui::system::openURL(msg); });
    };
    postEncrypted("/newStat/downloadLog/add", fields, reported, {});
}

void KXMVPropsGiftsViewModel::getZuliListWithUserInfo(const Role&,
                                                      Block<std::vector<KXMVShopGiftModel>> success,
                                                      Failure) {
    struct Group {
        std::mutex mutex;
        std::array<std::optional<KXMVShopGiftModel>, 2> slots;
        int pending = 2;
        Block<std::vector<KXMVShopGiftModel>> success;
    };
    auto group = std::make_shared<Group>();
    group->success = std::move(success);

    const auto leave = [group](size_t slot, const Json& answer) {
        const std::lock_guard lock(group->mutex);
        if (const auto data = KXPropsRequest::acceptedData(answer, Kind::object))
            group->slots[slot] = os::model::fromJson<KXMVShopGiftModel>(*data);
        if (--group->pending > 0) return;
        std::vector<KXMVShopGiftModel> rows;
        for (auto& row : group->slots) {
            if (row) rows.push_back(std::move(*row));
        }
        os::dispatch::globalQueue().async([group, rows = std::move(rows)] { call(group->success, rows); });
    };
    const auto send = [leave](size_t slot, std::string_view path, const Json& fields) {
        Net::cryptPostWithURL(
            comebackServer(path), fields, [leave, slot](const Json& answer) { leave(slot, answer); },
            [leave, slot](const auto&) { leave(slot, nullptr); });
    };
    const auto userId = settings::comebackUserId();
    const Json list{{"gameId", gameID()}, {"userId", userId}, {"serverId", "1"}};
    const Json privilege{{"gameId", gameID()}, {"userId", userId}};
    os::dispatch::globalQueue().async([send, list, privilege] {
        send(0, "/comBackPrivileges/api/findComeBackList", list);
        send(1, "/comBackPrivileges/api/getComeBackPrivilege", privilege);
    });
}

void KXMVPropsGiftsViewModel::drawZuliWithUserInfo(const Role& userInfo, const KXMVShopGiftModel& listmodel,
                                                   Block<Json> success, Failure) {
    const auto items = listmodel.itemArray ? os::model::toJson(*listmodel.itemArray) : Json::array();
    const Json fields{{"gameId", gameID()},
                      {"roleId", userInfo.superrole_id},
                      {"roleName", userInfo.role_name},
                      {"serviceId", userInfo.service_id},
                      {"funcType", listmodel.menuId},
                      {"item", os::jsonText(items)},
                      {"platformId", userInfo.platform_id},
                      {"superUserId", settings::comebackUserId()}};
    const auto claimed = [success = std::move(success)](const Json& data) { call(success, data); };
    Net::cryptPostWithURL(comebackServer("/SendItems/sendProp"), fields,
                          onData(Kind::any, claimed, showRefusal), {});
}

}  // namespace kx
