#include "tests/KXMVNimbSDK/Props/StandInContainers.h"

#include <stdexcept>

namespace kx::test {
namespace {

// Each alias is a separate instantiation, so these statics give every container its own name while
// all six log to one list. The log pointer leads into `standIns`, which must outlive any opening.
template <class Container>
void plugIn(StandInContainers& standIns, const std::string& center, bool landscape, std::string name) {
    Container::name = std::move(name);
    Container::log = &standIns.opened;
    KXPropsContainers::shared().plug<Container>(center, landscape);
}

}  // namespace

StandInContainers::StandInContainers() {
    plugIn<GiftLandscape>(*this, "1", true, "gift center landscape");
    plugIn<GiftPortrait>(*this, "1", false, "gift center portrait");
    plugIn<MallLandscape>(*this, "2", true, "mall landscape");
    plugIn<MallPortrait>(*this, "2", false, "mall portrait");
    plugIn<DiscountLandscape>(*this, "3", true, "discount center landscape");
    plugIn<DiscountPortrait>(*this, "3", false, "discount center portrait");
    auto& containers = KXPropsContainers::shared();
    // Keeps the callback without calling it, so the shop counts as open until the test calls
    // `closeH5`. A second opening replaces it, while the indexes pile up.
    containers.h5Shop = [this](auto, std::string index, std::function<void()> closed) {
        h5Indexes.push_back(std::move(index));
        closeH5 = std::move(closed);
    };
    containers.entranceBar = [this] { ++entranceBars; };
}

std::vector<std::string> StandInContainers::onWindow() const {
    std::vector<std::string> names;
    for (const auto& view : os::ui::Application::shared().delegateWindow()->subviews())
        if (const auto* standIn = dynamic_cast<StandIn*>(view.get())) names.push_back(standIn->standInName());
    return names;
}

// The last subview is the front one, hence the reverse walk; other views are passed over.
void StandInContainers::closeFront(int64_t flag) {
    const auto views = os::ui::Application::shared().delegateWindow()->subviews();
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        if (auto* standIn = dynamic_cast<StandIn*>(view->get())) return standIn->close(flag);
    throw std::runtime_error("no container is on the window");
}

}  // namespace kx::test
