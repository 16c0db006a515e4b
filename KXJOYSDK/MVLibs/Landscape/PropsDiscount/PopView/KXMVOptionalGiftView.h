#pragma once

#include <memory>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVFixButton.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTimeLimitGiftModel.h"
#include "os/ui/ScrollView.h"

namespace kx {

/// The choice of an optional gift: the gifts still to choose from, three to a row; a tap on one
/// closes the pop-up and hands that gift on. One instance is kept by its row and shown again.
class KXMVOptionalGiftView : public KXMVPropsPopView {
public:
    using ChooseBlock = std::function<void(const Optional_Gift& gift)>;

    /// Rebuilds the tiles. Every offered row gets state 2, in the caller's list itself.
    void setGiftArray(std::shared_ptr<std::vector<Optional_Gift>> gifts);
    void setChooseBlock(ChooseBlock block) { chooseBlock_ = std::move(block); }
    /// Each showing has a cover of its own and the close button over the panel's corner, on the window.
    void show();
    /// At once, and without a block.
    void dissmiss() override;

    const std::shared_ptr<std::vector<Optional_Gift>>& giftArray() const { return giftArray_; }
    const std::shared_ptr<os::ui::ImageView>& giftView() const { return giftView_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }

protected:
    void didCreate() override;

private:
    void ClickFixView(const KXMVFixButton& tile);

    std::shared_ptr<std::vector<Optional_Gift>> giftArray_ = std::make_shared<std::vector<Optional_Gift>>();
    ChooseBlock chooseBlock_;
    std::shared_ptr<os::ui::ImageView> giftView_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
};

}  // namespace kx
