#pragma once

#include <functional>
#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceRules.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "os/ui/Button.h"
#include "os/ui/Label.h"
#include "os/ui/ScrollView.h"

namespace kx {
class KXPropsPageCell;
}

/// Views that the cabinet's panel and the sponsor cards share.
namespace kx::resource {

/// Claims the row's rewards on `path`. An accepted claim shows "领取成功" and asks the window to reload
/// `menu`; a refused one shows what the request layer shows.
void claimRow(KXPropsPageCell& page, const std::string& menu, const RPList& row, std::string_view path);

/// The looks that the panel and the cards share.
inline constexpr char kFont[] = "FZCuYuan-M03S";
inline constexpr os::ui::Color kBrown = os::ui::Color::rgb(183, 97, 12);
inline constexpr kit::Style kHeadingStyle{.fontName = kFont,
                                          .fontSize = 8,
                                          .textColor = kBrown,
                                          .alignment = os::ui::TextAlignment::Left,
                                          .lines = 1};
inline constexpr kit::Style kLineStyle{.fontName = "Helvetica",
                                       .fontSize = 8,
                                       .textColor = os::ui::Color::rgb(164, 100, 36),
                                       .alignment = os::ui::TextAlignment::Left,
                                       .lines = 0};
/// A card's name (10) and rule (9).
constexpr kit::Style captionStyle(double fontSize) {
    return {.fontName = kFont,
            .fontSize = fontSize,
            .textColor = kBrown,
            .alignment = os::ui::TextAlignment::Center,
            .lines = 0};
}

/// The two text lists of a row, headed "立即领取" and "每日领取", one below the other in a scroll area
/// whose content is as tall as what they show.
struct RewardLists {
    struct Insets {
        // In points: the left edges of the headings and of the lines, and how much narrower than the
        // area each is.
        double titleX = 0, titleCut = 0, descX = 0, descCut = 0;
        double top = 0;  ///< of the first heading
        double titleHeight = 0;
    };

    std::shared_ptr<os::ui::ScrollView> scrollView;
    std::shared_ptr<os::ui::Label> getnowTitle, getnowDesc, getdayTitle, getdayDesc;
    Insets insets;

    /// Builds the area and its labels in `parent`; the lines take `line`'s look, the headings `heading`'s.
    void build(os::ui::View& parent, os::Rect frame, Insets at, const kit::Placed& heading,
               const kit::Placed& line);
    void show(const RPList& row);

private:
    os::Rect titleFrame(double top) const;
    /// Lays one list out from `top`; returns its bottom.
    double place(os::ui::Label& title, os::ui::Label& desc, const char* heading,
                 const std::vector<Items>& items, double top);
};

/// The action button, the inactive button beside it and the free activation's countdown. The action
/// button acts on a touch that ends inside or outside it, as the look it shows says.
struct StateControls {
    struct Places {
        os::Rect single, buy, free, count;
    };
    using TitleMaker = std::function<os::ui::AttributedText(std::string_view)>;

    std::shared_ptr<os::ui::Button> stateBtn, disableBtn;
    std::shared_ptr<os::ui::Label> countLabel;
    PanelState shown = PanelState::claimed;

    /// Makes the three in `parent`, hidden, on the button frames of `folder`; `tap` is the action
    /// button's action.
    void build(os::ui::View& parent, kit::ImageFolder folder, const os::ui::Font& titleFont,
               const os::ui::Font& countFont, std::function<void()> tap);
    /// Hides all three, then shows those of the row's look at their places, in the parent's points.
    void show(const RPList& row, const Places& places, const TitleMaker& title);
    void showCountdown(double seconds) const;
    /// What a tap on the action button does now.
    Action action() const { return actionOf(shown); }

private:
    void hideAll() const;
};

}  // namespace kx::resource
