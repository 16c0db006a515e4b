#pragma once

#include "os/ui/TextInput.h"

namespace os::ui {

/// One line of text that the player edits after a tap.
class TextField : public View, public TextInput {
public:
    explicit TextField(Rect frame = {});

    /// The text, or the placeholder while there is none.
    std::string displayedText() const override { return text().empty() ? placeholder() : text(); }

protected:
    void draw(Canvas& canvas, const Rect& bounds) const override;

private:
    void contentDidChange() override { setNeedsDisplay(); }
};

}  // namespace os::ui
