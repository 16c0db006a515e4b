#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXHolidayGiftModel.h"
#include "os/ui/CollectionView.h"
#include "os/ui/ImageView.h"

namespace kx {

/// What both holiday welfare pages (menu 10) share: the holiday's title, theme, subtitle and period,
/// a grid of tier cards (`KXHolidayChildCell`, three to a row in landscape, two in portrait), each of
/// which claims its tier on "/getprop/holiday", and the daily gift. Both take their pictures from
/// "gifts/".
template <class Base>
class KXHolidayWelfarePage : public Base, public os::ui::CollectionViewDataSource {
public:
    static constexpr char kMenu[] = "10";

    using Base::binDataWithEvent;
    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;
    void dayGiftImageClick() override { this->claimDayGift(hgmodel_); }

    const KXHolidayGiftModel& hgmodel() const { return hgmodel_; }
    const std::vector<HGProp_List>& dataArrM() const { return dataArrM_; }
    /// Landscape only; null in portrait.
    const std::shared_ptr<os::ui::ImageView>& topBg() const { return topBg_; }
    const std::shared_ptr<os::ui::Label>& holidayLabel() const { return holidayLabel_; }
    const std::shared_ptr<os::ui::ImageView>& leftBg() const { return leftBg_; }
    const std::shared_ptr<os::ui::ImageView>& rightBg() const { return rightBg_; }
    const std::shared_ptr<os::ui::ImageView>& contentBg() const { return contentBg_; }
    const std::shared_ptr<os::ui::Label>& themeLabel() const { return themeLabel_; }
    const std::shared_ptr<os::ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<os::ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<os::ui::CollectionView>& collectionView() const { return collectionView_; }

    std::size_t numberOfItems(os::ui::CollectionView&, std::size_t) override { return dataArrM_.size(); }
    os::ui::ListCellPtr cellForItem(os::ui::CollectionView& collection, os::ui::IndexPath path) override;

protected:
    using Base::Base;

    void didCreate() override;

private:
    /// One claim per tier at a time; the reload after the answer shows what the server decided.
    void claim(const HGProp_List& tier);

    KXHolidayGiftModel hgmodel_;
    std::vector<HGProp_List> dataArrM_;
    std::map<std::string, KXInFlight> claims_;
    std::shared_ptr<os::ui::ImageView> topBg_, leftBg_, rightBg_, contentBg_;
    std::shared_ptr<os::ui::Label> holidayLabel_, themeLabel_, subtitleLabel_, timeLabel_;
    std::shared_ptr<os::ui::CollectionView> collectionView_;
};

}  // namespace kx
