#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorSponsorVIPPropsCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceRules.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorSponsorItemsCell.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr os::Rect kTable{40, 2, 300, 380};

}  // namespace

void KXPorSponsorVIPPropsCell::didCreate() {
    KXSponsorPage::didCreate();
    tableView_ = contentView()->add<TableView>(kTable.scaled(scale()));
    tableView_->setRowHeight(kRowHeight * scale());
    tableView_->registerCell<KXPorSponsorItemsCell>("KXPorSponsorItemsCell");
    tableView_->setDataSource(std::weak_ptr<TableViewDataSource>(shared(this)));
    tableView_->setDelegate(std::weak_ptr<TableViewDelegate>(shared(this)));
}

void KXPorSponsorVIPPropsCell::binDataWithEvent(const std::string& event, const MDict& data) {
    if (event != resource::kSponsorMenu) return;
    bottomTips()->setText(pageHeader(data, event).rule_2);
    bindSponsor(event, data, SIZE_MAX);
}

void KXPorSponsorVIPPropsCell::showItems(std::vector<RPList> items) {
    welfarecellArray_ = std::move(items);
    nosetLabel()->setHidden(!welfarecellArray_.empty());
    tableView_->setHidden(welfarecellArray_.empty());
    tableView_->reloadData();
}

std::size_t KXPorSponsorVIPPropsCell::numberOfRows(TableView&, std::size_t) {
    return welfarecellArray_.size();
}

double KXPorSponsorVIPPropsCell::heightForRow(TableView&, IndexPath) {
    return kRowHeight * scale();
}

ListCellPtr KXPorSponsorVIPPropsCell::cellForRow(TableView& table, IndexPath path) {
    const auto cell = table.dequeue<KXPorSponsorItemsCell>("KXPorSponsorItemsCell");
    cell->bindWithModel(welfarecellArray_.at(path.row));
    connect(*cell);
    return cell;
}

}  // namespace kx
