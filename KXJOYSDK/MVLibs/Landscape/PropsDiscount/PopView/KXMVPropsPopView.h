#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The frame of every props pop-up: a cover that swallows taps, with a dark blur at 0.5, over the
/// whole window, and the panel on top, centred unless the pop-up places itself. Closing takes the
/// cover, the close button and the pop-up away in one later turn of the main queue, after the block
/// of the path that closed it. The first closing path of a showing wins: the buttons that close
/// ignore taps until the pop-up has gone.
class KXMVPropsPopView : public KXMVDialogView {
public:
    using Block = std::function<void()>;

    static constexpr std::string_view kFont = "FZCuYuan-M03S";
    static constexpr os::ui::Color kTextBrown = os::ui::Color::rgb(143, 62, 13);
    /// The messages and rules that the pop-ups show.
    static constexpr kit::Style kMessageStyle{.fontName = "Helvetica",
                                              .fontSize = 14,
                                              .textColor = kTextBrown,
                                              .alignment = os::ui::TextAlignment::Left,
                                              .lines = 0};

    /// Run when the close control closes the pop-up, in pop-ups that have one.
    void setCloseBlock(Block block) { closeBlock_ = std::move(block); }

    /// The panel image.
    const std::shared_ptr<os::ui::ImageView>& backBg() const { return backBg_; }

protected:
    /// The title of the pop-ups' main buttons, at a design size; without an offset, the shadow's
    /// default one.
    static os::ui::AttributedText mainButtonTitle(std::string_view text, double size,
                                                  std::optional<os::Point> shadowOffset = std::nullopt);
    static std::string closeImage();
    static std::string mainButtonImage();

    /// The panel image. It takes touches, for the buttons that lie in it.
    void addBackBg(const kit::Placed& place, std::string_view image);
    /// The usual close button: on the pop-up in landscape and inside the panel image in portrait.
    void addPanelCloseButton(const kit::Placed& place);
    /// A button on the main-button background, whose tap runs `action`.
    static std::shared_ptr<os::ui::Button> addMainButton(os::ui::View& parent, const kit::Placed& place,
                                                         os::ui::AttributedText title, std::function<void()> action);

    /// Unless the pop-up is closing already: runs `block` and takes the views away, both in one
    /// later turn of the main queue.
    void closeRunning(Block block);
    /// The same even while closing, for an action that was already due: the block runs and the
    /// views go, if they have not.
    void closeRunningAnyway(Block block);

    Block closeBlock_;

private:
    std::shared_ptr<os::ui::ImageView> backBg_;
};

}  // namespace kx
