#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftTips.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "os/dispatch/Queue.h"

namespace kx::gifttips {

using namespace os::ui;
using namespace std::chrono_literals;

View* landscapeWindowOf(const View& view) {
    return view.ancestorOfType<KXMVPropsGiftsView>();
}

std::shared_ptr<KXFloatTipView> showBubble(const View& anchor, View* host,
                                           const std::function<void(KXFloatTipView&)>& bind, Rule rule) {
    return showFloatTip(anchor, host, bind, rule == Rule::beside ? KXFloatTipPlace::beside : KXFloatTipPlace::inside);
}

}  // namespace kx::gifttips
