#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallPageCell.h"
#include "os/ui/TableViewController.h"

namespace kx {

/// What both layouts' mall page hosts share (`KXPropsMallRightBaseController`,
/// `KXPorMallContentController`): a table of one row whose cell is the page of the bound menu number.
/// Each page class has one cell per host, made on its first showing and bound again at every bind.
/// Main thread only.
class KXMallPageHost : public os::ui::TableViewController {
public:
    using MDict = KXMallPageCell::MDict;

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
    /// The pages by menu number, and the empty page of every other number.
    struct PageTable {
        PageClass base;
        std::map<int64_t, PageClass> pages;
    };

    void setUserInfo(KXJSuperRoleModel userInfo) { userInfo_ = std::move(userInfo); }
    const KXJSuperRoleModel& userInfo() const { return userInfo_; }
    /// Receives every event of the pages.
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }

    /// Shows the page of `eventID` ("11" …) bound to the page models.
    void bindViewWithEvent(std::string eventID, MDict data);
    const std::string& eventID() const { return eventID_; }
    const MDict& data() const { return data_; }

    /// By the text's integer value.
    const PageClass& cellClassWithEvent(const std::string& eventID) const;
    /// The page on show, once the table has laid out; null before.
    std::shared_ptr<KXMallPageCell> page();

protected:
    /// `rowHeight` in design units of the page cells' canvas.
    KXMallPageHost(const PageTable& table, kit::Canvas canvas, double rowHeight)
        : table_(table), canvas_(canvas), rowHeight_(rowHeight) {}

    void viewDidLoad() override;
    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return 1; }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    const PageTable& table_;
    kit::Canvas canvas_;
    double rowHeight_;
    KXJSuperRoleModel userInfo_;
    KXEventHandlerBlock eventHandlerBlock_;
    std::string eventID_;
    MDict data_;
};

}  // namespace kx
