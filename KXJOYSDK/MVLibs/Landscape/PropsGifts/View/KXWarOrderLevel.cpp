/*
 * Draws the war order track: one cell per level with a normal and an advanced side, and a head
 * with the artwork of both tracks and the button that unlocks the advanced one. didCreate builds
 * the views from the layout tables, with hidden groups for one item and for two; binding a model
 * then only fills and toggles them. Taps are checked against the stored model and go out through
 * the event handler, as a claim from a level or an order from the head. The views themselves
 * change no flag; they wait for the next model.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXWarOrderLevel.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"
#include "os/ui/AttributedText.h"

namespace kx {

using namespace os::ui;

namespace {

// The landscape column and head are fixed in points. The portrait row and head follow the panel's
// width, so their frames are design units across and points down; fonts are design units of either
// canvas unless a part says points.

enum class WarLevelPart {
    // The names follow the portrait layout. In landscape this side lies above the star and the
    // right one below it.
    leftSide,
    rightSide,
    star,
    // Inside a side
    one,
    two,
    // As large as the side itself, so a tap anywhere on it counts as a claim.
    claim,
    // Inside a slot group
    oneBg0,
    oneProp0,
    oneNumber0,
    oneTitle0,
    oneSign,
    // In the group for two items, 1 holds the first and 2 the second; the group for one item
    // numbers its parts 0.
    twoBg1,
    twoProp1,
    twoNumber1,
    twoTitle1,
    twoBg2,
    twoProp2,
    twoNumber2,
    twoTitle2,
    twoSign,
};

constexpr char kFont[] = "FZCuYuan-M03S";
constexpr char kTitleFont[] = "YouSheBiaoTiHei";
constexpr kit::Style kNumberStyle{
    .fontName = kFont, .fontSize = 8, .textColor = Color::white(), .alignment = TextAlignment::Right};
constexpr kit::Style kItemTitleStyle{
    .fontName = kFont, .fontSize = 8, .textColor = Color::rgb(101, 80, 46), .alignment = TextAlignment::Center};
constexpr auto kStarStroke = Color::rgb(121, 94, 24);
/// Points, whatever the screen.
constexpr double kStarFontSize = 13;
// In points as well: it goes to Font::named directly, past the scaling of the layout styles.
constexpr double kActivateFontSize = 11;
constexpr double kTrackTitleFontSize = 13;

// In landscape the parts stack without touching: the first side ends at 100, the star spans 103 to
// 128 and the second side starts at 129. In portrait the star, from 123 to 147, bridges the gap
// between the sides at 131 and 139 and overlaps both, so it has to be built after them.
const kit::TwinLayout<WarLevelPart> kLevel{
    kit::Layout<WarLevelPart>(kit::Canvas::landscape,
                              {{WarLevelPart::leftSide, {{3, 4, 55, 96}}},
                               {WarLevelPart::rightSide, {{3, 129, 55, 96}}},
                               {WarLevelPart::star, {{18, 103, 25, 25}}},
                               {WarLevelPart::one, {{0, 0, 55, 96}}},
                               {WarLevelPart::two, {{0, 0, 55, 96}}},
                               {WarLevelPart::claim, {{0, 0, 55, 96}}},
                               {WarLevelPart::oneBg0, {{10, 18, 36, 36}}},
                               {WarLevelPart::oneProp0, {{13, 21, 30, 30}}},
                               {WarLevelPart::oneNumber0, {{10, 44, 34, 9}, kNumberStyle}},
                               {WarLevelPart::oneTitle0, {{0, 60, 55, 12}, kItemTitleStyle}},
                               {WarLevelPart::oneSign, {{29, 2, 24, 24}}},
                               {WarLevelPart::twoBg1, {{12, 4, 32, 32}}},
                               {WarLevelPart::twoProp1, {{15, 7, 26, 26}}},
                               {WarLevelPart::twoNumber1, {{12, 26, 30, 9}, kNumberStyle}},
                               {WarLevelPart::twoTitle1, {{0, 36, 55, 10}, kItemTitleStyle}},
                               {WarLevelPart::twoBg2, {{12, 50, 32, 32}}},
                               {WarLevelPart::twoProp2, {{15, 53, 26, 26}}},
                               {WarLevelPart::twoNumber2, {{12, 72, 30, 9}, kNumberStyle}},
                               {WarLevelPart::twoTitle2, {{0, 82, 55, 10}, kItemTitleStyle}},
                               {WarLevelPart::twoSign, {{31, 2, 22, 22}}}}),
    kit::Layout<WarLevelPart>(kit::Canvas::portrait,
                              {{WarLevelPart::leftSide, {{4, 3, 127, 68}}},
                               {WarLevelPart::rightSide, {{139, 3, 127, 68}}},
                               {WarLevelPart::star, {{123, 25, 24, 24}}},
                               {WarLevelPart::one, {{0, 0, 127, 68}}},
                               {WarLevelPart::two, {{0, 0, 127, 68}}},
                               {WarLevelPart::claim, {{0, 0, 127, 68}}},
                               {WarLevelPart::oneBg0, {{44, 4, 40, 40}}},
                               {WarLevelPart::oneProp0, {{47, 7, 34, 34}}},
                               {WarLevelPart::oneNumber0, {{44, 32, 38, 10}, kNumberStyle}},
                               {WarLevelPart::oneTitle0, {{4, 48, 119, 14}, kItemTitleStyle}},
                               {WarLevelPart::oneSign, {{92, 2, 26, 26}}},
                               {WarLevelPart::twoBg1, {{14, 4, 40, 40}}},
                               {WarLevelPart::twoProp1, {{17, 7, 34, 34}}},
                               {WarLevelPart::twoNumber1, {{14, 32, 38, 10}, kNumberStyle}},
                               {WarLevelPart::twoTitle1, {{4, 48, 60, 14}, kItemTitleStyle}},
                               {WarLevelPart::twoBg2, {{72, 4, 40, 40}}},
                               {WarLevelPart::twoProp2, {{75, 7, 34, 34}}},
                               {WarLevelPart::twoNumber2, {{72, 32, 38, 10}, kNumberStyle}},
                               {WarLevelPart::twoTitle2, {{62, 48, 60, 14}, kItemTitleStyle}},
                               {WarLevelPart::twoSign, {{98, 2, 24, 24}}}}),
};

// The two titles have an entry in the landscape table only, so they must not be asked for on the
// portrait canvas.
enum class HeadPart {
    normalTitle,
    highTitle,
    leftBg,
    leftProp,
    star,
    rightBg,
    rightProp,
    overlay,
    // Inside the overlay
    overlayLabel,
    overlayLock,
    overlayButton,
};

// The size is meant in points, so labels with this style are placed through pointFont.
constexpr kit::Style kTrackTitleStyle{.fontName = kTitleFont,
                                      .fontSize = kTrackTitleFontSize,
                                      .textColor = Color::rgb(127, 95, 69),
                                      .alignment = TextAlignment::Center};

// Keeps step with kLevel, so that the head lines up with the levels: the star frames are equal on
// both canvases, and the landscape backgrounds end at 100 and 225 like the sides of a level. A
// change to one table usually needs the same in the other. The overlay's own parts are measured
// from the overlay's corner, not the head's.
const kit::TwinLayout<HeadPart> kHead{
    kit::Layout<HeadPart>(kit::Canvas::landscape,
                          {{HeadPart::normalTitle, {{0, 4, 61, 16}, kTrackTitleStyle}},
                           {HeadPart::leftBg, {{3, 22, 55, 78}}},
                           {HeadPart::leftProp, {{12, 43, 36, 36}}},
                           {HeadPart::star, {{18, 103, 25, 25}}},
                           {HeadPart::highTitle, {{0, 129, 61, 16}, kTrackTitleStyle}},
                           {HeadPart::rightBg, {{3, 147, 55, 78}}},
                           {HeadPart::rightProp, {{12, 165, 36, 36}}},
                           {HeadPart::overlay, {{0, 147, 61, 82}}},
                           {HeadPart::overlayLabel, {{5, 2, 51, 14}}},
                           {HeadPart::overlayLock, {{21, 27, 18, 18}}},
                           {HeadPart::overlayButton, {{3, 56, 55, 20}}}}),
    kit::Layout<HeadPart>(kit::Canvas::portrait,
                          {{HeadPart::leftBg, {{4, 3, 127, 68}}},
                           {HeadPart::leftProp, {{46, 17, 36, 36}}},
                           {HeadPart::star, {{123, 25, 24, 24}}},
                           {HeadPart::rightBg, {{139, 3, 127, 68}}},
                           {HeadPart::rightProp, {{150, 17, 34, 34}}},
                           {HeadPart::overlay, {{139, 3, 127, 68}}},
                           {HeadPart::overlayLabel, {{46, 6, 60, 18}}},
                           {HeadPart::overlayLock, {{108, 6, 16, 16}}},
                           {HeadPart::overlayButton, {{46, 38, 75, 24}}}}),
};

// Turns a table entry into a placement with mixed units. Landscape frames pass unchanged; in
// portrait x and width are multiplied by the scale while y and height stay in points. At a scale
// of 1.2 the right side {139, 3, 127, 68} becomes {166.8, 3, 152.4, 68}. Fonts are set to scale on
// both canvases unless pointFont turns that off.
template <class P>
kit::Placed placed(const kit::TwinLayout<P>& table, kit::Canvas canvas, P part) {
    const double scale = kit::scaleOf(canvas);
    const double across = kit::isLandscape(canvas) ? 1 : scale;
    const auto& place = table.of(canvas).at(part);
    const auto& f = place.frame;
    return {{f.x * across, f.y, f.width * across, f.height}, place.style, scale, true};
}

// Works on its own copy, so the placement passed in keeps its scaling.
kit::Placed pointFont(kit::Placed place) {
    place.scalesFonts = false;
    return place;
}

// For artwork with a variant per orientation: "warorder_prop_mask" becomes
// "warorder_prop_mask_lan" in landscape. Images shared by both, such as the star, are named
// through bundlePath directly.
std::string newprop(kit::Canvas canvas, std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::newprop,
                           std::string(name) + (kit::isLandscape(canvas) ? "_lan" : ""));
}

// Builds both item groups up front so that show() only has to toggle them. The order of creation
// is the stacking order: the mask has to cover the items, and the claim button has to lie over the
// mask to get the taps. The tag tells receiveClick which side was tapped, 0 for normal and 1 for
// advanced.
void buildSide(KXWarOrderSide& side, View& parent, kit::Canvas canvas, WarLevelPart where, long tag) {
    const auto at = [canvas](WarLevelPart part) { return placed(kLevel, canvas, part); };
    const auto sign = kit::bundlePath(kit::ImageFolder::newprop, "warorder_getprop_sign");
    side.roundBg = kit::image(parent, at(where), newprop(canvas, "warorder_proproundbg"));
    auto& bg = *side.roundBg;
    // The claim button sits inside this image view, and a view that takes no touches would keep
    // them from its children too.
    bg.setUserInteractionEnabled(true);

    side.viewOne = kit::box(bg, at(WarLevelPart::one));
    side.viewOneBg0 = kit::image(*side.viewOne, at(WarLevelPart::oneBg0));
    side.viewOneProp0 = kit::image(*side.viewOne, at(WarLevelPart::oneProp0));
    side.viewOneNumber0 = kit::label(*side.viewOne, at(WarLevelPart::oneNumber0));
    side.viewOnePropTitle0 = kit::label(*side.viewOne, at(WarLevelPart::oneTitle0));
    side.viewOneSign = kit::image(*side.viewOne, at(WarLevelPart::oneSign), sign);

    side.viewTwo = kit::box(bg, at(WarLevelPart::two));
    side.viewTwoBg1 = kit::image(*side.viewTwo, at(WarLevelPart::twoBg1));
    side.viewTwoProp1 = kit::image(*side.viewTwo, at(WarLevelPart::twoProp1));
    side.viewTwoNumber1 = kit::label(*side.viewTwo, at(WarLevelPart::twoNumber1));
    side.viewTwoPropTitle1 = kit::label(*side.viewTwo, at(WarLevelPart::twoTitle1));
    side.viewTwoBg2 = kit::image(*side.viewTwo, at(WarLevelPart::twoBg2));
    side.viewTwoProp2 = kit::image(*side.viewTwo, at(WarLevelPart::twoProp2));
    side.viewTwoNumber2 = kit::label(*side.viewTwo, at(WarLevelPart::twoNumber2));
    side.viewTwoPropTitle2 = kit::label(*side.viewTwo, at(WarLevelPart::twoTitle2));
    side.viewTwoSign = kit::image(*side.viewTwo, at(WarLevelPart::twoSign), sign);

    side.mask = kit::image(bg, at(WarLevelPart::one), newprop(canvas, "warorder_prop_mask"));
    side.claim = kit::button(bg, at(WarLevelPart::claim));
    side.claim->setTag(tag);
    // A side shows no empty slots before its first model.
    for (const auto& group : {side.viewOne, side.viewTwo}) group->setHidden(true);
    side.mask->setHidden(true);
}

void fillSlot(ImageView& prop, Label& number, Label& title, const CommonItemModel& item) {
    prop.setImageWithURL(item.icon);
    number.setText(item.amount);
    title.setText(item.name);
}

}  // namespace

// Flags arrive as text and count as set for a nonzero number: "0" is off, "1" and "2" are both on.
bool warOrderFlag(const std::string& flag) {
    return os::text::integerValue(flag) != 0;
}

// Sets the visibility of each group, sign, mask and button on each call, because a reused cell
// still carries the state of its last level. One item uses the group of one, two or more use the
// group of two; of three items the third is not drawn. With one item, not open and not sent, the
// group, the mask and the claim button show and both signs are hidden.
void KXWarOrderSide::show(const std::vector<CommonItemModel>& items, bool open, bool sent) {
    const bool one = items.size() == 1;
    const bool two = items.size() >= 2;
    viewOne->setHidden(!one);
    viewTwo->setHidden(!two);
    viewOneSign->setHidden(!(one && sent));
    viewTwoSign->setHidden(!(two && sent));
    mask->setHidden(items.empty() || open);
    // Stays available on locked and already sent sides; receiveClick sorts those taps out and logs
    // the reason.
    claim->setHidden(items.empty());
    // Without items both groups are hidden by now, and the code below reads items[0].
    if (items.empty()) return;
    const auto background = kit::bundlePath(kit::ImageFolder::newprop, sent ? "oneprop_bg_grep" : "oneprop_bg_gold");
    if (one) {
        viewOneBg0->setImageNamed(background);
        fillSlot(*viewOneProp0, *viewOneNumber0, *viewOnePropTitle0, items[0]);
    } else {
        // The sent state belongs to the whole side, so both slots change together.
        viewTwoBg1->setImageNamed(background);
        viewTwoBg2->setImageNamed(background);
        fillSlot(*viewTwoProp1, *viewTwoNumber1, *viewTwoPropTitle1, items[0]);
        fillSlot(*viewTwoProp2, *viewTwoNumber2, *viewTwoPropTitle2, items[1]);
    }
}

// A level

template <class Base>
void KXWarOrderLevel<Base>::didCreate() {
    Base::didCreate();
    this->setBackgroundColor(Color::clear());
    auto& content = *this->contentView();
    content.setBackgroundColor(Color::clear());
    // Read once, so all parts of the cell come from the same layout table.
    const auto look = canvas();
    buildSide(left_, content, look, WarLevelPart::leftSide, 0);
    buildSide(right_, content, look, WarLevelPart::rightSide, 1);
    for (auto* side : {&left_, &right_}) {
        // The control is captured as a plain pointer because the button keeps this action; a
        // shared pointer to itself would never let it go.
        side->claim->addAction(weakAction(this, [this, control = side->claim.get()] { receiveClick(*control); }));
    }
    star_ = kit::image(content, placed(kLevel, look, WarLevelPart::star),
                       kit::bundlePath(kit::ImageFolder::newprop, "warorder_star"));
    // Shares the star's frame, so the centred number sits in the middle of the star.
    starLabel_ = kit::label(content, placed(kLevel, look, WarLevelPart::star));
    starLabel_->setTextAlignment(TextAlignment::Center);
}

// Rows count from zero and levels from one, so row 0 shows "1".
template <class Base>
void KXWarOrderLevel<Base>::setRow(int64_t row) {
    row_ = row;
    starLabel_->setAttributedText(AttributedText(std::to_string(row + 1),
                                                 {.font = Font::named(kTitleFont, kStarFontSize),
                                                  .color = Color::white(),
                                                  .stroke = TextStroke{kStarStroke, -2}}));
}

// Keeps a copy of the model, since receiveClick later takes the flags and the goods ids from it. A
// cell must therefore get its new model whenever it is reused, or a tap would claim the old level.
template <class Base>
void KXWarOrderLevel<Base>::setModel(const WarOrderMenuModel& model) {
    model_ = model;
    left_.show(model.commonItemRows(), warOrderFlag(model.commonItemsIsOpen), warOrderFlag(model.commonItemsIsSend));
    right_.show(model.luxuriousItemRows(), warOrderFlag(model.luxuriousItemsIsOpen),
                warOrderFlag(model.luxuriousItemsIsSend));
}

// The lock is tested before the sent flag, so a side that is both closed and sent logs as locked.
// A valid tap on the normal side sends "receive" "0" with good_id, one on the advanced side "1"
// with good_id2. Nothing is marked as sent here, so a second tap before the next model sends the
// event again.
template <class Base>
void KXWarOrderLevel<Base>::receiveClick(const View& sender) {
    const bool normal = sender.tag() == 0;
    os::log(normal ? kNormalClaim : kAdvancedClaim);
    const auto& open = normal ? model_.commonItemsIsOpen : model_.luxuriousItemsIsOpen;
    const auto& sent = normal ? model_.commonItemsIsSend : model_.luxuriousItemsIsSend;
    if (!warOrderFlag(open)) return os::log(kLocked);
    if (warOrderFlag(sent)) return os::log(kClaimed);
    // Without a handler a valid tap ends here, after its log entry.
    if (eventHandlerBlock_)
        eventHandlerBlock_(KXSubviewEventType::reload,
                           {{"receive", normal ? "0" : "1"}, {"good_id", normal ? model_.good_id : model_.good_id2}});
}

// A level can be a collection or a table cell; another base class needs its own instantiation
// here.
template class KXWarOrderLevel<CollectionViewCell>;
template class KXWarOrderLevel<TableViewCell>;

// The head

void KXWarOrderHead::didCreate() {
    // The base part comes first, then the views from back to front: backgrounds, artwork, masks,
    // the overlay and finally the button over it.
    View::didCreate();
    const auto look = canvas();
    const auto at = [look](HeadPart part) { return placed(kHead, look, part); };
    const auto folder = kit::ImageFolder::newprop;
    viewLeftRoundBg_ = kit::image(*this, at(HeadPart::leftBg), newprop(look, "warorder_proproundbg"));
    viewLeftViewOneProp0_ = kit::image(*this, at(HeadPart::leftProp), kit::bundlePath(folder, "normal_prop_demo"));
    // The normal track is never locked.
    viewLeftMask_ = kit::image(*this, at(HeadPart::leftBg), newprop(look, "warorder_prop_mask"));
    viewLeftMask_->setHidden(true);
    star_ = kit::image(*this, at(HeadPart::star), kit::bundlePath(folder, "warorder_star"));
    viewRightRoundBg_ = kit::image(*this, at(HeadPart::rightBg), newprop(look, "warorder_proproundbg"));
    viewRightViewOneProp0_ = kit::image(*this, at(HeadPart::rightProp), kit::bundlePath(folder, "high_prop_demo"));
    viewRightMask_ = kit::image(*this, at(HeadPart::rightBg), newprop(look, "warorder_prop_mask"));

    unactivatedView_ = kit::box(*this, at(HeadPart::overlay));
    unactivatedLabel_ = kit::image(*unactivatedView_, at(HeadPart::overlayLabel), kit::bundlePath(folder, "unactivated"));
    unactivatedUnck_ = kit::image(*unactivatedView_, at(HeadPart::overlayLock), kit::bundlePath(folder, "warorder_lock"));
    unactivatedBtnImage_ = kit::image(*unactivatedView_, at(HeadPart::overlayButton),
                                      kit::bundlePath(kit::ImageFolder::gifts, "time_btn_normal"));
    // Shares the frame of the button image, so the centred price lies on it.
    unactivatedBtnLabel_ = kit::label(*unactivatedView_, at(HeadPart::overlayButton));
    unactivatedBtnLabel_->setTextAlignment(TextAlignment::Center);

    // A child of the head and not of the overlay, so it is not hidden with the overlay after a
    // purchase. That is why activatedClick has to test is_buy itself.
    activate_ = kit::button(*this, at(HeadPart::overlay));
    activate_->addAction(weakAction(this, &KXWarOrderHead::activatedClick));
}

// Builds the order that goes up with the season pass event. The goods id goes in twice, as the
// item to buy and as the remark.
os::Json KXWarOrderHead::activation(const KXMVWarOrderModel& model) {
    return {{"good_id", model.good_id}, {"money", model.price}, {"title", model.good_name}, {"remark", model.good_id}};
}

// Mask and overlay go together: both cover the advanced track until is_buy is set, and both return
// if a later model has it unset. The button text is the template with "%@" replaced by the price,
// and it is refreshed even while the overlay is hidden.
void KXWarOrderHead::setOrdermodel(const KXMVWarOrderModel& model) {
    ordermodel_ = model;
    const bool bought = warOrderFlag(model.is_buy);
    viewRightMask_->setHidden(bought);
    unactivatedView_->setHidden(bought);
    unactivatedBtnLabel_->setAttributedText(AttributedText(
        os::text::replaceAll(kActivate, "%@", model.price),
        {.font = Font::named(kFont, kActivateFontSize), .color = Color::white(), .stroke = TextStroke{Color::white(), -2}}));
}

// Uses the model of the last setOrdermodel, so the price and goods id ordered are those on
// display. An already bought pass is only logged, and without a handler the tap has no effect.
void KXWarOrderHead::activatedClick() {
    if (warOrderFlag(ordermodel_.is_buy)) return os::log(kUnlocked);
    if (eventHandlerBlock_) eventHandlerBlock_(KXSubviewEventType::seasonPassOrder, activation(ordermodel_));
}

// Adds the two track titles after the common parts are built. pointFont keeps their letters at 13
// points, in step with the landscape frames, which are not scaled either.
void KXMVLanWarOrderChildHeadView::didCreate() {
    KXWarOrderHead::didCreate();
    normalTitleLabel_ = kit::label(*this, pointFont(placed(kHead, canvas(), HeadPart::normalTitle)), kNormalTitle);
    highTitleLabel_ = kit::label(*this, pointFont(placed(kHead, canvas(), HeadPart::highTitle)), kHighTitle);
}

std::shared_ptr<KXMVLanWarOrderChildHeadView> KXMVLanWarOrderChildHeadView::getView() {
    return make<KXMVLanWarOrderChildHeadView>();
}

std::shared_ptr<KXMVWarOrderChildHeadView> KXMVWarOrderChildHeadView::getView() {
    return make<KXMVWarOrderChildHeadView>();
}

}  // namespace kx
