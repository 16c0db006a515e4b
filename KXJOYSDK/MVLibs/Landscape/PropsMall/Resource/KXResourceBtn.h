#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXResourcesPropsModel.h"
#include "os/ui/Button.h"

namespace kx {

/// A tab of the landscape resource cabinet: the resource's picture, name and price on a frame that
/// shows whether the tab is selected, and a corner badge while the resource can be claimed. Made with
/// a zero frame; its parts keep their places whatever frame it gets.
class KXResourceBtn : public os::ui::Button {
public:
    enum class Part { prop_getImg, icon, name, money };

    void setModel(const RPList& row);
    const RPList& model() const { return model_; }

    const std::shared_ptr<os::ui::ImageView>& prop_getImg() const { return prop_getImg_; }
    const std::shared_ptr<os::ui::ImageView>& icon() const { return icon_; }
    const std::shared_ptr<os::ui::Label>& name() const { return name_; }
    const std::shared_ptr<os::ui::Label>& money() const { return money_; }

protected:
    void didCreate() override;
    /// Builds the parts of `layout` on the frames of `folder`.
    void build(const kit::Layout<Part>& layout, kit::ImageFolder folder);
    virtual void showTexts(const RPList& row);

private:
    RPList model_;
    std::shared_ptr<os::ui::ImageView> prop_getImg_, icon_;
    std::shared_ptr<os::ui::Label> name_, money_;
};

}  // namespace kx
