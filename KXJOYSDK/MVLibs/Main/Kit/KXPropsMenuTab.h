#pragma once

#include <memory>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXRedlistData.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"

namespace kx {

/// What both layouts' menu tabs share: the tab art, the caption, the red dot, and the menu's last
/// red-dot list, which the menu hands over before each bind. `Cell` is the list's cell class.
template <class Cell>
class KXPropsMenuTab : public Cell {
public:
    using Cell::Cell;

    void setListArray(std::vector<KXRedlistItem> listArray) { listArray_ = std::move(listArray); }

    const std::shared_ptr<os::ui::ImageView>& bgImage() const { return bgImage_; }
    const std::shared_ptr<os::ui::Label>& menuLabel() const { return menuLabel_; }
    const std::shared_ptr<os::ui::ImageView>& hintImage() const { return hintImage_; }

protected:
    /// The caption, and the dot as the last entry of the list for this menu says; without one the dot
    /// stays as it was.
    void showEntry(const KXMVMenuItem& item) {
        menuLabel_->setText(item.menu_name);
        if (const auto dot = redDotOf(listArray_, item.menu_id)) hintImage_->setHidden(!*dot);
    }

    std::shared_ptr<os::ui::ImageView> bgImage_;
    std::shared_ptr<os::ui::Label> menuLabel_;
    std::shared_ptr<os::ui::ImageView> hintImage_;

private:
    std::vector<KXRedlistItem> listArray_;
};

}  // namespace kx
