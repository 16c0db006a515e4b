/*
 * Runs the daily-welfare page for both orientations, leaving the look to hooks of the subclasses.
 * didCreate builds the views; a menu bind stores the model, empties the lists and sends three
 * requests, whose answers fill the balance and sign-in bar, the games grid and the coin shop in
 * whatever order they come. Answers move to the main queue and are dropped if a newer bind has
 * begun. Sign-in, exchange and booking each hold a ticket so that a second tap does not send
 * twice; the first two end by asking for a reload, while a booking updates its tile in place.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfarePage.h"

#include <cmath>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVExchangeGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftTips.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRecommendGameTiles.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsRequest.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "os/dispatch/Queue.h"
#include "os/ui/TextLayout.h"

namespace kx {

using namespace os::ui;
using DayWelfarePagePart = KXDayWelfarePart;

namespace {

constexpr auto kGold = Color::rgb(121, 94, 24);
constexpr char kPreviewTile[] = "KXNewgameForeshowCell";
constexpr char kHeader[] = "KXMVRecommendGameCollectionReusableView";

}  // namespace

// Measures the text wrapped at the given width and rounds up, so that a fraction of a line is not
// cut off. The extra 5 is not scaled.
template <class Base>
double KXDayWelfarePage<Base>::ruleHeight(const std::string& text, const Font& font, double width) {
    return std::ceil(measureText(text, font, {width, kUnlimited}).height) + 5;
}

template <class Base>
void KXDayWelfarePage<Base>::didCreate() {
    Base::didCreate();
    auto& content = *this->contentView();
    const auto& layout = dayLayout();
    const double s = this->scale();

    coinBg_ = kit::image(content, layout[DayWelfarePagePart::coinBg],
                         kit::bundlePath(kit::ImageFolder::gifts, "bg_coin_frame.png"));
    coinBgLogo_ = kit::image(content, layout[DayWelfarePagePart::coinLogo],
                             kit::bundlePath(kit::ImageFolder::gifts, "bg_coinlogo.png"));
    coinLabel_ = kit::label(*coinBg_, layout[DayWelfarePagePart::coinLabel]);

    ruleBtn_ = kit::button(content, layout[DayWelfarePagePart::ruleBtn]);
    ruleBtn_->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "time_btn_normal"));
    ruleBtn_->setAttributedTitle(AttributedText(
        ruleTitle(), {.font = Font::named("YouSheBiaoTiHei", 14 * s),
                      .color = Color::white(),
                      .stroke = TextStroke{.color = kGold, .width = -2}}));
    ruleBtn_->addAction(weakAction(this, &KXDayWelfarePage::voucherRuleClick));

    // The bar: a new page shows a full track until the first balance answer says otherwise.
    progressBg_ = kit::image(content, layout[DayWelfarePagePart::track],
                             kit::bundlePath(kit::ImageFolder::gifts, "voucher_gift_progressbg.png"));
    progressImg_ = kit::image(*progressBg_, layout[DayWelfarePagePart::fill],
                              kit::bundlePath(kit::ImageFolder::gifts, "voucher_gift_progress.png"));
    // at() gives design units, whereas operator[] gives a frame ready for use, so the offset is
    // added before scaling. With the landscape origin of 88 the steps start at 88, 170, 252 and
    // 334.
    const auto step = layout.at(DayWelfarePagePart::step).frame;
    for (unsigned k = 0; k < numsArray_.size(); ++k) {
        auto button = content.template add<KXDayChildBtn>(os::Rect{step.x + 82.0 * k, step.y, step.width, step.height}.scaled(s));
        // Tags run from 10 to 13, and subBtnClick knows the deluxe step by tag 13, so the
        // numbering and that test must change together.
        button->setTag(10 + k);
        button->addAction(weakAction(this, [this, k] { subBtnClick(*numsArray_[k]); }));
        numsArray_[k] = std::move(button);
    }

    panel_ = kit::image(content, layout[DayWelfarePagePart::panel], panelImage());
    panel_->setUserInteractionEnabled(true);
    recordBtn_ = kit::button(content, layout[DayWelfarePagePart::recordSelected]);
    recordBtn_->addAction(weakAction(this, [this] { recordBtnClick(*recordBtn_); }));
    shopBtn_ = kit::button(content, layout[DayWelfarePagePart::shopUnselected]);
    shopBtn_->addAction(weakAction(this, [this] { recordBtnClick(*shopBtn_); }));

    const double spacing = (landscape() ? 10 : 8) * s;
    // sizeForItem repeats these gaps, 10 in landscape and 8 in portrait, in its width sums; if the
    // two differ, the tiles no longer fill their line as computed.
    collectionView_ = panel_->template add<CollectionView>(
        layout[DayWelfarePagePart::collection].frame,
        FlowLayout{.lineSpacing = spacing, .interitemSpacing = spacing, .headerLength = 25 * s});
    collectionView_->registerCell<KXNewgameForeshowCell>(kPreviewTile);
    collectionView_->registerCell<KXVoucherRecommendCell>("KXVoucherRecommendCell0");
    collectionView_->registerCell<KXVoucherRecommendCell>("KXVoucherRecommendCell1");
    collectionView_->registerCell<KXVoucherRecommendCell>("KXVoucherRecommendCell");
    collectionView_->registerCell<KXMVRecommendGameCollectionReusableView>(kHeader);
    collectionView_->setDataSource(weak(this));
    collectionView_->setDelegate(weak(this));

    shopTableView_ = panel_->template add<TableView>(layout[DayWelfarePagePart::table].frame);
    shopTableView_->setRowHeight(94 * s);
    shopTableView_->registerCell<KXMVShopGiftCoinCell>(shopRowIdentifier());
    shopTableView_->setDataSource(weak(this));
    shopTableView_->setHidden(true);

    // Comes last because it touches both lists and both buttons. It also calls the subclass's
    // showTabLook before that subclass's own didCreate has built its art.
    selectTab(false);
}

template <class Base>
std::string KXDayWelfarePage<Base>::shopRowIdentifier() const {
    return landscape() ? "KXMVShopGiftCoinCell0" : "KXMVShopGiftCoinCell";
}

// Binding

template <class Base>
void KXDayWelfarePage<Base>::binDataWithEvent(const std::string& event, const MDict& data) {
    // This page's daily gift is a badge that never claims, whatever the model says.
    this->showDayGiftClaimed();
    if (event != kMenu) return;
    model_ = KXPropsPageCell::pageModel<KXMVPropsModel>(data, event);
    showTexts(model_);

    // The lists start empty again, and so do their views, until this bind's answers come.
    const uint64_t binding = ++binding_;
    shopListArray_.clear();
    recomListArray_.clear();
    // cellForRow indexes the shop list unchecked, so the table must learn of the emptied list at
    // once.
    shopTableView_->reloadData();
    collectionView_->reloadData();

    // Wraps an answer handler so that it runs on the main queue and just for the bind that asked.
    // If bind 1 is still waiting when bind 2 starts, binding_ is 2 and the answer to 1 is dropped.
    // The check sits inside the queued job, since a rebind can also come between the answer and
    // its turn on the queue. The answer is captured by value, as the reference may not outlive the
    // callback.
    const auto latest = [page = weak(this), binding](auto apply) {
        return [page, binding, apply](const auto& answer) {
            os::dispatch::mainQueue().async([page, binding, apply, answer] {
                const auto self = page.lock();
                if (self && self->binding_ == binding) apply(*self, answer);
            });
        };
    };
    // The requests pass no failure handler: a failed one leaves its list empty, or the balance and
    // bar as they last were, without holding up the other two.
    auto& client = *this->viewModel();
    client.getShopCoinsWithUserInfo(this->userInfo(),
                                    latest([](KXDayWelfarePage& self, const os::Json& data) { self.showCoins(data); }),
                                    {});
    client.getShopListWithUserInfo(
        this->userInfo(),
        latest([](KXDayWelfarePage& self, const std::vector<KXMVGameRecommendListModel>& sections) {
            if (!sections.empty()) self.recomListArray_ = sections;
            self.collectionView_->reloadData();
        }),
        {});
    client.getShopGiftListWithUserInfo(
        this->userInfo(),
        latest([](KXDayWelfarePage& self, const std::vector<KXMVShopGiftModel>& gifts) {
            if (!gifts.empty()) self.shopListArray_ = gifts;
            self.shopTableView_->reloadData();
        }),
        {});
    didBind();
}

template <class Base>
void KXDayWelfarePage<Base>::showCoins(const os::Json& data) {
    coinLabel_->setText("Zeku币:" + drn_safeStringForKeyPath(data, "coins"));
    showSteps(drn_safeMutableArrayAllKey(data, "gift"));
}

template <class Base>
void KXDayWelfarePage<Base>::showSteps(const os::Json& gifts) {
    // Anything but the four steps leaves the bar as it was.
    if (!gifts.is_array() || gifts.size() != numsArray_.size()) return;
    // The order matters, because the last step to report a width decides the fill. Statuses 2, 2,
    // 1, 0 give about 88.3, 176.7 and 176.7, and the locked deluxe step adds nothing; 2, 2, 2, 1
    // reach 265 and then drop to 0.
    for (unsigned k = 0; k < numsArray_.size(); ++k) {
        auto& step = *numsArray_[k];
        // Has to be set before getGiftStauts below, which calls it at once.
        step.setGetProgressBlocks(weakAction(this, [this](double width) {
            progressImg_->setFrame(os::Rect{0, 0, width, 12}.scaled(this->scale()));
        }));
        const auto model = os::model::fromJson<KXMVShopCoinModel>(gifts[k]).value_or(KXMVShopCoinModel{});
        step.setCoinModel(model);
        step.getGiftStauts(model.gift_status, k);
    }
}

// The tabs and the rules

template <class Base>
void KXDayWelfarePage<Base>::recordBtnClick(const Button& sender) {
    selectTab(&sender == shopBtn_.get());
}

template <class Base>
void KXDayWelfarePage<Base>::selectTab(bool shop) {
    shopSelected_ = shop;
    collectionView_->setHidden(shop);
    shopTableView_->setHidden(!shop);
    recordBtn_->setSelected(!shop);
    shopBtn_->setSelected(shop);
    showTabLook(shop);
}

template <class Base>
void KXDayWelfarePage<Base>::voucherRuleClick() {
    const auto rules = make<KXMVVoucherRuleView>();
    rules->setContentString(kRules);
    rules->show();
}

// The sign-in bar

template <class Base>
void KXDayWelfarePage<Base>::subBtnClick(KXDayChildBtn& step) {
    const auto& model = step.coinModel();
    // Before the first balance answer a step has no model; then, as for any status but 1, the tap
    // shows a bubble instead of sending a claim.
    if (!model || model->gift_status != 1) {
        const bool landscape = kit::isLandscape(kit::Canvas::current);
        gifttips::showBubble(
            step, landscape ? gifttips::landscapeWindowOf(*this) : gifttips::portraitGiftsWindow(),
            [&](KXFloatTipView& tip) { tip.setCoinmodel(model.value_or(KXMVShopCoinModel{})); },
            landscape ? gifttips::Rule::beside : gifttips::Rule::inside);
        return;
    }
    // One sign-in or deluxe claim at a time; a refusal or a failure lets the next tap send again.
    auto ticket = signing_.begin();
    if (!ticket) return;
    const bool deluxe = step.tag() == 13;
    // The menu number is copied at the tap, so the reload names the menu claimed from even if the
    // page has been rebound since. The message appears even when the page is gone. Both callbacks
    // hold the ticket, which ties the guard to the request instead of to a flag that must be
    // reset.
    auto done = [page = weak(this), menu = model_.menu_id, deluxe, ticket](const os::Json&) {
        os::dispatch::mainQueue().async([page, menu, deluxe] {
            KXPropsRequest::showMessage(deluxe ? "领取成功" : "签到成功");
            if (const auto self = page.lock()) self->sendEvent(KXSubviewEventType::reload, menu);
        });
    };
    auto& client = *this->viewModel();
    if (deluxe)
        client.shopLoopgiftWithUserInfo(this->userInfo(), std::move(done), [ticket](const auto&) {});
    else
        client.shopSigninWithUserInfo(this->userInfo(), std::move(done), [ticket](const auto&) {});
}

// The coin shop

template <class Base>
ListCellPtr KXDayWelfarePage<Base>::cellForRow(TableView& table, IndexPath path) {
    auto row = table.dequeue<KXMVShopGiftCoinCell>(shopRowIdentifier());
    // The handler below captures this gift by value; a reference would dangle once a rebind clears
    // the list.
    const auto& gift = shopListArray_[path.row];
    row->binShopData(gift);
    // Whatever the row says, its button exchanges the gift it shows.
    row->setEventHandlerBlock(weakAction(this, [this, gift](KXSubviewEventType, const os::Json&) { exchange(gift); }));
    return row;
}

template <class Base>
void KXDayWelfarePage<Base>::exchange(const KXMVShopGiftModel& gift) {
    const auto pop = make<KXMVExchangeGiftView>();
    pop->binData(gift);
    // The block is stored in the pop itself, so it holds the pop weakly; a strong pointer would
    // form a cycle that keeps the pop alive.
    pop->setExchangeBlock(weakAction(this, [this, shown = std::weak_ptr(pop), id = gift.ID] {
        // One exchange at a time, so that taps while it is out take no coins twice.
        auto ticket = exchanging_.begin();
        if (!ticket) return;
        this->viewModel()->shopExchangeWithUserInfo(
            this->userInfo(), id,
            [page = weak(this), shown, ticket](const os::Json&) {
                os::dispatch::mainQueue().async([page, shown] {
                    if (const auto pop = shown.lock()) pop->dissmiss();
                    KXPropsRequest::showMessage("兑换成功");
                    if (const auto self = page.lock()) self->sendEvent(KXSubviewEventType::reload, kMenu);
                });
            },
            [ticket](const auto&) {});
    }));
    pop->show();
}

// The recommended games

template <class Base>
std::size_t KXDayWelfarePage<Base>::numberOfItems(CollectionView&, std::size_t section) {
    // A section past the end counts as empty here, whereas the header, size and tile functions use
    // at(), which throws.
    return section < recomListArray_.size() ? recomListArray_[section].voucherList.size() : 0;
}

template <class Base>
ListCellPtr KXDayWelfarePage<Base>::headerForSection(CollectionView& grid, std::size_t section) {
    auto header = grid.dequeue<KXMVRecommendGameCollectionReusableView>(kHeader);
    const auto& shown = recomListArray_.at(section);
    header->setSectionTitle(shown.sectionTitle);
    if (landscape()) header->setSecondTitle(shown.secondTitle);
    return header;
}

// Landscape type 0 puts a 200-unit preview and two tiles on the first line: with W = 435 and scale
// 1 a small tile is (435 - 200 - 20) / 2 = 107.5 wide, and after the trim the line takes 199.9 + 2
// * 107.4 + 20 = 434.7. Other landscape types set two tiles to a line, 85 high for type 1 and 120
// otherwise. Portrait gives a type 0 tile the whole line.
template <class Base>
os::Size KXDayWelfarePage<Base>::sizeForItem(CollectionView& grid, IndexPath path) {
    const double s = this->scale(), W = grid.width();
    const auto type = recomListArray_.at(path.section).sectionType;
    os::Size size;
    if (landscape()) {
        if (type == 0)
            size = path.row == 0 ? os::Size{200 * s, 85 * s} : os::Size{(W - 200 * s - 2 * 10 * s) / 2, 85 * s};
        else
            size = {(W - 10 * s) / 2, (type == 1 ? 85 : 120) * s};
    } else {
        size = type == 0 ? os::Size{W, 65 * s} : os::Size{(W - 8 * s) / 2, 90 * s};
    }
    // A hair narrower, so that two tiles and their gap never round past the line.
    size.width -= 0.1;
    return size;
}

template <class Base>
ListCellPtr KXDayWelfarePage<Base>::cellForItem(CollectionView& grid, IndexPath path) {
    const auto& section = recomListArray_.at(path.section);
    const auto& game = section.voucherList.at(path.row);
    // Must agree with sizeForItem: the 200-unit first tile in landscape and the full-width tiles
    // in portrait are the previews.
    const bool preview = section.sectionType == 0 && (path.row == 0 || !landscape());
    if (preview) {
        auto tile = grid.dequeue<KXNewgameForeshowCell>(kPreviewTile);
        // Each preview tile shows its own game.
        tile->binModel(game);
        tile->setAppointmentBlock(weakAction(this, &KXDayWelfarePage::appointmentRequest));
        return tile;
    }
    // The identifiers name one cell class but separate reuse pools, so a landscape tile 85 high is
    // not reused for one 120 high. Each has to be registered in didCreate.
    const auto identifier = !landscape()              ? "KXVoucherRecommendCell"
                            : section.sectionType <= 1 ? "KXVoucherRecommendCell0"
                                                       : "KXVoucherRecommendCell1";
    auto tile = grid.dequeue<KXVoucherRecommendCell>(identifier);
    tile->binModel(game);
    tile->setGameDownBlock(weakAction(this, &KXDayWelfarePage::gameDownRequest));
    return tile;
}

// One ticket covers the whole page, so while a booking is out a tap on another game is ignored
// too.
template <class Base>
void KXDayWelfarePage<Base>::appointmentRequest(const KXMVVoucherListModel& game) {
    auto ticket = booking_.begin();
    if (!ticket) return;
    this->viewModel()->recommendAppointmentWithUserInfo(
        this->userInfo(), game,
        [page = weak(this), id = game.ID, ticket](const os::Json&) {
            os::dispatch::mainQueue().async([page, id] {
                const auto self = page.lock();
                if (!self) return;
                // The tile of the booked game, if the tab still shows it; a rebind may have replaced it.
                auto& sections = self->recomListArray_;
                // The search goes by ID and runs on after a match, so a game listed in several
                // type 0 sections is marked in each.
                for (std::size_t s = 0; s < sections.size(); ++s) {
                    auto& games = sections[s].voucherList;
                    for (std::size_t i = 0; i < games.size(); ++i) {
                        if (games[i].ID != id || sections[s].sectionType != 0) continue;
                        games[i].isBooking = "1";
                        self->collectionView_->reloadItems({IndexPath{i, s}});
                    }
                }
            });
        },
        [ticket](const auto&) {});
}

// There is no guard and no callback: each tap sends its own request, and neither success nor
// failure is shown.
template <class Base>
void KXDayWelfarePage<Base>::gameDownRequest(const std::string& gameId) {
    this->viewModel()->gameDownWithUserInfo(this->userInfo(), gameId, {}, {});
}

// The template's bodies live in this file, so a page on another base class must be instantiated
// here too, or it will not link.
template class KXDayWelfarePage<KXRightViewCell>;
template class KXDayWelfarePage<KXPorContentGiftCell>;

}  // namespace kx
