/*
 * Compares the queued pop-ups and the message badge with stored pictures at several screen sizes.
 * As with the other pictures, a table gives each entry a name and a function that shows it, and
 * the test sets the size, shows the entry, settles and compares. Entries that take content bind it
 * before they are shown.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVAppointmentGamePopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVKefuCenterPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitBuyPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitTimePopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLuckyGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQuestionPopView.h"
#include "tests/KXJOYSDK/PopView/PopTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

// Needed before the alias, which names the class that uses it as its own parameter type.
class QueuedPopPictures;
using Screen = PictureScreen<QueuedPopPictures>;

/// What the pop-up queue puts in front of the player, and the message badge.
class QueuedPopPictures : public PopTest, public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens();
};

const std::vector<Screen>& QueuedPopPictures::screens() {
    static const std::vector<Screen> all = {
        {"props-limit-time", [](QueuedPopPictures&) { make<KXMVLimitTimePopView>()->show(); }},
        {"props-level-offer",
         [](QueuedPopPictures& test) {
             const auto view = make<KXMVLimitBuyPopView>();
             view->binData(test.items(3));
             view->show();
         }},
        {"props-lucky-gift", [](QueuedPopPictures&) { make<KXMVLuckyGiftView>()->show(); }},
        {"props-questionnaire",
         [](QueuedPopPictures& test) {
             const auto view = make<KXMVQuestionPopView>();
             view->binData({.theme_id = "1", .list = test.items(4)});
             view->show();
         }},
        {"props-questionnaire-3",
         [](QueuedPopPictures&) {
             const auto view = make<KXMVQuestionPopView>();
             // Takes no gift: this look of the questionnaire hides the reward row and brings its
             // own title and content pictures.
             view->binData3();
             view->show();
         }},
        {"props-service-gift",
         [](QueuedPopPictures& test) {
             // This pop-up takes raw JSON rather than Items, so the rows are rewritten with just
             // the name, amount and icon keys.
             os::Json gifts = os::Json::array();
             for (const auto& row : test.items(2))
                 gifts.push_back({{"name", row.name}, {"amount", row.amount}, {"icon", row.icon}});
             const auto view = make<KXMVKefuCenterPopView>();
             view->binData(gifts);
             view->show();
         }},
        {"props-appointment",
         [](QueuedPopPictures& test) {
             // The launch day is printed in local time, and the openTime below is midnight UTC
             // exactly: 1798761600 seconds are 20819 whole days. In a zone behind UTC the picture
             // would show the day before.
             setenv("TZ", "UTC", 1);
             tzset();
             KXMVSuperMessageModel message;
             message.params = {{"gameIcon", test.server.url("/images/skin/星海远征.png")},
                               {"gameName", "星海远征"},
                               {"openTime", 1798761600000}};
             const auto view = make<KXMVAppointmentGamePopView>();
             view->binData(message);
             view->show();
         }},
        {"props-message-badge",
         [](QueuedPopPictures& test) {
             // The badge is one shared object, not a view made for this entry. The clock moves on
             // 300 ms before the test settles and compares.
             KXMVMessageNoticeView::sharedInstance().show(3);
             test.advance(std::chrono::milliseconds(300));
         }},
    };
    return all;
}

TEST_P(QueuedPopPictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    // The views take their layout from the current screen, so the size is set before any of them
    // is made.
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, QueuedPopPictures,
                         testing::Combine(testing::ValuesIn(QueuedPopPictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test
