#pragma once

#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVInfiniteSuccessView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVInfiniteRechargeCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorInfiniteRechargeCell.h"
#include "tests/KXMVNimbSDK/Discount/DiscountCenterTest.h"

namespace kx::test {

/// The discount center on the unlimited recharge (menu 20) against the sandbox, with the large bill
/// beside it to switch to.
class InfiniteRechargeTest : public DiscountCenterTest {
protected:
    static constexpr char kStart[] = "/infinitebrush/start";
    static constexpr char kEnd[] = "/infinitebrush/end";
    static constexpr char kGetAll[] = "/infinitebrush/getall";

    /// The recharge page of the center on show, whichever layout, with `use(page)`.
    template <class Use>
    auto withPage(Use use) {
        const auto page = center()->pageHost().page();
        if (const auto landscape = std::dynamic_pointer_cast<KXMVInfiniteRechargeCell>(page)) return use(*landscape);
        const auto portrait = std::dynamic_pointer_cast<KXMVPorInfiniteRechargeCell>(page);
        if (!portrait) throw std::logic_error("not on the recharge page");
        return use(*portrait);
    }

    void openOnRecharge(bool landscape) { open(landscape, entries({"20", "18"})); }
    /// Taps the selected tile.
    bool tapTile();
    /// Taps the selected tile and confirms the tip.
    void startTurn();
    /// Chances left by the sandbox.
    int64_t chancesLeft() const;
    /// Width of the bar over width of its ground.
    double barFill();
    std::string countdownPicture();
    /// The remarks of the requests of that path so far.
    std::vector<std::string> remarks(const char* path) const;
    /// The won amount's pop-up, or null.
    static std::shared_ptr<KXMVInfiniteSuccessView> result();
    infinite::Phase phase();
    bool tileTakesTaps();
    /// Coin views on the page.
    size_t coins();
    /// Runs the countdown out, into the taps.
    void countDown();
    void expectIdle();
};

}  // namespace kx::test
