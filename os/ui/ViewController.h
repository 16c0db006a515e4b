#pragma once

#include "os/ui/View.h"

namespace os::ui {

/// Owns a view, which it builds when it is first asked for. Create it with make<T>().
class ViewController : public Object {
public:
    ~ViewController() override;

    const ViewPtr& view();
    void setView(ViewPtr view) { view_ = std::move(view); }
    bool isViewLoaded() const { return view_ != nullptr; }

    /// Shows the other controller's view over the whole window until it is dismissed. It goes on
    /// top of what this controller presents already.
    void present(std::shared_ptr<ViewController> controller);
    /// Takes this presented controller off the screen.
    void dismiss();
    /// The topmost controller that this one presents, or null.
    std::shared_ptr<ViewController> presentedViewController() const {
        return presented_.empty() ? nullptr : presented_.back();
    }

protected:
    /// Calls setView(); by default with a clear view of the screen's size.
    virtual void loadView();
    virtual void viewDidLoad() {}

private:
    ViewPtr view_;
    std::weak_ptr<ViewController> presenter_;
    std::vector<std::shared_ptr<ViewController>> presented_;
};

}  // namespace os::ui
