/*
 * Gives the UI tests a fixture that draws the application's key window off screen and reads the
 * result back as numbers. Boxes made by addBox go into that window, and pixelAt and inkIn each
 * render a new frame before they look, so changes made just before are seen. The renderer works at
 * scale 1, so a point of the screen is one pixel of the frame.
 */
#pragma once

#include "os/ui/Application.h"
#include "os/ui/Button.h"
#include "os/ui/Driver.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"
#include "tests/support/AppTest.h"
#include "tests/support/Screens.h"

namespace os::ui {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The four differences are added up, so the tolerance covers the rectangle as a whole, not each
// side.
MATCHER_P4(IsRect, x, y, width, height, "") {
    return std::abs(arg.x - x) + std::abs(arg.y - y) + std::abs(arg.width - width) +
               std::abs(arg.height - height) <
           1e-6;
}

class UiTest : public kx::test::AppTest {
protected:
    static constexpr std::uint32_t kRed = 0xFF0000FF, kBlue = 0x0000FFFF;

    /// 0xRRGGBBAA at a point of the screen.
    std::uint32_t pixelAt(int x, int y) {
        const auto frame = renderer.render();
        std::uint32_t pixel = 0;
        for (const std::uint8_t byte :
             frame.rgba.subspan(static_cast<std::size_t>(y * frame.width + x) * 4, 4))
            pixel = pixel << 8 | byte;
        // The first byte ends up highest: FF 00 00 FF, opaque red, gives 0xFF0000FF, which is
        // kRed.
        return pixel;
    }

    /// The number of pixels in `area` that are not transparent.
    int inkIn(Rect area) {
        const auto frame = renderer.render();
        int count = 0;
        for (auto y = static_cast<int>(area.y); y < area.maxY(); ++y)
            for (auto x = static_cast<int>(area.x); x < area.maxX(); ++x)
                count += frame.rgba[static_cast<std::size_t>(y * frame.width + x) * 4 + 3] != 0;
        return count;
    }

    ViewPtr addBox(Rect frame, Color color = Color::hex(0xFF0000)) {
        auto box = window->add<View>(frame);
        box->setBackgroundColor(color);
        return box;
    }

    /// A picture whose left half is red and whose right half is blue, or the other way round.
    static ImagePtr twoTone(int width, int height, bool swapped = false) {
        Bitmap bitmap(width, height);
        // Bitmap pixels are 0xAARRGGBB, unlike the constants above. With width 5 the middle column
        // belongs to the right half, since 5 / 2 is 2.
        for (int i = 0; i < width * height; ++i)
            bitmap.pixels[static_cast<std::size_t>(i)] =
                (i % width < width / 2) != swapped ? 0xFFFF0000 : 0xFF0000FF;
        return Image::fromBitmap(std::move(bitmap));
    }

    Application& app = Application::shared();
    std::shared_ptr<Window> window = app.keyWindow();
    Renderer renderer{1};
    std::vector<std::string> events;
};

}  // namespace os::ui
