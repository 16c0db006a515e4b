/*
 * Runs the page of the card-flipping game, where one of two cards, platinum or supreme, is
 * selected and played. didCreate builds the views and selects platinum; each bind replaces model_,
 * picks the card, and redraws counts, item, bar and prizes from it. setSelectButtons keeps the two
 * selection flags, the glows, the pointers and the bar in step, so a change of card has to go
 * through it. A start leads to the game, or to the shop pop-up when there is neither a token nor a
 * run under way. Both pop-ups report back through blocks that ask for a reload, and the page does
 * not adjust its counts by itself.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLuckyCardPage.h"

#include <cmath>
#include <type_traits>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVBuyLuckFlopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVThumbCardView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "os/ui/Animation.h"
#include "os/ui/AttributedText.h"

namespace kx {

using namespace os::ui;

namespace {

enum class LuckyCardPart {
    title,
    counts,
    baijinLabel,
    zhizunLabel,
    addimge,
    buyButton,
    baijinButton,
    baijinChoose,
    zhizunButton,
    zhizunChoose,
    baijinPoint,
    zhizunPoint,
    startBtn,
    starttips,
    giftItemBg,
    progresstips,
    progressBg,
    fixBtn,
    ruleBtn,
    // Sizes and steps that the code works with.
    stepMark,
    prizeTile,
    pointerPath,
    countImage,
    countImageUnbound,
};

constexpr kit::Style kStartTipStyle{
    .fontSize = 8, .textColor = Color::white(), .alignment = TextAlignment::Center};
constexpr kit::Style kProgressTipStyle{
    .fontSize = 10, .bold = true, .textColor = Color::white(), .alignment = TextAlignment::Center};

// The pointer's place is (card x + 86, card y + 66); its swing runs from the card's corner plus
// (108, 95) to plus (113, 100): `pointerPath` holds the start and the end as x, y and width, height.
const kit::TwinLayout<LuckyCardPart> kLuckyCardLayout{
    kit::Layout<LuckyCardPart>(kit::Canvas::landscape,
                               {{LuckyCardPart::title, {{0, 8, 230, 68}}},
                                {LuckyCardPart::counts, {{335, 46, 140, 20}}},
                                {LuckyCardPart::baijinLabel, {{5, 0, 60, 20}}},
                                {LuckyCardPart::zhizunLabel, {{60, 0, 60, 20}}},
                                {LuckyCardPart::addimge, {{118, 0, 20, 20}}},
                                {LuckyCardPart::buyButton, {{0, 0, 140, 20}}},
                                {LuckyCardPart::baijinButton, {{20, 108, 107, 188}}},
                                {LuckyCardPart::baijinChoose, {{3, 94, 138, 216}}},
                                {LuckyCardPart::zhizunButton, {{363, 108, 107, 188}}},
                                {LuckyCardPart::zhizunChoose, {{345, 94, 138, 216}}},
                                {LuckyCardPart::baijinPoint, {{106, 174, 60, 55}}},
                                {LuckyCardPart::zhizunPoint, {{449, 174, 60, 55}}},
                                {LuckyCardPart::startBtn, {{205, 150, 85, 85}}},
                                {LuckyCardPart::starttips, {{195, 235, 110, 10}, kStartTipStyle}},
                                {LuckyCardPart::giftItemBg, {{110, 250, 260, 58}}},
                                {LuckyCardPart::progresstips, {{110, 313, 260, 15}, kProgressTipStyle}},
                                {LuckyCardPart::progressBg, {{110, 333, 260, 10}}},
                                {LuckyCardPart::fixBtn, {{375, 321, 38, 38}}},
                                {LuckyCardPart::ruleBtn, {{0, 330, 72, 18}}},
                                {LuckyCardPart::stepMark, {{0, 0, 12, 12}}},
                                {LuckyCardPart::prizeTile, {{30, 10, 50, 65}}},
                                {LuckyCardPart::pointerPath, {{108, 95, 113, 100}}},
                                {LuckyCardPart::countImage, {{0, -3, 16, 16}}},
                                {LuckyCardPart::countImageUnbound, {{0, 0, 12, 12}}}}),
    kit::Layout<LuckyCardPart>(kit::Canvas::portrait,
                               {{LuckyCardPart::counts, {{230, 35, 120, 20}}},
                                {LuckyCardPart::baijinLabel, {{5, 0, 50, 20}}},
                                {LuckyCardPart::zhizunLabel, {{55, 0, 50, 20}}},
                                {LuckyCardPart::addimge, {{98, 0, 20, 20}}},
                                {LuckyCardPart::buyButton, {{0, 0, 120, 20}}},
                                {LuckyCardPart::ruleBtn, {{273, 3, 72, 18}}},
                                {LuckyCardPart::baijinButton, {{50, 104, 107, 188}}},
                                {LuckyCardPart::baijinChoose, {{32, 90, 138, 216}}},
                                {LuckyCardPart::zhizunButton, {{214, 104, 107, 188}}},
                                {LuckyCardPart::zhizunChoose, {{196, 90, 138, 216}}},
                                {LuckyCardPart::baijinPoint, {{136, 170, 60, 55}}},
                                {LuckyCardPart::zhizunPoint, {{300, 170, 60, 55}}},
                                {LuckyCardPart::starttips, {{0, 300, 365, 10}, kStartTipStyle}},
                                {LuckyCardPart::giftItemBg, {{50, 322, 260, 58}}},
                                {LuckyCardPart::startBtn, {{138, 392, 92, 30}}},
                                {LuckyCardPart::progresstips, {{0, 428, 365, 15}, kProgressTipStyle}},
                                {LuckyCardPart::progressBg, {{35, 450, 265, 10}}},
                                {LuckyCardPart::fixBtn, {{300, 435, 38, 38}}},
                                {LuckyCardPart::stepMark, {{0, 0, 12, 12}}},
                                {LuckyCardPart::prizeTile, {{30, 10, 50, 65}}},
                                {LuckyCardPart::pointerPath, {{108, 95, 113, 100}}},
                                {LuckyCardPart::countImage, {{0, -3, 16, 16}}},
                                {LuckyCardPart::countImageUnbound, {{0, 0, 12, 12}}}}),
};

// didCreate and each bind add the swing again, under this same key for either pointer.
constexpr char kPointerKey[] = "positionAnimation";
constexpr double kPointerSeconds = 0.3;
/// Points, whatever the screen.
constexpr double kCountFontSize = 12;
// Used twice: it caps the prizes taken from each kind, and it marks the place from which the
// frames change to supreme.
constexpr std::size_t kPrizesPerKind = 2;

// Used with if constexpr, so a branch is dropped for the other base and may call members which
// that base lacks.
template <class Base>
constexpr bool kPortrait = std::is_base_of_v<KXPorContentGiftCell, Base>;

std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

/// The width of the bar at `progress` steps of three. Not clamped above: a run past three steps is
/// drawn past the end. Only what cannot be drawn is drawn empty.
double barWidth(double full, int64_t progress) {
    // A bar 260 wide is about 86.7 at one step, 173.3 at two and 260 at three; four steps give
    // about 346.7. A zero or negative count ends as 0.
    const double width = full / 3 * static_cast<double>(progress);
    return std::isfinite(width) && width > 0 ? width : 0;
}

}  // namespace

template <class Base>
void KXLuckyCardPage<Base>::didCreate() {
    Base::didCreate();
    const auto canvas = this->canvas();
    const auto& layout = kLuckyCardLayout.of(canvas);
    auto& content = *this->contentView();
    // For pictures that differ between the layouts, here the start button and the rules button;
    // the others come from the gifts folder in both.
    const auto own = [&](std::string_view name) {
        return kit::bundlePath(kPortrait<Base> ? kit::ImageFolder::portrait : kit::ImageFolder::gifts, name);
    };

    // Only the landscape table has a title entry. Portrait shows its title as text when it is
    // bound.
    if constexpr (!kPortrait<Base>)
        kit::image(content, layout[LuckyCardPart::title], gifts("bg_luckycardtitle"));

    auto counts = kit::image(content, layout[LuckyCardPart::counts], gifts("card_countbg"));
    counts->setUserInteractionEnabled(true);
    // The loop runs over the addresses of the two members, so it can fill them in place and tell
    // by address which layout entry belongs to which.
    for (auto* label : {&baijinLabel_, &zhizunLabel_}) {
        *label = kit::label(
            *counts,
            layout[label == &baijinLabel_ ? LuckyCardPart::baijinLabel : LuckyCardPart::zhizunLabel]);
        (*label)->setFont(Font::boldSystem(kCountFontSize));
        (*label)->setTextColor(Color::white());
        (*label)->setTextAlignment(TextAlignment::Left);
    }
    kit::image(*counts, layout[LuckyCardPart::addimge], gifts("card_buybg"));
    // The button has the size of the whole counter strip and is added after the labels and the
    // plus picture, so a tap anywhere on the strip opens the shop pop-up and not just one on the
    // plus.
    buyButton_ = kit::button(*counts, layout[LuckyCardPart::buyButton]);
    buyButton_->addAction(weakAction(this, &KXLuckyCardPage::buyButtonClick));

    // Builds one card from back to front: the glow, which is larger than the card and shows around
    // it, then the card, then the pointer on top. The last three parameters are the members to
    // fill.
    const auto card = [&](LuckyCardPart place, LuckyCardPart choose, LuckyCardPart point,
                          std::string_view image, std::shared_ptr<Button>& button,
                          std::shared_ptr<ImageView>& chooseImage, std::shared_ptr<ImageView>& pointImage) {
        chooseImage = kit::image(content, layout[choose], gifts("card_choosebg"));
        button = kit::button(content, layout[place]);
        button->setBackgroundImageNamed(gifts(image));
        // The action holds a raw pointer because a shared one, stored inside the button's own
        // action, would keep the button alive for good. shared(raw) makes the shared pointer again
        // at the tap, and cardButtonClick compares it with baijinButton_.
        button->addAction(weakAction(this, [this, raw = button.get()] { cardButtonClick(shared(raw)); }));
        pointImage = kit::image(content, layout[point], gifts("card_choosepointbg"));
    };
    card(LuckyCardPart::baijinButton, LuckyCardPart::baijinChoose, LuckyCardPart::baijinPoint, "card_baijin",
         baijinButton_, baijinChooseImage_, baijinpointImage_);
    card(LuckyCardPart::zhizunButton, LuckyCardPart::zhizunChoose, LuckyCardPart::zhizunPoint, "card_zhizun",
         zhizunButton_, zhizunChooseImage_, zhizunpointImage_);

    startBtn_ = kit::button(content, layout[LuckyCardPart::startBtn]);
    startBtn_->setBackgroundImageNamed(own("card_start"));
    startBtn_->addAction(weakAction(this, &KXLuckyCardPage::startButtonClick));
    kit::label(content, layout[LuckyCardPart::starttips], "翻牌猜中后可获得指定奖励");
    giftItemBg_ = kit::image(content, layout[LuckyCardPart::giftItemBg], gifts("card_itembg"));
    kit::label(content, layout[LuckyCardPart::progresstips], "猜中后可继续投注，连续猜中3次可获得终极大奖");

    progressBg_ = kit::image(content, layout[LuckyCardPart::progressBg], gifts("card_processbg"));
    // Made at full width for now; setSelectButtons, called at the end of didCreate, gives it the
    // width of the progress.
    progressImg_ =
        progressBg_->template add<ImageView>(os::Rect{0, 0, progressBg_->width(), progressBg_->height()});
    progressImg_->setImageNamed(gifts("card_process"));
    const auto mark = layout[LuckyCardPart::stepMark].frame;
    // Each circle ends where its step ends. On a bar 260 wide with marks of 12 they start at about
    // 74.7, 161.3 and 248. They are added after the bar's fill and so lie over it.
    for (int i = 1; i <= 3; ++i) {
        auto circle = progressBg_->template add<ImageView>(
            os::Rect{progressBg_->width() / 3 * i - mark.width, 0, mark.width, mark.height});
        circle->setImageNamed(gifts("card_process_circle"));
    }

    // Shows the current item of the selected card at the end of the bar. It takes no touches, and
    // setSelectButtons changes its content with the card.
    fixBtn_ = make<KXMVPropsButton>();
    fixBtn_->setFrame(layout[LuckyCardPart::fixBtn].frame);
    fixBtn_->setUserInteractionEnabled(false);
    fixBtn_->name()->setHidden(true);
    content.addSubview(fixBtn_);

    ruleBtn_ = kit::button(content, layout[LuckyCardPart::ruleBtn]);
    ruleBtn_->setBackgroundImageNamed(own("card_rulebg"));
    ruleBtn_->addAction(weakAction(this, &KXLuckyCardPage::rulebuttonClick));

    // The look before the first bind: a smaller picture and a fixed " X0". showCounts replaces the
    // whole text, picture included, once there is data.
    const auto unbound = layout[LuckyCardPart::countImageUnbound].frame;
    for (const auto& [label, image] :
         {std::pair{baijinLabel_, "card_count_baijin"}, {zhizunLabel_, "card_count_zhizun"}}) {
        auto text = AttributedText("");
        text.append(AttributedText::attachment(kit::bundleImage(kit::ImageFolder::gifts, image), unbound));
        text.append(AttributedText(" X0"));
        label->setAttributedText(std::move(text));
    }
    // Has to come after everything above, because it writes to both cards, their glows and
    // pointers, fixBtn_ and the bar. model_ is still in its default state here.
    setSelectButtons(baijinButton_);
    animatePointers();
}

// Writes each count as its picture followed by the number, so 7 tokens read " x 7" after the
// picture. The text is built anew each time, so nothing of the last one stays.
template <class Base>
void KXLuckyCardPage<Base>::showCounts(int64_t platinum, int64_t supreme) {
    const auto& layout = kLuckyCardLayout.of(this->canvas());
    const auto bounds = layout[LuckyCardPart::countImage].frame;
    const auto count = [&](Label& label, std::string_view image, int64_t value) {
        auto text = AttributedText("");
        text.append(AttributedText::attachment(kit::bundleImage(kit::ImageFolder::gifts, image), bounds));
        text.append(AttributedText(" x " + std::to_string(value)));
        label.setAttributedText(std::move(text));
    };
    count(*baijinLabel_, "card_count_baijin", platinum);
    count(*zhizunLabel_, "card_count_zhizun", supreme);
}

template <class Base>
void KXLuckyCardPage<Base>::animatePointers() {
    const auto& layout = kLuckyCardLayout.of(this->canvas());
    const double s = layout[LuckyCardPart::pointerPath].scale;
    // The entry is no rectangle but two offsets from the card's corner, so it is read through at()
    // and multiplied by the scale here. At scale 1 the landscape platinum card at (20, 108) gives
    // a swing from (128, 203) to (133, 208).
    const auto path = kLuckyCardLayout.of(this->canvas()).at(LuckyCardPart::pointerPath).frame;
    const auto swing = [&](ImageView& pointer, const Button& card) {
        const auto corner = card.frame().origin();
        auto animation = Animation::position({corner.x + path.x * s, corner.y + path.y * s},
                                             {corner.x + path.width * s, corner.y + path.height * s},
                                             kPointerSeconds, kForever);
        animation.timing.curve = Curve::Linear;
        pointer.addAnimation(std::move(animation), kPointerKey);
    };
    swing(*baijinpointImage_, *baijinButton_);
    swing(*zhizunpointImage_, *zhizunButton_);
}

template <class Base>
void KXLuckyCardPage<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    // Must come first, as the counts, the selection and the prizes below are read from model_.
    model_ = KXPropsPageCell::pageModel<KXMVLuckFlopModel>(data, event);
    if constexpr (kPortrait<Base>) {
        this->titleLabel()->setText(model_.title);
        this->dayGiftImage()->setHidden(true);
    } else {
        // The corner stays as the base made it: no picture, and a tap does nothing.
        this->titleLeftLine()->setHidden(true);
        this->titleBottomLine()->setHidden(true);
    }
    const auto& info = model_.menu_info;
    showCounts(info.coin.bj_coin, info.coin.zz_coin);

    // A run on just one kind forces the selection to that card: 2 and 0 select platinum, 0 and 1
    // supreme. With both at 0, or both above it, the present choice stays, which is platinum on
    // the first bind. setSelectButtons is called even if the card does not change, because it also
    // redraws the item and the bar from the new model.
    const auto bj = info.config.bj_progress_bar, zz = info.config.zz_progress_bar;
    if (bj > 0 && zz == 0)
        setSelectButtons(baijinButton_);
    else if (bj == 0 && zz >= 1)
        setSelectButtons(zhizunButton_);
    else
        setSelectButtons(zhizunButton_->isSelected() ? zhizunButton_ : baijinButton_);

    animatePointers();
    showPrizes();
}

template <class Base>
void KXLuckyCardPage<Base>::showPrizes() {
    // A copy of the list, since auto drops a reference: removing tiles while looping over the
    // view's own list could upset the loop.
    const auto tiles = giftItemBg_->subviews();
    for (const auto& tile : tiles) tile->removeFromSuperview();
    const auto& config = model_.menu_info.config;
    // Holds at most four prizes, two from bj_items followed by two from zz_items. A short or empty
    // list leaves no gap, as the later prizes move up.
    std::vector<LFItems> prizes;
    for (const auto* list : {&config.bj_items, &config.zz_items})
        for (std::size_t i = 0; i < list->size() && i < kPrizesPerKind; ++i) prizes.push_back((*list)[i]);

    const auto tile = kLuckyCardLayout.of(this->canvas())[LuckyCardPart::prizeTile];
    const double s = tile.scale;
    // The first two places have the platinum frame, whichever kind fills them.
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        auto button = make<KXMVPropsButton>();
        // The step of 50 is not in the layout table, so it is scaled by hand. At scale 1 four
        // tiles start at 30, 80, 130 and 180, and the last ends at 230 on a background 260 wide.
        button->setFrame({tile.frame.x + 50 * s * static_cast<double>(i), tile.frame.y, tile.frame.width,
                          tile.frame.height});
        button->setUserInteractionEnabled(false);
        button->setModel(prizes[i]);
        // The name is hidden and the frame set after setModel, so the page's choice holds whatever
        // setModel does to them.
        button->name()->setHidden(true);
        button->iconBg()->setImageNamed(
            gifts(i < kPrizesPerKind ? "card_frame_baiijin" : "card_frame_zhizun"));
        giftItemBg_->addSubview(button);
    }
}

template <class Base>
void KXLuckyCardPage<Base>::setSelectButtons(const std::shared_ptr<Button>& card) {
    // The comparison decides alone: a pointer other than baijinButton_, even an empty one, selects
    // supreme. Exactly one card is therefore selected after this call.
    const bool platinum = card == baijinButton_;
    baijinButton_->setSelected(platinum);
    zhizunButton_->setSelected(!platinum);
    baijinChooseImage_->setHidden(!platinum);
    baijinpointImage_->setHidden(!platinum);
    zhizunChooseImage_->setHidden(platinum);
    zhizunpointImage_->setHidden(platinum);
    const auto& config = model_.menu_info.config;
    fixBtn_->iconBg()->setImageNamed(gifts(platinum ? "card_frame_baiijin" : "card_frame_zhizun"));
    const auto& current = platinum ? config.bj_items_curr : config.zz_items_curr;
    // Without a current item a blank one is set, so the other card's item does not stay on show
    // after a change.
    fixBtn_->setModel(current.value_or(Items{}));
    fixBtn_->name()->setHidden(true);
    isChoosebj_ = platinum ? 1 : 0;
    isChoosezz_ = platinum ? 0 : 1;

    // Progress belongs to a kind, so the bar jumps with the selection: platinum at 2 and supreme
    // at 0 show two thirds, then nothing.
    const auto progress = platinum ? config.bj_progress_bar : config.zz_progress_bar;
    const auto full = progressBg_->frame().size();
    progressImg_->setFrame({0, 0, barWidth(full.width, progress), full.height});
}

template <class Base>
void KXLuckyCardPage<Base>::cardButtonClick(const std::shared_ptr<Button>& card) {
    const auto& config = model_.menu_info.config;
    const bool platinum = card == baijinButton_;
    // A run that has begun on one kind locks the other card: with zz_progress_bar at 1, a tap on
    // platinum is ignored and the selection stays on supreme.
    if ((platinum && config.zz_progress_bar > 0) || (!platinum && config.bj_progress_bar > 0)) return;
    // A tap on the card already selected works as the start button; a tap on the other one just
    // selects it.
    if ((platinum && isChoosebj_ == 1) || (!platinum && isChoosezz_ == 1)) {
        startButtonClick();
        return;
    }
    setSelectButtons(card);
}

template <class Base>
void KXLuckyCardPage<Base>::startButtonClick() {
    const auto& info = model_.menu_info;
    const bool platinum = platinumChosen();
    const auto coins = platinum ? info.coin.bj_coin : info.coin.zz_coin;
    const auto progress = platinum ? info.config.bj_progress_bar : info.config.zz_progress_bar;
    // Both must be 0 to send the player to the shop. A run under way goes on without a token, so 0
    // tokens with a progress of 1 still open the game.
    if (coins == 0 && progress == 0) {
        buyButtonClick();
        return;
    }
    openGame();
}

// Hands the game the user, the view model and the progress of both kinds before startWithType
// names the kind to play; the type is kPlatinum or 0. The game is not kept in a member, so the
// page has no hold on it after show().
template <class Base>
void KXLuckyCardPage<Base>::openGame() {
    const auto game = make<KXMVThumbCardView>();
    game->setUserInfo(this->userInfo());
    game->setViewModel(this->viewModel());
    game->setBj_progress_bar(model_.menu_info.config.bj_progress_bar);
    game->setZz_progress_bar(model_.menu_info.config.zz_progress_bar);
    game->startWithType(platinumChosen() ? KXMVThumbCardView::kPlatinum : 0);
    // menu_id is read when the block runs, so it is the one of the latest bind and not of the
    // moment the game was opened.
    game->setFlopBlock(
        weakAction(this, [this] { this->sendEvent(KXSubviewEventType::reload, model_.menu_id); }));
    game->show();
}

// Ties the shop pop-up to the page: a chosen good comes back as an index for buyIndex, and the get
// block asks for a reload under the fixed menu number. The rules for online time come from the
// last bound model.
template <class Base>
void KXLuckyCardPage<Base>::buyButtonClick() {
    const auto popUp = make<KXMVBuyLuckFlopView>();
    popUp->setBuyBlock(weakAction(this, [this](int64_t index) { buyIndex(index); }));
    popUp->setRuleArray(model_.menu_info.config.online_time_rules);
    popUp->setGetBlock(weakAction(this, [this] { this->sendEvent(KXSubviewEventType::reload, kMenu); }));
    popUp->setUserInfo(this->userInfo());
    popUp->setViewModel(this->viewModel());
    popUp->show();
}

template <class Base>
void KXLuckyCardPage<Base>::buyIndex(int64_t index) {
    struct Good {
        const char* title;
        const char* money;
    };
    // The order of this table is the meaning of the pop-up's index: 0 and 1 are platinum for 1 and
    // 10, 2 and 3 supreme for 10 and 100. A change on either side has to be made on both.
    static constexpr Good kGoods[] = {
        {kPlatinumTokens, "1"}, {kPlatinumTokens, "10"}, {kSupremeTokens, "10"}, {kSupremeTokens, "100"}};
    // An index outside 0 to 3 is dropped, since it would read past the table.
    if (index < 0 || index >= static_cast<int64_t>(std::size(kGoods))) return;
    const auto& wanted = kGoods[index];
    // One tap, one order: a list that holds the good twice still orders it once.
    for (const auto& good : model_.menu_info.list) {
        // Title and price must both match, as the title alone fits two goods. The ID for the order
        // comes from the bound list, so a good missing there is not ordered and the tap has no
        // effect.
        if (good.title == wanted.title && good.money == wanted.money) {
            buyWithListModel(good);
            return;
        }
    }
}

// Passes the order up as an event and places none itself; the good's ID goes out under both
// "remarks" and "good_id".
template <class Base>
void KXLuckyCardPage<Base>::buyWithListModel(const LFList& good) {
    this->sendEvent(
        KXSubviewEventType::order,
        {{"remarks", good.ID}, {"good_id", good.ID}, {"money", good.money}, {"title", good.title}});
}

// Shows the rules of the last bind, without a request of its own.
template <class Base>
void KXLuckyCardPage<Base>::rulebuttonClick() {
    const auto rules = make<KXMVVoucherRuleView>();
    rules->setContentString(model_.menu_info.config.rules);
    rules->show();
}

// The member bodies are in this .cpp, so these two lines make the code for both layouts; another
// base would need one as well.
template class KXLuckyCardPage<KXRightViewCell>;
template class KXLuckyCardPage<KXPorContentGiftCell>;

}  // namespace kx
