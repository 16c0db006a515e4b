/*
 * Builds, slides in and dismisses the strip of icon buttons, and turns a tap into the opening of a
 * props center. Creation sizes the view to the key window and builds the strip at once, parked
 * outside its edge; show() then only adds the views and animates the strip's x. Button taps and
 * touches beside the strip both end in dissmiss(), while the chosen center is opened by a delayed
 * task of its own. Edge, top and icon count have to be set before the strip is built, since its
 * frames are computed from them.
 */
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVPopupEnterView.h"

#include <numbers>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "common/Settings.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Text.h"
#include "os/foundation/Value.h"
#include "os/ui/Animation.h"
#include "os/ui/Application.h"
#include "os/ui/BlurView.h"

namespace kx {

using namespace os::ui;
using os::Point;
using os::Rect;
using os::Size;

namespace {

constexpr Size kIconSize{36.5, 42.5};
constexpr Point kFirstIconCentre{28.25, 33.25};

std::string imagePath(const std::string& name) {
    return kit::bundlePath(kit::ImageFolder::popupenterance, name);
}

// A text read as a boolean the platform's way: white space, a sign and zeros may lead, and then "Y",
// "y", "T", "t" or a digit 1 to 9 says yes.
bool boolOf(std::string_view text) {
    // " 01" and "-5" say yes; "0", "+0" and "0.5" say no, since nothing or a point follows the
    // zeros.
    size_t at = text.find_first_not_of(" \t\n\r");
    if (at == text.npos) return false;
    if (text[at] == '+' || text[at] == '-') ++at;
    while (at < text.size() && text[at] == '0') ++at;
    if (at == text.size()) return false;
    const char first = text[at];
    return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (first >= '1' && first <= '9');
}

}  // namespace

void KXMVPopupEnterView::didCreate() {
    setFrame(Application::shared().keyWindow()->bounds());
    drawIt();
}

void KXMVPopupEnterView::drawIt() {
    const auto parts = os::text::split(settings::text("propmall_position"), ",");
    // A setting without exactly two parts changes nothing: the strip keeps its earlier edge and
    // top, at first the left edge and 100.
    if (parts.size() == 2) {
        isRight_ = boolOf(parts[0]);
        barY_ = os::doubleOf(os::Json(parts[1]));
    }
    number_ = 3;
    initbarWithIsRight(isRight_);
}

ImagePtr KXMVPopupEnterView::resizableImage(const std::string& name) {
    const auto image = Image::named(imagePath(name));
    if (!image) return image;
    const auto size = image->size();
    return image->resizable({size.height / 2, size.width / 2, size.height / 2, size.width / 2});
}

void KXMVPopupEnterView::initbarWithIsRight(bool isRight) {
    isRight_ = isRight;
    // Zero counts as unset, so "1,0" puts the strip at 100 and not at the very top.
    if (barY_ == 0) barY_ = 100;
    // The cap comes before the image names and the width, which are both counted from it. Three
    // icons make a strip of 3 * 46.5 + 30 = 169.5 points.
    if (number_ > 6) number_ = 6;
    buttonImages_.clear();
    for (int64_t i = 0; i < number_; ++i) buttonImages_.push_back("propmall_entrance" + std::to_string(i));

    const double width = stripWidth();
    // Parked just out of sight: a right strip starts at the view's width, a left one at minus its
    // own width.
    contentView_ = add<View>(Rect{isRight ? this->width() : -width, barY_, width, kStripHeight});

    const auto arrow =
        contentView_->add<Button>(isRight ? Rect{5, 22.5, 10, 18} : Rect{width - 15, 22.5, 10, 18});
    arrow->setImageNamed(imagePath("popupenter_arrow"));
    arrow->setImageNamed(imagePath("popupenter_arrow"), ControlState::Highlighted);
    arrow->setImageContentMode(ContentMode::AspectFit);
    if (!isRight) arrow->setTransform(Transform::rotation(-std::numbers::pi));
    // One past the last icon's tag, which is how btnTap() tells the arrow from the icons.
    arrow->setTag(static_cast<long>(number_));
    arrow->addAction(weakAction(this, [this, tag = number_] { btnTap(tag); }));

    const auto background = contentView_->add<ImageView>(isRight ? Rect{20, 0, width - 20, kStripHeight}
                                                                 : Rect{0, 0, width - 20, kStripHeight});
    background->setImage(resizableImage("popupenter_bottom"));
    background->setUserInteractionEnabled(true);

    for (int64_t i = 0; i < number_; ++i) {
        const auto icon = background->add<Button>(Rect{0, 0, kIconSize.width, kIconSize.height});
        // With three icons the centres lie at x 28.25, 74.75 and 121.25.
        icon->setCenter({kFirstIconCentre.x + kIconStep * static_cast<double>(i), kFirstIconCentre.y});
        const auto path = imagePath(buttonImages_[static_cast<size_t>(i)]);
        icon->setImageNamed(path);
        icon->setImageNamed(path, ControlState::Highlighted);
        icon->setImageContentMode(ContentMode::AspectFit);
        icon->setTag(static_cast<long>(i));
        icon->addAction(weakAction(this, [this, i] { btnTap(i); }));
    }
}

void KXMVPopupEnterView::show() {
    const auto window = Application::shared().keyWindow();
    coverView_ = make<Button>(window->bounds());
    coverView_->setBackgroundColor(Color::black(0.3));
    coverView_->add<BlurView>(coverView_->bounds(), BlurStyle::Dark)->setAlpha(0.5);
    window->addSubview(coverView_);
    // Added after the cover, so the bar lies above it and gets the touches beside the strip.
    window->addSubview(shared(this));

    const auto insets = window->safeAreaInsets();
    // In a window 800 wide with a right inset of 30, a strip of 169.5 rests at 600.5.
    const double resting = isRight_ ? width() - stripWidth() - insets.right : insets.left;
    animate(kSlideTime, [&] { contentView_->setX(resting); });
}

void KXMVPopupEnterView::dissmiss() {
    // Only the first call slides the strip out; a second tap during the animation changes nothing.
    if (std::exchange(closing_, true)) return;
    const double away = isRight_ ? (coverView_ ? coverView_->width() : width()) : -stripWidth();
    animate(
        kSlideTime, [&] { contentView_->setX(away); }, weakAction(this, [this] {
            if (coverView_) coverView_->removeFromSuperview();
            removeFromSuperview();
        }));
}

void KXMVPopupEnterView::btnTap(int64_t tag) {
    // The arrow only closes. The task for an icon captures the tag alone, so it does not need the
    // bar, which is on its way out by then.
    if (tag != number_) {
        os::dispatch::mainQueue().after(os::dispatch::Seconds(kOpenDelay), [tag] { delayedAction(tag); });
    }
    dissmiss();
}

void KXMVPopupEnterView::delayedAction(int64_t index) {
    auto& props = KXPropsSDK::sharedInstance();
    if (index == 0) props.props_openPropsShop();
    if (index == 1) props.props_openResourceStore();
    if (index == 2) props.props_openSuperDiscount();
}

void KXMVPopupEnterView::touchesBegan(const Touch& touch) {
    // Measured in the strip's own coordinates, so the test holds wherever the strip has slid to.
    const auto inStrip = touch.locationIn(contentView_.get());
    if (!contentView_->bounds().contains(inStrip)) dissmiss();
}

}  // namespace kx
