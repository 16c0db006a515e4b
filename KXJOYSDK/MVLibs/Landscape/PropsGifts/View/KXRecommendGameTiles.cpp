/*
 * Builds a section of recommended games: a header and two kinds of game tile on a shared base. The
 * base creates the common views and fixes the orientation once, at creation; a subclass then adds
 * its button looks, titles and tap action. Binding copies the game into voucherModel_, where the
 * tap action later reads it. Layout is a separate step: layoutSubviews() turns the real size into
 * design units, the subclass's setupFrame() works out frames in them, and place() scales these
 * back. didCreate() has to run before binding, which writes straight into the views.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRecommendGameTiles.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/ui/AttributedText.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr auto kBrown = Color::rgb(127, 95, 69);
constexpr auto kGold = Color::rgb(121, 94, 24);

std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

ImagePtr placeholder() {
    return Image::named(gifts("voucher_reco_icon.png"));
}

}  // namespace

// The header

void KXMVRecommendGameCollectionReusableView::didCreate() {
    CollectionViewCell::didCreate();
    const auto canvas = kit::Canvas::current;
    const double s = kit::scaleOf(canvas);
    const kit::Style style{.fontName = "FZCuYuan-M03S", .fontSize = 15, .textColor = kBrown,
                           .alignment = TextAlignment::Left};
    sectionLabel_ = kit::label(*this, {os::Rect{0, 0, 200, 25}.scaled(s), style, s});
    // Starts 10 units past the first title's right edge (200 + 10). In portrait the pointer stays
    // null, and setSecondTitle() relies on that.
    if (kit::isLandscape(canvas)) secondLabel_ = kit::label(*this, {os::Rect{210, 0, 100, 25}.scaled(s), style, s});
}

// What both tiles share

double KXRecommendGameTile::scale() const {
    return kit::scaleOf(landscape_ ? kit::Canvas::landscape : kit::Canvas::portrait);
}

void KXRecommendGameTile::place(View& view, os::Rect frame) const {
    view.setFrame(frame.scaled(scale()));
}

void KXRecommendGameTile::didCreate() {
    CollectionViewCell::didCreate();
    // Has to come before scale(), which reads it. It is not read from the status bar again, so a
    // tile keeps the orientation it was created in.
    landscape_ = kit::isLandscape(kit::Canvas::current);
    const double s = scale();
    auto& content = *contentView();
    auto background = Image::named(gifts("voucher_reco_bg_new.png"));
    const auto size = background->size();
    // Insets of half the image on each side keep the corners unstretched: a 40 x 30 image gets 15
    // at top and bottom and 20 at left and right.
    background = background->resizable(
        {size.height / 2, size.width / 2, size.height / 2, size.width / 2});
    contentBg_ = content.add<ImageView>();
    contentBg_->setImage(background);
    contentBg_->setUserInteractionEnabled(true);
    icon_ = content.add<ImageView>();
    icon_->setImage(placeholder());
    iconImge_ = content.add<ImageView>();
    iconImge_->setImage(placeholder());
    iconImge_->setHidden(true);

    // The frames are left empty here and below; setupFrame() supplies them at layout.
    nameLabel_ = kit::label(*contentBg_, {{}, {.fontName = "YouSheBiaoTiHei", .fontSize = landscape_ ? 12.0 : 10.0,
                                              .textColor = kBrown, .lines = 0}, s});
    dividerLine_ = kit::image(*contentBg_, {}, gifts("voucher_dividerLine.png"));
    contentLabel_ = kit::textView(*contentBg_, {});
    contentLabel_->setBackgroundColor(Color::clear());
    contentLabel_->setTextColor(kBrown);
    // The font is given its final size, so the scale is multiplied in by hand, while kit::label()
    // above is handed s.
    contentLabel_->setFont(Font::named("Helvetica", (landscape_ ? 10 : 8) * s));
    downBtn_ = contentBg_->add<Button>();
}

void KXRecommendGameTile::setButtonTitle(std::string_view title, ControlState state) {
    downBtn_->setAttributedTitle(
        AttributedText(title, {.font = Font::named("YouSheBiaoTiHei", 12 * scale()),
                               .color = Color::white(),
                               .stroke = TextStroke{.color = kGold, .width = -2}}),
        state);
}

void KXRecommendGameTile::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    const double s = scale();
    contentBg_->setFrame(bounds());
    // The inverse of place(): with a scale of 1.5, a tile 300 wide is laid out as W = 200, and a
    // frame at x = 100 lands at 150.
    setupFrame(width() / s, height() / s);
}

// Fills only the shared views. A subclass's binModel() calls it and then asks for a layout itself.
void KXRecommendGameTile::bindGame(const KXMVVoucherListModel& game) {
    voucherModel_ = game;
    // An animated icon for a GIF, a plain one for anything else; never both.
    const bool animated = game.gameBigIcon.find("gif") != std::string::npos;
    icon_->setHidden(!animated);
    iconImge_->setHidden(animated);
    (animated ? icon_ : iconImge_)->setImageWithURL(game.gameBigIcon, placeholder());
    nameLabel_->setText(game.gameName);
    contentLabel_->setText(game.gameIntroduction);
}

// The preview tile

void KXNewgameForeshowCell::didCreate() {
    // The base goes first: the lines below use its views and landscape_.
    KXRecommendGameTile::didCreate();
    nameLabel_->setTextAlignment(landscape_ ? TextAlignment::Center : TextAlignment::Left);
    shoufaTimeLabel_ = contentBg_->add<Label>();
    shoufaTimeLabel_->setTextColor(kBrown);
    shoufaTimeLabel_->setFont(Font::named("Helvetica", (landscape_ ? 10 : 8) * scale()));
    downBtn_->setBackgroundImageNamed(gifts("time_btn_normal"));
    downBtn_->setBackgroundImageNamed(gifts("time_btn_disabled"), ControlState::Disabled);
    setButtonTitle("预约", ControlState::Normal);
    setButtonTitle("已预约", ControlState::Disabled);
    // The game is read at the tap, not captured here, so a tile bound again reports the game it
    // shows now. Without a block the tap does nothing.
    downBtn_->addAction(weakAction(this, [this] {
        if (appointmentBlock_) appointmentBlock_(voucherModel_);
    }));
}

void KXNewgameForeshowCell::binModel(const KXMVVoucherListModel& game) {
    bindGame(game);
    shoufaTimeLabel_->setText((landscape_ ? "首发：" : "首发时间：") + game.openTime);
    // A missing state counts as not booked.
    downBtn_->setEnabled(os::integerOf(os::Json(game.isBooking)) == 0);
    setNeedsLayout();
}

// Both icon views get the same frame, as bindGame() shows one of them at a time. The divider is
// 67.5 high, so H / 2 - 33.75 centres it: with H = 90 it runs from 11.25 to 78.75.
void KXNewgameForeshowCell::setupFrame(double W, double H) {
    if (landscape_) {
        const os::Rect icons{10, 5, 45, 45};
        place(*icon_, icons);
        place(*iconImge_, icons);
        const os::Rect div{icons.maxX() + 8, H / 2 - 33.75, 0.5, 67.5};
        place(*dividerLine_, div);
        place(*nameLabel_, {0, 50, 65, 40});
        const os::Rect time{div.maxX() + 6, 10, W - div.maxX() - 6, 10};
        place(*shoufaTimeLabel_, time);
        // Centred in the space right of the divider, which ends at 63.5: with W = 200 the button's
        // x is 63.5 + (200 - 63.5 - 55) / 2 = 104.25.
        const os::Rect btn{div.maxX() + (W - div.maxX() - 55) / 2, H - 25, 55, 20};
        place(*downBtn_, btn);
        // Fills what is left between the time and the button, ending 5 above the button: with H =
        // 90 it runs from 20 to 60.
        place(*contentLabel_, {time.x - 5, time.maxY(), time.width + 2, btn.y - time.maxY() - 5});
        return;
    }
    // Each frame builds on the one before.
    const os::Rect icons{15, 5, 55, 55};
    place(*icon_, icons);
    place(*iconImge_, icons);
    const os::Rect div{icons.maxX() + 10, H / 2 - 33.75, 0.5, 67.5};
    place(*dividerLine_, div);
    const os::Rect btn{W - 65, (H - 20) / 2, 55, 20};
    place(*downBtn_, btn);
    // Keeps 10 clear on both sides: with W = 300 the divider ends at 80.5 and the button starts at
    // 235, so the name runs from 90.5 to 225.
    const os::Rect name{div.maxX() + 10, 5, btn.x - div.maxX() - 20, 15};
    place(*nameLabel_, name);
    const os::Rect time{name.x, name.maxY() + 5, name.width, 10};
    place(*shoufaTimeLabel_, time);
    place(*contentLabel_, {time.x - 5, time.maxY(), name.width + 5, H - time.maxY() - 5});
}

// The released game's tile

void KXVoucherRecommendCell::didCreate() {
    KXRecommendGameTile::didCreate();
    nameLabel_->setTextAlignment(TextAlignment::Center);
    dividerLine_->setHidden(!landscape_);
    downBtn_->setBackgroundImageNamed(gifts("time_btn_normal"));
    setButtonTitle("下载", ControlState::Normal);
    downBtn_->addAction(weakAction(this, [this] {
        if (gameDownBlock_) gameDownBlock_(voucherModel_.ID);
    }));
}

void KXVoucherRecommendCell::binModel(const KXMVVoucherListModel& game) {
    // Without a download link there is no button, and setupFrame() gives its room to the
    // introduction.
    tallIntroduction_ = game.iosDownUrl.empty();
    downBtn_->setHidden(tallIntroduction_);
    bindGame(game);
    // The frames depend on the game as well as on the size, so a tile bound again at the same size
    // would otherwise keep the previous game's layout.
    setNeedsLayout();
}

void KXVoucherRecommendCell::setupFrame(double W, double H) {
    os::Rect intro;
    if (!landscape_) {
        const os::Rect icons{8, 8, 45, 45};
        place(*icon_, icons);
        place(*iconImge_, icons);
        const os::Rect name{3, 53, 61, 35};
        place(*nameLabel_, name);
        const os::Rect btn{name.maxX() + (W - name.maxX() - 55) / 2, H - 28, 55, 20};
        place(*downBtn_, btn);
        intro = {name.maxX() - 5, 5, W - name.maxX() + 5, btn.y - 13};
    } else {
        // Shown again first, because a layout for an earlier game may have hidden both in one of
        // the cases below.
        dividerLine_->setHidden(false);
        contentLabel_->setHidden(false);
        os::Rect icons{15, 10, 55, 55};
        os::Rect name{5, 70, 75, 48};
        const os::Rect div{icons.maxX() + 10, H / 2 - 33.75, 0.5, 67.5};
        os::Rect btn{div.maxX() + (W - div.maxX() - 75) / 2, H - 34, 75, 26};
        intro = {div.maxX() + 5, 10, W - div.maxX() - 10, btn.y - 20};
        // Small icon at the left, with the name and button sharing the space beside it; the name
        // ends 5 above the button.
        if (voucherModel_.lanIsYugaoShoufa) {
            dividerLine_->setHidden(true);
            contentLabel_->setHidden(true);
            icons = {2, 8, 45, 45};
            btn = {icons.maxX() + (W - icons.maxX() - 55) / 2, H - 25, 55, 20};
            name = {icons.maxX(), icons.y, W - icons.maxX(), btn.y - icons.y - 5};
        }
        // Works from whatever icon and button are set by now, so the order of the two cases
        // matters. Alone, it puts the name at x = 70 + 10 = 80; after the case above, at 47 + 10 =
        // 57.
        if (voucherModel_.lanIsShoufa) {
            dividerLine_->setHidden(true);
            contentLabel_->setHidden(true);
            name = {icons.maxX() + 10, icons.y, W - icons.maxX() - 20, btn.y - icons.y - 5};
        }
        place(*icon_, icons);
        place(*iconImge_, icons);
        place(*nameLabel_, name);
        place(*dividerLine_, div);
        place(*downBtn_, btn);
    }
    // Runs after both branches, since each sets a height that stops above the button. In landscape
    // the introduction then ends at H - 5 instead of H - 44.
    if (tallIntroduction_) intro.height = H - 15;
    place(*contentLabel_, intro);
}

}  // namespace kx
