#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/ui/View.h"

namespace kx {

/// What an opening hands a props center's container.
struct KXPropsOpening {
    KXJSuperRoleModel role;
    std::vector<KXMVMenuItem> list;
    int64_t index = 0;
    /// For the gift center's menu 9: 0 daily welfare, 1 questionnaire.
    std::optional<int64_t> subIndex;
    /// The container's close callback: flag 1 when a page leaves for the game's recharge screen.
    std::function<void(int64_t flag)> closed;
    /// Runs once the container has left its window, whichever way it went: closed, dismissed, taken
    /// off by someone else, or gone with the window.
    std::function<void()> left;
};

/// Where the props centers' containers plug in, by center ("1" gift center, "2" mall, "3" discount
/// center) and layout, with the H5 shop, the entrance bar and the nothing-configured notice. A slot
/// left empty opens nothing. Main thread only.
class KXPropsContainers {
public:
    struct Slot {
        /// Makes the container, hands it the opening and shows it over the app window.
        std::function<void(const KXPropsOpening&)> open;
        /// Sends `dissmiss` to the view when it is this container, and answers whether it was.
        std::function<bool(os::ui::View&)> dismissIfOne;
    };
    /// Opens the H5 shop for the role at the index; `closed` runs when it goes.
    using H5Shop = std::function<void(std::shared_ptr<const KXJSuperRoleModel> role, std::string index,
                                      std::function<void()> closed)>;

    static KXPropsContainers& shared();

    /// The center of a menu number: 15 the mall, 19, 21 and 22 the gift center, any other the
    /// discount center.
    static std::string centerOf(int64_t menu) {
        return menu == 15 ? "2" : menu == 19 || menu == 21 || menu == 22 ? "1" : "3";
    }

    void setSlot(const std::string& center, bool landscape, Slot slot) {
        slots_[{center, landscape}] = std::move(slot);
    }
    const Slot* slot(const std::string& center, bool landscape) const;

    /// Plugs in a container class by the names it answers to: `setMenuHallInfo` or `setMenuGiftsInfo`,
    /// `setPropsCloseBlock` (with the flag) or `setCloseBlock`, `showWithIndex`, `dissmiss`.
    template <class Container>
    void plug(const std::string& center, bool landscape) {
        setSlot(center, landscape, {[](const KXPropsOpening& opening) { openA<Container>(opening); },
                                    [](os::ui::View& view) {
                                        auto* container = dynamic_cast<Container*>(&view);
                                        if (container) container->dissmiss();
                                        return container != nullptr;
                                    }});
    }

    /// Sends `dissmiss` to every container among the direct subviews of the app window and of its root
    /// view controller's view: of both layouts, or only of the one named.
    void dismissAll(std::optional<bool> landscape = std::nullopt) const;

    H5Shop h5Shop;
    std::function<void()> entranceBar;
    /// Takes away the notice on the window, if any, and shows a new one.
    std::function<void()> noSetNotice;

private:
    KXPropsContainers();

    /// The container, telling when it leaves its superview or goes.
    template <class Container>
    class Watched final : public Container {
    public:
        ~Watched() override { leave(); }
        std::function<void()> left;

    protected:
        void didMoveToSuperview() override {
            Container::didMoveToSuperview();
            if (!this->superview()) leave();
        }

    private:
        void leave() {
            if (auto once = std::exchange(left, nullptr)) once();
        }
    };

    template <class Container>
    static void openA(const KXPropsOpening& opening) {
        auto view = os::ui::make<Watched<Container>>();
        view->left = opening.left;
        view->setUserInfo(opening.role);
        if constexpr (requires { view->setMenuHallInfo(opening.list); })
            view->setMenuHallInfo(opening.list);
        else
            view->setMenuGiftsInfo(opening.list);
        if constexpr (requires { view->setPropsCloseBlock(opening.closed); })
            view->setPropsCloseBlock(opening.closed);
        else
            view->setCloseBlock([closed = opening.closed] { closed(0); });
        if constexpr (requires { view->showWithIndex(opening.index, *opening.subIndex); }) {
            if (opening.subIndex) return view->showWithIndex(opening.index, *opening.subIndex);
        }
        view->showWithIndex(opening.index);
    }

    std::map<std::pair<std::string, bool>, Slot> slots_;
};

}  // namespace kx
