#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsTwinView.h"

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"

namespace kx {

void KXPropsTwinView::binDataWithEvent(std::string menuId, const os::Json& data, int subViewIndex) {
    menuId_ = std::move(menuId);
    subViewIndex_ = subViewIndex;
    bind(data);
}

void KXPropsTwinView::sendEvent(KXSubviewEventType type, const os::Json& object) const {
    if (eventHandlerBlock_) eventHandlerBlock_(type, object);
}

std::string KXPropsTwinView::countdownKey(std::string_view name) const {
    return menuId_ + "-" + std::string(name);
}

void KXPropsTwinView::cancelCountdowns() const {
    KXMVCountdown::shareInstance().removeTimeKeyWith(menuId_ + "-");
}

}  // namespace kx
