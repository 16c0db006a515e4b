#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "os/ui/TableViewController.h"

namespace kx {

/// What every center's page hosts share (the mall's `KXPropsMallRightBaseController` and
/// `KXPorMallContentController`, the gift and discount centers' `KXMVRightBaseController` and
/// `KXPorContentViewController`): a table of one row whose cell is the page of the bound menu number,
/// picked from the host's page table. Each page class has one cell per host, made on its first
/// showing and bound again at every bind. Main thread only.
class KXPropsPageHost : public os::ui::TableViewController {
public:
    using MDict = KXPropsPageCell::MDict;

    /// A page class, registered and dequeued under its own name.
    struct PageClass {
        std::string name;
        void (*registerIn)(os::ui::ListView& table, const std::string& name) = nullptr;
    };
    template <class Cell>
    static PageClass page() {
        return {typeid(Cell).name(),
                [](os::ui::ListView& table, const std::string& name) { table.registerCell<Cell>(name); }};
    }
    /// The pages by menu number, and the empty page of every other number. `more` are classes that
    /// no number names but a host's own rule picks.
    struct PageTable {
        PageClass base;
        std::map<int64_t, PageClass> pages;
        std::vector<PageClass> more;
    };

    void setUserInfo(KXJSuperRoleModel userInfo) { userInfo_ = std::move(userInfo); }
    const KXJSuperRoleModel& userInfo() const { return userInfo_; }
    /// Receives every event of the pages.
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    /// Portrait: a page's own sub-menu changed, and a page asked for another sub-page.
    void setSelectBlock(KXPropsPageCell::IndexBlock block) { selectBlock_ = std::move(block); }
    void setDay_selectBlock(KXPropsPageCell::IndexBlock block) { day_selectBlock_ = std::move(block); }

    /// Shows the page of `eventID` ("11" …) bound to the page models, at that sub-page.
    void bindViewWithEvent(std::string eventID, MDict data, int64_t subViewIndex = 0);
    const std::string& eventID() const { return eventID_; }
    const MDict& data() const { return data_; }
    int64_t indexRow() const { return indexRow_; }

    /// By the text's integer value, for the bound sub-page.
    virtual const PageClass& cellClassWithEvent(const std::string& eventID) const;
    /// The page on show, once the table has laid out; null before.
    std::shared_ptr<KXPropsPageCell> page();

protected:
    const PageTable& pageTable() const { return table_; }

    /// `rowHeight` in design units of the page cells' canvas.
    KXPropsPageHost(const PageTable& table, kit::Canvas canvas, double rowHeight)
        : table_(table), canvas_(canvas), rowHeight_(rowHeight) {}

    void viewDidLoad() override;
    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return 1; }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    /// A block for the page that calls the host's, when the host has one by then.
    KXPropsPageCell::IndexBlock forwarding(KXPropsPageCell::IndexBlock KXPropsPageHost::*block);

    const PageTable& table_;
    kit::Canvas canvas_;
    double rowHeight_;
    KXJSuperRoleModel userInfo_;
    KXEventHandlerBlock eventHandlerBlock_;
    KXPropsPageCell::IndexBlock selectBlock_, day_selectBlock_;
    std::string eventID_;
    MDict data_;
    int64_t indexRow_ = 0;
};

}  // namespace kx
