#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitTimePopView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { backBg, closeBtn, titleBg, contenttopBg, contentBg, rightBg, toLimitTimeBtn, countLabel, banner };

// One table for both layouts, each at its own scale.
const kit::Layout<Part> kLayout(
    kit::Canvas::current,
    {{Part::backBg, {{0, 12, 280, 115}}},
     {Part::closeBtn, {{235, 0, 36, 36}}},
     {Part::titleBg, {{10, 0, 110, 41}}},
     {Part::contenttopBg, {{50, 40, 142, 25}}},
     {Part::contentBg, {{100, 65, 134, 22}}},
     {Part::rightBg, {{240, 97, 48, 36}}},
     {Part::toLimitTimeBtn, {{115, 95, 54, 22}}},
     {Part::countLabel,
      {{35, 103, 80, 15},
       {.fontName = KXMVPropsPopView::kFont, .fontSize = 8, .textColor = Color::rgb(141, 70, 7),
        .alignment = TextAlignment::Left}}},
     {Part::banner, {{0, 0, 295, 133}}}});

std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

}  // namespace

void KXMVLimitTimePopView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kLayout[Part::backBg], gifts("pop_litime_bg"));
    addQueuedCloseButton(kLayout[Part::closeBtn]);
    kit::image(*this, kLayout[Part::titleBg], gifts("pop_litime_title"));
    kit::image(*this, kLayout[Part::contenttopBg], gifts("pop_litime_con1"));
    kit::image(*this, kLayout[Part::contentBg], gifts("pop_litime_con2"));
    kit::image(*this, kLayout[Part::rightBg], gifts("pop_litime_right"));
    toLimitTimeBtn_ = kit::button(*this, kLayout[Part::toLimitTimeBtn]);
    toLimitTimeBtn_->setBackgroundImageNamed(gifts("pop_litime_btn"));
    toLimitTimeBtn_->setAttributedTitle(AttributedText(
        "立即前往", {.font = Font::named(std::string(kFont), 10 * kit::scaleOf(kit::Canvas::current)),
                     .color = kTextBrown}));
    toLimitTimeBtn_->addAction(weakAction(this, &KXMVLimitTimePopView::toLimitTimeBtnClick));
    countLabel_ = kit::label(*this, kLayout[Part::countLabel]);
}

void KXMVLimitTimePopView::show() {
    const auto window = Application::shared().delegateWindow();
    present(kLayout.at(Part::banner).frame.size(), Color::clear(), window);
    // Not centred: in the upper half across a landscape screen, low on a portrait one.
    const double s = kit::scaleOf(kit::Canvas::current);
    const double x = kit::isLandscape(kit::Canvas::current) ? Screen::main().size().width / 2 - 147 * s
                                                            : (187.5 - 147) * s;
    const double y = (kit::isLandscape(kit::Canvas::current) ? 75 : 260) * s;
    setFrame({x, y, width(), height()});

    KXMVCountdown::shareInstance().time(
        kSeconds,
        weakAction(this, [this](double remaining) {
            countLabel_->setText(std::to_string(static_cast<int>(remaining)) + "秒后关闭");
        }),
        weakAction(this, [this](const std::string&) { dissmiss(); }), kCountdownKey);
}

}  // namespace kx
