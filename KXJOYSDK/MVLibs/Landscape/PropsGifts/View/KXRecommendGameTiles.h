#pragma once

#include <functional>
#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVVoucherListModel.h"
#include "os/ui/Button.h"
#include "os/ui/CollectionView.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/TextView.h"

namespace kx {

/// The title of a section of recommended games; in landscape also a second title beside it.
class KXMVRecommendGameCollectionReusableView : public os::ui::CollectionViewCell {
public:
    using CollectionViewCell::CollectionViewCell;

    void setSectionTitle(std::string_view title) { sectionLabel_->setText(title); }
    /// Landscape only; a portrait header has no second title.
    void setSecondTitle(std::string_view title) {
        if (secondLabel_) secondLabel_->setText(title);
    }

    const std::shared_ptr<os::ui::Label>& sectionLabel() const { return sectionLabel_; }
    const std::shared_ptr<os::ui::Label>& secondLabel() const { return secondLabel_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::Label> sectionLabel_, secondLabel_;
};

/// What both game tiles share: the background, the icon (an animated one for a GIF), the name, the
/// divider, the introduction and the button. The layout follows the status bar.
class KXRecommendGameTile : public os::ui::CollectionViewCell {
public:
    using CollectionViewCell::CollectionViewCell;

    const KXMVVoucherListModel& voucherModel() const { return voucherModel_; }
    const std::shared_ptr<os::ui::ImageView>& contentBg() const { return contentBg_; }
    const std::shared_ptr<os::ui::ImageView>& icon() const { return icon_; }
    const std::shared_ptr<os::ui::ImageView>& iconImge() const { return iconImge_; }
    const std::shared_ptr<os::ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<os::ui::ImageView>& dividerLine() const { return dividerLine_; }
    const std::shared_ptr<os::ui::TextView>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<os::ui::Button>& downBtn() const { return downBtn_; }

protected:
    void didCreate() override;
    void layoutSubviews() override;
    /// Lays the views out in design units for a tile of W x H units.
    virtual void setupFrame(double W, double H) = 0;
    /// The game, its icon, name and introduction.
    void bindGame(const KXMVVoucherListModel& game);
    void setButtonTitle(std::string_view title, os::ui::ControlState state);
    /// In the design units of the layout in force.
    void place(os::ui::View& view, os::Rect frame) const;
    double scale() const;

    KXMVVoucherListModel voucherModel_;
    std::shared_ptr<os::ui::ImageView> contentBg_, icon_, iconImge_, dividerLine_;
    std::shared_ptr<os::ui::Label> nameLabel_;
    std::shared_ptr<os::ui::TextView> contentLabel_;
    std::shared_ptr<os::ui::Button> downBtn_;
    bool landscape_ = true;
};

/// A game announced for later: its first-release time and a book button, which hands the game to the
/// page.
class KXNewgameForeshowCell : public KXRecommendGameTile {
public:
    using AppointmentBlock = std::function<void(const KXMVVoucherListModel& game)>;
    using KXRecommendGameTile::KXRecommendGameTile;

    void binModel(const KXMVVoucherListModel& game);
    void setAppointmentBlock(AppointmentBlock block) { appointmentBlock_ = std::move(block); }
    const std::shared_ptr<os::ui::Label>& shoufaTimeLabel() const { return shoufaTimeLabel_; }

protected:
    void didCreate() override;
    void setupFrame(double W, double H) override;

private:
    AppointmentBlock appointmentBlock_;
    std::shared_ptr<os::ui::Label> shoufaTimeLabel_;
};

/// A released game: its introduction and, when it has a download link, a download button, which
/// hands the game's id to the page.
class KXVoucherRecommendCell : public KXRecommendGameTile {
public:
    using GameDownBlock = std::function<void(const std::string& gameId)>;
    using KXRecommendGameTile::KXRecommendGameTile;

    void binModel(const KXMVVoucherListModel& game);
    void setGameDownBlock(GameDownBlock block) { gameDownBlock_ = std::move(block); }

protected:
    void didCreate() override;
    void setupFrame(double W, double H) override;

private:
    GameDownBlock gameDownBlock_;
    bool tallIntroduction_ = false;
};

}  // namespace kx
