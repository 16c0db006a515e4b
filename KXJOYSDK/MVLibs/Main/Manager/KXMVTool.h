#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVBootIndex.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVQuestionGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVTimeLevelModel.h"
#include "KXJOYSDK/MVLibs/Main/Push/KXMVSuperMessageModel.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/foundation/Guarded.h"
#include "os/foundation/NotificationCenter.h"
#include "os/foundation/Value.h"

namespace kx {

/// Posted by every props center and the H5 shop with {"isopen": "1"} when shown and "0" when closed.
inline constexpr char KXPROPSOPENPROPSNotification[] = "KXPROPSOPENPROPSNotification";

/// What the pop-up queue puts in front of the player. The pop-ups and the page opening fill these
/// slots in; a slot that is empty shows nothing. A slot that shows a view answers whether it did.
struct KXMVPopOpeners {
    using Block = std::function<void()>;

    /// The lucky gift; its claim button calls `close` and then closes the view.
    std::function<bool(Block close)> showLuckyGift;
    /// The lucky-gift view in its activity-image look.
    std::function<bool(Block close)> showActiveImage;
    /// The time-limited offer. It removes "2" from the queue itself when it goes or closes.
    std::function<bool(Block go, Block close)> showLimitTimePop;
    /// The level offer with its items. It removes every "7" itself.
    std::function<bool(const std::vector<KXMVTLFitems>& items, Block go, Block close)> showLimitBuyPop;
    /// The questionnaire, with its rewards, or in the theme-3 look without any. It removes the first
    /// entry that begins "21-" itself.
    std::function<bool(const std::optional<KXMVQuestionGiftModel>& gift, Block go, Block close)>
        showQuestionPop;
    /// The service-center gift with its items. It removes "22" itself.
    std::function<bool(const os::Json& giftItems, Block go, Block close)> showKefuCenterPop;
    /// The game appointment of a pushed message.
    std::function<bool(const KXMVSuperMessageModel& message, const KXJSuperRoleModel& role, Block close)>
        showAppointmentPop;
    /// The floating message badge.
    std::function<void(int64_t count, const KXJSuperRoleModel& role)> showMessageBadge;
    /// Opens the props page of a menu number and says, once, whether it opened.
    std::function<void(int64_t menu, std::function<void(bool opened)> opened)> openMenuid;
    /// Closes the open centers of the current layout.
    Block removePropsView;
    /// Closes every props center, and every pop-up of the queue.
    Block removeKxSubviews;
};

/// Puts the queued pop-ups and the message badge in their slots.
void plugQueuedPopUps(KXMVPopOpeners& slots);

/// The boot index, the menu lists of the three centers, the props timers and the pop-up queue.
/// Main queue only, unless a function says otherwise.
class KXMVTool {
public:
    /// The menu list of each center: "1" gift center, "2" mall, "3" discount center.
    using MenuLists = std::map<std::string, std::vector<KXMVMenuItem>>;
    using Success = std::function<void(const MenuLists& mDict)>;
    using Failure = std::function<void(const std::optional<std::string>& text)>;
    using Block = std::function<void()>;

    static constexpr char kExtraMenuKey[] = "kextraMenuArray";
    static constexpr char kActiveImgOpenTimeKey[] = "kActiveImgOpenTime";
    static constexpr char kShowShopTimeKey[] = "kShowShopTime";
    static constexpr char kMenuInfoPath[] = "KXJOYSDK.bundle/MenuInfo.plist";

    static KXMVTool& sharedInstance();

    KXMVPopOpeners& openers() { return openers_; }

    // The boot index

    /// Asks for the role's enabled menus and rebuilds the lists from them. `isReport` is for a role
    /// report: it starts the timers unless `isStartTimer` says they run, and checks the level offer.
    /// `success` follows an accepted answer, `failure` a failed request, `refused` any other answer.
    /// Any thread; the callbacks run on the main queue.
    void bootIndexWithRoleInfo(const KXJSuperRoleModel& role, bool isStartTimer, bool isReport,
                               Success success, Failure failure, Block refused = {});

    /// The lists that each center shows, by the server's order of menus.
    struct Lists {
        std::vector<KXMVMenuItem> gift, mall, discount, extra;
    };
    static Lists menuListsWith(const KXMVBootIndex& boot, const KXMVMenuInfo& local);
    /// Whether a range "first,last" of the list holds the level.
    static bool levelMatches(const std::vector<std::string>& levelList, std::string_view level);

    const MenuLists& mDict() const { return mDict_; }
    const std::vector<std::string>& kmemuArray() const { return kmemuArray_; }
    /// The role of the latest boot-index request. Any thread.
    std::optional<KXJSuperRoleModel> roleinfo() const { return roleinfo_.get(); }

    // The timers

    void startAllTimerWithModel(const KXMVBootIndex& boot, const KXJSuperRoleModel& role,
                                const MenuLists& mDict);
    void repeatOnlineTimeWithTime(int64_t seconds);
    /// Tells the game server the role is online and queues what its answer marks.
    void bootOnlineWith(const KXJSuperRoleModel& role);
    void showLuckyGiftView();
    void luckyGiftBtnClick();
    void showActiveView();
    void hasOpenActiveImages();

    /// "1" while a props center, the H5 shop or a pop-up of the queue is open; nothing before the
    /// timers first start.
    const std::optional<std::string>& isopen() const { return isopen_; }
    void setIsopen(std::string value) { isopen_ = std::move(value); }
    /// "1" from a logout until the timers start again.
    const std::optional<std::string>& islogout() const { return islogout_; }
    void setIslogout(std::string value) { islogout_ = std::move(value); }

    // The pop-up queue

    /// What one serving of the queue does.
    struct PopStep {
        enum class Kind {
            none,
            luckyGift,
            page,
            levelOffer,
            limitTime,
            appointment,
            questionnaire,
            kefuCenter,
            activeImage,
        };
        Kind kind = Kind::none;
        std::string entry;     ///< the entry served
        bool removes = false;  ///< whether the serving itself takes it out of the queue

        bool operator==(const PopStep&) const = default;
    };
    static PopStep popStep(const std::vector<std::string>& queue, const std::optional<std::string>& isopen,
                           const std::optional<std::string>& islogout);

    /// Serves the queue once.
    void popLogic();
    /// Serves the queue one second from now.
    void popLogicLater();
    void bootLevelWith(const KXJSuperRoleModel& role);
    void questionIndexWith(const KXJSuperRoleModel& role, const std::string& themeId);
    void removePropsView();

    /// The last game-appointment message that was pushed.
    const KXMVSuperMessageModel& messageModel() const { return messageModel_; }
    void setMessageModel(KXMVSuperMessageModel message) { messageModel_ = std::move(message); }
    /// The items of the service-center gift that was pushed.
    const os::Json& giftItems() const { return giftItems_; }
    void setGiftItems(os::Json items) { giftItems_ = std::move(items); }

    /// The login is over: nothing is served, and answers to its role reports start nothing.
    void endLogin();

    /// Posts a crash report; the answer is ignored. Any thread.
    static void kxmv_crashIndexWithDic(const os::Json& fields);

private:
    KXMVTool();

    void bootAnswered(const os::Json& answer, const KXJSuperRoleModel& role, bool isStartTimer,
                      bool isReport);
    void onlineAnswered(const os::Json& rows, uint64_t login);
    /// Whether the login during which a request was sent is still the one under way.
    bool isCurrentLogin(uint64_t login) const;
    void observeFlags();
    /// Whether the queue may put something on screen right now.
    bool mayShow() const;
    /// Shows a pop-up through its slot and keeps "isopen" right whether or not it showed.
    void present(const std::function<bool()>& show);
    /// A go block: closes the centers and opens the page; the queue waits again if it does not open.
    Block goTo(int64_t menu);
    Block closeAndServeLater();

    KXMVPopOpeners openers_;
    MenuLists mDict_;
    std::vector<std::string> kmemuArray_;
    os::Guarded<std::optional<KXJSuperRoleModel>> roleinfo_;
    std::optional<std::string> isopen_;
    std::optional<std::string> islogout_;
    KXMVSuperMessageModel messageModel_;
    os::Json giftItems_ = os::Json::array();
    std::vector<os::foundation::NotificationCenter::Token> flagObservers_;
    std::atomic<uint64_t> login_ = 0;
};

}  // namespace kx
