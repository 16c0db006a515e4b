#pragma once

#include "os/ui/Button.h"
#include "os/ui/TableView.h"

namespace kx {

/// A row of the alt-account list.
class KXMVEnterGameCell : public os::ui::TableViewCell {
public:
    /// Runs at a tap on enterBtn().
    void setCloseBlock(std::function<void()> block) { closeBlock_ = std::move(block); }

    const std::shared_ptr<os::ui::Label>& acountLabel() const { return acountLabel_; }
    const std::shared_ptr<os::ui::Button>& enterBtn() const { return enterBtn_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::Label> acountLabel_;
    std::shared_ptr<os::ui::Button> enterBtn_;
    std::function<void()> closeBlock_;
};

}  // namespace kx
