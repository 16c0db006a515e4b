#pragma once

#include <string>
#include <string_view>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/ui/Button.h"
#include "os/ui/Label.h"
#include "os/ui/View.h"
#include "os/ui/Window.h"

namespace kx {

/// What the landscape twins of the gift and discount centers draw on.
struct KXLandscapeTwin {
    static constexpr kit::Canvas canvas = kit::Canvas::landscape;
    static constexpr kit::ImageFolder images = kit::ImageFolder::gifts;
};
/// The mall's landscape twins.
struct KXMallLandscapeTwin {
    static constexpr kit::Canvas canvas = kit::Canvas::landscape;
    static constexpr kit::ImageFolder images = kit::ImageFolder::mall;
};
struct KXPortraitTwin {
    static constexpr kit::Canvas canvas = kit::Canvas::portrait;
    static constexpr kit::ImageFolder images = kit::ImageFolder::portrait;
};

/// The shared part of a landscape and a portrait twin: page cells, page hosts and containers. The
/// twins share models, requests, countdown keys and texts; they differ in their layout table and
/// their image folder, which KXTwin<> fixes. A screen is written once against this base:
///
///     class KXGiftPage : public KXPropsTwinView { … uses place(kLayout, Part::title), image("bg") … };
///     using KXLanGiftPage = KXTwin<KXGiftPage, KXLandscapeTwin>;
///     using KXPorGiftPage = KXTwin<KXGiftPage, KXPortraitTwin>;
class KXPropsTwinView : public os::ui::View {
public:
    virtual kit::Canvas canvas() const = 0;
    virtual kit::ImageFolder imageFolder() const = 0;
    bool isLandscape() const { return kit::isLandscape(canvas()); }

    /// The role record, before the first bind.
    void setUserInfo(KXJSuperRoleModel role) { userInfo_ = std::move(role); }
    const KXJSuperRoleModel& userInfo() const { return userInfo_; }

    /// Binds the page anew: on every reload, sub-page change and reuse. `data` is the page models by
    /// menu number; bind() sets the views from it.
    void binDataWithEvent(std::string menuId, const os::Json& data, int subViewIndex = 0);
    const std::string& menuId() const { return menuId_; }
    int subViewIndex() const { return subViewIndex_; }

    /// A page bound before its block is set raises nothing.
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    /// Sends the event when the block is set.
    void sendEvent(KXSubviewEventType type, const os::Json& object) const;

    /// "MENU-NAME": a page's countdown keys begin with its menu number, so that a container can cancel
    /// a page's countdowns by that prefix.
    std::string countdownKey(std::string_view name) const;
    /// Those of the menu bound now, as a container does before it loads another page.
    void cancelCountdowns() const;

protected:
    // For the centers' windows.

    /// The panel at the canvas's aspect ratio, as large as the screen of `screen` points allows and
    /// centred on it.
    os::Rect letterboxFrame(os::Size screen) const;
    /// The cover behind a window's panel: black at half alpha under a dark blur, over `bounds`.
    static std::shared_ptr<os::ui::Button> makeCover(os::Rect bounds);
    /// Adds the cover, then this panel in front, to the window's root view, or to the window.
    void presentOver(os::ui::Window& window, const std::shared_ptr<os::ui::View>& cover);
    /// "V2.4.3", white, in the canvas's version font; the window places it.
    std::shared_ptr<os::ui::Label> makeVersionLabel() const;

    /// Sets every view of the page from `data`; the page is bound again on each reload.
    virtual void bind(const os::Json& /*data*/) {}

    template <class Part>
    kit::Placed place(const kit::TwinLayout<Part>& layout, Part part) const {
        return layout(canvas(), part);
    }
    /// From the twin's folder.
    std::string image(std::string_view name) const { return kit::bundlePath(imageFolder(), name); }

private:
    KXJSuperRoleModel userInfo_;
    std::string menuId_;
    int subViewIndex_ = 0;
    KXEventHandlerBlock eventHandlerBlock_;
};

/// Fixes a twin's canvas and image folder.
template <class Base, class Orientation>
class KXTwin : public Base {
public:
    kit::Canvas canvas() const override { return Orientation::canvas; }
    kit::ImageFolder imageFolder() const override { return Orientation::images; }
};

}  // namespace kx
