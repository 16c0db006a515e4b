#pragma once

#include <string_view>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "os/ui/Button.h"

namespace kx {

/// What the item tiles share: an icon on a frame image, an amount badge in the icon's corner and the
/// name below. Subviews are placed from the tile's top-left corner when it is made and again only when
/// a row is bound, never from the tile's frame. A tile has no action of its own.
class KXMVItemTile : public os::ui::Button {
public:
    static constexpr std::string_view kFont = "FZCuYuan-M03S";
    static constexpr kit::Style kNameStyle{.fontName = kFont,
                                           .fontSize = 8,
                                           .textColor = os::ui::Color::rgb(101, 80, 46),
                                           .alignment = os::ui::TextAlignment::Center,
                                           .lines = 0};
    static constexpr kit::Style kBadgeStyle{.fontName = kFont,
                                            .fontSize = 8,
                                            .textColor = os::ui::Color::white(),
                                            .alignment = os::ui::TextAlignment::Center,
                                            .backgroundColor = os::ui::Color::white(0.3),
                                            .cornerRadius = 2,
                                            .lines = 0};

    /// For the tiles' layout tables.
    enum class Part { iconBg, icon, num, maskingIcon, name };

    const std::shared_ptr<os::ui::ImageView>& iconBg() const { return iconBg_; }
    const std::shared_ptr<os::ui::ImageView>& icon() const { return icon_; }
    /// The amount badge.
    const std::shared_ptr<os::ui::Label>& num() const { return num_; }
    const std::shared_ptr<os::ui::Label>& name() const { return name_; }
    const std::shared_ptr<os::ui::ImageView>& maskingIcon() const { return maskingIcon_; }

protected:
    /// Makes the views of `layout`: the frame, with the icon, the badge and the mask over both inside
    /// it, and the name below.
    void build(const kit::Layout<Part>& layout, std::string_view frameImage);

    /// Icon and name of the row, and the badge's text.
    void showRow(const Items& row);
    /// The name's height in points within `width` points, plus `extra` points.
    double nameHeight(double width, double extra) const;
    /// The badge text's width in points.
    double badgeTextWidth() const;

private:
    std::shared_ptr<os::ui::ImageView> iconBg_, icon_, maskingIcon_;
    std::shared_ptr<os::ui::Label> num_, name_;
};

}  // namespace kx
