#pragma once

#include <array>
#include <functional>
#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXOnlineTimeModel.h"
#include "os/foundation/Value.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/TableView.h"

namespace kx {

/// What both layouts' rows of the online-time welfare grid share (`KXOWChildCell`, `KXPorOWChildCell`):
/// an online time with its minutes, one tile per recharge level under the page's column of that level,
/// each with its claimed mark, and the button that claims the whole row. A tap on a tile shows its
/// tip; the button raises code 3 with {"good_id": tid} and the page claims.
class KXOWRow : public os::ui::TableViewCell {
public:
    static constexpr std::size_t kColumns = 5;
    static constexpr int64_t kClaimCode = 3;
    using EventBlock = std::function<void(int64_t code, const os::Json& object)>;

    using TableViewCell::TableViewCell;

    virtual kit::Canvas canvas() const = 0;

    /// Every view from this tier alone, so that a reused row keeps nothing of the one before.
    void binData(const OTMenu_InfoList& tier);
    void setEventHandlerBlock(EventBlock block) { eventHandlerBlock_ = std::move(block); }

    void getBtnClick();
    void clickFixedBtn(const KXMVPropsButton& tile);

    const OTMenu_InfoList& listmodel() const { return listmodel_; }
    const std::array<std::shared_ptr<KXMVPropsButton>, kColumns>& listArray() const { return tiles_; }
    const std::array<std::shared_ptr<os::ui::View>, kColumns>& marginArray() const { return margins_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::View>& contentBg() const { return contentBg_; }

protected:
    void didCreate() override;

private:
    void showButton(bool enabled);

    OTMenu_InfoList listmodel_;
    EventBlock eventHandlerBlock_;
    std::array<std::shared_ptr<KXMVPropsButton>, kColumns> tiles_;
    std::array<std::shared_ptr<os::ui::View>, kColumns> margins_;
    std::shared_ptr<os::ui::Button> getBtn_;
    std::shared_ptr<os::ui::Label> titleLabel_;
    std::shared_ptr<os::ui::View> contentBg_, titleBg_;
};

}  // namespace kx
