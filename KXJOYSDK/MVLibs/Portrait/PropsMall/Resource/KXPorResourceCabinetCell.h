#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinet.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

/// The portrait mall's page for menu 11: the tabs in a column on the left that scrolls for the last
/// one, and on the right the chosen resource's items as tiles, with its buttons below; its rule goes
/// to the bottom tip.
class KXPorResourceCabinetCell : public KXResourceCabinet<KXPorContentMallCell> {
public:
    using KXResourceCabinet::KXResourceCabinet;

    void binDataWithEvent(const std::string& event, const MDict& data) override;

    const std::shared_ptr<os::ui::ImageView>& leftBg() const { return leftBg_; }
    const std::shared_ptr<os::ui::ScrollView>& leftScrollView() const { return leftScrollView_; }
    const std::shared_ptr<os::ui::ScrollView>& getnowScrollView() const { return getnowScrollView_; }
    const std::shared_ptr<os::ui::ScrollView>& getdayScrollView() const { return getdayScrollView_; }

protected:
    void didCreate() override;
    void showPanel(bool shown) override;
    void willSelect(const KXResourceBtn& tab) override;
    void showRow(const RPList& row) override;
    resource::StateControls::Places places() const override;

private:
    void showTiles(os::ui::ScrollView& area, const std::vector<Items>& items) const;

    std::shared_ptr<os::ui::ImageView> leftBg_;
    std::shared_ptr<os::ui::ScrollView> leftScrollView_, getnowScrollView_, getdayScrollView_;
};

}  // namespace kx
