/*
 * Draws one drop-down row: a title, with a lock image before it for a closed level, over a
 * background that follows the selection. binData sets the text and stores the menu id; setSelected
 * reads that id to choose background and text colour, so a cell has to be bound before it is
 * selected. The heights come from the layout, the widths from the cell each time it is laid out.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVMenuSubViewCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftMenuLooks.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using os::ui::AttributedText;
using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class MenuSubPart { bgImage, label };

// Both span the row's width, whatever the drop-down's.
const kit::Layout<MenuSubPart> kMenuSubLayout(kit::Canvas::landscape,
                                              {{MenuSubPart::bgImage, {{0, 0, 0, 30}}},
                                               {MenuSubPart::label,
                                                {{0, 0, 0, 30},
                                                 {.fontName = "YouSheBiaoTiHei",
                                                  .fontSize = 12,
                                                  .textColor = Color::rgb(0x55, 0x35, 0x3D),
                                                  .alignment = TextAlignment::Center}}}});

constexpr KXGiftMenuLook kGiftLook{"page_submenu_selected", "page_submenu_unselected",
                                   Color::rgb(0x55, 0x35, 0x3D), Color::rgb(0x9D, 0x84, 0x4E)};
constexpr KXGiftMenuLook kDiscountLook{"page_subdis_selected", "page_subdis_unselected",
                                       Color::rgb(0x06, 0x3C, 0x76), Color::rgb(0x71, 0x8E, 0x9E)};

/// Unlike the menu column, the drop-down draws 6 and 18 in the gift look.
bool hasDiscountLook(std::string_view menuID) {
    // The whole id has to match, so "23" in the list does not take in "3".
    for (const std::string_view id : {"2", "4", "5", "7", "23"}) {
        if (menuID == id) return true;
    }
    return false;
}

/// The lock before a closed level's title; menus 9 and 23 have no closed rows.
std::string_view lockOf(std::string_view menuID) {
    // An empty result means no lock, whatever is_open says. Without this line both menus would
    // fall through to image_lock at the end. Of the others, menu "4" gets the blue lock and menu
    // "3" the plain one.
    if (menuID == "9" || menuID == "23") return {};
    for (const std::string_view id : {"2", "4", "5", "7"}) {
        if (menuID == id) return "image_blue_lock";
    }
    return "image_lock";
}
constexpr os::Rect kLockBounds{-2, 0, 10, 10};

}  // namespace

void KXMVMenuSubViewCell::didCreate() {
    TableViewCell::didCreate();
    auto& content = *contentView();
    bgImage_ = kit::image(content, kMenuSubLayout[MenuSubPart::bgImage]);
    label_ = kit::label(content, kMenuSubLayout[MenuSubPart::label]);
}

void KXMVMenuSubViewCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    // The cell's width is not known in didCreate, and the layout holds 0 for it, so both views
    // would have no width without this step.
    const double width = contentView()->width();
    for (const auto& [view, part] :
         {std::pair<os::ui::View*, MenuSubPart>{bgImage_.get(), MenuSubPart::bgImage},
          {label_.get(), MenuSubPart::label}}) {
        // A copy of the layout's frame, so the shared constant keeps its 0 width for the other
        // cells.
        auto frame = kMenuSubLayout[part].frame;
        frame.width = width;
        view->setFrame(frame);
    }
}

void KXMVMenuSubViewCell::binData(const List& row, const std::string& menuId) {
    menu_id_ = menuId;
    const auto lock = lockOf(menuId);
    // Any non-zero is_open counts as open. This path also takes a reused cell that showed a lock
    // back to a plain title.
    if (row.is_open != 0 || lock.empty()) {
        label_->setText(row.title);
        return;
    }
    // Starts empty so that the lock is the first piece and the title follows it.
    AttributedText text("");
    text.append(AttributedText::attachment(kit::bundleImage(kit::ImageFolder::gifts, lock), kLockBounds));
    text.append(AttributedText(row.title));
    label_->setAttributedText(text);
}

void KXMVMenuSubViewCell::setSelected(bool selected) {
    TableViewCell::setSelected(selected);
    // binData leaves background and colour alone, so after a cell moves to another menu they
    // change only here. Menu "23" selected shows page_subdis_selected; menu "9" selected shows
    // page_submenu_selected.
    const auto& look = hasDiscountLook(menu_id_) ? kDiscountLook : kGiftLook;
    bgImage_->setImage(kit::bundleImage(kit::ImageFolder::gifts, look.image(selected)));
    label_->setTextColor(look.text(selected));
}

}  // namespace kx
