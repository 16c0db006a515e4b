#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVNetworkManager.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVGameRecommendListModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPageModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVQuestionAireModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVShopGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVVoucherListModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVWarOrderModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXRedlistData.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"

namespace kx {

/// The props center's client of the game server. Each owner makes its own with std::make_shared and keeps
/// it; a pending request does not keep it alive.
///
/// Answers of GETs come on the main queue; those of POSTs on the loader's callback queue, so callers hop to
/// the main queue before touching views. A callback that is left empty is not called. A failure callback
/// gets the request layer's text for the player (none for status 401).
class KXMVPropsGiftsViewModel : public std::enable_shared_from_this<KXMVPropsGiftsViewModel> {
public:
    using MDict = std::map<std::string, KXMVPageModel>;
    template <class T>
    using Block = std::function<void(const T&)>;
    using Failure = RequestLayer::Failure;
    using Role = KXJSuperRoleModel;

    // Menu data and red dots. Main thread only.

    /// The page models of this client's menu-data answers, by menu number.
    MDict& mDict() { return mDict_; }
    void setMDict(MDict dict) { mDict_ = std::move(dict); }

    /// GET "/newmenu/index" with these query fields. Only an accepted answer calls back: with the whole
    /// dictionary, or with an empty one when this client is gone by then.
    void loadMenuDataWithDic(const os::Json& dic, Block<MDict> success, Failure failure);
    /// Stores the page model of that menu built from `dic`; menus without a page model store nothing.
    void setEventDataModelWithID(const std::string& menuID, const os::Json& dic);
    void getBootRedlistStatusWithInfoModel(const Role& infoModel, Block<std::vector<KXRedlistItem>> success,
                                           Failure failure);

    // The coin shop and the daily gift. The shop requests report neither failures nor refusals.

    /// Success gets "data": the "coins" and the sign-in steps under "gift".
    void getShopCoinsWithUserInfo(const Role& userInfo, Block<os::Json> success, Failure failure);
    void shopSigninWithUserInfo(const Role& userInfo, Block<os::Json> success, Failure failure);
    void shopLoopgiftWithUserInfo(const Role& userInfo, Block<os::Json> success, Failure failure);
    void getShopGiftListWithUserInfo(const Role& userInfo, Block<std::vector<KXMVShopGiftModel>> success,
                                     Failure failure);
    /// A refusal shows its "msg".
    void shopExchangeWithUserInfo(const Role& userInfo, const std::string& good_id, Block<os::Json> success,
                                  Failure failure);
    /// Success only with at least one reward row.
    void dayGiftImageGetByMenuID(const std::string& menuID, const Role& infoModel,
                                 Block<std::vector<Items>> success, Failure failure);

    // Claims, draws and orders. Success gets "data" unless said otherwise; refusals call nothing.

    /// `url` is a path such as "/getprop/online".
    void getpropWithMenuID(const std::string& menuID, const std::string& good_ID, const std::string& remark,
                           const Role& infoModel, const std::string& url, Block<os::Json> success,
                           Failure failure);
    /// Claims the row: its ID goes as "good_id" and as "remarks".
    template <class Row>
    void getpropInfiniteWithMenuID(const std::string& menuID, const Role& infoModel, const Row& model,
                                   const std::string& url, Block<os::Json> success, Failure failure) {
        getpropWithMenuID(menuID, model.ID, model.ID, infoModel, url, std::move(success), std::move(failure));
    }
    /// Success gets the whole answer, whatever its code: "200" means the guess was right.
    void luckFlopGetByRemark(const std::string& remark, const Role& infoModel, Block<os::Json> success,
                             Failure failure);
    /// Success gets the whole answer.
    void getLuckflopWithMenuID(const std::string& menuID, const std::string& good_ID,
                               const std::string& remark, const Role& infoModel, Block<os::Json> success,
                               Failure failure);
    /// Success gets the whole answer.
    void getAllInfinitebrushWithMenuID(const std::string& menuID, const std::string& good_ID,
                                       const std::string& remark, const Role& infoModel,
                                       Block<os::Json> success, Failure failure);
    /// Success gets the whole answer; failure gets the whole answer of a refusal, or the failure text
    /// (null for status 401).
    void infinitebrushStartWithRemark(const std::string& remark, const Role& infoModel,
                                      const std::string& url, Block<os::Json> success,
                                      Block<os::Json> failure);
    /// A props order; "data" holds its "order_id" and "remark". A refusal shows its "msg".
    void commonChargeWithMenuID(const std::string& menuID, const std::string& good_ID,
                                const std::string& remark, const Role& infoModel, Block<os::Json> success,
                                Failure failure);
    /// A props order for the row: its ID goes as "good_id" and as "remarks".
    template <class Row>
    void postInfiniteOrderMenuID(const std::string& menuID, const Row& model, const Role& infoModel,
                                 Block<os::Json> success, Failure failure) {
        postInfiniteOrder(menuID, model.ID, infoModel, std::move(success), std::move(failure));
    }

    // The questionnaire, the sponsor privileges and the season pass.

    /// Success comes once the questionnaire's gifts have come too.
    void getQuestionAireWithInfoModel(const Role& infoModel, Block<KXMVQuestionAireModel> success,
                                      Failure failure);
    void getQuestionGiftListWithThemeId(const std::string& themeId, Block<std::vector<QuestionGift>> success,
                                        Failure failure);
    /// `param` holds "themeId", "steps" (digits) and the answers; it is not changed.
    void submitQuestionAireWithInfoModel(const Role& infoModel, const os::Json& param,
                                         Block<KXMVQuestionAireModel> success, Failure failure);
    /// Success gets the ids of the sponsor privileges, joined by ",". The answer comes on the main queue.
    void findPrivilege4WithInfoModel(const Role& infoModel, Block<std::string> success, Failure failure);
    /// `index` counts the editions from 0.
    void findWarOrderListWithInfoModel(const Role& infoModel, int64_t index, Block<KXMVWarOrderModel> success,
                                       Failure failure);
    /// `eventParam`: "receive" ("2" claims everything), "good_id" and "editionNumber".
    void sendPropWarOrderWithInfoModel(const Role& infoModel, const os::Json& eventParam,
                                       Block<os::Json> success, Failure failure);
    void toBuyWarOrderWithInfoModel(const Role& infoModel, int64_t index, Block<os::Json> success,
                                    Failure failure);
    void warOrderCreateOrderWithInfoModel(const Role& infoModel, const os::Json& eventParam,
                                          Block<os::Json> success, Failure failure);

    // Game recommendations and the comeback privileges.

    void getShopListWithUserInfo(const Role& userInfo, Block<std::vector<KXMVGameRecommendListModel>> success,
                                 Failure failure);
    void recommendAppointmentWithUserInfo(const Role& userInfo, const KXMVVoucherListModel& listModel,
                                          Block<os::Json> success, Failure failure);
    /// Reports a download click and opens the link that the server answers with. Calls neither callback.
    void gameDownWithUserInfo(const Role& userInfo, const std::string& targetGameId, Block<os::Json> success,
                              Failure failure);
    /// Success, on a global queue, gets the rows of those of the two requests that were accepted.
    void getZuliListWithUserInfo(const Role& userInfo, Block<std::vector<KXMVShopGiftModel>> success,
                                 Failure failure);
    /// Success gets "data"; a refusal shows its "msg". The failure callback is never called.
    void drawZuliWithUserInfo(const Role& userInfo, const KXMVShopGiftModel& listmodel,
                              Block<os::Json> success, Failure failure);

private:
    void postInfiniteOrder(const std::string& menuID, const std::string& rowID, const Role& infoModel,
                           Block<os::Json> success, Failure failure);

    MDict mDict_;
};

}  // namespace kx
