#pragma once

#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXRedlistData.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/TableView.h"

namespace kx {

/// A tab of the landscape mall menu: its art, its caption and its red dot. The tabs of the first rows
/// are indented a little more with each row, the caption never.
class KXMVPropsMenuCell : public os::ui::TableViewCell {
public:
    using TableViewCell::TableViewCell;

    void setListArray(std::vector<KXRedlistItem> listArray) { listArray_ = std::move(listArray); }
    void bindDta(const KXMVMenuItem& item, os::ui::IndexPath indexPath);
    void setSelected(bool selected) override;

    const std::shared_ptr<os::ui::ImageView>& bgImage() const { return bgImage_; }
    const std::shared_ptr<os::ui::Label>& menuLabel() const { return menuLabel_; }
    const std::shared_ptr<os::ui::ImageView>& hintImage() const { return hintImage_; }

protected:
    void didCreate() override;

private:
    std::vector<KXRedlistItem> listArray_;
    std::shared_ptr<os::ui::ImageView> bgImage_;
    std::shared_ptr<os::ui::Label> menuLabel_;
    std::shared_ptr<os::ui::ImageView> hintImage_;
};

}  // namespace kx
