#include "KXMVNimbSDK/MVLibs/Main/Manager/KXMVSaccountStore.h"

#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"
#include "os/ui/BriefMessageView.h"
#include "os/ui/Screen.h"

namespace kx {

KXMVSaccountStore& KXMVSaccountStore::sharedInstance() {
    static auto& instance = *new KXMVSaccountStore;
    return instance;
}

KXMVSaccountStore::WindowPtr KXMVSaccountStore::findCurrentWindow() const {
    auto& application = os::ui::Application::shared();
    const auto windows = application.windows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        if ((*window)->bounds() == os::ui::Screen::main().bounds()) return *window;
    return application.keyWindow();
}

void KXMVSaccountStore::getCurrentWindowWithCompletion(
    std::function<void(const WindowPtr&)> completion) const {
    if (completion)
        os::dispatch::onMain([this, completion = std::move(completion)] { completion(findCurrentWindow()); });
}

void KXMVSaccountStore::makeToastFromWindow(std::string text) const {
    getCurrentWindowWithCompletion(
        [text = std::move(text)](const WindowPtr& window) { os::ui::BriefMessageView::show(*window, text); });
}

}  // namespace kx
