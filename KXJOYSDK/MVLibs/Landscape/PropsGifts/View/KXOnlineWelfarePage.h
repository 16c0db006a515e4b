#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOWMenuView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXOnlineTimeModel.h"
#include "os/ui/ImageView.h"
#include "os/ui/TableView.h"

namespace kx {

/// What both online-time welfare pages (menu 8) share: the player's recharge and online minutes, a
/// strip of recharge-level headers over a table of online-time rows, each of which claims its open
/// rewards at once on "/getprop/online", and the daily gift. `Row` is the layout's row class.
template <class Base, class Row>
class KXOnlineWelfarePage : public Base,
                            public os::ui::TableViewDataSource,
                            public os::ui::TableViewDelegate {
public:
    static constexpr char kMenu[] = "8";
    static constexpr std::size_t kHeaders = 5;

    using Base::binDataWithEvent;
    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;
    void dayGiftImageClick() override { this->claimDayGift(otmodel_); }

    const KXOnlineTimeModel& otmodel() const { return otmodel_; }
    /// The headers of the five levels; the fixed "累充(元)" is `firstHeader`.
    const std::array<std::shared_ptr<KXOWMenuView>, kHeaders>& menuArray() const { return headers_; }
    const std::shared_ptr<KXOWMenuView>& firstHeader() const { return firstHeader_; }
    const std::vector<OTMenu_InfoList>& listArray() const { return listArray_; }
    const std::shared_ptr<os::ui::View>& headerStrip() const { return strip_; }
    const std::shared_ptr<os::ui::ImageView>& moneyBg() const { return moneyBg_; }
    const std::shared_ptr<os::ui::ImageView>& countBg() const { return countBg_; }
    const std::shared_ptr<os::ui::Label>& moneyLabel() const { return moneyLabel_; }
    const std::shared_ptr<os::ui::Label>& countLabel() const { return countLabel_; }
    const std::shared_ptr<os::ui::TableView>& tableView() const { return table_; }

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return listArray_.size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

protected:
    using Base::Base;

    void didCreate() override;

private:
    void showTexts();
    void showGrid(bool shown);
    /// One claim per row at a time; the reload after the answer shows what the server decided.
    void claim(const std::string& tid);

    KXOnlineTimeModel otmodel_;
    std::vector<OTMenu_InfoList> listArray_;
    std::map<std::string, KXInFlight> claims_;
    std::shared_ptr<os::ui::View> strip_, whiteRule_;
    std::shared_ptr<KXOWMenuView> firstHeader_;
    std::array<std::shared_ptr<KXOWMenuView>, kHeaders> headers_;
    std::shared_ptr<os::ui::ImageView> moneyBg_, countBg_;
    std::shared_ptr<os::ui::Label> moneyLabel_, countLabel_;
    std::shared_ptr<os::ui::TableView> table_;
};

}  // namespace kx
