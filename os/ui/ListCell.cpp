/*
 * Makes the content view once and resizes it with its cell.
 */
#include "os/ui/ListCell.h"

namespace os::ui {

ListCell::ListCell(Rect frame) : View(frame), contentView_(add<View>(bounds())) {}

void ListCell::boundsDidChange(const Rect&) {
    contentView_->setFrame(bounds());
}

}  // namespace os::ui
