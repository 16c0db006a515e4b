#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVFixButton.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVOptionalGiftView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTimeLimitGiftModel.h"
#include "os/ui/Button.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/ScrollView.h"
#include "os/ui/TableView.h"

namespace kx {

/// One offer of the time-limited gifts page, in both layouts by the status bar: its name, its fixed
/// items and then either its optional items or its choice slots, and the buy button. A slot's tap
/// opens the choice of the optional items not chosen yet; a given item's tap shows its tip. Buying
/// needs every slot filled and sends event 0 with the order, whose remarks are the offer's id and the
/// chosen items' ids in slot order.
class KXTimeLimitChildCell : public os::ui::TableViewCell {
public:
    using Choices = std::map<std::string, Optional_Gift>;
    using SelectBlock = std::function<void(const Choices& temporaryDic)>;

    /// More slots than this are not drawn; an offer that asks for more cannot be bought.
    static constexpr int64_t kMostSlots = 30;
    static constexpr int kFirstSlotTag = 100;
    static constexpr char kChooseFirst[] = "请先选择自选道具";
    static constexpr char kNothingLeft[] = "暂无多余的自选道具可选";

    using TableViewCell::TableViewCell;

    void binData(const TLList& offer);
    /// Hears the offer's choices after each pick: the owner keeps them on the offer and binds again.
    void setSelectBlock(SelectBlock block) { selectBlock_ = std::move(block); }
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    void clickFixedBtn(KXMVFixButton& tile);
    void buyBtnClick();

    /// How many slot tiles an offer gets.
    static int64_t slotCount(const TLList& offer);

    const TLList& listModel() const { return listModel_; }
    const std::shared_ptr<os::ui::Label>& giftNameLabel() const { return giftNameLabel_; }
    const std::shared_ptr<os::ui::ImageView>& titleBgImage() const { return titleBgImage_; }
    const std::shared_ptr<os::ui::Button>& buyBtn() const { return buyBtn_; }
    const std::shared_ptr<os::ui::ScrollView>& fixView() const { return fixView_; }
    const std::shared_ptr<os::ui::ImageView>& bgPorView() const { return bgPorView_; }
    /// Null until the first choice.
    const std::shared_ptr<KXMVOptionalGiftView>& propsView() const { return propsView_; }

protected:
    void didCreate() override;

private:
    void layOut();
    void choose(KXMVFixButton& tile);
    void showTip(const KXMVFixButton& tile) const;

    TLList listModel_;
    /// Counts the bindings, so that a pick made for an earlier offer never lands on this one's tiles.
    uint64_t bindings_ = 0;
    SelectBlock selectBlock_;
    KXEventHandlerBlock eventHandlerBlock_;
    std::shared_ptr<os::ui::Label> giftNameLabel_;
    std::shared_ptr<os::ui::ImageView> titleBgImage_, bgPorView_;
    std::shared_ptr<os::ui::Button> buyBtn_;
    std::shared_ptr<os::ui::ScrollView> fixView_;
    std::shared_ptr<KXMVOptionalGiftView> propsView_;
};

}  // namespace kx
