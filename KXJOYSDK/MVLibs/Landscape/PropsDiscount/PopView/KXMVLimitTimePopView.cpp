/*
 * Puts up a small banner that counts down and closes itself. didCreate() assembles the pictures,
 * the button and the countdown label; show() presents the banner on the app's window, moves it to
 * its place for the orientation and starts the countdown, which rewrites the label and ends in
 * dissmiss(). A tap on the button leaves by the pop block instead, the countdown's end by the
 * close block.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitTimePopView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"

namespace kx {

using namespace os::ui;

namespace {

// All but the last entry are views made in didCreate(); banner only gives the size for show().
enum class LimitTimePart {
    backBg,
    closeBtn,
    titleBg,
    contenttopBg,
    contentBg,
    rightBg,
    toLimitTimeBtn,
    countLabel,
    banner
};

// One table for both layouts, each at its own scale.
const kit::Layout<LimitTimePart> kLimitTimeLayout(kit::Canvas::current,
                                                  {{LimitTimePart::backBg, {{0, 12, 280, 115}}},
                                                   {LimitTimePart::closeBtn, {{235, 0, 36, 36}}},
                                                   {LimitTimePart::titleBg, {{10, 0, 110, 41}}},
                                                   {LimitTimePart::contenttopBg, {{50, 40, 142, 25}}},
                                                   {LimitTimePart::contentBg, {{100, 65, 134, 22}}},
                                                   {LimitTimePart::rightBg, {{240, 97, 48, 36}}},
                                                   {LimitTimePart::toLimitTimeBtn, {{115, 95, 54, 22}}},
                                                   {LimitTimePart::countLabel,
                                                    {{35, 103, 80, 15},
                                                     {.fontName = KXMVPropsPopView::kFont,
                                                      .fontSize = 8,
                                                      .textColor = Color::rgb(141, 70, 7),
                                                      .alignment = TextAlignment::Left}}},
                                                   {LimitTimePart::banner, {{0, 0, 295, 133}}}});

// Both orientations take their pictures from this one folder, just as they share one table.
std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

}  // namespace

void KXMVLimitTimePopView::didCreate() {
    KXMVPropsPopView::didCreate();
    // The background starts at 12, so that the title and the close button, both at 0, stand out
    // above it. At the lower right the picture at 240, 97 sticks out too, down to 97 + 36 = 133,
    // the banner's full height.
    addBackBg(kLimitTimeLayout[LimitTimePart::backBg], gifts("pop_litime_bg"));
    addQueuedCloseButton(kLimitTimeLayout[LimitTimePart::closeBtn]);
    kit::image(*this, kLimitTimeLayout[LimitTimePart::titleBg], gifts("pop_litime_title"));
    kit::image(*this, kLimitTimeLayout[LimitTimePart::contenttopBg], gifts("pop_litime_con1"));
    kit::image(*this, kLimitTimeLayout[LimitTimePart::contentBg], gifts("pop_litime_con2"));
    kit::image(*this, kLimitTimeLayout[LimitTimePart::rightBg], gifts("pop_litime_right"));
    toLimitTimeBtn_ = kit::button(*this, kLimitTimeLayout[LimitTimePart::toLimitTimeBtn]);
    toLimitTimeBtn_->setBackgroundImageNamed(gifts("pop_litime_btn"));
    // The button's table entry has no style, so font and colour come with the title, and the font
    // size has to be scaled by hand.
    toLimitTimeBtn_->setAttributedTitle(AttributedText(
        "立即前往", {.font = Font::named(std::string(kFont), 10 * kit::scaleOf(kit::Canvas::current)),
                     .color = kTextBrown}));
    toLimitTimeBtn_->addAction(weakAction(this, &KXMVLimitTimePopView::toLimitTimeBtnClick));
    countLabel_ = kit::label(*this, kLimitTimeLayout[LimitTimePart::countLabel]);
}

void KXMVLimitTimePopView::show() {
    const auto window = Application::shared().delegateWindow();
    // Presenting comes before the placing below, which reads the view's width and height and
    // changes only its position.
    present(kLimitTimeLayout.at(LimitTimePart::banner).frame.size(), Color::clear(), window);
    // Not centred: in the upper half across a landscape screen, low on a portrait one.
    const double s = kit::scaleOf(kit::Canvas::current);
    // 147 is about half of the banner's 295, so the banner sits close to the middle: at scale 1 a
    // landscape screen 667 wide gives 333.5 - 147 = 186.5, and portrait always gives 40.5 units,
    // half of a 375 canvas less 147.
    const double x = kit::isLandscape(kit::Canvas::current) ? Screen::main().size().width / 2 - 147 * s
                                                            : (187.5 - 147) * s;
    // Counted from the top, in design units: 75 in landscape, 260 in portrait.
    const double y = (kit::isLandscape(kit::Canvas::current) ? 75 : 260) * s;
    setFrame({x, y, width(), height()});

    KXMVCountdown::shareInstance().time(
        kSeconds,
        weakAction(this, [this](double remaining) {
            // The cast drops the fraction, so 4.9 seconds left reads as 4.
            countLabel_->setText(std::to_string(static_cast<int>(remaining)) + "秒后关闭");
        }),
        weakAction(this, [this](const std::string&) { dissmiss(); }), kCountdownKey);
}

}  // namespace kx
