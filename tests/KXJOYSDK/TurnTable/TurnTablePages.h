#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageHost.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTablePage.h"
#include "tests/KXJOYSDK/TurnTable/TurnTableTest.h"

namespace kx::test {

/// A turntable page in its layout's page host over the game, bound from the sandbox's menu data and
/// bound again at each event 1, as the mall window does. The sandbox's wheels have eight prizes.
class TurnTablePages : public TurnTableTest {
public:
    struct Draw {
        size_t button;  ///< in drawButtons()
        std::string remarks;
        int steps;
    };

    TurnTablePages();

    /// Before open(): 667 x 375 or 375 x 667.
    void useLayout(bool landscape);
    void open(const std::string& menu);
    /// The window's reload.
    void reload();

    std::shared_ptr<KXPropsPageCell> page() const { return host->page(); }
    KXTurnTableWheelPage& wheel() const;

    static std::vector<Draw> draws(const std::string& menu);
    static std::string drawPath(const std::string& menu);
    /// Taps a draw button and answers whether a request went out.
    bool tapDraw(size_t button);
    std::string chancesShown() const { return wheel().welfare_nums()->text(); }
    void spendAllChances(const std::string& menu);

    struct Run {
        int steps = 0;
    };
    /// Advances the clock a marker step at a time until the marker stops, counting its moves.
    Run runMarker();
    std::vector<size_t> markedSegments() const;

    /// The result pop-up on show, or null.
    std::shared_ptr<KXTurnTableGiftView> result() const;
    /// The names in the result's grid, in order.
    std::vector<std::string> resultNames() const;
    /// What the result must show for the won rows: each row, or one tile per unit on the online-time
    /// turntable.
    static std::vector<std::string> expectedNames(const std::string& menu, const os::Json& won);
    void closeResult();

    std::string menu_;
    std::shared_ptr<KXPropsPageHost> host;
    std::shared_ptr<KXMVPropsGiftsViewModel> client = std::make_shared<KXMVPropsGiftsViewModel>();
    bool landscape_ = true;
    bool resultWasUpAtEvent = false;
};

}  // namespace kx::test
