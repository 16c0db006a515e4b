#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsContainers.h"
#include "os/ui/Application.h"

namespace kx::test {

/// What a stand-in container was opened with: "gift center landscape 2/1" is the landscape gift
/// center on its third entry, sub-page 1.
struct OpenedContainer {
    std::string name;
    int64_t index = 0;
    std::optional<int64_t> subIndex;
    std::vector<std::string> menus;
    std::string roleId;

    std::string shown() const {
        return name + " " + std::to_string(index) + (subIndex ? "/" + std::to_string(*subIndex) : "");
    }
};

/// The six containers, as stand-ins that put themselves on the game's window and keep what they were
/// given. They answer to the names of the real ones: `WithFlag` takes the close callback with the
/// flag, the others without it.
class StandInContainers {
public:
    class StandIn : public os::ui::View {
    public:
        /// Closes as its close button does, or as a page's recharge event with flag 1.
        virtual void close(int64_t flag) = 0;
        virtual const std::string& standInName() const = 0;
    };

    template <int Tag, bool WithFlag, bool Hall>
    class Container : public StandIn {
    public:
        void setUserInfo(const KXJSuperRoleModel& role) { opened.roleId = role.role_id; }
        void setMenuGiftsInfo(const std::vector<KXMVMenuItem>& list)
            requires(!Hall)
        {
            keep(list);
        }
        void setMenuHallInfo(const std::vector<KXMVMenuItem>& list)
            requires Hall
        {
            keep(list);
        }
        void setPropsCloseBlock(std::function<void(int64_t)> block)
            requires WithFlag
        {
            closed_ = std::move(block);
        }
        void setCloseBlock(std::function<void()> block)
            requires(!WithFlag)
        {
            closed_ = [block = std::move(block)](int64_t) { block(); };
        }
        void showWithIndex(int64_t index) { show(index, std::nullopt); }
        void showWithIndex(int64_t index, int64_t subIndex) { show(index, subIndex); }
        void close(int64_t flag) override {
            removeFromSuperview();
            if (closed_) closed_(flag);
        }
        void dissmiss() { close(0); }
        const std::string& standInName() const override { return name; }

        OpenedContainer opened;
        static inline std::string name;
        static inline std::vector<OpenedContainer>* log = nullptr;

    private:
        void keep(const std::vector<KXMVMenuItem>& list) {
            for (const auto& item : list) opened.menus.push_back(item.menu_id);
        }
        void show(int64_t index, std::optional<int64_t> subIndex) {
            opened.name = name;
            opened.index = index;
            opened.subIndex = subIndex;
            if (log) log->push_back(opened);
            os::ui::Application::shared().delegateWindow()->addSubview(os::ui::shared(this));
        }

        std::function<void(int64_t)> closed_;
    };

    using GiftLandscape = Container<0, true, false>;
    using GiftPortrait = Container<1, true, false>;
    using MallLandscape = Container<2, false, true>;
    using MallPortrait = Container<3, false, true>;
    using DiscountLandscape = Container<4, false, false>;
    using DiscountPortrait = Container<5, true, false>;

    StandInContainers();

    /// The containers on the game's window, back to front.
    std::vector<std::string> onWindow() const;
    /// Closes the front container with the flag.
    void closeFront(int64_t flag = 0);

    std::vector<OpenedContainer> opened;
    std::vector<std::string> h5Indexes;
    std::function<void()> closeH5;
    int entranceBars = 0;
};

}  // namespace kx::test
