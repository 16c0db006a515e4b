#pragma once

#include <string>
#include <string_view>

#include "os/ui/Image.h"

/// Where the screens' pictures come from: the resource bundle's folders, and for the images that
/// the servers may re-skin, the downloaded skin first.
namespace kx::kit {

enum class ImageFolder { top, gifts, mall, portrait, luck, newprop, popupenterance };

/// "KXJOYSDK.bundle/gifts/NAME". A missing bundle image is logged once in a game and fails the test
/// that drew it.
std::string bundlePath(ImageFolder folder, std::string_view name);
os::ui::ImagePtr bundleImage(ImageFolder folder, std::string_view name);

/// The skin downloaded for NAME ("<base>__NAME.png" in the Documents folder) where there is one,
/// else the bundle image.
std::string skinPath(ImageFolder folder, std::string_view name);
os::ui::ImagePtr skinImage(ImageFolder folder, std::string_view name);

}  // namespace kx::kit
