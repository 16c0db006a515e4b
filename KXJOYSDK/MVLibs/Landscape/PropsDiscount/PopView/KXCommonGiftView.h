#pragma once

#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"
#include "os/ui/Label.h"
#include "os/ui/ScrollView.h"

namespace kx {

/// The reward-received notice: the claimed items in a row that scrolls sideways, a line that sends
/// the player to the mail, and "确 定", which runs the close block before the pop-up goes.
class KXCommonGiftView : public KXMVPropsPopView {
public:
    static constexpr char kMessage[] = "恭喜获得丰厚奖励, 请前往邮件查收。";

    void binData(const std::vector<Items>& rows);
    void show();
    void dissmiss() override { closeRunning({}); }

    const std::shared_ptr<os::ui::View>& contentBg() const { return contentBg_; }
    const std::shared_ptr<os::ui::Label>& content() const { return content_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::Button>& sureBtn() const { return sureBtn_; }

protected:
    void didCreate() override;

private:
    void toLimitBuyViewClick();

    std::shared_ptr<os::ui::View> contentBg_;
    std::shared_ptr<os::ui::Label> content_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::Button> sureBtn_;
};

}  // namespace kx
