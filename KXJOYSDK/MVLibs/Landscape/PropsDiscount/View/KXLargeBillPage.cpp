/*
 * Builds the list of packs for both layouts from one template. didCreate places the table and the
 * notice for an empty list; binDataWithEvent then parses the data into model_ and listArray_,
 * fills the texts and reloads the table, which asks the page for its row count and rows. A row's
 * events go up through sendEvent. Binding uses views that didCreate makes, so it must come after
 * it.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLargeBillPage.h"

#include <type_traits>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLargeBillRow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorLargeBillChildCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "os/ui/AttributedText.h"

namespace kx {

using namespace os::ui;

namespace {

enum class LargeBillPart { table, row, noList, bottomTip, rule };

// The landscape table has no entry for bottomTip or rule, so these two are read only under
// kPortrait. Of the row entry only the height counts, and the landscape table's x of 20 is
// replaced in didCreate by that of the title line.
const kit::TwinLayout<LargeBillPart> kLargeBillLayout{
    kit::Layout<LargeBillPart>(
        kit::Canvas::landscape,
        {// At the base title line's x.
         {LargeBillPart::table, {{20, 130, 465, 237}}},
         {LargeBillPart::row, {{0, 0, 465, 130}}},
         {LargeBillPart::noList, {{150, 180, 480, 46}, KXPropsPageCell::kNosetStyle}}}),
    kit::Layout<LargeBillPart>(kit::Canvas::portrait,
                               {{LargeBillPart::table, {{25, 95, 335, 370}}},
                                {LargeBillPart::row, {{0, 0, 335, 128}}},
                                {LargeBillPart::noList, {{80, 220, 260, 46}, KXPropsPageCell::kNosetStyle}},
                                {LargeBillPart::bottomTip, {{22, 482, 320, 22}}},
                                {LargeBillPart::rule, {{30, 57, 320, 40}}}}),
};

template <class Base>
constexpr bool kPortrait = std::is_base_of_v<KXPorContentGiftCell, Base>;

}  // namespace

template <class Base, class Row>
void KXLargeBillPage<Base, Row>::didCreate() {
    Base::didCreate();
    const auto& layout = kLargeBillLayout.of(this->canvas());
    auto& content = *this->contentView();
    if constexpr (kPortrait<Base>) {
        this->bottomTipLabel()->setFrame(layout[LargeBillPart::bottomTip].frame);
        this->ruleLabel()->setFrame(layout[LargeBillPart::rule].frame);
    }
    auto table = layout[LargeBillPart::table].frame;
    if constexpr (!kPortrait<Base>) table.x = this->titleLeftLine()->frame().x;
    tableView_ = content.template add<TableView>(table);
    tableView_->setBackgroundColor(Color::clear());
    tableView_->setRowHeight(layout[LargeBillPart::row].frame.height);
    tableView_->template registerCell<Row>(typeid(Row).name());
    // Both links back are weak pointers: the page owns the table through tableView_, and strong
    // ones would make a cycle that keeps page and table alive.
    tableView_->setDataSource(std::weak_ptr<TableViewDataSource>(shared(this)));
    tableView_->setDelegate(std::weak_ptr<TableViewDelegate>(shared(this)));

    const auto noList = layout[LargeBillPart::noList];
    nolistLabel_ = kit::label(content, noList);
    nolistLabel_->setAttributedText(giftpage::noticeText(kNoListText, noList.scale));
}

template <class Base, class Row>
void KXLargeBillPage<Base, Row>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    if constexpr (kPortrait<Base>) {
        if (event != kMenu) return;
    }
    model_ = KXPropsPageCell::pageModel<KXMVPropsModel>(data, event);
    this->bindDayGift(model_);
    showTexts();
    // The list has to be replaced before reloadData, because numberOfRows and cellForRow read
    // listArray_ and not model_.
    listArray_ = model_.menu_info.list;
    nolistLabel_->setHidden(!listArray_.empty());
    tableView_->reloadData();
}

// Both layouts show rule_1 as the tip and rule_2 as the rules, but portrait puts the tip at the
// bottom and sends the rules through attContentText, while landscape sets plain text.
template <class Base, class Row>
void KXLargeBillPage<Base, Row>::showTexts() {
    this->titleLabel()->setText(model_.title);
    if constexpr (kPortrait<Base>) {
        this->setBottomTip(model_.rule_1);
        this->ruleLabel()->setAttributedText(KXMVJoyDataFormat::attContentText(model_.rule_2));
    } else {
        this->topTipLabel()->setText(model_.rule_1);
        this->ruleLabel()->setText(model_.rule_2);
    }
}

template <class Base, class Row>
ListCellPtr KXLargeBillPage<Base, Row>::cellForRow(TableView& table, IndexPath path) {
    // The type's name is the reuse key and must match the one given to registerCell. A dequeued
    // row may have shown another pack, so the pack and the handler are set again here.
    const auto row = table.dequeue<Row>(typeid(Row).name());
    row->binData(listArray_.at(path.row));
    row->setEventHandlerBlock(weakAction(this, [this](KXSubviewEventType type, const os::Json& object) {
        this->sendEvent(type, object);
    }));
    return row;
}

// The template's bodies live in this .cpp, so a further pair of base and row needs its own line
// here to link.
template class KXLargeBillPage<KXRightViewCell, KXMVLargeBillChildCell>;
template class KXLargeBillPage<KXPorContentGiftCell, KXMVPorLargeBillChildCell>;

}  // namespace kx
