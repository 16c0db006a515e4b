/*
 * Fills in the table that turns a center and a layout into a container, and sweeps containers off
 * the screen again. The constructor plugs three centers in twice each, once for landscape (true)
 * and once for portrait (false), next to the H5 shop, the entrance bar and the notice. An opening
 * asks slot() for the pair and calls its opener, while dismissAll() offers the views on screen to
 * the same slots, so one registration serves both ways.
 */
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsContainers.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVNoSetPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMallView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXH5Entity.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVPopupEnterView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXMVPorPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPropsDiscountView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorPropsMallView.h"
#include "os/ui/Application.h"
#include "os/ui/ViewController.h"

namespace kx {

KXPropsContainers::KXPropsContainers() {
    // Never more than one: the former one goes in the same turn as the new one comes.
    noSetNotice = [] {
        for (const auto& former : os::ui::Application::shared().delegateWindow()->subviewsOfType<KXMVNoSetPopView>())
            former->dissmiss();
        os::ui::make<KXMVNoSetPopView>()->show();
    };
    entranceBar = [] { os::ui::make<KXMVPopupEnterView>()->show(); };
    h5Shop = [](std::shared_ptr<const KXJSuperRoleModel> role, std::string index,
                std::function<void()> closed) {
        KXH5Entity::sharedInstance().openSuperMallWithUserInfo(std::move(role), std::move(index),
                                                               std::move(closed));
    };
    plug<KXMVPropsGiftsView>("1", true);
    plug<KXMVPorPropsGiftsView>("1", false);
    plug<KXMVPropsMallView>("2", true);
    plug<KXPorPropsMallView>("2", false);
    plug<KXMVPropsDiscountView>("3", true);
    plug<KXPorPropsDiscountView>("3", false);
}

KXPropsContainers& KXPropsContainers::shared() {
    // Allocated and never deleted, so it stays usable while other statics are torn down at exit.
    static auto& containers = *new KXPropsContainers;
    return containers;
}

const KXPropsContainers::Slot* KXPropsContainers::slot(const std::string& center, bool landscape) const {
    const auto found = slots_.find({center, landscape});
    // A slot registered without an opener counts as absent, so the opener of a non-null result can
    // be called unchecked.
    return found == slots_.end() || !found->second.open ? nullptr : &found->second;
}

void KXPropsContainers::dismissAll(std::optional<bool> landscape) const {
    const auto window = os::ui::Application::shared().delegateWindow();
    // The loop runs over its own list of views, so a container that takes itself off the window
    // cannot disturb the iteration.
    std::vector<os::ui::ViewPtr> views = window->subviews();
    if (const auto& root = window->rootViewController()) {
        const auto more = root->view()->subviews();
        views.insert(views.end(), more.begin(), more.end());
    }
    for (const auto& view : views) {
        for (const auto& [key, slot] : slots_) {
            if (landscape && key.second != *landscape) continue;
            // The first slot that recognises the view ends the search, so two slots never dismiss
            // the same view.
            if (slot.dismissIfOne && slot.dismissIfOne(*view)) break;
        }
    }
}

}  // namespace kx
