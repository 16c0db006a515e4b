#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageHost.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVWarOrderModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTotalChargeModel.h"
#include "os/ui/TableViewController.h"

namespace kx {

class KXPorPrivilegeRightVc;
class KXPorPrivilegeMenuController;

/// What the rows of the portrait level table share: the role record and the event block that the
/// table gives them, and their bind from the table's model, type and level.
class KXPorLevelRightCell : public os::ui::TableViewCell {
public:
    using TableViewCell::TableViewCell;

    void setUserInfo(KXJSuperRoleModel userInfo) { userInfo_ = std::move(userInfo); }
    const KXJSuperRoleModel& userInfo() const { return userInfo_; }
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    const KXEventHandlerBlock& eventHandlerBlock() const { return eventHandlerBlock_; }

    /// Shows the table's level.
    virtual void bindLevel(const KXPorPrivilegeRightVc& table) = 0;

protected:
    void sendEvent(KXSubviewEventType type, const os::Json& object) const {
        if (eventHandlerBlock_) eventHandlerBlock_(type, object);
    }

private:
    KXJSuperRoleModel userInfo_;
    KXEventHandlerBlock eventHandlerBlock_;
};

/// The portrait level table: one row, 378 units high, that shows the chosen level of a page with levels
/// in the row class of the page's type (the cumulative-recharge tiers for every type without its own),
/// and passes the row's events on unchanged.
class KXPorPrivilegeRightVc : public os::ui::TableViewController {
public:
    static constexpr double kRowHeight = 378;

    void setUserInfo(KXJSuperRoleModel userInfo) { userInfo_ = std::move(userInfo); }
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }

    /// Keeps the model, the type and the level, and shows them.
    void bindViewWithPropsModel(const KXMVPropsModel& model, int64_t type, int64_t index);
    void bindViewWithPropsModel(const KXTotalChargeModel& model, int64_t type, int64_t index);
    void bindViewWithPropsModel(const KXMVWarOrderModel& model, int64_t type, int64_t index);

    int64_t type() const { return type_; }
    int64_t currentindex() const { return currentindex_; }
    const KXMVPropsModel& propsmodel() const { return propsmodel_; }
    const KXTotalChargeModel& tcmodel() const { return tcmodel_; }
    const KXMVWarOrderModel& ordermodel() const { return ordermodel_; }
    const KXJSuperRoleModel& userInfo() const { return userInfo_; }

    /// The row class that shows a type's levels.
    static const KXPropsPageHost::PageClass& rowClass(int64_t type);
    /// The row on show, or null.
    std::shared_ptr<KXPorLevelRightCell> row();

protected:
    void viewDidLoad() override;
    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return 1; }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    double heightForRow(os::ui::TableView&, os::ui::IndexPath) override;

private:
    void show(int64_t type, int64_t index);

    int64_t type_ = 0;
    int64_t currentindex_ = 0;
    KXMVPropsModel propsmodel_;
    KXTotalChargeModel tcmodel_;
    KXMVWarOrderModel ordermodel_;
    KXJSuperRoleModel userInfo_;
    KXEventHandlerBlock eventHandlerBlock_;
};

/// The level menu in its holder, rounded on the left, beside the level table: how the portrait privilege
/// and cumulative-recharge pages lay out their panel. Frames are in points, in the panel.
struct KXPorLevelPanes {
    std::shared_ptr<os::ui::View> menuHolder;
    std::shared_ptr<KXPorPrivilegeMenuController> menu;
    std::shared_ptr<KXPorPrivilegeRightVc> table;
};
KXPorLevelPanes makeLevelPanes(os::ui::View& panel, os::Rect menu, os::Rect menuMask, double corner,
                               os::Rect table, std::function<void(int64_t row)> picked,
                               KXEventHandlerBlock events);

}  // namespace kx
