#pragma once

#include "os/ui/ViewController.h"

namespace os::ui {

/// A modal question. Add the actions, then have a controller present() it:
///
///     auto alert = make<AlertController>("", message);
///     alert->addAction("取消", AlertController::Style::Cancel);
///     window->rootViewController()->present(alert);
class AlertController : public ViewController {
public:
    enum class Style { Default, Cancel, Destructive };
    struct Action {
        std::string title;
        Style style;
        std::function<void()> handler;
    };

    /// An empty title or message is left out.
    AlertController(std::string title, std::string message)
        : title_(std::move(title)), message_(std::move(message)) {}

    /// The handler runs once the alert is gone.
    void addAction(std::string title, Style style = Style::Default, std::function<void()> handler = {});

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::vector<Action>& actions() const { return actions_; }

protected:
    void loadView() override;

private:
    double addButtons(View& panel, double top);

    std::string title_, message_;
    std::vector<Action> actions_;
};

}  // namespace os::ui
