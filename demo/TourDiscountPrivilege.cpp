// The tour's privilege claim in the discount center: landscape picks a sponsor level in the drop-down
// and claims it for free, portrait picks a recharge level in the page's own level menu and claims it.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVPrivilegeCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeRightCell.h"
#include "demo/Tour.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Driver.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

/// The claim button of the level on show, or null.
std::shared_ptr<os::ui::Button> claimButton(const std::shared_ptr<kx::KXPropsPageCell>& page) {
    if (const auto landscape = std::dynamic_pointer_cast<kx::KXMVPrivilegeCell>(page)) return landscape->getBtn();
    if (const auto portrait = std::dynamic_pointer_cast<kx::KXPorPrivilegeCell>(page))
        if (const auto row = std::dynamic_pointer_cast<kx::KXPorPrivilegeRightCell>(portrait->rightDataVC()->row()))
            return row->getBtn();
    return nullptr;
}

/// Scrolls the landscape menu column back up until the entry shows; the portrait strip is the tour's.
void showEntry(kx::KXPropsMenu& menu, const std::string& caption) {
    auto& column = menu.list();
    const auto visible = [&] {
        const auto entry = driver::findText(caption, os::ui::shared(&column));
        return entry && column.bounds().contains(column.convertFrom(driver::centerOf(*entry), nullptr));
    };
    for (int swipe = 0; !visible() && swipe < 4; ++swipe) {
        driver::dragBy(os::ui::shared(&column), {0, column.height() / 2});
        os::runloop::settle();
    }
}

}  // namespace

void Tour::claimAPrivilegeLevel(kx::KXDiscountWindow& window, const std::string& layout) {
    const auto landscape = dynamic_cast<kx::KXMVPropsDiscountView*>(&window);
    const std::string menu = landscape ? "4" : "5";
    const std::string level = landscape ? "黄金赞助" : "二档";
    const std::string claim = landscape ? "免费领取" : "一键领取";
    for (const auto& item : window.menuGiftsInfo()) {
        if (item.menu_id != menu) continue;
        if (landscape) showEntry(window.propsMenu(), item.menu_name);
        tapEntry(window.propsMenu(), item.menu_name);
    }
    pause(1s);
    const auto page = window.pageHost().page();
    const auto levels = landscape ? os::ui::shared(&landscape->subMenuView())
                                  : std::dynamic_pointer_cast<kx::KXPorPrivilegeCell>(page)->propsMenuVC()->view();
    const auto row = driver::findText(level, levels);
    // Another process's sandbox may be set up without these levels.
    if (!row) {
        std::printf("  skipped: the sandbox offers no privilege level %s\n", level.c_str());
        return;
    }
    tap(row, level);
    pause(1s);
    const auto button = claimButton(window.pageHost().page());
    if (!button || button->displayedText() != claim) throw std::runtime_error("the level offers no " + claim);
    picture("discount-privilege-" + layout);
    tap(button, claim);
    pause(2s);
    const auto claimed = claimButton(window.pageHost().page());
    if (!claimed || claimed->displayedText() != "已领取") throw std::runtime_error("the claimed level does not read claimed");
    picture("discount-privilege-" + layout + "-claimed");
}

}  // namespace demo
