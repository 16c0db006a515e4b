#pragma once

#include <memory>

#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXEventHandleViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXBugTurnTableModel.h"
#include "os/ui/Button.h"
#include "os/ui/Label.h"

namespace kx {

/// One online-time rule of the online-time turntable: what it asks and grants, and the button that
/// claims its draws. It takes its layout from the status bar when it is made.
class KXBugDescView : public os::ui::View {
public:
    void setUserInfo(KXJSuperRoleModel role) { userInfo_ = std::move(role); }
    const KXJSuperRoleModel& userInfo() const { return userInfo_; }
    void setRule(BTRules rule);
    const BTRules& rule() const { return rule_; }
    /// Gets 1 and "15" after a granted claim.
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }

    const std::shared_ptr<os::ui::Label>& desc() const { return desc_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }

    /// The claim; the button's action on a touch that ends inside or outside it.
    void getBtnClick();

protected:
    void didCreate() override;

private:
    KXEventHandleViewModel& handleModel();

    BTRules rule_;
    KXJSuperRoleModel userInfo_;
    KXEventHandlerBlock eventHandlerBlock_;
    std::shared_ptr<os::ui::Label> desc_;
    std::shared_ptr<os::ui::Button> getBtn_;
    std::unique_ptr<KXEventHandleViewModel> handleModel_;
};

}  // namespace kx
