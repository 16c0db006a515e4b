/*
 * Binds a sponsor item to a card and keeps its texts, countdown and buttons in step with it. The
 * derived view must create `descBg_` before it calls the build methods, which put their views in
 * it, and must have made the picture and labels before the first bind. Binding stores the item in
 * `model_`, which ticks and taps read later, so a tap acts on the item bound last.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorCard.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "os/ui/TableView.h"

namespace kx {

using namespace os::ui;

template <class Base>
void KXSponsorCard<Base>::buildControls(double scale, double titleSize) {
    titleFont_ = Font::named(resource::kFont, titleSize * scale);
    controls_.build(*descBg_, kit::ImageFolder::mall, titleFont_, titleFont_,
                    weakAction(this, &KXSponsorCard::stateBtnClick));
}

template <class Base>
void KXSponsorCard<Base>::buildLists(const kit::Placed& area, const kit::Placed& heading,
                                     const kit::Placed& line) {
    // The insets are design units times the area's scale: at scale 2 the lines start 10 points in
    // and are 20 narrower than the area.
    const double s = area.scale;
    lists_.build(*descBg_, area.frame,
                 {.titleX = 2 * s,
                  .titleCut = 4 * s,
                  .descX = 5 * s,
                  .descCut = 10 * s,
                  .top = 5 * s,
                  .titleHeight = 10 * s},
                 heading, line);
}

template <class Base>
void KXSponsorCard<Base>::bindCard(const RPList& item) {
    // Stored first, because `startCountdown` takes its key and its seconds from `model_`.
    model_ = item;
    propsImg_->setImageWithURL(item.prop_img);
    propsName_->setText(item.title);
    ruleContent_->setText(item.rule_content);

    // An item that is open, bought or out of seconds stops the countdown an earlier bind may have
    // started under the same key.
    if (resource::isFreeActivationPending(item))
        startCountdown();
    else
        KXMVCountdown::shareInstance().cancelTimer(resource::countdownKey(resource::kSponsorMenu, item));

    lists_.show(item);
    controls_.show(item, places(), [this](std::string_view text) { return stateTitle(text); });
}

template <class Base>
void KXSponsorCard<Base>::startCountdown() {
    const auto key = resource::countdownKey(resource::kSponsorMenu, model_);
    KXMVCountdown::shareInstance().time(
        static_cast<double>(model_.free_times),
        weakAction(this,
                   [this, key](double remaining) {
                       // A card bound to another item since leaves that item's ticks unseen.
                       if (resource::countdownKey(resource::kSponsorMenu, model_) == key)
                           controls_.showCountdown(remaining);
                   }),
        weakAction(this,
                   [this, id = model_.ID](const std::string&) {
                       // The ID is captured when the countdown starts, so the event names that
                       // item even if the card shows another by then. Unlike a tick, it is not
                       // filtered by key.
                       if (eventHandlerBlock_) eventHandlerBlock_(KXSubviewEventType::reload, id);
                   }),
        key);
}

// Follows the look shown last instead of testing the flags again. The blocks are checked because
// calling an empty std::function throws.
template <class Base>
void KXSponsorCard<Base>::stateBtnClick() {
    switch (controls_.action()) {
        case resource::Action::claim:
            if (eventpropsBlock_) eventpropsBlock_(model_);
            break;
        case resource::Action::buy:
            if (eventbuypropsBlock_) eventbuypropsBlock_(model_);
            break;
        case resource::Action::none:
            break;
    }
}

// Uses the font that `buildControls` makes, so the controls must be built before an item is bound.
template <class Base>
AttributedText KXSponsorCard<Base>::stateTitle(std::string_view text) const {
    return AttributedText(text, {.font = titleFont_,
                                 .color = Color::rgb(143, 62, 13),
                                 .shadow = TextShadow{.color = Color::rgb(252, 232, 109), .offset = {0, 1}}});
}

// The method bodies are in this source file, so each base in use has to be instantiated here; a
// new one without its line would fail to link.
template class KXSponsorCard<View>;
template class KXSponsorCard<TableViewCell>;

}  // namespace kx
