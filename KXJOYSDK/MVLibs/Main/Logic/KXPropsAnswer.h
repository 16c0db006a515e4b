#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVGameRecommendListModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPageModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVQuestionAireModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVShopGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVWarOrderModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXRedlistData.h"
#include "os/foundation/Value.h"

namespace kx {

/// How the props API clients read the game server's answers. Each reader gives nothing for an answer that
/// is not accepted or whose "data" is not of the kind it needs; missing data counts as empty.
class KXPropsAnswer {
public:
    KXPropsAnswer() = delete;

    enum class Kind { any, object, array, text };
    static std::optional<os::Json> data(const os::Json& answer, Kind kind);
    static std::optional<os::Json> objectData(const os::Json& answer) { return data(answer, Kind::object); }
    static std::optional<os::Json> anyData(const os::Json& answer) { return data(answer, Kind::any); }

    /// "data"."list", the rewards of a claim or a draw.
    static std::optional<std::vector<Items>> rewardRows(const os::Json& answer);
    static std::optional<std::vector<KXRedlistItem>> redDots(const os::Json& answer);
    static std::optional<std::vector<KXMVShopGiftModel>> shopGifts(const os::Json& answer);
    static std::optional<KXMVShopGiftModel> comebackRow(const os::Json& answer);
    /// The "items" of the first element of "data".
    static std::optional<std::vector<QuestionGift>> questionGifts(const os::Json& answer);
    /// With the options of each question made from its contents.
    static std::optional<KXMVQuestionAireModel> questionnaire(const os::Json& answer);
    static std::optional<std::string> privilegeIds(const os::Json& answer);
    static std::optional<KXMVWarOrderModel> warOrder(const os::Json& answer);
    static std::optional<std::vector<KXMVGameRecommendListModel>> sections(const os::Json& answer,
                                                                           bool landscape);

    /// The page model of that menu built from a menu-data answer's "data"; nothing for a menu that has none.
    /// Menu 9 takes its sub-menus from `extraMenus` when that lists any.
    static std::optional<KXMVPageModel> pageModel(const std::string& menuID, const os::Json& data,
                                                  const os::Json& extraMenus);
};

}  // namespace kx
