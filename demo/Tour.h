#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXDiscountWindow.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenu.h"
#include "demo/Game.h"
#include "sandbox/Sandbox.h"

namespace kx {
class KXDiscountWindow;
}

namespace demo {

/// Plays the player: walks the game from launch to logout and takes a picture of every screen.
/// Throws std::runtime_error at the first step that does not go as it should.
class Tour {
public:
    /// `server` is null for a sandbox in another process, whose answers the tour cannot change.
    /// With a `clock` the pauses take no time.
    Tour(std::filesystem::path pictures, sandbox::Sandbox* server, os::dispatch::ManualClock* clock)
        : pictures_(std::move(pictures)), server_(server), clock_(clock) {}

    void run();

private:
    void startUp();
    void logIn();
    void meetThePropsPopUps();
    void payThroughTheChannel();
    void payThroughTheWebSheet();
    void payOnTheTestPlatform();
    void visitTheResourceCabinet();
    void shopInTheH5Shop();
    void openTheMall();
    void visitTheMall();
    void walkTheMall(const std::string& layout);
    void tapTab(const std::string& caption);
    void claimTheDailyGift();
    void buyInTheMall();
    void closeTheMall();
    void drawOnTheTurntables();
    void visitTheGiftCenter();
    void openTheGiftCenter();
    void walkTheGiftCenter(const std::string& layout);
    void closeTheGiftCenter();
    void buyATimeLimitedGift();
    /// On menu 8 and 10: claims a row or a tier and shows it claimed; other pages are left alone.
    void claimOnTheWelfareGrid(const std::string& menu, const std::string& layout);
    void visitTheDailyWelfare();
    void walkTheDailyWelfare(const std::string& layout, bool act);
    void greetOnTheServiceSite();
    void answerTheQuestionnaire();
    void answerTheShownStage();
    void visitTheDiscountCenter();
    void buyInTheDiscountCenter(const std::string& layout);
    void visitTheSeasonPass(const std::string& layout);
    /// On menu 20, when the center lists it: one turn from the tip to the won amount.
    void playAnInfiniteRecharge(kx::KXDiscountWindow& window, const std::string& layout);
    /// On the lucky cards: a guess in the card game and, while one is open, a token rule's claim.
    void playTheLuckyCards(kx::KXDiscountWindow& window, const std::string& layout);
    /// On the privilege menus: a level claimed, after scrolling the menu column back to its top.
    void claimAPrivilegeLevel(kx::KXDiscountWindow& window, const std::string& layout);
    /// Taps the menu entry with that caption, swiping a strip towards it first.
    void tapEntry(kx::KXPropsMenu& menu, const std::string& caption);

    /// Changes one key of the game's configuration plist, which the SDK reads at every opening; null
    /// takes it away.
    static void configure(const std::string& key, const os::Json& value);
    static os::Json setting(const std::string& key);

    /// Lets the game run for that long; on the real clock a pause that says what it waits for prints it.
    void pause(os::dispatch::Seconds duration, const char* waitingFor = nullptr);
    void picture(const std::string& name);
    void tap(const os::ui::ViewPtr& view, const std::string& what);
    void tap(const std::string& text);
    /// Taps the element with that id in the H5 shop's page.
    void tapInThePage(const std::string& id, const std::string& what);
    void expect(const std::string& callback);

    const std::filesystem::path pictures_;
    sandbox::Sandbox* const server_;
    os::dispatch::ManualClock* const clock_;
    const std::shared_ptr<Game> game_ = std::make_shared<Game>();
    int pictureCount_ = 0;
};

}  // namespace demo
