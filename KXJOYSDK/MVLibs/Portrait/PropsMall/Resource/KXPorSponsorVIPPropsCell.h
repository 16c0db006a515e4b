#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorPage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"
#include "os/ui/TableView.h"

namespace kx {

/// The portrait sponsor page: a table with a 120-unit row for every item the privilege list names.
/// The table keeps its rows until the next privilege answer replaces them.
class KXPorSponsorVIPPropsCell : public KXSponsorPage<KXPorContentMallCell>,
                                 public os::ui::TableViewDataSource,
                                 public os::ui::TableViewDelegate {
public:
    static constexpr double kRowHeight = 120;

    using KXSponsorPage::KXSponsorPage;

    void binDataWithEvent(const std::string& event, const MDict& data) override;

    const std::shared_ptr<os::ui::TableView>& tableView() const { return tableView_; }
    const std::vector<RPList>& welfarecellArray() const { return welfarecellArray_; }

    std::size_t numberOfRows(os::ui::TableView& table, std::size_t section) override;
    double heightForRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

protected:
    void didCreate() override;
    void showItems(std::vector<RPList> items) override;

private:
    std::shared_ptr<os::ui::TableView> tableView_;
    std::vector<RPList> welfarecellArray_;
};

}  // namespace kx
