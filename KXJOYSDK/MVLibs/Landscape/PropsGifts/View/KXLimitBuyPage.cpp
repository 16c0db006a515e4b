/*
 * Shows a list of goods as table rows, or a notice in its place when the list is empty.
 * `didCreate` builds the table, a decoration and the notice from a layout table.
 * `binDataWithEvent` stores the menu's list and reloads the table, which then calls back for the
 * row count and for `cellForRow`. Events from the rows are passed up to the page's own parent
 * without being interpreted here.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyPage.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyRow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorLimitBuyChildCell.h"

namespace kx {

using namespace os::ui;

namespace {

enum class LimitBuyPagePart { table, bottomDecoration, noList, row };

// Of `row` only the height is used, while its width repeats the table's. Landscape shows just
// under two rows at once (207 / 105), portrait three and three quarters (360 / 96).
const kit::TwinLayout<LimitBuyPagePart> kLimitBuyPageLayout{
    kit::Layout<LimitBuyPagePart>(
        kit::Canvas::landscape,
        {// At the base title line's x.
         {LimitBuyPagePart::table, {{20, 130, 465, 207}}},
         {LimitBuyPagePart::bottomDecoration,
          {{150, 341, 217, 8}, {.backgroundImage = "KXJOYSDK.bundle/gifts/limitbuy_bottombg"}}},
         {LimitBuyPagePart::noList, {{150, 180, 480, 46}, KXPropsPageCell::kNosetStyle}},
         {LimitBuyPagePart::row, {{0, 0, 465, 105}}}}),
    kit::Layout<LimitBuyPagePart>(
        kit::Canvas::portrait,
        {{LimitBuyPagePart::table, {{25, 95, 335, 360}}},
         {LimitBuyPagePart::bottomDecoration,
          {{75, 460, 217, 8}, {.backgroundImage = "KXJOYSDK.bundle/portrait/limitbuy_bottombg"}}},
         {LimitBuyPagePart::noList, {{80, 220, 260, 46}, KXPropsPageCell::kNosetStyle}},
         {LimitBuyPagePart::row, {{0, 0, 335, 96}}}}),
};

}  // namespace

template <class Base, class Row>
void KXLimitBuyPage<Base, Row>::didCreate() {
    Base::didCreate();
    const auto& layout = kLimitBuyPageLayout.of(this->canvas());
    auto& content = *this->contentView();
    // Portrait alone has its header moved, by a helper that the landscape page is compiled
    // without.
    if constexpr (std::is_base_of_v<KXPorContentGiftCell, Base>) giftpage::placePortraitHeader(*this);
    tableView_ = content.template add<TableView>(layout[LimitBuyPagePart::table].frame);
    tableView_->setRowHeight(layout[LimitBuyPagePart::row].frame.height);
    // The row type's name is the reuse identifier, and `cellForRow` must ask for the same one.
    tableView_->template registerCell<Row>(typeid(Row).name());
    // Weak pointers, because the page owns the table and strong ones would form a cycle.
    tableView_->setDataSource(std::weak_ptr<TableViewDataSource>(shared(this)));
    tableView_->setDelegate(std::weak_ptr<TableViewDelegate>(shared(this)));
    bottomTipBg_ = kit::image(content, layout[LimitBuyPagePart::bottomDecoration]);
    bottomTipBg_->setUserInteractionEnabled(true);
    const auto noList = layout[LimitBuyPagePart::noList];
    nolistLabel_ = kit::label(content, noList);
    // The text is set once and takes the layout's scale; binding only shows or hides the label.
    nolistLabel_->setAttributedText(giftpage::noticeText(kNoListText, noList.scale));
}

template <class Base, class Row>
void KXLimitBuyPage<Base, Row>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    // Any other menu's data is ignored, and the current list stays.
    if (event != kMenu) return;
    model_ = KXPropsPageCell::pageModel<KXMVPropsModel>(data, event);
    this->bindDayGift(model_);
    giftpage::showHeader(*this, model_, model_.rule_2);
    // Stored before the reload below, because the row count and the rows are read from
    // `listArray_`.
    listArray_ = model_.menu_info.list;
    nolistLabel_->setHidden(!listArray_.empty());
    tableView_->reloadData();
}

template <class Base, class Row>
ListCellPtr KXLimitBuyPage<Base, Row>::cellForRow(TableView& table, IndexPath path) {
    const auto row = table.dequeue<Row>(typeid(Row).name());
    // Binds the row afresh, as it may have shown another good. `at` throws for a row beyond the
    // list.
    row->binData(listArray_.at(path.row));
    // The type and object go up unchanged. The weak action keeps a row from holding on to the page
    // that owns it through the table.
    row->setEventHandlerBlock(weakAction(this, [this](KXSubviewEventType type, const os::Json& object) {
        this->sendEvent(type, object);
    }));
    return row;
}

// Each pair of base and row needs its instantiation here, where the template's methods are
// defined. A new layout must add its own pair.
template class KXLimitBuyPage<KXRightViewCell, KXLimitBuyChildCell>;
template class KXLimitBuyPage<KXPorContentGiftCell, KXPorLimitBuyChildCell>;

}  // namespace kx
