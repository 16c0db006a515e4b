/*
 * Fits a bubble to a title and a description, and places it by a tapped view. Both kinds of
 * binding end in the private show, which measures the texts, stacks the labels and leaves the
 * bubble at the origin. showFloatTip depends on that order: it reads the size only after its bind
 * callback has filled the tip, then moves the tip without resizing it.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr kit::Style kTextStyle{.fontName = "FZCuYuan-M03S",
                                .textColor = Color::rgb(164, 70, 56),
                                .alignment = TextAlignment::Left,
                                .lines = 0};
// The bubble is wider than the text by 20 units: a margin of 10 on each side.
constexpr double kTextWidth = 137, kBubbleWidth = 157;

/// A text's height in the label's font within the text width, in whole points.
double measure(Label& label, double scale) {
    // The unlimited height lets the text wrap to as many lines as it needs, and rounding up keeps
    // a fraction of a point from cutting the last one.
    return std::ceil(label.sizeThatFits({kTextWidth * scale, std::numeric_limits<double>::infinity()}).height);
}

}  // namespace

void KXFloatTipView::didCreate() {
    View::didCreate();
    floatBg_ = add<ImageView>();
    floatBg_->setImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "props_tool_tips"));
    const kit::Placed text{.style = kTextStyle};
    titleLabel_ = kit::label(*floatBg_, text);
    descLabel_ = kit::label(*floatBg_, text);
}

void KXFloatTipView::setModel(std::optional<Items> row) {
    model_ = std::move(row);
    const Items shown = model_.value_or(Items{});
    // This type shows the name alone; the others add the amount, so a name "Gem" with amount 5
    // reads "Gem * 5".
    if (type_ == kBareNameType) return show(shown.name, shown.desc);
    // A segment that is not bound yet has no name, which the format shows as nil.
    show((model_ ? shown.name : "(null)") + " * " + std::to_string(shown.amount), shown.desc);
}

void KXFloatTipView::setCoinmodel(KXMVShopCoinModel gift) {
    coinmodel_ = std::move(gift);
    show(coinmodel_->gift_title, coinmodel_->gift_desc);
}

void KXFloatTipView::show(std::string_view title, std::string_view desc) {
    const double s = kit::scaleOf(kit::Canvas::current);
    titleLabel_->setText(title);
    descLabel_->setText(desc);
    // Text and font are both set before measuring, since the height depends on them.
    titleLabel_->setFont(Font::named(std::string(kTextStyle.fontName), 12 * s));
    descLabel_->setFont(Font::named(std::string(kTextStyle.fontName), 10 * s));

    // The measured heights count as design units, as the constants do.
    const double t = measure(*titleLabel_, s) + 5;
    titleLabel_->setFrame(os::Rect{10, 10, kTextWidth, t}.scaled(s));
    const double d = measure(*descLabel_, s) + 5;
    descLabel_->setFrame(os::Rect{10, 10 + t, kTextWidth, d}.scaled(s));
    // The 20 units are the margins above the title and below the description. With t = 19 and d =
    // 29 the description runs from 29 to 58 and the bubble is 68 high, before scaling.
    const os::Rect bubble = os::Rect{0, 0, kBubbleWidth, t + 20 + d}.scaled(s);
    floatBg_->setFrame(bubble);
    setFrame(bubble);
}

std::shared_ptr<KXFloatTipView> showFloatTip(const os::ui::View& anchor, os::ui::View* host,
                                             const std::function<void(KXFloatTipView&)>& bind,
                                             KXFloatTipPlace place) {
    if (!host) return nullptr;
    for (const auto& old : host->subviewsOfType<KXFloatTipView>()) old->removeFromSuperview();
    auto tip = os::ui::make<KXFloatTipView>();
    bind(*tip);

    const double s = kit::scaleOf(kit::Canvas::current);
    // The anchor may sit deep inside other views, so its bounds are converted to the host's
    // coordinates, where the tip's frame is set.
    const os::Rect at = anchor.convertTo(anchor.bounds(), host);
    double x = at.x, y = at.y;
    const os::Size size = tip->size();
    if (place == KXFloatTipPlace::beside) {
        // At scale 1 a tip 68 high by an anchor at y = 320 moves up to 367 - 68 = 299.
        y = std::min(y, 367 * s - size.height);
        x += 55 * s;
    } else {
        y = std::min(y, 667 * s - size.height) - 20 * s;
        // The limit applies before the shift, so the right edge ends at least 20 units inside the
        // canvas. At scale 1 an anchor at x = 300 gives min(300, 375 - 157) - 20 = 198.
        x = std::min(x, 375 * s - size.width) - 20 * s;
    }
    tip->setFrame({x, y, size.width, size.height});
    host->addSubview(tip);
    // Each timer knows only its own tip, and weakly: it does not keep a replaced tip alive, nor
    // take away the newer one.
    os::dispatch::mainQueue().after(std::chrono::seconds(3), [shown = std::weak_ptr(tip)] {
        if (const auto tip = shown.lock()) tip->removeFromSuperview();
    });
    return tip;
}

}  // namespace kx
