#pragma once

#include <cstdint>
#include <memory>

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "os/ui/CollectionView.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/TextView.h"

namespace kx {

/// A reward of a privilege level: its name over its icon with the amount, and its description. Made in
/// the landscape layout (112 x 140); `binType(1)` turns it to the portrait one (130 x 154).
class KXPrivilegeChildCell : public os::ui::CollectionViewCell {
public:
    static constexpr int64_t kPortrait = 1;

    using CollectionViewCell::CollectionViewCell;

    void binData(const Items& item);
    /// 1: the portrait layout; any other value changes nothing.
    void binType(int64_t type);

    const Items& model() const { return model_; }
    bool isPortrait() const { return portrait_; }
    const std::shared_ptr<os::ui::ImageView>& backImg() const { return backImg_; }
    const std::shared_ptr<os::ui::Label>& name() const { return name_; }
    const std::shared_ptr<os::ui::ImageView>& icon() const { return icon_; }
    const std::shared_ptr<os::ui::Label>& num() const { return num_; }
    const std::shared_ptr<os::ui::TextView>& giftContent() const { return giftContent_; }

protected:
    void didCreate() override;

private:
    void setupChilds();
    void place();

    Items model_;
    bool portrait_ = false;
    std::shared_ptr<os::ui::ImageView> backImg_, iconBg_, icon_;
    std::shared_ptr<os::ui::Label> name_, num_;
    std::shared_ptr<os::ui::TextView> giftContent_;
};

}  // namespace kx
