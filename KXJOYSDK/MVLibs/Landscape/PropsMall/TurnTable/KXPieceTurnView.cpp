/*
 * Builds the eight segments of a wheel and controls how each one looks. placeOnWheel makes the
 * segments, didCreate gives each its child views, and the placing code then turns and marks them.
 * A page fills a segment through setItem, and the row kept there is what a tap on tipsBtn_ hands
 * to the tooltip. The marked look has no field of its own: it lives in the selected state of
 * selectBtn_, which setMarked keeps in step with the arrow and the background.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXPieceTurnView.h"

#include <numbers>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableTips.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PieceTurnPart { maskingBg, iconBg, icon, name, selectBtn, arrow, tipsBtn };

constexpr kit::Style kCaption{
    .fontSize = 9, .bold = true, .textColor = Color::rgb(235, 247, 244), .alignment = TextAlignment::Center};

// icon is placed inside iconBg and arrow inside selectBtn, so those two rectangles count from
// their parent's corner: icon at {6, 5} lands at {32, 39} in the segment.
const kit::Layout<PieceTurnPart> kPieceTurnLayout(kit::Canvas::current,
                                                  {
                                                      {PieceTurnPart::maskingBg, {{30, 38, 32, 32}}},
                                                      {PieceTurnPart::iconBg, {{26, 34, 40, 40}}},
                                                      {PieceTurnPart::icon, {{6, 5, 28, 28}}},
                                                      {PieceTurnPart::name, {{18, 15, 60, 13}, kCaption}},
                                                      {PieceTurnPart::selectBtn, {{0, 0, 95, 118}}},
                                                      {PieceTurnPart::arrow, {{36, 68, 21, 45}}},
                                                      {PieceTurnPart::tipsBtn, {{26, 0, 40, 74}}},
                                                  });

constexpr double kHeight = 118;

std::string mall(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::mall, name);
}

}  // namespace

void KXPieceTurnView::didCreate() {
    View::didCreate();
    maskingBg_ = kit::image(*this, kPieceTurnLayout[PieceTurnPart::maskingBg], mall("bg_item_bug"));
    iconBg_ = kit::image(*this, kPieceTurnLayout[PieceTurnPart::iconBg], mall("frame_item"));
    icon_ = kit::image(*iconBg_, kPieceTurnLayout[PieceTurnPart::icon]);
    name_ = kit::label(*this, kPieceTurnLayout[PieceTurnPart::name]);
    selectBtn_ = kit::button(*this, kPieceTurnLayout[PieceTurnPart::selectBtn]);
    arrow_ = kit::image(*selectBtn_, kPieceTurnLayout[PieceTurnPart::arrow], mall("arrow_lottery_bug"));
    tipsBtn_ = kit::button(*this, kPieceTurnLayout[PieceTurnPart::tipsBtn]);
    tipsBtn_->addAction(weakAction(this, &KXPieceTurnView::tapTurnView));
}

KXPieceTurnView::Segments KXPieceTurnView::placeOnWheel(View& wheel, const Wheel& shape, double scale) {
    Segments segments;
    const os::Rect bounds = wheel.bounds();
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        auto segment = make<KXPieceTurnView>(os::Rect{0, 0, shape.segmentWidth * scale, kHeight * scale});
        // The bottom middle is the pivot, so setCenter puts that point near the wheel's centre and
        // the rotation swings the segment about it. In a 200 by 200 wheel with a lift of 5, all
        // eight pivot at {100, 95}.
        segment->setAnchorPoint({0.5, 1.0});
        segment->setCenter({bounds.width / 2, bounds.height / 2 - shape.lift});
        segment->setTransform(Transform::rotation(angle));
        // Undoes the segment's own turn, so the prize icon stays upright: at i = 2 the segment
        // turns by π/2 and the frame by -π/2.
        segment->iconBg_->setTransform(Transform::rotation(-angle));
        segment->maskingBg_->setTransform(Transform::rotation(angle));
        // The caption pointing down would read upside down.
        if (i == 4) segment->name_->setTransform(Transform::rotation(-std::numbers::pi));
        wheel.addSubview(segment);
        segment->setUserInteractionEnabled(true);
        // Used as it stands, without mall(), so the page has to pass the complete image name.
        if (!shape.arrowImage.empty()) segment->arrow_->setImageNamed(shape.arrowImage);
        segment->setMarked(i == 0);
        if (i == 0) segment->iconBg_->setImageNamed(mall("frame_specialitem"));
        segments.push_back(std::move(segment));
    }
    return segments;
}

void KXPieceTurnView::markerStep(KXPieceTurnView& from, KXPieceTurnView& to) {
    // Clearing before marking lets from and to be the same segment, which then ends marked.
    from.setMarked(false);
    to.setMarked(true);
}

void KXPieceTurnView::setMarked(bool marked) {
    selectBtn_->setSelected(marked);
    arrow_->setHidden(!marked);
    const auto background = marked ? Image::named(mall("frame_turnable_choose")) : nullptr;
    selectBtn_->setBackgroundImage(background, ControlState::Normal);
    selectBtn_->setBackgroundImage(background, ControlState::Highlighted);
}

void KXPieceTurnView::setItem(std::optional<Items> item) {
    // item has been moved from after this, so the lines below read item_.
    item_ = std::move(item);
    icon_->setImageWithURL(item_ ? item_->icon : std::string());
    name_->setText(item_ ? item_->name : std::string());
}

void KXPieceTurnView::tapTurnView() {
    const bool landscape = kit::isLandscape(kit::Canvas::current);
    View* host = landscape ? turntable::pageCellOf(*this) : turntable::portraitMallWindow();
    turntable::showTip(*tipsBtn_, host, item_, type_,
                       landscape ? turntable::TipRule::pageCell : turntable::TipRule::mallWindow);
}

}  // namespace kx
