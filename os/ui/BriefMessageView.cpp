/*
 * Sizes a plate around its text: the label is measured, then placed, and its far edges plus
 * padding give the plate's size. show() centres a plate in a parent and queues its removal.
 */
#include "os/ui/BriefMessageView.h"

#include "os/dispatch/Queue.h"
#include "os/ui/Label.h"

#include <algorithm>

namespace os::ui {

void BriefMessageView::show(View& parent, std::string_view text) {
    const auto view = parent.add<BriefMessageView>(text, parent.bounds().inset(30, 30).size());
    view->setCenter(parent.bounds().center());
    dispatch::mainQueue().after(dispatch::Seconds(2), weakAction(view.get(), &View::removeFromSuperview));
}

BriefMessageView::BriefMessageView(std::string_view text, Size room, const ViewPtr& icon) {
    constexpr double kPadding = 12;
    setUserInteractionEnabled(false);
    setBackgroundColor(Color::black(0.8));
    setCornerRadius(10);

    const auto label = add<Label>();
    label->setText(text);
    label->setFont(Font::system(15));
    label->setTextColor(Color::white());
    label->setTextAlignment(TextAlignment::Center);
    label->setNumberOfLines(0);

    const double top = kPadding + (icon ? icon->height() + kPadding / 2 : 0);
    const Size needed = label->sizeThatFits({room.width - 2 * kPadding, 0});
    // An icon 40 wide and high makes the label at least 80 wide and puts its top at 12 + 40 + 6 =
    // 58. In a room 200 high, at most 200 - 58 - 12 = 130 is left for it.
    label->setFrame({kPadding, top, std::max(needed.width, icon ? 2 * icon->width() : 0),
                     std::min(needed.height, room.height - top - kPadding)});
    setSize({label->right() + kPadding, label->bottom() + kPadding});
    if (!icon) return;
    // Centring needs the final width, so this follows setSize().
    icon->setCenter({width() / 2, kPadding + icon->height() / 2});
    addSubview(icon);
}

}  // namespace os::ui
