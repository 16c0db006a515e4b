#pragma once

#include <cstdint>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftsWindow.h"

namespace kx {

/// What both layouts' discount centers share (`KXMVPropsDiscountView`, `KXPorPropsDiscountView`): the
/// props center "3" on the gift center's core, with the season pass of menu 23 loaded by edition, the
/// orders of events 0, 8 and 14, and a close that serves the pop-up queue one second later. Main
/// thread only.
///
/// A purchase is placed for the entry chosen; while the page on show is another's (the chosen entry's
/// load failed), a purchase is dropped.
class KXDiscountWindow : public KXGiftsWindow {
public:
    static constexpr char kSeasonPass[] = "23";

    void closeClick() override;
    /// Landscape leaves the queue waiting, portrait serves it.
    void dissmiss() override;

protected:
    void didCreate() override;
    void requestPage(const KXMVMenuItem& item, int64_t subIndex, std::function<void(const MDict&)> bind) override;
    std::string backgroundName(int64_t menu) const override;

    /// A landscape drop-down row: the season pass loads that edition, keeping the countdowns; a
    /// privilege page binds that level from the page models at hand.
    void dropDownPicked(int64_t row);
    /// A portrait page's own menu: the season pass loads that edition; a level is only remembered, as
    /// the page shows it itself.
    void pageSubMenuPicked(int64_t row) override;
    /// Whether a close from outside serves the pop-up queue.
    virtual bool dismissServesQueue() const = 0;

private:
    /// Whether the page on show is the chosen entry's.
    bool showsChosenEntry() const;
    void closeServingQueue();
};

}  // namespace kx
