#include "KXMVNimbSDK/MVLibs/Main/Manager/KXSuspendManager.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVEnterGameView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVInitNoticeView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceInfoView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVPayView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXUserProtocolAlerView.h"
#include "os/ui/BriefMessageView.h"
#include "os/ui/ProgressHUD.h"
#include "tests/KXMVNimbSDK/PopView/DialogTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

constexpr char kConsentText[] =
    "感谢您信任并选择本游戏。\n"
    "我们非常重视您的个人信息和隐私保护。为了更好地保障您的个人权益，在使用我们的服务前，"
    "请务必审慎阅读充分理解《用户服务协议》和《用户隐私政策》的各条款。\n"
    "如您已详细阅读并接受全部条款，请点击“同意”开始使用我们的服务。";

os::Json openings(int count) {
    auto list = os::Json::array();
    for (int number = 1; number <= count; ++number)
        list.push_back({{"serviceName", std::to_string(number) + "区"},
                        {"openTime", "5月" + std::to_string(number) + "日 10:00"},
                        {"openStatus", number == 2 ? 0 : 1}});
    return list;
}

void showNotice(const os::Json& type, const std::string& url) {
    const auto dialog = make<KXMVInitNoticeView>();
    dialog->binData({{"data",
                      {{"notice_data",
                        {{"notice_title", "游戏公告"},
                         {"notice_type", type},
                         {"notice_content", "今晚22点停服维护。\n维护期间无法登录游戏，请提前做好准备。"},
                         {"notice_url", url}}}}}});
    dialog->show();
}

class DialogPictures;
using Screen = PictureScreen<DialogPictures>;

void showPaySheet() {
    const auto sheet = make<KXMVPayView>();
    sheet->binGoodname("60元宝", "6", "900001");
    sheet->setPayBlock([](const std::string&) {});
    sheet->show();
}

class DialogPictures : public DialogTest, public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens();

protected:
    void showBadges() {
        configure({{"icp_position", "0,10,20"},
                   {"icp_title_content", "ICP备案,示例ICP备0001号"},
                   {"age_position", "2,10,10"},
                   {"age", "12"}});
        auto& badges = KXSuspendManager::sharedInstance();
        badges.setPlatform_id("77");
        badges.showFloatBallIcp();
        badges.showFloatBallAge();
    }
};

const std::vector<Screen>& DialogPictures::screens() {
    static const std::vector<Screen> all = {
        {"consent",
         [](DialogPictures&) {
             const auto dialog = make<KXUserProtocolAlerView>();
             dialog->setStrContent(kConsentText);
             dialog->showAlertSureAction({}, {}, {}, {});
         }},
        {"start-notice-text", [](DialogPictures&) { showNotice(1, ""); }},
        {"start-notice-link",
         [](DialogPictures&) {
             showNotice("3", os::jsonText({{"content", "新活动已开启，"},
                                           {"url_content", "点此查看"},
                                           {"url", "https://game.example/event?id=7"}}));
         }},
        {"open-service-summary",
         [](DialogPictures& test) {
             const auto dialog = make<KXMVOpenServiceInfoView>();
             dialog->binData(openings(2), test.server.url("/images/open-service.png"));
             dialog->show();
         }},
        {"open-service-list",
         [](DialogPictures&) {
             const auto dialog = make<KXMVOpenServiceView>();
             dialog->binData(openings(8), 0);
             dialog->show();
         }},
        {"alt-accounts",
         [](DialogPictures&) {
             const auto dialog = make<KXMVEnterGameView>();
             dialog->setEnterBlock([](const std::string&, const std::string&) {});
             dialog->showWithPlamId("77");
         }},
        {"pay-sheet", [](DialogPictures&) { showPaySheet(); }},
        {"pay-question",
         [](DialogPictures&) {
             showPaySheet();
             os::ui::Application::shared().setState(os::ui::Application::State::Background);
             os::ui::Application::shared().setState(os::ui::Application::State::Active);
         }},
        {"badges", [](DialogPictures& test) { test.showBadges(); }},
        {"age-notice",
         [](DialogPictures& test) {
             test.showBadges();
             driver::tap(driver::find<KXFloatBallAge>());
         }},
        {"hud-error", [](DialogPictures&) { os::ui::ProgressHUD::showError("网络请求超时，请稍后重试！"); }},
        {"brief-message",
         [](DialogPictures& test) {
             os::ui::BriefMessageView::show(*test.window, "游戏无网络，请退出重试");
         }},
    };
    return all;
}

TEST_P(DialogPictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    advance(600ms);  // past every fade-in
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogPictures,
                         testing::Combine(testing::ValuesIn(DialogPictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test
