#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayChildBtn.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVShopGiftCoinCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXInFlight.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVGameRecommendListModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "os/ui/CollectionView.h"
#include "os/ui/TableView.h"

namespace kx {

/// The places that both daily-welfare pages give, each in its own table.
enum class KXDayWelfarePart {
    coinBg,
    coinLogo,
    coinLabel,
    ruleBtn,
    track,
    fill,
    /// The first sign-in step; each next one lies 82 units further right.
    step,
    panel,
    recordSelected,
    shopUnselected,
    recordUnselected,
    shopSelected,
    collection,
    table,
};

/// What both daily-welfare pages (menu 9, "Zeku商城") share: the coin balance, the sign-in bar with
/// its three sign-ins and the deluxe gift, the rules, and two tabs, the recommended games (book a game,
/// report a download) and the coin shop (exchange coins for a gift). Every bind sends its three
/// requests anew; only the latest bind's answers are shown. Sign-ins, bookings and exchanges go one at
/// a time. The twins give the places, the tabs' looks and the texts' styles.
template <class Base>
class KXDayWelfarePage : public Base,
                         public os::ui::TableViewDataSource,
                         public os::ui::CollectionViewDataSource,
                         public os::ui::CollectionViewDelegate {
public:
    using MDict = KXPropsPageCell::MDict;
    static constexpr char kMenu[] = "9";
    static constexpr char kRules[] =
        "1、每个账号都能兑换Zeku币，Zeku币只在此页面Zeku商城兑换相等价值道具；\n "
        "2、可以兑换我们公司旗下的任意一款游戏的Zeku商城，包括本游戏；\n 3、活动最终解释权归本公司所有。";

    void binDataWithEvent(const std::string& event, const MDict& data) override;

    /// A tab button's action; the recommended games' button or the coin shop's.
    void recordBtnClick(const os::ui::Button& sender);
    void voucherRuleClick();
    void subBtnClick(KXDayChildBtn& step);
    /// Books a preview's game; run by the preview tiles.
    void appointmentRequest(const KXMVVoucherListModel& game);
    /// Reports a download of that game; run by the game tiles.
    void gameDownRequest(const std::string& gameId);

    const KXMVPropsModel& model() const { return model_; }
    const std::vector<KXMVShopGiftModel>& shopListArray() const { return shopListArray_; }
    const std::vector<KXMVGameRecommendListModel>& recomListArray() const { return recomListArray_; }
    const std::array<std::shared_ptr<KXDayChildBtn>, 4>& numsArray() const { return numsArray_; }
    bool isShopSelected() const { return shopSelected_; }
    const std::shared_ptr<os::ui::Label>& coinLabel() const { return coinLabel_; }
    const std::shared_ptr<os::ui::Button>& ruleBtn() const { return ruleBtn_; }
    const std::shared_ptr<os::ui::ImageView>& progressBg() const { return progressBg_; }
    const std::shared_ptr<os::ui::ImageView>& progressImg() const { return progressImg_; }
    const std::shared_ptr<os::ui::ImageView>& panel() const { return panel_; }
    const std::shared_ptr<os::ui::Button>& recordBtn() const { return recordBtn_; }
    const std::shared_ptr<os::ui::Button>& shopBtn() const { return shopBtn_; }
    const std::shared_ptr<os::ui::CollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<os::ui::TableView>& shopTableView() const { return shopTableView_; }

protected:
    using Base::Base;

    void didCreate() override;
    virtual const kit::Layout<KXDayWelfarePart>& dayLayout() const = 0;
    /// The panel's picture.
    virtual std::string panelImage() const = 0;
    /// The rule button's title.
    virtual std::string ruleTitle() const = 0;
    /// The tab buttons' frames and pictures, with the recommended games' or the coin shop's selected.
    virtual void showTabLook(bool shopSelected) = 0;
    /// The tip, the title and the rule text of the model.
    virtual void showTexts(const KXMVPropsModel& model) = 0;
    /// What else the twin shows at a bind of menu 9.
    virtual void didBind() {}

    /// The height that `text` takes wrapped at `width` points in `font`, rounded up, plus 5 points.
    static double ruleHeight(const std::string& text, const os::ui::Font& font, double width);

private:
    // The table of the coin shop.
    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return shopListArray_.size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    // The collection of recommended games.
    std::size_t numberOfSections(os::ui::CollectionView&) override { return recomListArray_.size(); }
    std::size_t numberOfItems(os::ui::CollectionView&, std::size_t section) override;
    os::ui::ListCellPtr cellForItem(os::ui::CollectionView& grid, os::ui::IndexPath path) override;
    os::ui::ListCellPtr headerForSection(os::ui::CollectionView& grid, std::size_t section) override;
    os::Size sizeForItem(os::ui::CollectionView& grid, os::ui::IndexPath path) override;

    void showCoins(const os::Json& data);
    void showSteps(const os::Json& gifts);
    void exchange(const KXMVShopGiftModel& gift);
    void selectTab(bool shop);
    std::string shopRowIdentifier() const;
    bool landscape() const { return kit::isLandscape(this->canvas()); }

    KXMVPropsModel model_;
    std::vector<KXMVShopGiftModel> shopListArray_;
    std::vector<KXMVGameRecommendListModel> recomListArray_;
    std::array<std::shared_ptr<KXDayChildBtn>, 4> numsArray_;
    bool shopSelected_ = false;
    /// Counts the binds of menu 9: an answer of an earlier one shows nothing.
    uint64_t binding_ = 0;
    KXInFlight signing_, booking_, exchanging_;

    std::shared_ptr<os::ui::ImageView> coinBg_, coinBgLogo_, progressBg_, progressImg_, panel_;
    std::shared_ptr<os::ui::Label> coinLabel_;
    std::shared_ptr<os::ui::Button> ruleBtn_, recordBtn_, shopBtn_;
    std::shared_ptr<os::ui::CollectionView> collectionView_;
    std::shared_ptr<os::ui::TableView> shopTableView_;
};

}  // namespace kx
