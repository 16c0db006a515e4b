#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXHolidayGiftModel.h"
#include "os/foundation/Value.h"
#include "os/ui/CollectionView.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/ScrollView.h"

namespace kx {

/// A tier of the holiday welfare page in both layouts, which it takes from the status bar: the tier's
/// title down a ribbon, its recharge threshold, its rewards two to a row in a scroll area, and the
/// claim button, which raises code 5 with "1"; the page claims.
class KXHolidayChildCell : public os::ui::CollectionViewCell {
public:
    static constexpr int64_t kClaimCode = 5;
    using EventBlock = std::function<void(int64_t code, const os::Json& object)>;

    using CollectionViewCell::CollectionViewCell;

    /// The text one character to a line. A character is what a reader sees as one: a combining mark
    /// or an emoji's modifier stays with the character it belongs to.
    static std::string setVerticalText(std::string_view text);

    /// Everything from this tier alone, so that a reused card keeps nothing of the one before.
    void binData(const HGProp_List& tier);
    void setEventHandlerBlock(EventBlock block) { eventHandlerBlock_ = std::move(block); }
    const EventBlock& eventHandlerBlock() const { return eventHandlerBlock_; }

    void getBtnClick();
    void clickFixedBtn(const KXMVPropsButton& tile);

    const HGProp_List& model() const { return model_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::Label>& ruleLabel() const { return ruleLabel_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::vector<std::shared_ptr<KXMVPropsButton>>& tiles() const { return tiles_; }

protected:
    void didCreate() override;
    void layoutSubviews() override;

private:
    /// The fixed views at their places in the layout of now.
    void place();
    void showButton();

    HGProp_List model_;
    EventBlock eventHandlerBlock_;
    std::shared_ptr<os::ui::ImageView> contentBg_, iconBg_, titleBg_, ruleBg_;
    std::shared_ptr<os::ui::Label> titleLabel_, ruleLabel_;
    std::shared_ptr<os::ui::Button> getBtn_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::vector<std::shared_ptr<KXMVPropsButton>> tiles_;
};

}  // namespace kx
