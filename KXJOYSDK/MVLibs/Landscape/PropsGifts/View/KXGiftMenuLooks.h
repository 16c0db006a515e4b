#pragma once

#include <string_view>

#include "os/ui/Color.h"

namespace kx {

/// The two looks of the gift and discount centers' menus: the art of a selected and an unselected
/// entry, and their caption colours. Art names are within the menu's image folder.
struct KXGiftMenuLook {
    std::string_view selectedImage;
    std::string_view unselectedImage;
    os::ui::Color selectedText;
    os::ui::Color unselectedText;

    std::string_view image(bool selected) const { return selected ? selectedImage : unselectedImage; }
    os::ui::Color text(bool selected) const { return selected ? selectedText : unselectedText; }
};

/// The menus of the discount kind; the menu column and the portrait strip draw them in the discount
/// look, every other menu in the gift look.
inline bool hasDiscountMenuLook(std::string_view menuID) {
    for (const std::string_view id : {"2", "4", "5", "6", "7", "18", "23"}) {
        if (menuID == id) return true;
    }
    return false;
}

}  // namespace kx
