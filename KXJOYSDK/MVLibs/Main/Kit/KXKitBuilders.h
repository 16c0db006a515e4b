#pragma once

#include <string_view>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "os/ui/Button.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/TextView.h"

/// One call makes a view in `parent` at its place, with its text and its style.
namespace kx::kit {

std::shared_ptr<os::ui::View> box(os::ui::View& parent, const Placed& place);
std::shared_ptr<os::ui::Label> label(os::ui::View& parent, const Placed& place, std::string_view text = {});
std::shared_ptr<os::ui::Button> button(os::ui::View& parent, const Placed& place,
                                       std::string_view title = {});
/// `image` is a bundle path (see KXKitImages.h); empty takes the style's background image.
std::shared_ptr<os::ui::ImageView> image(os::ui::View& parent, const Placed& place,
                                         std::string_view image = {});
/// Read-only, as every text view of the platform's screens is.
std::shared_ptr<os::ui::TextView> textView(os::ui::View& parent, const Placed& place,
                                           std::string_view text = {});

/// Gives an existing view the box part of a style: background, corners, border.
void applyBox(os::ui::View& view, const Style& style);

}  // namespace kx::kit
