#pragma once

#include <optional>
#include <string_view>

#include "os/ui/AttributedText.h"
#include "os/ui/Color.h"
#include "os/ui/Font.h"

/// The look of a label, button, image or text view, named once and used by every screen.
namespace kx::kit {

struct Style {
    /// Empty: the system font.
    std::string_view fontName;
    /// 0 leaves the view's font. In design units, scaled with the frames unless the layout says
    /// its fonts are points.
    double fontSize = 0;
    bool bold = false;
    std::optional<os::ui::Color> textColor;
    std::optional<os::ui::TextAlignment> alignment;
    std::optional<os::ui::Color> backgroundColor;
    /// A bundle path, e.g. "KXJOYSDK.bundle/gifts/time_btn_normal"; a button's background, or an
    /// image view's image.
    std::string_view backgroundImage;
    /// In points.
    double cornerRadius = 0;
    double borderWidth = 0;
    os::ui::Color borderColor;
    /// 0 for as many lines as fit; labels only. Unset keeps the label's own.
    std::optional<int> lines;

    /// The font at `scale` points per design unit; null when the style sets none.
    std::optional<os::ui::Font> font(double scale) const;
};

/// The styles that the platform's screens share.
namespace styles {

inline constexpr Style title{.fontSize = 17, .bold = true, .alignment = os::ui::TextAlignment::Center};
inline constexpr Style body{.fontSize = 15, .textColor = os::ui::Color::rgb(66, 66, 66), .lines = 0};
/// The amount in the corner of an item tile.
inline constexpr Style amountBadge{
    .fontSize = 10, .textColor = os::ui::Color::white(), .alignment = os::ui::TextAlignment::Right};
/// The dark, filled button of a choice ("同意", "确定").
inline constexpr Style primaryButton{.fontSize = 18,
                                     .textColor = os::ui::Color::white(),
                                     .backgroundColor = os::ui::Color::rgb(56, 57, 61),
                                     .cornerRadius = 18};
/// The outlined button beside it ("不同意", "取消").
inline constexpr Style secondaryButton{.fontSize = 18,
                                       .textColor = os::ui::Color::gray(0.5),
                                       .cornerRadius = 18,
                                       .borderWidth = 1,
                                       .borderColor = os::ui::Color::gray(0.5)};
/// The captions of the gift center's menu tabs.
inline constexpr Style tabCaption{.fontName = "YouSheBiaoTiHei",
                                  .fontSize = 14,
                                  .textColor = os::ui::Color::white(),
                                  .alignment = os::ui::TextAlignment::Center};

}  // namespace styles
}  // namespace kx::kit
