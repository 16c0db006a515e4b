#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"

#include <array>
#include <mutex>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsAnswer.h"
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
using Answer = KXPropsAnswer;
using Net = KXMVNetworkManager;
using Role = KXMVPropsGiftsViewModel::Role;
using Failure = KXMVPropsGiftsViewModel::Failure;
template <class T>
using Block = KXMVPropsGiftsViewModel::Block<T>;

template <class T>
void call(const Block<T>& block, const T& value) {
    if (block) block(value);
}

/// Hands what `read` makes of an answer to `success`; an answer that it cannot read to `refused`.
template <class T>
RequestLayer::Success reading(std::optional<T> (*read)(const Json&), Block<T> success,
                              void (*refused)(const Json&) = nullptr) {
    return [read, success = std::move(success), refused](const Json& answer) {
        if (const auto value = read(answer)) return call(success, *value);
        if (refused) refused(answer);
    };
}

RequestLayer::Success answerTo(Block<Json> success) {
    return [success = std::move(success)](const Json& answer) {
        if (isAccepted(answer)) call(success, answer);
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

void questionGifts(const std::string& themeId, Block<std::vector<QuestionGift>> success, Failure failure) {
    const Json fields{{"gameId", gameID()}, {"themeId", themeId}};
    postEncrypted("/question/questionGift/list", fields, reading(Answer::questionGifts, std::move(success)),
                  std::move(failure));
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
    Net::getWithURL(KXPropsRequest::gameServer("/newmenu/index"), dic,
                    reading<Json>(Answer::objectData, stored), std::move(failure));
}

void KXMVPropsGiftsViewModel::setEventDataModelWithID(const std::string& menuID, const Json& dic) {
    const auto extraMenus = os::foundation::UserDefaults::standard().get("kextraMenuArray");
    if (auto model = Answer::pageModel(menuID, dic, extraMenus))
        mDict_.insert_or_assign(menuID, std::move(*model));
}

void KXMVPropsGiftsViewModel::getBootRedlistStatusWithInfoModel(const Role& infoModel,
                                                                Block<std::vector<KXRedlistItem>> success,
                                                                Failure failure) {
    const Json query{{"game_id", gameID()},
                     {"role_id", infoModel.superrole_id},
                     {"server_id", infoModel.service_id},
                     {"player_id", infoModel.role_id}};
    Net::getWithURL(KXPropsRequest::gameServer("/boot/redlist"), query,
                    reading(Answer::redDots, std::move(success)), std::move(failure));
}

// The coin shop and the daily gift

void KXMVPropsGiftsViewModel::getShopCoinsWithUserInfo(const Role& userInfo, Block<Json> success, Failure) {
    postSigned("/shop/coins", KXPropsRequest::shortSignedForm(userInfo),
               reading(Answer::objectData, std::move(success)), {});
}

void KXMVPropsGiftsViewModel::shopSigninWithUserInfo(const Role& userInfo, Block<Json> success, Failure) {
    postSigned("/shop/signin", KXPropsRequest::shortSignedForm(userInfo),
               reading(Answer::anyData, std::move(success)), {});
}

void KXMVPropsGiftsViewModel::shopLoopgiftWithUserInfo(const Role& userInfo, Block<Json> success, Failure) {
    postSigned("/shop/loopgift", KXPropsRequest::signedForm(userInfo, "96", "1", "1"),
               reading(Answer::anyData, std::move(success)), {});
}

void KXMVPropsGiftsViewModel::getShopGiftListWithUserInfo(const Role& userInfo,
                                                          Block<std::vector<KXMVShopGiftModel>> success,
                                                          Failure) {
    postSigned("/shop/gift", KXPropsRequest::shortSignedForm(userInfo),
               reading(Answer::shopGifts, std::move(success)), {});
}

void KXMVPropsGiftsViewModel::shopExchangeWithUserInfo(const Role& userInfo, const std::string& good_id,
                                                       Block<Json> success, Failure) {
    postSigned("/shop/exchange", KXPropsRequest::signedForm(userInfo, "97", good_id, "1"),
               reading(Answer::anyData, std::move(success), showRefusal), {});
}

void KXMVPropsGiftsViewModel::dayGiftImageGetByMenuID(const std::string& menuID, const Role& infoModel,
                                                      Block<std::vector<Items>> success, Failure failure) {
    const auto rewards = [success = std::move(success)](const Json& answer) {
        const auto rows = Answer::rewardRows(answer);
        if (rows && !rows->empty()) call(success, *rows);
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
               reading(Answer::objectData, std::move(success)), std::move(failure));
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
    postSigned("/neworder/index", KXPropsRequest::signedForm(infoModel, menuID, good_ID, remark),
               reading(Answer::objectData, std::move(success), showRefusal), std::move(failure));
}

void KXMVPropsGiftsViewModel::postInfiniteOrder(const std::string& menuID, const std::string& rowID,
                                                const Role& infoModel, Block<Json> success, Failure failure) {
    postSigned("/neworder/index", KXPropsRequest::signedForm(infoModel, menuID, rowID, rowID),
               reading(Answer::objectData, std::move(success)), std::move(failure));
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
    const auto listed = [success = std::move(success)](const KXMVQuestionAireModel& model) {
        // The questionnaire reaches the page only with its gifts; a failed gift list is not reported.
        const auto withGifts = [model, success](const std::vector<QuestionGift>& gifts) {
            auto complete = model;
            complete.questionGiftList = gifts;
            call(success, complete);
        };
        questionGifts(model.themeId, withGifts, {});
    };
    postEncrypted("/question/list", fields, reading<KXMVQuestionAireModel>(Answer::questionnaire, listed),
                  std::move(failure));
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
                  reading(Answer::questionnaire, std::move(success)), std::move(failure));
}

void KXMVPropsGiftsViewModel::findPrivilege4WithInfoModel(const Role& infoModel, Block<std::string> success,
                                                          Failure failure) {
    const auto path =
        "/privileges/api/findPrivilege4" + pathSegment(gameID()) + pathSegment(infoModel.superrole_id);
    Net::getWithURL(KXPropsRequest::gameServerApi(path), {},
                    reading(Answer::privilegeIds, std::move(success)), std::move(failure));
}

void KXMVPropsGiftsViewModel::findWarOrderListWithInfoModel(const Role& infoModel, int64_t index,
                                                            Block<KXMVWarOrderModel> success,
                                                            Failure failure) {
    postEncrypted("/privileges/warOrder/list", warOrderEdition(infoModel, index),
                  reading(Answer::warOrder, std::move(success)), std::move(failure));
}

void KXMVPropsGiftsViewModel::sendPropWarOrderWithInfoModel(const Role& infoModel, const Json& eventParam,
                                                            Block<Json> success, Failure failure) {
    auto fields = warOrderEvent(infoModel, eventParam);
    fields["funcType"] = "23";
    const bool all = drn_safeIntForKeyPath(eventParam, "receive") == 2;
    postEncrypted(all ? "/privileges/warOrder/sendPropAll" : "/privileges/warOrder/sendProp", fields,
                  reading(Answer::objectData, std::move(success)), std::move(failure));
}

void KXMVPropsGiftsViewModel::toBuyWarOrderWithInfoModel(const Role& infoModel, int64_t index,
                                                         Block<Json> success, Failure failure) {
    postEncrypted("/privileges/warOrder/isBuy", warOrderEdition(infoModel, index),
                  reading(Answer::objectData, std::move(success)), std::move(failure));
}

void KXMVPropsGiftsViewModel::warOrderCreateOrderWithInfoModel(const Role& infoModel, const Json& eventParam,
                                                               Block<Json> success, Failure failure) {
    auto fields = warOrderEvent(infoModel, eventParam);
    fields["menuId"] = "23";
    postEncrypted("/privileges/warOrder/creat/order", fields, reading(Answer::objectData, std::move(success)),
                  std::move(failure));
}

// Game recommendations and the comeback privileges

void KXMVPropsGiftsViewModel::getShopListWithUserInfo(const Role& userInfo,
                                                      Block<std::vector<KXMVGameRecommendListModel>> success,
                                                      Failure failure) {
    const Json fields{
        {"gameId", gameID()}, {"platformId", userInfo.platform_id}, {"userId", userInfo.super_user_id}};
    const auto sections = [success = std::move(success)](const Json& answer) {
        const auto screen = os::ui::Screen::main().size();
        if (const auto shown = Answer::sections(answer, screen.width > screen.height)) call(success, *shown);
    };
    postEncrypted("/gameRecommend/findGameRecommendList", fields, sections, std::move(failure));
}

void KXMVPropsGiftsViewModel::recommendAppointmentWithUserInfo(const Role& userInfo,
                                                               const KXMVVoucherListModel& listModel,
                                                               Block<Json> success, Failure failure) {
    const Json fields{{"currentGameId", gameID()},          {"gameId", listModel.ID},
                      {"platformId", userInfo.platform_id}, {"userId", userInfo.super_user_id},
                      {"openTime", listModel.openTime},     {"gameName", listModel.gameName},
                      {"gameIcon", listModel.gameBigIcon}};
    postEncrypted("/download/bookingGameLog/insert", fields, reading(Answer::objectData, std::move(success)),
                  std::move(failure));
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
        group->slots[slot] = Answer::comebackRow(answer);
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
    Net::cryptPostWithURL(comebackServer("/SendItems/sendProp"), fields,
                          reading(Answer::anyData, std::move(success), showRefusal), {});
}

}  // namespace kx
