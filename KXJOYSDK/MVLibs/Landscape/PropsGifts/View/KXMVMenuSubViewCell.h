#pragma once

#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/TableView.h"

namespace kx {

/// A row of the landscape drop-down: a sub-page's title, behind a lock while the level is closed.
class KXMVMenuSubViewCell : public os::ui::TableViewCell {
public:
    using TableViewCell::TableViewCell;

    void binData(const List& row, const std::string& menuId);
    void setSelected(bool selected) override;

    const std::shared_ptr<os::ui::ImageView>& bgImage() const { return bgImage_; }
    const std::shared_ptr<os::ui::Label>& label() const { return label_; }
    const std::string& menu_id() const { return menu_id_; }

protected:
    void didCreate() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<os::ui::ImageView> bgImage_;
    std::shared_ptr<os::ui::Label> label_;
    std::string menu_id_;
};

}  // namespace kx
