#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinet.h"

namespace kx {

/// The landscape mall's page for menu 11: four tabs in a square on the left, the rule of the chosen
/// resource under them, and on the right its picture, name, item lines and buttons.
class KXResourceCabinetCell : public KXResourceCabinet<KXPropsRightBaseCell> {
public:
    using KXResourceCabinet::KXResourceCabinet;

    void binDataWithEvent(const std::string& event, const MDict& data) override;

    const std::shared_ptr<os::ui::ImageView>& propsImg() const { return propsImg_; }
    const std::shared_ptr<os::ui::Label>& propsName() const { return propsName_; }
    const std::shared_ptr<os::ui::Label>& ruleContent() const { return ruleContent_; }
    const resource::RewardLists& lists() const { return lists_; }

protected:
    void didCreate() override;
    void showPanel(bool shown) override;
    void showRow(const RPList& row) override;
    resource::StateControls::Places places() const override;

private:
    std::shared_ptr<os::ui::ImageView> propsImg_;
    std::shared_ptr<os::ui::Label> propsName_, ruleContent_;
    resource::RewardLists lists_;
};

}  // namespace kx
