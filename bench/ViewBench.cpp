/*
 * Measures the view layer alone on a page of 60 tiles: building and drawing it anew, and running
 * frames over a page that stays open. The frame benchmarks share one loop, which applies a change,
 * turns the run loop and renders if the renderer asks for it. They differ just in the change
 * passed in.
 */
#include <benchmark/benchmark.h>

#include "os/dispatch/RunLoop.h"
#include "os/ui/Application.h"
#include "os/ui/Button.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"

namespace {

using namespace os::ui;
using os::Rect;

// Fills the icon with a different colour in each pixel. The shade grows by 1777 and ends at 9216 *
// 1777 = 16376832, below 0xFFFFFF, so it does not wrap; the first pixel is 0xFF0006F1. The
// remainder stays under the top byte, so the alpha remains full.
ImagePtr makeIcon() {
    Bitmap bitmap(96, 96);
    std::uint32_t shade = 0;
    for (std::uint32_t& pixel : bitmap.pixels) pixel = 0xFF000000 | (shade += 1777) % 0xFFFFFF;
    return Image::fromBitmap(std::move(bitmap), 2);
}

/// A shop page of 60 tiles of five views each, which fills a 667 x 375 screen.
ViewPtr showPage() {
    // One icon serves every page. It is never destroyed, so nothing depends on the order of
    // destruction at exit.
    static const auto& icon = *new ImagePtr(makeIcon());
    Screen::main().setSize({667, 375});
    auto page = Application::shared().keyWindow()->add<View>(Screen::main().bounds());
    page->setBackgroundColor(Color::black(0.5));
    for (int i = 0; i < 60; ++i) {
        // Twelve tiles a row, by integer division: tile 13 lies at x = 59, y = 76. The last one,
        // 59, ends at 662 x 370, just inside the screen.
        const auto tile = page->add<View>(Rect{4 + i % 12 * 55.0, 2 + i / 12 * 74.0, 53, 72});
        tile->setBackgroundColor(Color::hex(0xFFF3DC));
        tile->setCornerRadius(4);
        tile->add<ImageView>(Rect{8, 2, 37, 37}, icon);
        const auto name = tile->add<Label>(Rect{0, 40, 53, 12});
        name->setFont(Font::system(9));
        name->setText("强化石 x" + std::to_string(i));
        const auto button = tile->add<Button>(Rect{4, 54, 45, 16});
        button->setBackgroundImage(icon->resizableAtCenter());
        button->setAttributedTitle(AttributedText(
            "领取", {.font = Font::system(11), .stroke = TextStroke{Color::hex(0x795E18), -2}}));
    }
    return page;
}

void BuildLayOutAndDraw300Views(benchmark::State& state) {
    Renderer renderer(2);
    for (auto _ : state) {
        const ViewPtr page = showPage();
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
        // Without this, each iteration would draw over the pages of the earlier ones.
        page->removeFromSuperview();
    }
}
BENCHMARK(BuildLayOutAndDraw300Views)->Unit(benchmark::kMillisecond);

/// The game's frame with the page open, after `change` has been made to it.
void runFrames(benchmark::State& state, const std::function<void(Label&)>& change) {
    Renderer renderer(2);
    const ViewPtr page = showPage();
    const auto label = page->subviews().front()->subviewsOfType<Label>().front();
    // Draws the new page once, so that the loop starts with nothing left over from building it.
    renderer.render();
    for (auto _ : state) {
        change(*label);
        os::runloop::tick();
        // With no change pending, an idle frame costs the run loop turn and this question.
        if (renderer.needsRender()) benchmark::DoNotOptimize(renderer.render());
    }
    page->removeFromSuperview();
}

void IdleFrameOver300Views(benchmark::State& state) {
    runFrames(state, [](Label&) {});
}
BENCHMARK(IdleFrameOver300Views);

void CountdownFrameOver300Views(benchmark::State& state) {
    // The counter lives in the lambda and lasts across frames, so the label gets a new text each
    // time.
    runFrames(state, [seconds = 0](Label& label) mutable { label.setText(std::to_string(++seconds)); });
}
BENCHMARK(CountdownFrameOver300Views)->Unit(benchmark::kMicrosecond);

}  // namespace
