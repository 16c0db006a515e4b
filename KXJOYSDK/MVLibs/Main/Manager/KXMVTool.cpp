/*
 * Asks the game server which props menus a role has and runs the queue of pop-ups and pages that
 * follows from them. A reporting boot starts countdowns whose ends append entries to KXPopQueue,
 * and the regular online report adds more. popLogic() serves one entry by rank, and only while
 * isopen_ and islogout_ are both "0". Showing a pop-up sets isopen_ to "1"; its close block frees
 * it again. Requests that feed the queue carry the login_ number, so that an answer from an ended
 * login leaves the queue alone.
 */
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"

#include <algorithm>
#include <ctime>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVNetworkManager.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVUUID.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsContainers.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNGeneral.h"
#include "common/Settings.h"
#include "os/dispatch/Clock.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"
#include "os/foundation/UserDefaults.h"
#include "os/ui/Application.h"
#include "os/ui/ProgressHUD.h"

namespace kx {
namespace {

using os::Json;
using os::textOf;
using os::dispatch::mainQueue;
using os::foundation::NotificationCenter;
using os::foundation::UserDefaults;
using Kind = KXMVTool::PopStep::Kind;

constexpr char kLuckTime[] = "luck_time";
constexpr char kShopTime[] = "shop_time";
// Not among the keys that KXMVCountdown::removeTimeKeyWith() spares: the prefix "" ends this
// countdown, while the other three run on.
constexpr char kActiveTime[] = "active_time";
constexpr char kOnlineTimeReport[] = "online_time_report";
constexpr int64_t kOnlineReportSeconds = 60;
constexpr auto kServeAgain = std::chrono::seconds(1);

// The pages that the queue opens, highest rank first.
constexpr const char* kPageEntries[] = {"20", "15", "19", "18"};

std::string gameServer(std::string_view path) {
    return settings::gameServerUrl() + std::string(path);
}

std::string md5(std::string_view text) {
    return KXMVDataFormat::KXMVMD5WithNSString(text);
}

bool holds(const std::vector<std::string>& list, std::string_view entry) {
    return std::ranges::find(list, entry) != list.end();
}

void appendMatching(std::vector<KXMVMenuItem>& list, const std::vector<KXMVMenuItem>& local,
                    std::string_view menuId) {
    // Copies every match in the local order; an id that the local menu lacks adds nothing.
    std::ranges::copy_if(local, std::back_inserter(list),
                         [&](const KXMVMenuItem& item) { return item.menu_id == menuId; });
}

// Year, month and day without leading zeros, then the user: the key of one day's time-limited offer.
std::string todayKey(const std::string& superUserId) {
    // Local time, so the key changes at the device's midnight. tm_year counts from 1900 and tm_mon
    // from 0: 5 March 2024 and user "42" give "20243542".
    const std::time_t now = os::dispatch::unixTime();
    std::tm date{};
    localtime_r(&now, &date);
    return std::to_string(date.tm_year + 1900) + std::to_string(date.tm_mon + 1) +
           std::to_string(date.tm_mday) + superUserId;
}

int64_t integerOfText(std::string_view text) {
    return os::integerOf(Json(std::string(text)));
}

}  // namespace

KXMVTool::KXMVTool() {
    // The real page opening, until someone else stands in for it.
    openers_.openMenuid = [](int64_t menu, std::function<void(bool)> opened) {
        KXPropsSDK::sharedInstance().getShowMenuDatasWithType(KXPropsContainers::centerOf(menu), menu,
                                                              std::move(opened));
    };
    openers_.removePropsView = [] {
        KXPropsContainers::shared().dismissAll(os::ui::Application::shared().isLandscape());
    };
    // Has to be set before plugQueuedPopUps(), which wraps what it finds here; set afterwards, it
    // would replace the wrapper and leave the queued pop-ups on screen.
    openers_.removeKxSubviews = [] { KXPropsSDK::sharedInstance().removeKxSubviews(); };
    plugQueuedPopUps(openers_);
}

KXMVTool& KXMVTool::sharedInstance() {
    // Never destroyed, so the callbacks further down may hold a plain `this` for as long as the
    // process runs.
    static auto& tool = *new KXMVTool;
    return tool;
}

// The boot index

void KXMVTool::bootIndexWithRoleInfo(const KXJSuperRoleModel& role, bool isStartTimer, bool isReport,
                                     Success success, Failure failure, Block refused) {
    // Kept before the request goes out, so popLogic() and the online report have the role even if
    // this boot is refused or fails.
    roleinfo_.set(role);
    // The server's names cross the model's: its role_id is superrole_id, and its player_id is
    // role_id.
    const Json fields = {{"super_user_id", role.super_user_id},
                         {"game_id", KXMVDataFormat::KXMVGetGameID()},
                         {"role_id", role.superrole_id},
                         {"server_id", role.service_id},
                         {"player_id", role.role_id}};
    // The number at sending time; endLogin() moves the counter on, which is how the answer can
    // tell that its login is over.
    const auto login = login_.load();
    KXMVNetworkManager::getWithURL(
        gameServer("/report/boot"), fields,
        [this, role, isStartTimer, isReport, login, success = std::move(success),
         refused = std::move(refused)](const Json& answer) {
            // An answer that is not accepted changes no list and calls `refused`; `failure` is for
            // a request that brought no answer.
            if (!isAccepted(answer)) {
                if (refused) refused();
                return;
            }
            // A report whose login has ended must not start its timers or queue its offer after all.
            bootAnswered(answer, role, isStartTimer, isReport && login == login_.load());
            // Called last, so that the caller gets the lists with this answer already in them.
            if (success) success(mDict_);
        },
        [failure = std::move(failure)](const auto& text) {
            if (failure) failure(text);
        });
}

KXMVTool::Lists KXMVTool::menuListsWith(const KXMVBootIndex& boot, const KXMVMenuInfo& local) {
    Lists lists;
    // Empty lists make bootAnswered() keep the earlier ones.
    if (boot.menu_list.empty()) return lists;
    const bool mall11 =
        std::ranges::any_of(boot.menu_list, [](const auto& menu) { return menu.menu_id == "11"; });

    for (const auto& menu : boot.menu_list) {
        appendMatching(lists.discount, local.discountInfo, menu.menu_id);
        appendMatching(lists.gift, local.menuGiftInfo, menu.menu_id);
        for (const auto& item : local.menuHallInfo) {
            if (item.menu_id != menu.menu_id) continue;
            // The online-time turntable comes first, or right after the resource cabinet.
            const size_t position = mall11 ? 1 : 0;
            // With hall items for 11, 12 and 15 enabled in that order, 15 finds [11, 12] and goes
            // to position 1: [11, 15, 12]. Without 11, [12] becomes [15, 12].
            if (item.menu_id == "15" && lists.mall.size() >= position) {
                lists.mall.insert(lists.mall.begin() + static_cast<std::ptrdiff_t>(position), item);
            } else {
                lists.mall.push_back(item);
            }
        }
    }

    const bool nine = std::ranges::any_of(lists.gift, [](const auto& item) { return item.menu_id == "9"; });
    // With menu 9 in the gift center, the first local submenu leads the extra list, whether or not
    // the answer names it.
    if (nine && !local.extraSubmenuInfo.empty()) lists.extra.push_back(local.extraSubmenuInfo.front());
    // Submenus are matched by their ID and not by their menu_id, in the order of the answer.
    for (const auto& menu : boot.menu_list) {
        std::ranges::copy_if(local.extraSubmenuInfo, std::back_inserter(lists.extra),
                             [&](const KXMVMenuItem& item) { return item.ID == menu.menu_id; });
        // The questionnaire alone still needs the gift center's menu 9 to live in.
        if (menu.menu_id == "21" && !nine) appendMatching(lists.gift, local.menuGiftInfo, "9");
    }
    return lists;
}

bool KXMVTool::levelMatches(const std::vector<std::string>& levelList, std::string_view level) {
    const auto value = integerOfText(level);
    // Both ends count: "10,20" takes the levels 10 to 20. A range without exactly two parts is
    // skipped, and an empty list matches no level.
    return std::ranges::any_of(levelList, [&](const std::string& range) {
        const auto bounds = os::text::split(range, ",");
        return bounds.size() == 2 && integerOfText(bounds[0]) <= value && value <= integerOfText(bounds[1]);
    });
}

void KXMVTool::bootAnswered(const Json& answer, const KXJSuperRoleModel& role, bool isStartTimer,
                            bool isReport) {
    // Data that cannot be read counts as an empty boot: no menus, no level ranges, and so no
    // change to the lists.
    const auto boot = os::model::fromJson<KXMVBootIndex>(drn_safeDictionaryForKeyPath(answer, "data"))
                          .value_or(KXMVBootIndex());
    // The main bundle has to contain this property list, as the result is dereferenced; one that
    // does not fit the model reads as an empty menu.
    const auto local =
        os::model::fromJson<KXMVMenuInfo>(*os::foundation::Bundle::main().propertyList(kMenuInfoPath))
            .value_or(KXMVMenuInfo());
    const auto lists = menuListsWith(boot, local);

    // An empty menu list leaves the ids of the last boot in force, which later decide what the
    // online report may queue.
    if (!boot.menu_list.empty()) {
        kmemuArray_.clear();
        for (const auto& menu : boot.menu_list) kmemuArray_.push_back(menu.menu_id);
    }
    // An answer that enables nothing for a center leaves it its earlier list.
    for (const auto& [type, list] :
         {std::pair("1", &lists.gift), {"2", &lists.mall}, {"3", &lists.discount}}) {
        if (!list->empty()) mDict_[type] = *list;
    }

    if (isReport) {
        // The timers start when isStartTimer is false; true skips them and leaves the two flags
        // alone.
        if (!isStartTimer) {
            startAllTimerWithModel(boot, role, mDict_);
            // popStep() asks for exactly "0", so an unset flag holds the queue back just as "1"
            // does.
            isopen_ = "0";
            islogout_ = "0";
            observeFlags();
        }
        // The level offer needs all three: ranges in the answer, menu "7" among the enabled ids,
        // and the role's level within a range.
        if (!boot.level_list.empty() && holds(kmemuArray_, "7") &&
            levelMatches(boot.level_list, role.role_level)) {
            KXPopQueue::append("7");
            popLogic();
        }
    }

    // Replaced by every accepted answer, with an empty list too, unlike the lists of the centers
    // above.
    UserDefaults::standard().set(kExtraMenuKey, os::model::toJson(lists.extra));
    UserDefaults::standard().synchronize();
}

void KXMVTool::observeFlags() {
    // Registered once for the life of the tool; a second login would otherwise add a second pair.
    if (!flagObservers_.empty()) return;
    auto& center = NotificationCenter::defaultCenter();
    // Centers post from the main queue, a logout from wherever the channel reported it.
    flagObservers_.push_back(center.addObserver(KXPROPSOPENPROPSNotification, [](const auto& note) {
        // The text is read before the hop, so the note itself is not carried to the main queue.
        os::dispatch::onMain([open = textOf(note.userInfo, "isopen")] { sharedInstance().isopen_ = open; });
    }));
    flagObservers_.push_back(center.addObserver(KXPROPSLOGOUTNotification, [](const auto& note) {
        os::dispatch::onMain([out = textOf(note.userInfo, "islogout")] { sharedInstance().islogout_ = out; });
    }));
}

void KXMVTool::endLogin() {
    // Answers still under way now find a different number and drop out. The "1" stops popLogic()
    // until the next boot that starts the timers sets "0" again.
    ++login_;
    islogout_ = "1";
}

// The timers

void KXMVTool::startAllTimerWithModel(const KXMVBootIndex& boot, const KXJSuperRoleModel& role,
                                      const MenuLists& mDict) {
    std::vector<std::string> enabled;
    int64_t luckSeconds = 0;
    int64_t shopSeconds = 0;
    for (const auto& menu : boot.menu_list) {
        enabled.push_back(menu.menu_id);
        // first_times is the delay in seconds for menus 1 and 2. Zero, or a menu that is not
        // enabled, means no countdown.
        if (menu.menu_id == "1") luckSeconds = menu.first_times;
        if (menu.menu_id == "2") shopSeconds = menu.first_times;
    }
    auto& countdown = KXMVCountdown::shareInstance();
    // Makes the finish of a countdown: it queues the entry and serves at once. If something is
    // open just then, the entry waits in the queue for the next serve. The entry is held by value,
    // since the finish runs long after this function has returned.
    const auto queueAndServe = [](std::string entry) {
        return [entry = std::move(entry)](const std::string&) {
            KXPopQueue::append(entry);
            sharedInstance().popLogic();
        };
    };

    // A fixed key per timer: starting it again at the next login replaces the countdown that still
    // runs.
    if (holds(enabled, "1") && luckSeconds >= 1)
        countdown.time(static_cast<double>(luckSeconds), {}, queueAndServe("1"), kLuckTime);

    repeatOnlineTimeWithTime(kOnlineReportSeconds);

    const auto discount = mDict.find("3");
    // The stored key equals today's once the offer has been shown to this user today. The offer
    // also needs a discount center with something in it.
    if (todayKey(role.super_user_id) != textOf(UserDefaults::standard().get(kShowShopTimeKey)) &&
        holds(enabled, "2") && shopSeconds >= 1 && discount != mDict.end() && !discount->second.empty()) {
        countdown.time(static_cast<double>(shopSeconds), {}, queueAndServe("2"), kShopTime);
    }

    // Image and delay were stored earlier on the device, so this countdown does not depend on the
    // boot's menus. showActiveView() removes the delay once the image is closed, and later boots
    // start no countdown without it.
    const auto activeSeconds = os::integerOf(UserDefaults::standard().get(kActiveImgOpenTimeKey));
    if (!getLocalUpdateImageStr("img_active_luck").empty() && activeSeconds > 0)
        countdown.time(static_cast<double>(activeSeconds), {}, queueAndServe("1_1"), kActiveTime);
}

void KXMVTool::repeatOnlineTimeWithTime(int64_t seconds) {
    // A chain of single countdowns: each finish starts the next under the same key, which the
    // registry has already freed. The first report goes out after `seconds`, not at once.
    KXMVCountdown::shareInstance().time(
        static_cast<double>(seconds), {},
        [seconds](const std::string&) {
            // The role as it is now: a level reached since the timers started counts.
            if (const auto role = KXPropsSDK::sharedInstance().roleModel())
                sharedInstance().bootOnlineWith(*role);
            // Started again even when there was no role to report, so that the chain does not
            // break.
            sharedInstance().repeatOnlineTimeWithTime(seconds);
        },
        kOnlineTimeReport);
}

void KXMVTool::bootOnlineWith(const KXJSuperRoleModel& role) {
    const auto gameId = KXMVDataFormat::KXMVGetGameID();
    const auto random = KXMVDataFormat::KXMVMD5GetRandomStr();
    // The sign is the MD5 of the values in this fixed order, with the random text and the key
    // last. The random text must be the same one that is sent.
    const Json fields = {
        {"super_user_id", role.super_user_id},
        {"game_id", gameId},
        {"role_id", role.superrole_id},
        {"server_id", role.service_id},
        {"player_level", role.role_level},
        {"random", random},
        {"sign", md5(gameId + role.superrole_id + role.service_id + role.super_user_id + random +
                     settings::propsSignKey())},
    };
    KXMVNetworkManager::getWithURL(
        gameServer("/report/online"), fields,
        [login = login_.load()](const Json& answer) {
            // A refused or failed report is dropped; the next one is due with the next countdown.
            if (isAccepted(answer))
                sharedInstance().onlineAnswered(drn_safeMutableArrayAllKey(answer, "data"), login);
        },
        {});
}

bool KXMVTool::isCurrentLogin(uint64_t login) const {
    return login == login_.load();
}

void KXMVTool::onlineAnswered(const Json& rows, uint64_t login) {
    // The queue never carries a player's entries over to the next one.
    if (!isCurrentLogin(login)) return;
    // The role that the last boot stored, not necessarily the one that was just reported.
    const auto role = roleinfo();
    if (!role) return;
    // The menus are asked for again, so that only what is enabled right now is queued.
    bootIndexWithRoleInfo(
        *role, false, false,
        [rows, login](const MenuLists&) {
            auto& tool = sharedInstance();
            // Checked a second time, because the login may have ended during the boot request as
            // well.
            if (!tool.isCurrentLogin(login)) return;
            // Changes are made on a copy and written back in one go. New entries go to the end,
            // and one that is already queued is not added twice.
            auto queue = KXPopQueue::entries();
            if (!rows.empty() && !tool.kmemuArray_.empty()) {
                for (const auto& row : os::model::arrayFromJson<KXMVPopItem>(rows)) {
                    // Only rows with status 1 whose menu is enabled right now are taken.
                    if (row.is_status != 1 || !holds(tool.kmemuArray_, row.menu_id)) continue;
                    // The questionnaire carries its theme: menu 21 with theme 2 becomes "21-2",
                    // which popLogic() takes apart again.
                    const auto entry = row.menu_id == "21" ? row.menu_id + "-" + row.theme_id : row.menu_id;
                    if (!holds(queue, entry)) queue.push_back(entry);
                }
            }
            KXPopQueue::setEntries(queue);
            // Served even if no row was added: an entry may still be waiting from a time when
            // something was open.
            tool.popLogicLater();
        },
        {});
}

void KXMVTool::showLuckyGiftView() {
    // The gift may come up through the online report before its countdown ends, which would then
    // queue "1" a second time.
    KXMVCountdown::shareInstance().cancelTimer(kLuckTime);
    present([this] {
        return openers_.showLuckyGift && openers_.showLuckyGift([this] {
            // Closing the gift claims it. The queue is served again from the answer to that claim,
            // not from here.
            luckyGiftBtnClick();
            isopen_ = "0";
        });
    });
}

void KXMVTool::luckyGiftBtnClick() {
    const auto role = roleinfo().value_or(KXJSuperRoleModel());
    const auto gameId = KXMVDataFormat::KXMVGetGameID();
    const auto random = KXMVDataFormat::KXMVMD5GetRandomStr();
    const Json fields = {
        {"game_id", gameId},
        {"role_id", role.superrole_id},
        {"role_name", role.role_name},
        {"server_id", role.service_id},
        {"menu_id", "1"},
        {"good_id", "1"},
        {"platform_id", role.platform_id},
        {"super_user_id", role.super_user_id},
        {"player_id", role.role_id},
        {"remarks", "1"},
        {"random", random},
        {"sign", md5("11" + role.platform_id + role.super_user_id + role.superrole_id + role.role_id +
                     role.service_id + gameId + "1" + random + settings::propsSignKey())},
    };
    KXMVNetworkManager::PostWithURL(gameServer("/boot/luck"), fields,
                                    [login = login_.load()](const Json& answer) {
                                        if (isAccepted(answer)) os::ui::ProgressHUD::showError("领取成功");
                                        // Serves after a refused claim too; only the message needs
                                        // an accepted one. The login check keeps a late claim from
                                        // serving the next player's queue.
                                        if (sharedInstance().isCurrentLogin(login))
                                            sharedInstance().popLogicLater();
                                    },
                                    {});
}

void KXMVTool::showActiveView() {
    // As with the lucky gift: a countdown still running would queue "1_1" again.
    KXMVCountdown::shareInstance().cancelTimer(kActiveTime);
    present([this] {
        return openers_.showActiveImage && openers_.showActiveImage([this] {
            // Frees the queue without serving it; what is left waits for the next trigger, such as
            // an online report. Then the server is told that the image was opened, and the stored
            // delay goes.
            isopen_ = "0";
            hasOpenActiveImages();
            UserDefaults::standard().remove(kActiveImgOpenTimeKey);
            UserDefaults::standard().synchronize();
        });
    });
}

void KXMVTool::hasOpenActiveImages() {
    // The ids become parts of the path, where a slash or a space of their own would change the
    // address.
    const auto segment = [](std::string_view text) { return os::text::percentEncode(text); };
    const auto url = gameServer("/api/v1/menu/imgUrl/findActiveTime/") +
                     segment(KXMVDataFormat::KXMVGetGameID()) + "/" + segment(KXMVUUID::uuidForDevice());
    KXMVNetworkManager::getWithURL(url, nullptr,
                                   [](const Json& answer) {
                                       // The answer itself stays out of the log: only whether it was taken.
                                       os::log("hasOpenActiveImages - " + textOf(answer, "code"));
                                       if (isAccepted(answer)) os::log("线下活动宣传图已打开完成标记");
                                   },
                                   {});
}

// The pop-up queue

KXMVTool::PopStep KXMVTool::popStep(const std::vector<std::string>& queue,
                                    const std::optional<std::string>& isopen,
                                    const std::optional<std::string>& islogout) {
    // A pure decision that changes nothing itself. Rank counts and not the order of the queue:
    // ["2", "15", "20"] gives the page "20" first, then "15", then "2". The third value of a step
    // says whether popLogic() takes the entry out before showing it; with false it stays, and is
    // chosen again at the next serve unless something has removed it meanwhile.
    if (queue.empty() || isopen != "0" || islogout != "0") return {};
    if (holds(queue, "1")) return {Kind::luckyGift, "1", true};
    for (const auto* page : kPageEntries) {
        if (holds(queue, page)) return {Kind::page, page, true};
    }
    if (holds(queue, "7")) return {Kind::levelOffer, "7", false};
    if (holds(queue, "2")) return {Kind::limitTime, "2", false};
    if (holds(queue, "212")) return {Kind::appointment, "212", true};
    // Takes the first questionnaire in queue order, whatever its theme; a bare "21" is not
    // matched.
    const auto questionnaire =
        std::ranges::find_if(queue, [](const auto& entry) { return entry.starts_with("21-"); });
    if (questionnaire != queue.end()) return {Kind::questionnaire, *questionnaire, false};
    if (holds(queue, "22")) return {Kind::kefuCenter, "22", false};
    if (holds(queue, "1_1")) return {Kind::activeImage, "1_1", true};
    return {};
}

void KXMVTool::popLogic() {
    // Serves at most one entry a call. Queue and flags are read afresh, so a call that comes too
    // early or twice finds nothing to do while something is open.
    const auto step = popStep(KXPopQueue::entries(), isopen_, islogout_);
    // Taken out before the opener runs, so it does not come back even if nothing could be shown.
    if (step.removes) KXPopQueue::removeAll(step.entry);
    const auto role = roleinfo().value_or(KXJSuperRoleModel());

    switch (step.kind) {
        case Kind::none:
            return;
        case Kind::luckyGift:
            return showLuckyGiftView();
        case Kind::page:
            // Pages do not pass through present(): their isopen_ comes from the notification that
            // observeFlags() listens to.
            removePropsView();
            return KXPropsSDK::sharedInstance().openMenuid(integerOfText(step.entry));
        case Kind::levelOffer:
            return bootLevelWith(role);
        case Kind::limitTime:
            return present([&] {
                const bool shown =
                    openers_.showLimitTimePop && openers_.showLimitTimePop(goTo(2), closeAndServeLater());
                // Once a day is what the key is for.
                if (shown) {
                    // Compared by startAllTimerWithModel(). It is set only for an offer that was
                    // shown, so one that could not open gets its countdown again at the next
                    // login.
                    UserDefaults::standard().set(kShowShopTimeKey, todayKey(role.super_user_id));
                    UserDefaults::standard().synchronize();
                }
                return shown;
            });
        case Kind::appointment:
            return present([&] {
                const bool shown = openers_.showAppointmentPop &&
                                   openers_.showAppointmentPop(messageModel_, role, closeAndServeLater());
                // The command goes out only for a pop-up that was really shown, with the id of its
                // message.
                if (shown)
                    KXPropsSDK::sharedInstance().sendWebSocketDataWithCommandId("10004",
                                                                                messageModel_.messageId);
                return shown;
            });
        case Kind::questionnaire:
            // Cuts off "21-": "21-2" asks for theme "2". popStep() has checked the prefix, so the
            // entry is long enough.
            return questionIndexWith(role, step.entry.substr(3));
        case Kind::kefuCenter:
            return present([&] {
                const bool shown = openers_.showKefuCenterPop &&
                                   openers_.showKefuCenterPop(giftItems_, goTo(22), closeAndServeLater());
                if (shown) KXPropsSDK::sharedInstance().sendWebSocketDataWithCommandId("10007");
                return shown;
            });
        case Kind::activeImage:
            return showActiveView();
    }
}

void KXMVTool::popLogicLater() {
    // Nothing is decided before the second is over: popLogic() then looks at the flags and the
    // queue as they are at that moment.
    mainQueue().after(kServeAgain, [] { sharedInstance().popLogic(); });
}

bool KXMVTool::mayShow() const {
    // The same test of the flags as in popStep(), for answers that arrive after the choice was
    // made.
    return isopen_ == "0" && islogout_ == "0";
}

void KXMVTool::bootLevelWith(const KXJSuperRoleModel& role) {
    // isopen_ stays "0" while this request runs, so another entry may be shown meanwhile; that is
    // why the answer asks mayShow() again.
    const auto gameId = KXMVDataFormat::KXMVGetGameID();
    const auto random = KXMVDataFormat::KXMVMD5GetRandomStr();
    const Json fields = {
        {"game_id", gameId},
        {"role_id", role.superrole_id},
        {"server_id", role.service_id},
        {"platform_id", role.platform_id},
        {"level", role.role_level},
        {"random", random},
        {"sign", md5(gameId + role.superrole_id + role.service_id + role.platform_id + role.role_level +
                     random + settings::propsSignKey())},
    };
    KXMVNetworkManager::getWithURL(
        gameServer("/boot/level"), fields,
        [this, login = login_.load()](const Json& answer) {
            if (!isCurrentLogin(login) || !isAccepted(answer)) return;
            // An offer that cannot be read and an empty one differ: the first leaves "7" in the
            // queue for a later try, the second takes it out.
            const auto offer = os::model::fromJson<KXMVTimeLevelModel>(os::field(answer, "data"));
            if (offer && offer->items.empty()) {
                // Nothing to offer at this level: the entry would hold back every lower pop-up.
                KXPopQueue::removeAll("7");
                return popLogicLater();
            }
            // Something else may have come to the front, or the player left, while the request ran.
            if (!offer || !mayShow()) return;
            present([&] {
                return openers_.showLimitBuyPop &&
                       openers_.showLimitBuyPop(offer->items, goTo(7), closeAndServeLater());
            });
        },
        {});
}

void KXMVTool::questionIndexWith(const KXJSuperRoleModel& role, const std::string& themeId) {
    // Shared by the direct path and the answer. It holds only `this`, as the answer keeps a copy
    // of it after this function has returned.
    const auto show = [this](const std::optional<KXMVQuestionGiftModel>& gift) {
        present([&] {
            return openers_.showQuestionPop && openers_.showQuestionPop(gift, goTo(21), closeAndServeLater());
        });
    };
    // Theme "3" needs no data and is shown in the same turn in which popStep() checked the flags.
    // "1" and "2" ask the server first; another theme shows nothing.
    if (themeId == "3") return show(std::nullopt);
    if (themeId != "1" && themeId != "2") return;

    const Json fields = {{"super_user_id", role.super_user_id}, {"game_id", KXMVDataFormat::KXMVGetGameID()},
                         {"role_id", role.superrole_id},        {"player_id", role.role_id},
                         {"server_id", role.service_id},        {"theme_id", themeId}};
    KXMVNetworkManager::getWithURL(
        gameServer("/question/index"), fields,
        [this, show, login = login_.load()](const Json& answer) {
            const auto gift = os::model::fromJson<KXMVQuestionGiftModel>(os::field(answer, "data"));
            if (isCurrentLogin(login) && isAccepted(answer) && gift && mayShow()) show(gift);
        },
        {});
}

void KXMVTool::removePropsView() {
    if (openers_.removePropsView) openers_.removePropsView();
}

void KXMVTool::present(const std::function<bool()>& show) {
    // Set before the opener runs: a close block that fires during it sets "0", which must not be
    // overwritten. An opener that is empty or shows nothing gives the turn back at once. `show`
    // has run by the time this returns, so callers may capture their locals by reference.
    isopen_ = "1";
    if (!show()) isopen_ = "0";
}

KXMVTool::Block KXMVTool::goTo(int64_t menu) {
    return [this, menu] {
        // The pages on screen go before the new one is asked for. If it opens, isopen_ is left as
        // it is, and the center's own notification decides when the queue may go on.
        removePropsView();
        // A page that does not open would leave the queue waiting for the rest of the login.
        KXPropsSDK::sharedInstance().openMenuid(menu, [this](bool opened) {
            if (!opened) isopen_ = "0";
        });
    };
}

KXMVTool::Block KXMVTool::closeAndServeLater() {
    return [this] {
        // Freed at once but served a second later, so a countdown that ends in between may take
        // the turn first.
        isopen_ = "0";
        popLogicLater();
    };
}

void KXMVTool::kxmv_crashIndexWithDic(const Json& fields) {
    // Sent without callbacks: the caller learns neither of an answer nor of a failure, and nothing
    // is tried again here.
    KXMVNetworkManager::PostWithURL(gameServer("/crash/index"), fields, {}, {});
}

}  // namespace kx
