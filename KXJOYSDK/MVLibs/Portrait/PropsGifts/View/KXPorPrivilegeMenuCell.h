#pragma once

#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTotalChargeModel.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/TableView.h"

namespace kx {

/// A row of the portrait level menu: a level's or a tab's title on as many lines as it needs, with a
/// lock before a closed privilege level (menus 3, 4 and 5), and a look for the selected row.
class KXPorPrivilegeMenuCell : public os::ui::TableViewCell {
public:
    using TableViewCell::TableViewCell;

    void binData(const List& level, const std::string& menuId);
    void binData(const TCList& tab, const std::string& menuId);
    void setSelected(bool selected) override;

    const std::shared_ptr<os::ui::ImageView>& background() const { return background_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }

protected:
    void didCreate() override;

private:
    void show(const std::string& title, bool locked);

    std::shared_ptr<os::ui::ImageView> background_;
    std::shared_ptr<os::ui::Label> titleLabel_;
};

}  // namespace kx
