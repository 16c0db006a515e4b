/*
 * Draws a two-part switch and decides whether it can be seen. A page calls build once to create
 * the three views and mark its own half, then showWhenBothAreListed whenever the stored menu list
 * may have changed. The second call uses the views without a null check, so build must come first.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDaySwitch.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "os/foundation/UserDefaults.h"

namespace kx {

using namespace os::ui;

namespace {

enum class SwitchPart { background, button0, button1 };

constexpr kit::Style kSwitchStyle{.fontName = "YouSheBiaoTiHei", .fontSize = 12};

// The halves meet at x 265 and together span 195 to 335, leaving 5 units of background on each
// side.
const kit::Layout<SwitchPart> kSwitchLayout(kit::Canvas::portrait,
                                            {{SwitchPart::background, {{190, 30, 150, 30}}},
                                             {SwitchPart::button0, {{195, 35, 70, 20}, kSwitchStyle}},
                                             {SwitchPart::button1, {{265, 35, 70, 20}, kSwitchStyle}}});

}  // namespace

void KXPorDaySwitch::build(View& content, int shown, std::function<void()> leave) {
    background = kit::image(content, kSwitchLayout[SwitchPart::background],
                            kit::bundlePath(kit::ImageFolder::gifts, "bg_day_switch"));
    button0 = kit::button(content, kSwitchLayout[SwitchPart::button0], "Zeku商城");
    button1 = kit::button(content, kSwitchLayout[SwitchPart::button1], "问卷调查");
    // The half on show is marked and does nothing.
    auto& here = shown == 0 ? *button0 : *button1;
    // Any value of shown other than 0 marks button1 as the current half.
    auto& there = shown == 0 ? *button1 : *button0;
    here.setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "day_switch_btn"));
    here.setTitleColor(Color::rgb(127, 95, 69));
    there.setTitleColor(Color::white());
    // Only the other half gets an action, and the block is moved into it, so leave is empty
    // afterwards.
    there.addAction(std::move(leave));
}

void KXPorDaySwitch::showWhenBothAreListed() {
    // Read afresh on each call, so a list stored after build still takes effect.
    const auto rows =
        os::model::arrayFromJson<List>(os::foundation::UserDefaults::standard().get(KXMVTool::kExtraMenuKey));
    const auto listed = [&rows](std::string_view id) {
        // IDs are compared whole: a list with only "211" does not count as listing "21".
        return std::ranges::any_of(rows, [id](const List& row) { return row.ID == id; });
    };
    const bool hidden = !(listed("211") && listed("21"));
    // The buttons are siblings of the background on the content view, so hiding the background
    // alone would leave them visible.
    for (View* view : {static_cast<View*>(background.get()), static_cast<View*>(button0.get()),
                       static_cast<View*>(button1.get())})
        view->setHidden(hidden);
}

}  // namespace kx
