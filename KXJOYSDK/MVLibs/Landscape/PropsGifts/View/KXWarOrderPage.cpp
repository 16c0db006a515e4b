/*
 * Builds the season-pass page for both layouts from one template: a fixed head beside a sideways
 * strip of level columns, or a menu beside a reward panel. Binding stores the pass model first,
 * and the texts, child views and later taps all read that stored copy. Level taps meet in one
 * handler, which adds the edition and either sends a claim or hands the event upward. A claim's
 * answer does not alter the model; it leads to a reload event, and the fresh state arrives through
 * the next binding.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXWarOrderPage.h"

#include <type_traits>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeRightVc.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorWarOrderMenuController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"
#include "os/ui/AttributedText.h"
#include "os/ui/ProgressHUD.h"

namespace kx {

using namespace os::ui;

namespace {

// Keys of the layout tables below. Neither table holds every part: rule is landscape only, menu
// and panel portrait only, so each build method may look up only the parts of its own layout. Of
// ruleButtonTop only the y is read.
enum class WarOrderPagePart { content, rule, ruleButtonTop, menu, panel };

constexpr auto kCream = Color::rgb(255, 245, 214);
constexpr auto kMenuColour = Color::rgb(248, 222, 154);
constexpr auto kBrown = Color::rgb(101, 80, 46);
constexpr auto kButtonStroke = Color::rgb(121, 94, 24);

const kit::TwinLayout<WarOrderPagePart> kWarOrderPageLayout{
    // The content's height is points, set where it is built.
    kit::Layout<WarOrderPagePart>(
        kit::Canvas::landscape,
        {{WarOrderPagePart::content, {{15, 140, 474, 0}, {.backgroundColor = kCream}}},
         {WarOrderPagePart::rule, {{30, 92, 280, 40}}},
         {WarOrderPagePart::ruleButtonTop, {{0, 55, 0, 0}}}}),
    kit::Layout<WarOrderPagePart>(
        kit::Canvas::portrait,
        {{WarOrderPagePart::content, {{25, 95, 320, 378}, {.backgroundColor = kCream}}},
         {WarOrderPagePart::ruleButtonTop, {{0, 25, 0, 0}}},
         // Inside the content.
         {WarOrderPagePart::menu, {{0, 0, 49, 378}, {.backgroundColor = kMenuColour}}},
         {WarOrderPagePart::panel, {{50, 0, 270, 378}}}}),
};

// Points, whatever the screen.
constexpr double kStripHeight = 229;
// Width of the head and of each level column alike, so the strip begins exactly where the head
// ends.
constexpr double kHeadWidth = 61;
constexpr os::Size kClaimAllSize{75, 27};
/// From the content's top to the claim-all button's top.
constexpr double kClaimAllRise = 37;
constexpr os::Size kRuleSize{70, 32};
constexpr double kButtonFontSize = 14;
/// Design units.
constexpr double kContentCorner = 22;

constexpr char kColumn[] = "KXMVWarOrderChildCollectionViewCell";

// Picks the layout at compile time from the base class. The branches using it are if constexpr, so
// a call that exists on only one base, or a child view of the other layout, is never compiled or
// touched for the wrong page.
template <class Base>
constexpr bool kPortrait = std::is_base_of_v<KXPorContentGiftCell, Base>;

}  // namespace

// The order matters: the base comes first because its views are used straight after, and the
// buttons come last because they are placed from the frame of contentBg_, which the layout's build
// method creates.
template <class Base>
void KXWarOrderPage<Base>::didCreate() {
    Base::didCreate();
    this->dayGiftImage()->setHidden(true);
    if constexpr (kPortrait<Base>)
        buildPortrait();
    else
        buildLandscape();
    buildButtons(kWarOrderPageLayout(this->canvas(), WarOrderPagePart::ruleButtonTop).frame.y);
}

template <class Base>
void KXWarOrderPage<Base>::buildLandscape() {
    const auto& layout = kWarOrderPageLayout.of(this->canvas());
    this->ruleLabel()->setFrame(layout[WarOrderPagePart::rule].frame);
    auto content = layout[WarOrderPagePart::content];
    // The table gives height 0 here; it must be replaced before the box is made, so that the
    // background is as tall as the head and columns.
    content.frame.height = kStripHeight;
    contentBg_ = kit::box(*this->contentView(), content);

    headView_ = KXMVLanWarOrderChildHeadView::getView();
    contentBg_->addSubview(headView_);
    // Head events go up unchanged, not through levelEvent, so an activation carries no
    // editionNumber. The page owns the head and the head keeps this block, so a strong hold on the
    // page here would be a cycle.
    headView_->setEventHandlerBlock(weakAction(this, [this](KXSubviewEventType type, const os::Json& object) {
        this->sendEvent(type, object);
    }));
    // The strip takes what the head leaves: a content 474 wide gives it 474 - 61 = 413.
    collectionView_ = contentBg_->template add<CollectionView>(
        os::Rect{kHeadWidth, 0, content.frame.width - kHeadWidth, kStripHeight},
        FlowLayout{.direction = FlowLayout::Direction::Horizontal, .itemSize = {kHeadWidth, kStripHeight}});
    // The identifier must match the one cellForItem dequeues with.
    collectionView_->template registerCell<KXMVWarOrderChildCollectionViewCell>(kColumn);
    collectionView_->setDataSource(std::weak_ptr<CollectionViewDataSource>(shared(this)));
    collectionView_->setDelegate(std::weak_ptr<CollectionViewDelegate>(shared(this)));
    layoutSubviews();
}

template <class Base>
void KXWarOrderPage<Base>::buildPortrait() {
    const auto& layout = kWarOrderPageLayout.of(this->canvas());
    const auto content = layout[WarOrderPagePart::content];
    contentBg_ = kit::box(*this->contentView(), content);
    // Rounds the left corners only. The rectangle is in the content's own coordinates, hence the
    // 0, 0 origin, and the radius is scaled: at scale 1.5 it is 33.
    contentBg_->setMask(RoundedRect{{0, 0, content.frame.width, content.frame.height},
                                    kContentCorner * this->scale(),
                                    {.topLeft = true, .topRight = false, .bottomRight = false, .bottomLeft = true}});

    propsMenuVC_ = make<KXPorWarOrderMenuController>();
    const auto menu = layout[WarOrderPagePart::menu];
    propsMenuVC_->view()->setFrame(menu.frame);
    kit::applyBox(*propsMenuVC_->view(), menu.style);
    contentBg_->addSubview(propsMenuVC_->view());
    // Only records the row and reports it when a select block is set; nothing is redrawn here. The
    // next binding overwrites currentindex_ with subViewIndex().
    propsMenuVC_->setSelectBlock(weakAction(this, [this](int64_t row) {
        currentindex_ = row;
        if (this->selectBlock()) this->selectBlock()(row);
    }));

    rightDataVC_ = make<KXPorPrivilegeRightVc>();
    rightDataVC_->view()->setFrame(layout[WarOrderPagePart::panel].frame);
    contentBg_->addSubview(rightDataVC_->view());
    rightDataVC_->setEventHandlerBlock(weakAction(
        this, [this](KXSubviewEventType type, const os::Json& object) { levelEvent(type, object); }));
}

// Both buttons end at the content's right edge. With a content frame of 15, 140, 474 wide, the
// right edge is 489: claim-all sits at x 414, y 103 and ends 10 above the content, and the rules
// button starts at x 419.
template <class Base>
void KXWarOrderPage<Base>::buildButtons(double ruleTop) {
    auto& content = *this->contentView();
    const auto bg = contentBg_->frame();
    oneReceiveBtn_ = content.template add<Button>(
        os::Rect{bg.maxX() - kClaimAllSize.width, bg.y - kClaimAllRise, kClaimAllSize.width, kClaimAllSize.height});
    oneReceiveBtn_->setBackgroundImage(kit::bundleImage(kit::ImageFolder::gifts, "time_btn_normal"));
    oneReceiveBtn_->setAttributedTitle(AttributedText(kClaimAll, {.font = Font::named("YouSheBiaoTiHei", kButtonFontSize),
                                                                  .color = Color::white(),
                                                                  .stroke = TextStroke{kButtonStroke, -2}}));
    oneReceiveBtn_->addAction(weakAction(this, &KXWarOrderPage::oneReceiveClick));

    const auto claimAll = oneReceiveBtn_->frame();
    ruleBtn_ = content.template add<Button>(
        os::Rect{claimAll.maxX() - kRuleSize.width, ruleTop * this->scale(), kRuleSize.width, kRuleSize.height});
    ruleBtn_->setAttributedTitle(
        AttributedText(kRules, {.font = Font::named("Helvetica", kButtonFontSize), .color = kBrown}));
    ruleBtn_->addAction(weakAction(this, &KXWarOrderPage::ruleClick));
}

template <class Base>
void KXWarOrderPage<Base>::layoutSubviews() {
    Base::layoutSubviews();
    // Null in portrait, where no head is built, and in any layout pass before buildLandscape has
    // run.
    if (headView_) headView_->setFrame({0, 0, kHeadWidth, kStripHeight});
}

template <class Base>
void KXWarOrderPage<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    // Must precede everything below: showTexts reads this member, and so does cellForItem after
    // the reload.
    ordermodel_ = KXPropsPageCell::pageModel<KXMVWarOrderModel>(data, event);
    currentindex_ = this->subViewIndex();
    showTexts();
    this->dayGiftImage()->setHidden(true);
    if constexpr (kPortrait<Base>) {
        const auto type = os::text::integerValue(ordermodel_.menu_Id);
        propsMenuVC_->setDataType(type);
        propsMenuVC_->setWarOrderModel(ordermodel_, currentindex_);
        rightDataVC_->setUserInfo(this->userInfo());
        rightDataVC_->bindViewWithPropsModel(ordermodel_, type, currentindex_);
    } else {
        headView_->setOrdermodel(ordermodel_);
        collectionView_->reloadData();
    }
}

// The layouts place the same texts differently: rule_1 is the bottom tip in portrait and the top
// tip in landscape, while rule_2 is formatted in portrait and plain in landscape. rule_3 appears
// only in the rules pop-up.
template <class Base>
void KXWarOrderPage<Base>::showTexts() {
    this->titleLabel()->setText(ordermodel_.title);
    if constexpr (kPortrait<Base>) {
        this->ruleLabel()->setAttributedText(KXMVJoyDataFormat::attContentText(ordermodel_.rule_2));
        this->setBottomTip(ordermodel_.rule_1);
    } else {
        this->topTipLabel()->setText(ordermodel_.rule_1);
        this->ruleLabel()->setText(ordermodel_.rule_2);
    }
}

// Columns are reused, so row, model and handler are all set on every call; one left out would keep
// the value of the level shown before.
template <class Base>
ListCellPtr KXWarOrderPage<Base>::cellForItem(CollectionView& collection, IndexPath path) {
    const auto column = collection.dequeue<KXMVWarOrderChildCollectionViewCell>(kColumn);
    column->setRow(static_cast<int64_t>(path.row));
    column->setModel(ordermodel_.menu_info.list.at(path.row));
    column->setEventHandlerBlock(weakAction(
        this, [this](KXSubviewEventType type, const os::Json& object) { levelEvent(type, object); }));
    return column;
}

// Takes the object by value, so adding the edition leaves the sender's copy alone. An object with
// "receive" becomes a claim and its event type is dropped; one without it goes up with the edition
// added, and a non-object goes up as it came.
template <class Base>
void KXWarOrderPage<Base>::levelEvent(KXSubviewEventType type, os::Json object) {
    if (object.is_object()) object["editionNumber"] = editionNumber();
    if (object.is_object() && object.contains("receive")) return sendPropWarOrderRequest(object);
    this->sendEvent(type, object);
}

template <class Base>
void KXWarOrderPage<Base>::oneReceiveClick() {
    os::log(kClaimAll);
    // Any non-zero integer in is_all_send ends here with a message, and no request is sent.
    if (warOrderFlag(ordermodel_.is_all_send)) return ProgressHUD::showError(kAllClaimed);
    // "2" stands beside the "0" and "1" of a single side's claim, and good_id is the pass's own
    // id, not that of one level's side.
    sendPropWarOrderRequest({{"receive", "2"}, {"good_id", ordermodel_.good_id}, {"editionNumber", editionNumber()}});
}

template <class Base>
void KXWarOrderPage<Base>::ruleClick() {
    os::log(kRules);
    const auto rules = make<KXMVVoucherRuleView>();
    rules->setContentString(ordermodel_.rule_3);
    rules->show();
}

template <class Base>
void KXWarOrderPage<Base>::sendPropWarOrderRequest(const os::Json& param) {
    // The answer comes on the request layer's queue; the reload touches the container.
    this->viewModel()->sendPropWarOrderWithInfoModel(
        this->userInfo(), param,
        [page = weak(this)](const os::Json&) {
            // The weak pointer is locked only once on the main queue, so a page released while the
            // request ran is skipped. The answer's content is not read.
            os::dispatch::mainQueue().async([page] {
                if (const auto shown = page.lock()) shown->findWarOrderListRequest();
            });
        },
        nullptr);
}

// Makes no request itself: it asks the receiver of the page's events to reload this menu entry.
template <class Base>
void KXWarOrderPage<Base>::findWarOrderListRequest() {
    this->sendEvent(KXSubviewEventType::reload, {{"menu_id", ordermodel_.menu_Id}});
}

// The method bodies live in this source file, so each base the page is used with needs its
// instantiation here. A new base gets the landscape build unless it derives from
// KXPorContentGiftCell.
template class KXWarOrderPage<KXRightViewCell>;
template class KXWarOrderPage<KXPorContentGiftCell>;

}  // namespace kx
