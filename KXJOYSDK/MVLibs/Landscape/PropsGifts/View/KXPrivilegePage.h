#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeRules.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"

namespace kx {

/// What both privilege pages of menus 3, 4 and 5 share (`KXMVPrivilegeCell`, `KXPorPrivilegeCell`): the
/// bound page model and level, the money line and the subtitle of the VIP rules, the sponsor levels'
/// countdowns to their free opening ("倒计时：…", keys "<menu>-<title><ID>", started at every bind; the
/// first to end reloads the page with {"menu_id": menu}), and the daily gift. One cell serves the three
/// menus in turn, so every bind sets each of these views anew. The layouts show the level.
template <class Base>
class KXPrivilegePage : public Base {
public:
    using Base::Base;
    using Base::binDataWithEvent;

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;
    void dayGiftImageClick() override { this->claimDayGift(propsmodel_); }

    const KXMVPropsModel& propsmodel() const { return propsmodel_; }
    /// The level of the last bind.
    const List& listModel() const { return listModel_; }
    /// The level on show: that of the last bind or, in portrait, of the last pick.
    int64_t currentindex() const { return currentindex_; }
    const std::string& timeKey() const { return timeKey_; }
    const std::shared_ptr<os::ui::ImageView>& moneyBg() const { return moneyBg_; }
    const std::shared_ptr<os::ui::Label>& moneyLabel() const { return moneyLabel_; }
    const std::shared_ptr<os::ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<os::ui::Label>& countLabel() const { return countLabel_; }

protected:
    void didCreate() override;

    /// Title, tip and rules of the model.
    virtual void showHeader(const std::string& menu) = 0;
    /// Shows or hides the layout's level card; hidden, none of its buttons shows.
    virtual void showContent(bool shown) = 0;
    /// Shows the level at `currentindex` in the layout's card.
    virtual void showLevels(const std::string& menu) = 0;
    /// Places the subtitle once its text is set.
    virtual void placeSubtitle() = 0;
    /// The layout's share of the sponsor rules for the selected level, after the countdowns started.
    virtual void showSponsorPart(const List& selected) = 0;

    /// The money line and the subtitle of `amount`.
    void showVIPPart(const std::string& menu, const std::string& amount);
    /// Hides what only the VIP rules show, and starts the countdowns.
    void showSponsorCountdowns(const std::string& menu);
    void setSubtitle(const std::string& amount);
    void cancelLastCountdown();

    KXMVPropsModel propsmodel_;
    List listModel_;
    int64_t currentindex_ = 0;

private:
    void startCountdown(const std::string& menu, const List& level);

    std::string timeKey_;
    std::shared_ptr<os::ui::ImageView> moneyBg_;
    std::shared_ptr<os::ui::Label> moneyLabel_, subtitleLabel_, countLabel_;
};

}  // namespace kx
