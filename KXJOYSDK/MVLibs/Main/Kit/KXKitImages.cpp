/*
 * Turns a folder and a picture name into a bundle path, or into the path of a downloaded skin
 * where there is one, and loads the image from it.
 */
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/SkinFiles.h"

namespace kx::kit {

std::string bundlePath(ImageFolder folder, std::string_view name) {
    // Indexed by the enum's value, so the order must follow ImageFolder: mall is 2 and gives
    // "mall/".
    static constexpr std::string_view kFolders[] = {"",      "gifts/",   "mall/",          "portrait/",
                                                    "luck/", "newprop/", "popupenterance/"};
    std::string path = "KXJOYSDK.bundle/";
    path += kFolders[static_cast<int>(folder)];
    path += name;
    return path;
}

os::ui::ImagePtr bundleImage(ImageFolder folder, std::string_view name) {
    return os::ui::Image::named(bundlePath(folder, name));
}

std::string skinPath(ImageFolder folder, std::string_view name) {
    const auto skins = skins::filesOf(name);
    // Of several skins, the first listed is taken.
    return skins.empty() ? bundlePath(folder, name) : skins.front().string();
}

os::ui::ImagePtr skinImage(ImageFolder folder, std::string_view name) {
    return os::ui::Image::named(skinPath(folder, name));
}

}  // namespace kx::kit
