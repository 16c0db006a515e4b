#include "demo/Tour.h"

#include <cstdio>
#include <stdexcept>

#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVInitNoticeView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceInfoView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVPayView.h"
#include "common/Settings.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/foundation/PropertyList.h"
#include "os/ui/Button.h"
#include "os/ui/Driver.h"
#include "os/ui/ImageView.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

kx::MVLCoreEntity& sdk() {
    return kx::MVLCoreEntity::sharedInstance();
}

void announce(const char* step) {
    std::printf("%s\n", step);
}

}  // namespace

void Tour::run() {
    startUp();
    logIn();
    meetThePropsPopUps();
    payThroughTheChannel();
    if (server_)
        payThroughTheWebSheet();
    else
        announce("Pay through the web sheet: skipped, the sandbox runs in another process and the tour cannot "
                 "change its answers");
    payOnTheTestPlatform();
    visitTheMall();
    visitTheGiftCenter();
    shopInTheH5Shop();
    openTheMall();
    visitTheResourceCabinet();
    drawOnTheTurntables();

    announce("Log out");
    game_->logOut();
    expect("logOutCallBack");
}

void Tour::startUp() {
    announce("Launch");
    if (server_) {
        server_->patchFixture(
            "init",
            {{"notice_data",
              {{"notice_title", "开服公告"},
               {"notice_type", "1"},
               {"notice_content", "亲爱的少侠：\n新区「玄武四区」即将开启，登录即可领取开服礼包。"}}}});
        server_->patchFixture(
            "open_service",
            {{"resultOpenList",
              {{{"serviceName", "朱雀三区"}, {"openTime", "12-26 10:00"}, {"openStatus", 1}},
               {{"serviceName", "玄武四区"}, {"openTime", "12-28 10:00"}, {"openStatus", 0}}}}});
    }
    game_->launch();
    pause(0s);
    if (sdk().initCode() != 200) throw std::runtime_error("the sandbox did not accept the init");

    if (const auto notice = driver::find<kx::KXMVInitNoticeView>()) {
        picture("start-up-notice");
        tap(driver::find<os::ui::Button>(notice), "the notice's button");
    }
    if (const auto openings = driver::find<kx::KXMVOpenServiceInfoView>()) {
        picture("server-openings");
        tap(driver::find<os::ui::Button>(openings), "the close button");
    }
}

void Tour::logIn() {
    announce("Log in, enter a server and report the role");
    game_->logIn();
    picture("consent");
    tap("同意");
    pause(0.5s);
    for (const auto* callback :
         {"kxmv_NimbGetChannelLoginCallBack", "canEnterListenCallBack", "getUpdateRoleCallBack"}) {
        expect(callback);
    }
}

void Tour::payThroughTheChannel() {
    announce("Pay through the channel");
    game_->buy("60元宝", 6);
    expect("getPaySuccessCallBack");
    pause(1s);
}

void Tour::payThroughTheWebSheet() {
    announce("Pay through the web sheet");
    server_->patchFixture("payment", {{"extend_status", "1"}});
    game_->buy("300元宝", 30);
    picture("payment-sheet");
    const auto icons = driver::findAll<os::ui::ImageView>(driver::find<kx::KXMVPayView>());
    tap(icons.empty() ? nullptr : icons.front(), "the WeChat icon");

    server_->setOrderPaid(sdk().payModel().value().superOrderID);
    game_->leaveAndComeBack();
    picture("payment-question");
    tap("已支付");
    expect("getPaySuccessCallBack");
    server_->patchFixture("payment", {{"extend_status", "0"}});
}

void Tour::payOnTheTestPlatform() {
    announce("Choose the outcome on the test platform");
    const auto platform = sdk().platform_id();
    sdk().setPlatform_id("1");
    game_->buy("980元宝", 98);
    picture("test-chooser");
    tap("取消");
    expect("getPayCancelCallBack");
    sdk().setPlatform_id(platform);
}

void Tour::configure(const std::string& key, const os::Json& value) {
    auto& bundle = os::foundation::Bundle::main();
    auto settings = *bundle.propertyList(kx::settings::kFileName);
    if (value.is_null())
        settings.erase(key);
    else
        settings[key] = value;
    if (!os::files::writeAtomically(bundle.path() / kx::settings::kFileName,
                                    os::foundation::serializePropertyList(settings)))
        throw std::runtime_error("cannot change the configuration plist");
}

os::Json Tour::setting(const std::string& key) {
    return os::field(*os::foundation::Bundle::main().propertyList(kx::settings::kFileName), key);
}

void Tour::tapEntry(kx::KXPropsMenu& menu, const std::string& caption) {
    auto& strip = menu.list();
    const auto visible = [&] {
        const auto tab = driver::findText(caption, shared(&strip));
        return tab && strip.bounds().contains(strip.convertFrom(driver::centerOf(*tab), nullptr)) ? tab
                                                                                                  : nullptr;
    };
    // A portrait strip shows a few tabs at a time: swipe towards the others.
    for (int swipe = 0; !visible() && swipe < 4; ++swipe) {
        const double across = strip.width() / 2;
        const bool later = strip.contentOffset().x + strip.width() < strip.contentSize().width;
        driver::dragBy(shared(&strip), {later ? -across : across, 0});
        pause(0s);
    }
    tap(visible(), "the tab " + caption);
}

// Where a game would go on drawing frames and calling os::runloop::tick().
void Tour::pause(os::dispatch::Seconds duration, const char* waitingFor) {
    if (waitingFor && !clock_)
        std::printf("  wait      %g s for %s (--fast skips the waits)\n", duration.count(), waitingFor);
    os::runloop::settle();
    clock_ ? clock_->advance(duration) : os::runloop::runFor(duration);
    os::runloop::settle();
}

void Tour::picture(const std::string& name) {
    pause(0s);
    const auto file = pictures_ / (std::to_string(++pictureCount_) + "-" + name + ".png");
    const auto gameScene = os::ui::Color::hex(0x4F7A94);
    if (!os::ui::Renderer().writePng(file, gameScene))
        throw std::runtime_error("cannot write " + file.string());
    std::printf("  picture   %s\n", file.filename().c_str());
}

void Tour::tap(const os::ui::ViewPtr& view, const std::string& what) {
    std::printf("  tap       %s\n", what.c_str());
    if (!driver::tap(view)) throw std::runtime_error("cannot tap " + what);
    pause(0s);
}

void Tour::tap(const std::string& text) {
    tap(driver::findText(text), text);
}

void Tour::expect(const std::string& callback) {
    pause(0s);
    // On the real clock a timer may fire a moment after the pause that was meant to cover it.
    if (!os::runloop::runUntil([&] { return game_->heard(callback); }, 5s))
        throw std::runtime_error(callback + " did not arrive");
}

}  // namespace demo
