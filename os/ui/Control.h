#pragma once

#include "os/ui/View.h"

namespace os::ui {

enum class ControlEvent { TouchDown, TouchUpInside, TouchUpOutside, TouchCancel };
enum class ControlState { Normal, Highlighted, Selected, Disabled };

/// A view that turns touches into actions. It never passes a touch on, not even when disabled.
class Control : public View {
public:
    using View::View;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { setFlag(enabled_, enabled); }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { setFlag(selected_, selected); }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { setFlag(highlighted_, highlighted); }
    bool isIn(ControlState state) const;

    /// The control keeps the action, so one that refers to a view above it should be a weakAction().
    void addAction(std::function<void()> action, ControlEvent event = ControlEvent::TouchUpInside);
    void removeActions() { actions_.clear(); }
    void sendActions(ControlEvent event = ControlEvent::TouchUpInside);

    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

protected:
    virtual void stateDidChange() {}

private:
    void setFlag(bool& flag, bool value);
    void endTracking(ControlEvent event);

    std::vector<std::pair<ControlEvent, std::function<void()>>> actions_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
};

}  // namespace os::ui
