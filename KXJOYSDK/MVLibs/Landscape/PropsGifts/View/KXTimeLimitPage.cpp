/*
 * Lists the time-limited offers in a table and keeps the picks made in them. A bind replaces the
 * model and fills the header, then shows either the table with its countdown or the label for no
 * offers. Rows are drawn from the bound model; a pick comes back through the row's select block,
 * is stored on its offer and redraws the table, so the rows follow the model. Purchases and the
 * countdown's end leave through sendEvent.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTimeLimitPage.h"

#include <cmath>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTimeLimitChildCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "os/foundation/Text.h"

namespace kx {

using namespace os::ui;

namespace {

enum class TimeLimitPart { count, table, row };

constexpr kit::Style kCountStyle{.fontName = giftpage::kTextFont,
                                 .fontSize = 12,
                                 .textColor = giftpage::kTitleRed,
                                 .alignment = TextAlignment::Right};

// Of the row part only the height is read, as the table's row height.
const kit::TwinLayout<TimeLimitPart> kTimeLimitLayout{
    kit::Layout<TimeLimitPart>(kit::Canvas::landscape,
                               {{TimeLimitPart::count, {{280, 65, 200, 25}, kCountStyle}},
                                // From the base title line's x and the base rules' bottom.
                                {TimeLimitPart::table, {{20, 130, 460, 237}}},
                                {TimeLimitPart::row, {{0, 0, 460, 100}}}}),
    kit::Layout<TimeLimitPart>(kit::Canvas::portrait,
                               {{TimeLimitPart::count, {{190, 28, 158, 30}, kCountStyle}},
                                {TimeLimitPart::table, {{22, 95, 325, 382}}},
                                {TimeLimitPart::row, {{0, 0, 325, 100}}}}),
};

}  // namespace

template <class Base>
void KXTimeLimitPage<Base>::didCreate() {
    Base::didCreate();
    const auto& layout = kTimeLimitLayout.of(this->canvas());
    auto& content = *this->contentView();
    // Discarded at compile time for the landscape base, so the portrait header code is never
    // instantiated with it.
    if constexpr (std::is_base_of_v<KXPorContentGiftCell, Base>) giftpage::placePortraitHeader(*this);
    countLabel_ = kit::label(content, layout[TimeLimitPart::count]);
    tableView_ = content.template add<TableView>(layout[TimeLimitPart::table].frame);
    tableView_->setRowHeight(layout[TimeLimitPart::row].frame.height);
    tableView_->template registerCell<KXTimeLimitChildCell>("KXTimeLimitChildCell");
    // Weak, because the page holds the table by shared pointer and a strong pointer back would
    // keep both alive.
    tableView_->setDataSource(std::weak_ptr<TableViewDataSource>(shared(this)));
    tableView_->setDelegate(std::weak_ptr<TableViewDelegate>(shared(this)));
}

template <class Base>
void KXTimeLimitPage<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    if (event != kMenu) return;
    // Raised with each new model, so that select blocks made for the earlier one fail the check in
    // cellForRow.
    ++binds_;
    timeLimitModel_ = KXPropsPageCell::pageModel<KXTimeLimitGiftModel>(data, event);
    this->bindDayGift(timeLimitModel_);
    giftpage::showHeader(*this, timeLimitModel_, timeLimitModel_.rule_2);
    const bool hasOffers = !timeLimitModel_.menu_info.list.empty();
    this->nosetLabel()->setHidden(hasOffers);
    tableView_->setHidden(!hasOffers);
    tableView_->reloadData();
    if (hasOffers) startCountdown();
}

template <class Base>
void KXTimeLimitPage<Base>::startCountdown() {
    const double seconds = os::text::doubleValue(timeLimitModel_.menu_info.refresh_time);
    // NaN is not caught by the comparison with 1, hence the finite test. A time of 1 starts
    // nothing, one of 90 counts down from 90 seconds.
    if (!std::isfinite(seconds) || seconds <= 1) return;
    KXMVCountdown::shareInstance().time(
        seconds, weakAction(this, [this](double remaining) { countLabel_->setText(giftpage::timeLimitText(remaining)); }),
        weakAction(this, [this, menu = timeLimitModel_.menu_id](const std::string&) {
            this->sendEvent(KXSubviewEventType::reload, menu);
        }),
        countdownKey());
}

template <class Base>
ListCellPtr KXTimeLimitPage<Base>::cellForRow(TableView& table, IndexPath path) {
    const auto row = table.dequeue<KXTimeLimitChildCell>("KXTimeLimitChildCell");
    const std::size_t index = path.row;
    row->setSelectBlock(weakAction(this, [this, index, bind = binds_](const KXTimeLimitChildCell::Choices& chosen) {
        auto& list = timeLimitModel_.menu_info.list;
        // A row drawn at bind 3 whose pick arrives after bind 4 is dropped here; its index may now
        // belong to another offer.
        if (bind != binds_ || index >= list.size()) return;
        list[index].temporaryDic = chosen;
        // Binds the rows again, which is how the stored pick reaches the slot tiles.
        tableView_->reloadData();
    }));
    row->binData(timeLimitModel_.menu_info.list.at(index));
    row->setEventHandlerBlock(weakAction(this, [this](KXSubviewEventType type, const os::Json& object) {
        this->sendEvent(type, object);
    }));
    return row;
}

// The member bodies live in this source file, so a further base needs its own line here to link.
template class KXTimeLimitPage<KXRightViewCell>;
template class KXTimeLimitPage<KXPorContentGiftCell>;

}  // namespace kx
