/*
 * Builds a page with a decorated header above a grid of reward cards, in one template compiled for
 * a landscape and a portrait base. `didCreate` makes the views once from a layout table.
 * `binDataWithEvent` then fills them from the menu's data and reloads the grid, which asks this
 * page for its cards. A card's event leads to `claim`, which sends the request and, on success,
 * asks the parent for a reload that brings fresh data back through `binDataWithEvent`. The model
 * and the tier list are the state these steps share, so both must be set before the grid reloads.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXHolidayWelfarePage.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXHolidayChildCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "os/dispatch/Queue.h"
#include "os/ui/ProgressHUD.h"

namespace kx {

using namespace os::ui;

namespace {

// Keys into the layout table. The portrait table has no `topBg` or `holidayLabel`, so only code
// compiled for the landscape base may look those two up.
enum class HolidayPagePart {
    topBg,
    holidayLabel,
    leftBg,
    rightBg,
    theme,
    subtitle,
    time,
    contentBg,
    collectionView,
    card
};

constexpr auto kOrange = Color::rgb(191, 94, 29);
constexpr char kTitleFont[] = "YouSheBiaoTiHei";

constexpr kit::Style themeStyle(double size) {
    return {.fontName = kTitleFont, .fontSize = size, .textColor = kOrange, .alignment = TextAlignment::Left};
}
// Landscape asks for one line across 479 units. Portrait passes 0 lines, as its label is only 158
// wide and 30 high.
constexpr kit::Style timeStyle(double size, int lines) {
    return {.fontName = "Helvetica",
            .fontSize = size,
            .textColor = Color::rgb(122, 91, 64),
            .alignment = TextAlignment::Center,
            .lines = lines};
}
constexpr kit::Style kTopBg{.backgroundImage = "KXJOYSDK.bundle/gifts/holiday_topbg"};
constexpr kit::Style kLeftBg{.backgroundImage = "KXJOYSDK.bundle/gifts/holiday_leftbg"};
constexpr kit::Style kRightBg{.backgroundImage = "KXJOYSDK.bundle/gifts/holiday_rightbg"};
constexpr kit::Style kContentBg{.backgroundImage = "KXJOYSDK.bundle/gifts/holiday_bg"};

// Frames are in canvas units. `holidayLabel` is relative to `topBg` and `collectionView` to
// `contentBg`, their parents; the others are relative to the page's content view. Of `card` only
// the size is used: three cards take 3 x 155 = 465 of the 474 units in landscape, and two take
// exactly the 310 in portrait. A wider card would therefore drop one from each row.
const kit::TwinLayout<HolidayPagePart> kHolidayPageLayout{
    kit::Layout<HolidayPagePart>(
        kit::Canvas::landscape,
        {{HolidayPagePart::topBg, {{10, 32, 479, 35}, kTopBg}},
         {HolidayPagePart::holidayLabel, {{0, 0, 479, 30}, {.alignment = TextAlignment::Center}}},
         {HolidayPagePart::leftBg, {{12, 70, 102, 88}, kLeftBg}},
         {HolidayPagePart::rightBg, {{346, 70, 128, 80}, kRightBg}},
         {HolidayPagePart::theme, {{94, 67, 407, 20}, themeStyle(20)}},
         {HolidayPagePart::subtitle, {{124, 92, 444, 20}, themeStyle(20)}},
         {HolidayPagePart::time, {{0, 120, 479, 20}, timeStyle(12, 1)}},
         {HolidayPagePart::contentBg, {{15, 140, 474, 227}, kContentBg}},
         {HolidayPagePart::collectionView, {{0, 0, 474, 227}}},
         {HolidayPagePart::card, {{0, 0, 155, 230}}}}),
    kit::Layout<HolidayPagePart>(kit::Canvas::portrait,
                                 {{HolidayPagePart::leftBg, {{28, 90, 94, 78}, kLeftBg}},
                                  {HolidayPagePart::rightBg, {{225, 95, 110, 70}, kRightBg}},
                                  {HolidayPagePart::theme, {{40, 65, 290, 20}, themeStyle(18)}},
                                  {HolidayPagePart::subtitle, {{60, 85, 269, 20}, themeStyle(18)}},
                                  {HolidayPagePart::time, {{180, 28, 158, 30}, timeStyle(11, 0)}},
                                  {HolidayPagePart::contentBg, {{25, 160, 320, 305}, kContentBg}},
                                  {HolidayPagePart::collectionView, {{5, 0, 310, 305}}},
                                  {HolidayPagePart::card, {{0, 0, 155, 230}}}})};

/// The holiday's title over its band: a fixed 20 points, filled with the band's pattern and outlined.
AttributedText holidayTitle(const std::string& title) {
    return AttributedText(title, {.font = Font::named(kTitleFont, 20),
                                  .pattern = kit::bundleImage(kit::ImageFolder::gifts, "fontchange"),
                                  .stroke = TextStroke{kOrange, -2},
                                  .shadow = TextShadow{Color::rgb(147, 104, 51), {0, 2}, 2}});
}

}  // namespace

template <class Base>
void KXHolidayWelfarePage<Base>::didCreate() {
    // The base goes first, because the content view and title lines used below belong to it.
    Base::didCreate();
    auto& content = *this->contentView();
    const auto& table = kHolidayPageLayout.of(this->canvas());
    const auto shown = [](std::shared_ptr<ImageView> view) {
        // The grid inside takes touches through them.
        view->setUserInteractionEnabled(true);
        return view;
    };
    // Decided at compile time, so the portrait page is built without the title lines' accessors.
    // There `topBg_` and `holidayLabel_` stay null, and later code has to allow for that.
    if constexpr (std::is_base_of_v<KXRightViewCell, Base>) {
        this->titleLeftLine()->setHidden(true);
        this->titleBottomLine()->setHidden(true);
        topBg_ = shown(kit::image(content, table[HolidayPagePart::topBg]));
        holidayLabel_ = kit::label(*topBg_, table[HolidayPagePart::holidayLabel]);
    }
    leftBg_ = shown(kit::image(content, table[HolidayPagePart::leftBg]));
    rightBg_ = shown(kit::image(content, table[HolidayPagePart::rightBg]));
    themeLabel_ = kit::label(content, table[HolidayPagePart::theme]);
    subtitleLabel_ = kit::label(content, table[HolidayPagePart::subtitle]);
    timeLabel_ = kit::label(content, table[HolidayPagePart::time]);
    contentBg_ = shown(kit::image(content, table[HolidayPagePart::contentBg]));
    const auto card = table[HolidayPagePart::card].frame;
    // The grid is a child of `contentBg_`, so hiding that picture hides the cards as well.
    collectionView_ = contentBg_->template add<CollectionView>(table[HolidayPagePart::collectionView].frame,
                                                               FlowLayout{.itemSize = card.size()});
    // The type's name is the reuse identifier; `cellForItem` must dequeue with the same string.
    collectionView_->template registerCell<KXHolidayChildCell>(typeid(KXHolidayChildCell).name());
    // Passed as a weak pointer because the page owns the grid; a strong one would keep both alive
    // in a cycle.
    collectionView_->setDataSource(std::weak_ptr<CollectionViewDataSource>(os::ui::shared(this)));
}

template <class Base>
void KXHolidayWelfarePage<Base>::binDataWithEvent(const std::string& event,
                                                  const KXPropsPageCell::MDict& data) {
    // Data for another menu leaves the page as it was.
    if (event != kMenu) return;
    hgmodel_ = KXPropsPageCell::pageModel<KXHolidayGiftModel>(data, event);
    this->bindDayGift(hgmodel_);
    // The holiday's title goes to the band in landscape and to the base's own title label in
    // portrait; `rule_1` likewise goes to the top tip or the bottom tip.
    if constexpr (std::is_base_of_v<KXRightViewCell, Base>) {
        this->topTipLabel()->setText(hgmodel_.rule_1);
        holidayLabel_->setAttributedText(holidayTitle(hgmodel_.title));
    } else {
        this->titleLabel()->setText(hgmodel_.title);
        this->setBottomTip(hgmodel_.rule_1);
    }
    const auto& activity = hgmodel_.menu_info.list;
    themeLabel_->setText(activity.title);
    subtitleLabel_->setText(activity.contents);
    // With a start of "5.1" and an end of "5.7" the label reads "活动时间 5.1-5.7". The texts are
    // shown as they came, without parsing.
    timeLabel_->setText("活动时间 " + activity.start_time + "-" + activity.end_time);

    // Replaced before `reloadData`, since the item count and the cards are both read from this
    // list.
    dataArrM_ = activity.prop_list;
    const bool any = !dataArrM_.empty();
    this->nosetLabel()->setHidden(any);
    // `topBg_` is null in portrait, hence the check in the loop. `holidayLabel_` needs no entry,
    // being inside `topBg_` and hidden with it.
    for (View* view : std::initializer_list<View*>{themeLabel_.get(), subtitleLabel_.get(), timeLabel_.get(),
                                                   contentBg_.get(), leftBg_.get(), topBg_.get()})
        if (view) view->setHidden(!any);
    collectionView_->reloadData();
}

template <class Base>
ListCellPtr KXHolidayWelfarePage<Base>::cellForItem(CollectionView& collection, IndexPath path) {
    auto card = collection.template dequeue<KXHolidayChildCell>(typeid(KXHolidayChildCell).name());
    // `at` throws if the grid asks for a row past the list, so the list must not change without a
    // reload.
    const auto& tier = dataArrM_.at(path.row);
    card->binData(tier);
    // The handler is set anew at each dequeue, because a reused card still carries the one of its
    // former tier. It holds its own copy of the tier, so a tap claims what the card was bound to
    // even if `dataArrM_` has been replaced. The event's code and object are ignored.
    card->setEventHandlerBlock(
        os::ui::weakAction(this, [this, tier](int64_t, const os::Json&) { claim(tier); }));
    return card;
}

template <class Base>
void KXHolidayWelfarePage<Base>::claim(const HGProp_List& tier) {
    // The first claim of a tier creates its entry in the map. A second tap on the same tier gets
    // no ticket and does nothing, while another tier's ID has its own entry and can be claimed
    // meanwhile. Binding new data does not clear the map.
    auto ticket = claims_[tier.ID].begin();
    if (!ticket) return;
    // Copied now, as `hgmodel_` may have been replaced by the time the answer arrives.
    const auto menu = hgmodel_.menu_id;
    this->viewModel()->getpropWithMenuID(
        menu, hgmodel_.menu_info.list.ID, tier.ID, this->userInfo(), "/getprop/holiday",
        [page = os::ui::weak(this), menu, ticket](const os::Json&) {
            // Interface work belongs on the main queue. The message is shown even if the page has
            // gone; only the reload needs the page.
            os::dispatch::mainQueue().async([page, menu] {
                ProgressHUD::showError("领取成功");
                if (const auto self = page.lock()) self->sendEvent(KXSubviewEventType::reload, menu);
            });
        },
        [ticket](const auto&) {});
}

// The template's methods are defined in this source file, so each base needs an instantiation here
// or its page will not link.
template class KXHolidayWelfarePage<KXRightViewCell>;
template class KXHolidayWelfarePage<KXPorContentGiftCell>;

}  // namespace kx
