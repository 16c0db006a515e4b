#pragma once

#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXRedlistData.h"
#include "os/ui/CollectionView.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"

namespace kx {

/// A tab of the portrait mall's menu strip. The unselected caption sits a little lower.
class KXPorMallMenuCell : public os::ui::CollectionViewCell {
public:
    using CollectionViewCell::CollectionViewCell;

    void setListArray(std::vector<KXRedlistItem> listArray) { listArray_ = std::move(listArray); }
    void bindDta(const KXMVMenuItem& item, os::ui::IndexPath indexPath);
    void setSelected(bool selected) override;

    const KXMVMenuItem& itemCell() const { return itemCell_; }
    const std::shared_ptr<os::ui::ImageView>& bgImage() const { return bgImage_; }
    const std::shared_ptr<os::ui::Label>& menuLabel() const { return menuLabel_; }
    const std::shared_ptr<os::ui::ImageView>& hintImage() const { return hintImage_; }

protected:
    void didCreate() override;

private:
    std::vector<KXRedlistItem> listArray_;
    KXMVMenuItem itemCell_;
    std::shared_ptr<os::ui::ImageView> bgImage_;
    std::shared_ptr<os::ui::Label> menuLabel_;
    std::shared_ptr<os::ui::ImageView> hintImage_;
};

}  // namespace kx
