#include "os/ui/AlertController.h"

#include "os/ui/Button.h"
#include "os/ui/Screen.h"

#include <algorithm>

namespace os::ui {
namespace {

constexpr double kWidth = 270, kMargin = 16, kButtonHeight = 44, kHairline = 0.5;

/// Dims the window, keeps its touches and holds the panel in the middle.
class AlertView final : public View {
public:
    AlertView() : View(Screen::main().bounds()) { setBackgroundColor(Color::black(0.3)); }

    void touchesBegan(const Touch&) override {}

private:
    void layoutSubviews() override {
        for (const ViewPtr& panel : subviews()) panel->setCenter(bounds().center());
    }
};

/// Returns where the next row begins.
double addText(View& panel, const std::string& text, const Font& font, double top, double maxHeight) {
    if (text.empty()) return top;
    const auto label = panel.add<Label>(Rect{kMargin, top, kWidth - 2 * kMargin, 0});
    label->setText(text);
    label->setFont(font);
    label->setNumberOfLines(0);
    label->setTextAlignment(TextAlignment::Center);
    label->setHeight(
        std::min(label->sizeThatFits(label->size()).height, std::max(maxHeight, font.lineHeight())));
    return label->bottom() + 4;
}

}  // namespace

void AlertController::addAction(std::string title, Style style, std::function<void()> handler) {
    actions_.push_back({std::move(title), style, std::move(handler)});
}

void AlertController::loadView() {
    setView(make<AlertView>());
    const auto panel = view()->add<View>();
    panel->setBackgroundColor(Color::gray(0.97));
    panel->setCornerRadius(13);
    panel->setClipsToBounds(true);

    // However long the texts are, the buttons stay on the screen.
    const double room = view()->height() - 4 * kMargin - kButtonHeight * static_cast<double>(actions_.size());
    double y = addText(*panel, title_, Font::boldSystem(17), kMargin + 4, room / 2);
    y = addText(*panel, message_, Font::system(13), y, room + kMargin - y);
    panel->setSize({kWidth, addButtons(*panel, y + kMargin)});
}

double AlertController::addButtons(View& panel, double top) {
    // Two buttons share a row with the cancel button first; in a column it comes last.
    const bool inRow = actions_.size() == 2;
    std::vector<Action> ordered = actions_;
    std::ranges::stable_partition(
        ordered, [&](const Action& action) { return (action.style == Style::Cancel) == inRow; });

    Rect frame{0, top, inRow ? kWidth / 2 : kWidth, kButtonHeight};
    double bottom = top;
    for (const Action& action : ordered) {
        const auto button = panel.add<Button>(frame);
        button->setTitle(action.title);
        button->setTitleFont({.size = 17, .bold = action.style == Style::Cancel});
        button->setTitleColor(action.style == Style::Destructive ? Color::rgb(255, 59, 48) : Color::accent());
        button->addAction(weakAction(this, [this, handler = action.handler] {
            dismiss();
            if (handler) handler();
        }));
        panel.add<View>(Rect{frame.x, frame.y, frame.width, kHairline})->setBackgroundColor(Color::gray(0.8));
        if (frame.x > 0)
            panel.add<View>(Rect{frame.x, frame.y, kHairline, frame.height})
                ->setBackgroundColor(Color::gray(0.8));
        bottom = frame.maxY();
        if (inRow)
            frame.x += frame.width;
        else
            frame.y += frame.height;
    }
    return bottom;
}

}  // namespace os::ui
