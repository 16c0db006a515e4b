#pragma once

#include "os/ui/View.h"

namespace os::ui {

/// White text on a dark plate that sizes itself. It takes no touches.
class BriefMessageView : public View {
public:
    /// Shows the text in the middle of `parent` for two seconds.
    static void show(View& parent, std::string_view text);

    /// The plate stays within `room`. An icon stands above the text.
    BriefMessageView(std::string_view text, Size room, const ViewPtr& icon = nullptr);
};

}  // namespace os::ui
