#pragma once

#include <memory>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTimeLimitGiftModel.h"
#include "os/ui/TableView.h"

namespace kx {

/// The time-limited gifts page of menu 2 in both layouts (`KXLimiltTimeGiftCell`,
/// `KXPorLimiltTimeGiftCell`): the title, tip and rules, the countdown "2-timeLimit" to the offers'
/// refresh, which reloads the page at its end, and one `KXTimeLimitChildCell` per offer. Choices live on
/// the bound model's offers until the next bind; purchases go up as event 0.
template <class Base>
class KXTimeLimitPage : public Base, public os::ui::TableViewDataSource, public os::ui::TableViewDelegate {
public:
    static constexpr char kMenu[] = "2";

    using Base::Base;
    using Base::binDataWithEvent;

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;
    void dayGiftImageClick() override { this->claimDayGift(timeLimitModel_); }

    /// "<menu>-timeLimit".
    static std::string countdownKey() { return KXPropsPageCell::countdownKey(kMenu, "timeLimit"); }

    const KXTimeLimitGiftModel& timeLimitModel() const { return timeLimitModel_; }
    const std::shared_ptr<os::ui::Label>& countLabel() const { return countLabel_; }
    const std::shared_ptr<os::ui::TableView>& tableView() const { return tableView_; }

protected:
    void didCreate() override;

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override {
        return timeLimitModel_.menu_info.list.size();
    }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    void startCountdown();

    KXTimeLimitGiftModel timeLimitModel_;
    /// Counts the binds: a choice made under an earlier model is dropped with it.
    uint64_t binds_ = 0;
    std::shared_ptr<os::ui::Label> countLabel_;
    std::shared_ptr<os::ui::TableView> tableView_;
};

}  // namespace kx
