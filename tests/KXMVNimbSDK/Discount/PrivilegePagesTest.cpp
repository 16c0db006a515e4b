/*
 * Drives the privilege pages through the gift center's windows against a sandbox server, with the
 * layout as the test parameter. A typical test patches a level list into the server's fixture,
 * opens a menu, reads what buttons and labels show, taps them and checks the requests that
 * arrived. Helpers hide the difference between layouts: in landscape a level's buttons belong to
 * the page, in portrait to the row of its panel. Patches and settings must be in place before the
 * menu opens or reloads, because a page shows what it last loaded. Loops over cases close the
 * center at the end of a round, so the next one starts from a new opening.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVPrivilegeCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeRightCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeMenuCell.h"
#include "os/ui/Driver.h"
#include "tests/KXMVNimbSDK/Gifts/GiftCenterTest.h"

// The privilege pages of menus 3, 4 and 5 in the gift center of either layout, against the sandbox: the
// VIP and sponsor rules on the level's buttons, the countdowns to a level's free opening, claims, a
// purchase paid through the channel, and the recharge button's way to the game.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using sandbox::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Builds one level as the server lists it. With the defaults the level is not bought and has no
// time left to count, so a test that passes neither gets no countdown. The single item is only
// there to give the grid something to show.
Json level(const std::string& id, const std::string& title, const std::string& money, int64_t isOpen,
           int64_t isGet, int64_t isBuy = 0, int64_t refresh = 0) {
    return {{"id", id},         {"title", title},       {"total_money", money},
            {"is_open", isOpen}, {"is_get", isGet},      {"is_buy", isBuy},
            {"refresh_time", refresh},
            {"items", Json::array({{{"name", "金币"}, {"mid", "3001"}, {"amount", 5}, {"desc", "金币说明"}}})}};
}

/// The title of a button on show, "" for a hidden one.
std::string shown(const std::shared_ptr<os::ui::Button>& button) {
    // A null button also gives "", so an empty result means that nothing is readable there, not
    // that a hidden button exists. This lets tests pass the portrait panel's buttons before a row
    // is there.
    return button && !button->isHidden() ? button->currentAttributedTitle().plainText() : "";
}
// The same for a label. Attributed text wins over plain text when both are set, as the pages use
// either kind and the tests compare only the words.
std::string shown(const std::shared_ptr<os::ui::Label>& label) {
    if (!label || label->isHidden()) return "";
    return label->attributedText().empty() ? label->text() : label->attributedText().plainText();
}

// The parameter is the layout: true for landscape, false for portrait. Helpers branch on it, so a
// test body can be written once for both.
class PrivilegePages : public GiftCenterTest, public testing::WithParamInterface<bool> {
protected:
    // The channel settings are written with the notice settings merged in, which the purchase test
    // needs: only a payment the server is told of can turn the level into a bought one. This
    // happens in the constructor, ahead of any opening.
    PrivilegePages() {
        auto channelPlist = server.channelSettings();
        channelPlist.update(server.channelNoticeSettings());
        writePlist("TaVexPLIST.plist", channelPlist);
    }

    bool landscape() const { return GetParam(); }
    // The order matters to openOn, which turns a menu id into a position by subtracting 3. A new
    // entry has to keep the ids consecutive from 3.
    static std::vector<KXMVMenuItem> privilegeEntries() {
        return {{.menu_id = "3", .menu_name = "特权礼包"},
                {.menu_id = "4", .menu_name = "赞助特权"},
                {.menu_id = "5", .menu_name = "累充特权"}};
    }
    // Opens the center with the three entries on one menu and level, for example "5" at position
    // 2. The assertion ends only this helper on a mismatch, not the calling test, although the
    // test is still marked as failed.
    void openOn(const std::string& menu, int64_t subIndex = 0) {
        open(landscape(), privilegeEntries(), std::stoll(menu) - 3, subIndex);
        ASSERT_EQ(shownMenu(), menu);
    }
    // Replaces the level list of one menu in the server's fixture. An open page does not change by
    // this; it takes a new opening or a reload event.
    void setLevels(const std::string& menu, const std::vector<Json>& levels) {
        server.patchFixture("props_menus", {{menu, {{"menu_info", {{"list", Json(levels)}}}}}});
    }

    // The cast gives null in the other layout, so lanPage and porPage are used only behind a check
    // of landscape().
    std::shared_ptr<KXMVPrivilegeCell> lanPage() const {
        return std::dynamic_pointer_cast<KXMVPrivilegeCell>(center()->pageHost().page());
    }
    std::shared_ptr<KXPorPrivilegeCell> porPage() const {
        return std::dynamic_pointer_cast<KXPorPrivilegeCell>(center()->pageHost().page());
    }
    // Null until the portrait panel has a row of this type, as with an empty level list. The
    // button helpers below pass that null on, and shown turns it into "".
    std::shared_ptr<KXPorPrivilegeRightCell> panelRow() const {
        const auto page = porPage();
        return page ? std::dynamic_pointer_cast<KXPorPrivilegeRightCell>(page->rightDataVC()->row()) : nullptr;
    }
    std::shared_ptr<KXPropsPageCell> page() const { return center()->pageHost().page(); }

    // The level card's buttons: the landscape page's, or the portrait panel's (none before a level shows).
    std::shared_ptr<os::ui::Button> claimButton() const {
        if (landscape()) return lanPage()->getBtn();
        return panelRow() ? panelRow()->getBtn() : nullptr;
    }
    std::shared_ptr<os::ui::Button> rechargeButton() const {
        if (landscape()) return lanPage()->chargeBtn();
        return panelRow() ? panelRow()->chargeBtn() : nullptr;
    }
    std::shared_ptr<os::ui::Button> buyButton() const {
        if (landscape()) return lanPage()->buyBtn();
        return panelRow() ? panelRow()->buyBtn() : nullptr;
    }
    /// The disabled free claim of a level for sale: in landscape the claim button itself.
    std::shared_ptr<os::ui::Button> freeClaim() const { return landscape() ? lanPage()->getBtn() : porPage()->getBtn(); }
    std::shared_ptr<os::ui::Label> countLabel() const {
        return landscape() ? lanPage()->countLabel() : porPage()->countLabel();
    }
    // The box around the label is what gets hidden, so the label's own flag would not tell. A
    // hidden box gives null here, which shown reads as "".
    std::shared_ptr<os::ui::Label> moneyLabel() const {
        const auto label = landscape() ? lanPage()->moneyLabel() : porPage()->moneyLabel();
        const auto box = landscape() ? lanPage()->moneyBg() : porPage()->moneyBg();
        return box->isHidden() ? nullptr : label;
    }
    std::shared_ptr<os::ui::Label> subtitle() const {
        return landscape() ? lanPage()->subtitleLabel() : porPage()->subtitleLabel();
    }
    /// Claims the level on show as its button would, whatever the button's state.
    void claimDirectly(bool settles = true) {
        // Calling the click handler goes past the button's disabled state, so the page's own
        // refusals can be tested as well. In portrait there must be a panel row at this point.
        if (landscape())
            lanPage()->getBtnClick();
        else
            panelRow()->getBtnClick();
        // A caller passes false while the server stalls, when there is no answer yet to settle on.
        if (settles) settle();
    }
    /// Picks the level with that title: in the drop-down, or in the portrait page's level menu.
    void pick(std::string_view title) {
        // The search for the title is limited to the level menu's own view, so the same words
        // elsewhere on the page cannot be tapped by mistake.
        if (landscape()) {
            ASSERT_TRUE(driver::tapText(title, os::ui::shared(&landscapeCenter()->subMenuView())));
        } else {
            ASSERT_TRUE(driver::tapText(title, porPage()->propsMenuVC()->view()));
        }
        settle();
    }
    /// Every event the page sends from now on, before the center gets it.
    std::vector<Json>& recordEvents() {
        // Puts a recorder in front of the page's event block and then calls the original, so the
        // center still reacts. The list is not emptied here, and later calls return the same one,
        // so references taken earlier stay valid. Calling it twice on a page that kept its block
        // would record an event twice.
        const auto shownPage = page();
        auto original = shownPage->eventHandlerBlock();
        shownPage->setEventHandlerBlock([this, original](KXSubviewEventType type, const Json& object) {
            // Stored as an array of the type's number and the payload, for example [reload,
            // {"menu_id": "4"}], which is the form the tests compare with.
            events_.push_back({static_cast<int>(type), object});
            if (original) original(type, object);
        });
        return events_;
    }
    /// The running countdowns of a menu.
    static std::vector<std::string> keysOf(const std::string& menu) {
        // Countdown keys join the menu id, a hyphen, the level's title and its id, as in
        // "4-一小时46". The hyphen in the prefix keeps a menu whose id merely begins with the same
        // digit out of the result.
        std::vector<std::string> keys;
        for (auto& key : countdowns())
            if (key.starts_with(menu + "-")) keys.push_back(key);
        return keys;
    }
    /// Taps another entry; in landscape the open drop-down of the shown one is closed first, as it
    /// covers the entries below.
    void switchTo(std::string_view shownCaption, std::string_view caption) {
        // The first tap, on the entry already shown, folds its drop-down. Without it the second
        // tap could land on the drop-down instead of the entry beneath.
        if (landscape()) {
            tapEntry(shownCaption);
            settle();
        }
        tapEntry(caption);
        settle();
    }
    std::string lastMessage() { return hudMessages().empty() ? "" : hudMessages().back(); }
    // The factor from design units to screen points for the layout's canvas. Frame checks multiply
    // by it, so expected positions can be given in design units.
    double scale() const { return kit::scaleOf(landscape() ? kit::Canvas::landscape : kit::Canvas::portrait); }

private:
    // Lives as long as the test, not the page, so events from several pages or rounds gather here
    // until a test clears them.
    std::vector<Json> events_;
};

// The VIP rules

struct VipCase {
    // One row of the table: the level's flags and the plist setting go in, the expected buttons
    // come out. The flags are integers because a value other than 0 or 1 is a case too.
    const char* name;
    const char* menu;
    int64_t isOpen, isGet;
    Json openRecharge;  ///< the plist's value; null for none
    const char* claim;
    bool claimTakesTaps;
    bool recharge;
    // The claim button's x in design units, checked in portrait only: 140 when the recharge button
    // stands to its left, 95 when it is alone.
    double portraitClaimX;
};

// A suite of its own for the table, so it needs its own instantiation at the end to run in both
// layouts.
class PrivilegeVipRules : public PrivilegePages {
public:
    // In these rows the recharge button appears only on menu 3, with the setting on as text or
    // number, and while the level is unclaimed. A level that is not reached keeps the claim title
    // but takes no taps. The last row has 2 and 7 as flags and must look like an open, claimed
    // level.
    static const std::vector<VipCase>& cases() {
        static const std::vector<VipCase> all = {
            {"menu3OpenWithRecharge", "3", 1, 0, "1", "一键领取", true, true, 140},
            {"menu3NotReachedWithRecharge", "3", 0, 0, "1", "一键领取", false, true, 140},
            {"menu3ClaimedHidesRecharge", "3", 1, 1, "1", "已领取", false, false, 95},
            {"menu3RechargeOff", "3", 1, 0, "0", "一键领取", true, false, 95},
            {"menu3RechargeAsNumber", "3", 1, 0, 1, "一键领取", true, true, 140},
            {"menu3WithoutTheKey", "3", 0, 0, nullptr, "一键领取", false, false, 95},
            {"menu5NeverRecharges", "5", 1, 0, "1", "一键领取", true, false, 95},
            {"menu5NotReached", "5", 0, 0, "1", "一键领取", false, false, 95},
            {"anyNonZeroFlagIsSet", "5", 2, 7, "1", "已领取", false, false, 95},
        };
        return all;
    }
};

TEST_P(PrivilegeVipRules, ShowTheClaimAndTheRechargeByTheLevelTheMenuAndThePlist) {
    int id = 90;
    // The counter starts at 90 and is raised before use, so the nine rows get the level ids 91 to
    // 99 and no claim carries over to a later row.
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        configure({{"openRecharge", c.openRecharge}});
        // A level of its own: the claim below is granted for good.
        setLevels(c.menu, {level(std::to_string(++id), "VIP9", "98", c.isOpen, c.isGet)});
        openOn(c.menu);
        EXPECT_EQ(shown(claimButton()), c.claim);
        EXPECT_EQ(claimButton()->isUserInteractionEnabled(), c.claimTakesTaps);
        EXPECT_EQ(shown(rechargeButton()), c.recharge ? "充 值" : "");
        EXPECT_EQ(shown(buyButton()), "");
        EXPECT_EQ(shown(countLabel()), "");
        // The amount paid so far is the menu's own, 128 or 168 from the fixture, while the 98 in
        // the subtitle is the level's total_money.
        EXPECT_EQ(shown(moneyLabel()), std::string(c.menu) == "3" ? "已经充值：128元" : "累计充值：168元");
        EXPECT_EQ(shown(subtitle()), "(累计充值98元领取)");
        if (!landscape()) {
            const double s = scale();
            EXPECT_NEAR(claimButton()->frame().x, c.portraitClaimX * s, 0.01);
            if (c.recharge) {
                EXPECT_NEAR(rechargeButton()->frame().x, 45 * s, 0.01);
            }
            // The button on the portrait page itself is separate from the panel's and stays hidden
            // here, since it belongs to a level for sale.
            EXPECT_EQ(shown(porPage()->getBtn()), "");
        }
        // Only a button that takes taps claims.
        const auto path = std::string(c.menu) == "3" ? "/getprop/privilege" : "/getprop/privilege5";
        // Requests from the opening are dropped first, so the count below is about this tap. The
        // tap's result goes unchecked because some rows have a button that refuses it.
        server.clearRequests();
        driver::tap(claimButton());
        settle();
        EXPECT_EQ(server.requests(path).size(), c.claimTakesTaps ? 1u : 0u);
        center()->dissmiss();
        settle();
    }
}

TEST_P(PrivilegePages, TheRechargeSettingIsReadAtEveryBind) {
    configure({{"openRecharge", "1"}});
    openOn("3");
    EXPECT_EQ(shown(rechargeButton()), "充 值");
    // Changing the setting alone does nothing visible to the open page. The reload event makes it
    // bind again, and the button has to follow the new value then, without the center being
    // reopened.
    configure({{"openRecharge", "0"}});
    sendEvent(KXSubviewEventType::reload, "3");
    settle();
    EXPECT_EQ(shown(rechargeButton()), "");
}

TEST_P(PrivilegePages, TheRechargeButtonClosesTheCenterForTheGamesRechargeScreen) {
    configure({{"openRecharge", "1"}});
    openThroughCore(landscape(), 3);
    ASSERT_EQ(shownMenu(), "3");
    heard();
    ASSERT_TRUE(driver::tap(rechargeButton()));
    settle();
    // The game hears of the recharge through a message, and the center must be gone by then, or it
    // would cover the screen the game opens.
    EXPECT_THAT(heard(), Contains(Heard{"recharge", "openChargeView"}));
    EXPECT_EQ(center(), nullptr);
}

// The sponsor rules

struct SponsorCase {
    // One combination of the three flags with the buttons it should give. An empty buy title marks
    // a level that is not for sale.
    const char* name;
    int64_t isOpen, isBuy, isGet;
    const char* claim;  ///< the level card's claim button
    bool claimTakesTaps;
    const char* buy;
};

TEST_P(PrivilegePages, SponsorLevelsShowTheirCase) {
    // The open flag is looked at before the bought one: open and bought still reads 免费领取, while
    // bought but not open reads 立即领取. With neither flag the level is for sale, even if is_get is
    // set. The letters in the names group the rows by the outcome they share.
    const SponsorCase cases[] = {
        {"aOpenAndClaimed", 1, 0, 1, "已领取", false, ""},
        {"bOpen", 1, 0, 0, "免费领取", true, ""},
        {"bOpenAndBought", 1, 1, 0, "免费领取", true, ""},
        {"cBoughtAndClaimed", 0, 1, 1, "已领取", false, ""},
        {"dBought", 0, 1, 0, "立即领取", true, ""},
        {"eForSale", 0, 0, 0, "", false, "¥328购买"},
        {"eForSaleClaimedBefore", 0, 0, 1, "", false, "¥328购买"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLevels("4", {level("45", "至尊赞助", "328", c.isOpen, c.isGet, c.isBuy)});
        openOn("4");
        // Derived from the expected price button, so the table needs no extra column. It decides
        // which of the two claim buttons the checks below look at.
        const bool forSale = std::string(c.buy).size() > 0;
        // Landscape shows the disabled free claim beside the price; portrait shows it on the page.
        EXPECT_EQ(shown(claimButton()), forSale && landscape() ? "免费领取" : c.claim);
        // For a level not on sale, landscape has one and the same button for both helpers, so the
        // claim title is expected again. Portrait has a separate button, which must be hidden
        // then.
        EXPECT_EQ(shown(freeClaim()), forSale ? "免费领取" : landscape() ? c.claim : "");
        EXPECT_EQ((forSale ? freeClaim() : claimButton())->isUserInteractionEnabled(), c.claimTakesTaps);
        EXPECT_EQ(shown(buyButton()), c.buy);
        EXPECT_EQ(shown(rechargeButton()), "");
        EXPECT_EQ(shown(moneyLabel()), "");
        EXPECT_EQ(shown(subtitle()), "");
        EXPECT_EQ(shown(countLabel()), "");
        center()->dissmiss();
        settle();
    }
}

TEST_P(PrivilegePages, MenuFourTitlesThePageAndTheOthersTheLevel) {
    // Level 1 is opened so that a page titled by its level would show that level's name instead of
    // the entry's.
    openOn("4", 1);
    const auto title = [&] {
        return landscape() ? lanPage()->titleLabel()->text() : porPage()->titleLabel()->text();
    };
    EXPECT_EQ(title(), "赞助特权");
    switchTo("赞助特权", "累充特权");
    // The switch lands on the first level. Landscape puts that level's title, 一档, on the page,
    // while the portrait page keeps the entry's name and leaves the level to its panel.
    EXPECT_EQ(title(), landscape() ? "一档" : "累充特权");
    EXPECT_EQ(shown(moneyLabel()), "累计充值：168元");
}

// Countdowns

TEST_P(PrivilegePages, OfTwoCountingLevelsOnlyTheSelectedShowsAndTheFirstToEndReloads) {
    // 3661 seconds are 3600 + 60 + 1, shown as 1时1分 with the odd second left off. 60 seconds show
    // as 1分, and one second later as 59秒.
    setLevels("4", {level("46", "一小时", "98", 0, 0, 0, 3661), level("47", "一分钟", "6", 0, 0, 0, 60)});
    openOn("4", 1);
    auto& events = recordEvents();
    // Both levels count from the opening, although the label shows only the selected one. The run
    // down of the hidden one is what the end of this test is about.
    EXPECT_THAT(keysOf("4"), ElementsAre("4-一分钟47", "4-一小时46"));
    EXPECT_EQ(shown(countLabel()), "倒计时：1分");
    advance(1s);
    EXPECT_EQ(shown(countLabel()), "倒计时：59秒");

    // The other level's time, from the time loaded, at once.
    pick("一小时");
    // The landscape pick binds the page again, and the host gives it its event block anew.
    if (landscape()) recordEvents();
    EXPECT_EQ(shown(countLabel()), "倒计时：1时1分");
    advance(1s);
    EXPECT_EQ(shown(countLabel()), "倒计时：1时1分");
    EXPECT_THAT(events, IsEmpty());

    // At least 1 + 1 seconds have passed by now, and the next 59 bring it to 61, past the 60 of
    // the level that is not on show. The load count is taken first so the reload can be told from
    // earlier loads.
    const auto loads = server.requests("/newmenu/index").size();
    advance(59s);
    ASSERT_THAT(events, ElementsAre(Json{static_cast<int>(KXSubviewEventType::reload), {{"menu_id", "4"}}}));
    settle();
    EXPECT_GT(server.requests("/newmenu/index").size(), loads);
    // The level whose time ran out opened for free; the other counts on from the server's time.
    EXPECT_EQ(shownSubPage(), 0);
    pick("一分钟");
    EXPECT_EQ(shown(claimButton()), "免费领取");
    EXPECT_TRUE(claimButton()->isUserInteractionEnabled());
    EXPECT_THAT(keysOf("4"), ElementsAre("4-一小时46"));
}

TEST_P(PrivilegePages, ABoughtLevelShowsNoCountdown) {
    // An open level that is bought cancels the countdown of the last counting level.
    setLevels("4", {level("47", "一分钟", "6", 0, 0, 0, 60), level("48", "已购买", "6", 1, 0, 1)});
    // Opens on the bought level, at index 1. The counting level before it must leave neither text
    // in the label nor a countdown running behind.
    openOn("4", 1);
    EXPECT_EQ(shown(countLabel()), "");
    EXPECT_EQ(shown(claimButton()), "免费领取");
    EXPECT_THAT(keysOf("4"), IsEmpty());
}

// Claims

TEST_P(PrivilegePages, AClaimIsSignedShowsItsSuccessAndIsGrantedOnce) {
    // Each menu has its own claim route. The sub index and the good id name the same level: on
    // menu 4, index 1 is level 42 of the fixture.
    struct Claim {
        const char* menu;
        int64_t subIndex;
        const char* path;
        const char* good;
        const char* button;
    };
    const Claim claims[] = {
        {"3", 0, "/getprop/privilege", "31", "一键领取"},
        {"4", 1, "/getprop/privilege4", "42", "免费领取"},
        {"5", 1, "/getprop/privilege5", "52", "一键领取"},
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(c.menu);
        openOn(c.menu, c.subIndex);
        ASSERT_EQ(shown(claimButton()), c.button);
        // Cleared before the tap, so the loads counted further down can only come from the reload
        // that follows the claim.
        server.clearRequests();
        ASSERT_TRUE(driver::tap(claimButton()));
        settle();
        const auto sent = server.requests(c.path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("menu_id"), c.menu);
        EXPECT_EQ(sent[0].field("good_id"), c.good);
        EXPECT_EQ(sent[0].field("remarks"), c.good);
        EXPECT_EQ(sent[0].answer.at("code"), 200) << "the sandbox checks the sign";
        EXPECT_THAT(hudMessages(), Contains("领取成功"));
        // The reload shows it claimed, at the same level.
        const auto loads = server.requests("/newmenu/index").size();
        EXPECT_GT(loads, 0u);
        EXPECT_EQ(shown(claimButton()), "已领取");
        EXPECT_FALSE(claimButton()->isUserInteractionEnabled());
        // The handler is called although the button is disabled. The page must answer with the
        // message alone, and the unchanged load count shows that it does not reload again.
        claimDirectly();
        EXPECT_EQ(lastMessage(), "已领取");
        EXPECT_EQ(server.requests("/newmenu/index").size(), loads);
        center()->dissmiss();
        settle();
    }
    // A level that is not reached is refused.
    openOn("4", 4);
    claimDirectly();
    EXPECT_EQ(lastMessage(), "未达成");
}

// A fault of the claim route, with a name for the failure trace.
struct ClaimFault {
    const char* name;
    Fault fault;
};

// Keeps the fault runs in a suite of their own while sharing the helpers, again once per layout.
class PrivilegeClaimFaults : public PrivilegePages {};

TEST_P(PrivilegeClaimFaults, LeaveThePageAsItWasAndTheNextClaimGoesThrough) {
    static const ClaimFault faults[] = {
        {"timeOut", Fault::stall()},
        {"notJson", Fault::notJson()},
        {"refused", Fault::refusal("活动未开启")},
        {"wrongTypes", Fault::answer(sandbox::Response::json({{"code", Json::array({200})}, {"data", 5}}))},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        // Nothing counts down meanwhile to reload the page.
        setLevels("4", {level("42", "黄金赞助", "30", 1, 0)});
        openOn("4");
        // The recorder's list still holds the reload from the successful claim that ended the
        // previous round, so it is emptied before the fault is tried.
        auto& events = recordEvents();
        events.clear();
        // Messages pile up over the rounds, and earlier ones include 领取成功. Remembering the count
        // lets the check below look only at those added by this claim.
        const auto before = hudMessages().size();
        server.clearRequests();
        // The 1 limits the fault to a single request, so the second claim further down gets a real
        // answer.
        server.inject("/getprop/privilege4", f.fault, 1);
        ASSERT_TRUE(driver::tap(claimButton()));
        // A stalled request cannot be settled. The test waits until it has arrived, tries a second
        // claim while it is open, moves the clock 30 seconds so that it times out, and only then
        // lets the server go on.
        if (f.fault.delivery == sandbox::Delivery::stall) {
            awaitRequest("/getprop/privilege4");
            // One at a time: a second tap meanwhile sends nothing.
            claimDirectly(false);
            EXPECT_EQ(server.requests("/getprop/privilege4").size(), 1u);
            clock.advance(30s);
            server.release();
        }
        settle();
        EXPECT_THAT(events, IsEmpty());
        EXPECT_THAT(std::vector(hudMessages().begin() + static_cast<long>(before), hudMessages().end()),
                    Not(Contains("领取成功")));
        EXPECT_EQ(server.requests("/newmenu/index").size(), 0u);
        EXPECT_EQ(shown(claimButton()), "免费领取");

        // The failed claim must not leave the button blocked, or this tap would send nothing and
        // the last message would not change.
        ASSERT_TRUE(driver::tap(claimButton()));
        settle();
        // The claim that timed out reached the server.
        const bool reached = f.fault.delivery == sandbox::Delivery::stall;
        EXPECT_EQ(lastMessage(), reached ? "已领取" : "领取成功");
        center()->dissmiss();
        settle();
        // Claimed for good; the next fault starts from an unclaimed level again.
        server.patchFixture("props_claims", {{"rows", nullptr}});
    }
}

// Purchases

TEST_P(PrivilegePages, ABuyOrdersTheLevelAndAPaymentShowsItBought) {
    openOn("4", 4);
    ASSERT_EQ(shown(buyButton()), "¥328购买");
    // Holding the payment lets the order be checked before any money counts as paid. The delivery
    // further down then completes it.
    channel.hold(tavex::Request::payment);
    ASSERT_TRUE(driver::tap(buyButton()));
    settle();
    expectOneOrder("4", "45", "45", {{"good_name", "至尊赞助"}, {"money", "328"}});
    EXPECT_TRUE(channel.deliver(tavex::Request::payment));
    // Gives the notice of the payment and the page's reload time to run. The level must still be
    // index 4 afterwards, now with a claim button where the price was.
    advance(2s);
    EXPECT_EQ(shownSubPage(), 4);
    EXPECT_EQ(shown(buyButton()), "");
    EXPECT_EQ(shown(claimButton()), "立即领取");
    ASSERT_TRUE(driver::tap(claimButton()));
    settle();
    EXPECT_EQ(shown(claimButton()), "已领取");
}

// The daily gift

TEST_P(PrivilegePages, TheDailyGiftIsClaimedOnceAndThenShowsClaimed) {
    openOn("5");
    auto& events = recordEvents();
    const auto corner = page()->dayGiftImage();
    ASSERT_TRUE(driver::showsImage(*corner, "img_float_gift"));
    ASSERT_TRUE(driver::tap(corner));
    settle();
    // The last daily request is the one the tap caused, and it has to carry the menu on show.
    EXPECT_EQ(server.requests("/getprop/daymenu").back().field("menu_id"), "5");
    EXPECT_NE(driver::find<KXCommonGiftView>(), nullptr);
    // The payload here is the bare menu id, while a countdown that ends sends an object with
    // menu_id. A handler for reload events has to accept both forms.
    EXPECT_THAT(events, ElementsAre(Json{static_cast<int>(KXSubviewEventType::reload), "5"}));
    // The image is fetched from the page again instead of using the one tapped, since the reload
    // may have bound the page anew.
    EXPECT_TRUE(driver::showsImage(*page()->dayGiftImage(), "img_float_giftgeted"));
    EXPECT_FALSE(page()->dayGiftImage()->isUserInteractionEnabled());
}

// The level index

TEST_P(PrivilegePages, AnIndexPastTheLevelsShowsTheLastAndANegativeOneTheFirst) {
    // Index 9 must end on the last level, 三档 with 648, and index -3 on the first, 一档 with 30.
    // Neither may leave the page blank.
    for (const auto& [index, title, amount] :
         {std::tuple{int64_t{9}, "三档", "648"}, std::tuple{int64_t{-3}, "一档", "30"}}) {
        SCOPED_TRACE(index);
        openOn("5", index);
        EXPECT_EQ(shown(subtitle()), std::string("(累计充值") + amount + "元领取)");
        if (landscape()) {
            EXPECT_EQ(lanPage()->titleLabel()->text(), title);
        } else {
            EXPECT_EQ(panelRow()->listModel().title, title);
            // The container keeps the level on show from now on.
            EXPECT_EQ(center()->lastindex(), porPage()->currentindex());
            // The page, the container and the menu must agree on the corrected index. If the menu
            // kept the requested 9, its highlighted row would not be the level in the panel.
            const auto menu = porPage()->propsMenuVC();
            const auto selected = menu->tableView().selectedPath();
            ASSERT_TRUE(selected.has_value());
            EXPECT_EQ(static_cast<int64_t>(selected->row), porPage()->currentindex());
        }
        center()->dissmiss();
        settle();
    }
}

TEST_P(PrivilegePages, AnEmptyListShowsTheNoticeAndNoLevelAndALaterListShowsItAgain) {
    // The setting is on from the start, so the recharge button is absent because there is no
    // level, not because it is turned off.
    configure({{"openRecharge", "1"}});
    setLevels("3", {});
    openOn("3");
    EXPECT_FALSE(page()->nosetLabel()->isHidden());
    for (const auto& button : {claimButton(), rechargeButton(), buyButton()}) EXPECT_EQ(shown(button), "");
    EXPECT_EQ(shown(moneyLabel()), "");
    EXPECT_EQ(shown(subtitle()), "");
    // The same page gets a level after having had none. This catches parts that were hidden for
    // the empty list and not brought back at the next bind.
    setLevels("3", {level("31", "VIP1", "98", 1, 0)});
    sendEvent(KXSubviewEventType::reload, "3");
    settle();
    EXPECT_TRUE(page()->nosetLabel()->isHidden());
    EXPECT_EQ(shown(claimButton()), "一键领取");
    EXPECT_EQ(shown(rechargeButton()), "充 值");
    // Then menu 4 in the same cell: no recharge button, no money line.
    switchTo("特权礼包", "赞助特权");
    EXPECT_EQ(shown(rechargeButton()), "");
    EXPECT_EQ(shown(moneyLabel()), "");
}

TEST_P(PrivilegePages, AClosedLevelsRowShowsTheLock) {
    if (landscape()) GTEST_SKIP() << "the drop-down is the container's";
    openOn("4");
    const auto rows = driver::findAll<KXPorPrivilegeMenuCell>(porPage()->propsMenuVC()->view());
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const auto& text = row->titleLabel()->attributedText();
        // These bytes are U+FFFC in UTF-8, the character that stands for an attached image in
        // attributed text. Finding it means the row has a picture, and plainText gives the title
        // without it for the comparison below.
        const bool lock = text.string().find("\xEF\xBF\xBC") != std::string::npos;
        const auto title = text.plainText();
        EXPECT_EQ(lock, title == "铂金赞助" || title == "钻石赞助" || title == "至尊赞助") << title;
    }
}

// Bool() yields false and true, so the tests run once per layout, with the layout's name as the
// suffix.
INSTANTIATE_TEST_SUITE_P(Layouts, PrivilegePages, testing::Bool(),
                         [](const auto& info) { return info.param ? "landscape" : "portrait"; });
INSTANTIATE_TEST_SUITE_P(Layouts, PrivilegeVipRules, testing::Bool(),
                         [](const auto& info) { return info.param ? "landscape" : "portrait"; });
INSTANTIATE_TEST_SUITE_P(Layouts, PrivilegeClaimFaults, testing::Bool(),
                         [](const auto& info) { return info.param ? "landscape" : "portrait"; });

}  // namespace
}  // namespace kx::test
