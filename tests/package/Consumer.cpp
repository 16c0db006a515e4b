// Launches the SDK the way the README shows, starts a login, ticks a few frames and checks that the
// overlay drew the login's badges. Exits 0 when it did.
#include "KXMVNimbSDK/KXMVNimbSDK.h"

#include <cstdio>

int main() {
    auto& sdk = kx::MVLCoreEntity::sharedInstance();
    auto& app = os::ui::Application::shared();
    os::ui::Renderer overlay(2);

    os::ui::Screen::main().setSize({667, 375});
    os::net::Reachability::shared().setReachable(true);
    sdk.didFinishLaunchingWithOptions(app);
    sdk.kxmv_nimbLoginStart();

    int frames = 0, drawn = 0;
    for (; frames < 10; ++frames) {
        os::runloop::tick();
        if (!overlay.needsRender()) continue;
        const auto frame = overlay.render();
        if (frame.width != 1334 || frame.height != 750) {
            std::fprintf(stderr, "the overlay is %dx%d pixels\n", frame.width, frame.height);
            return 1;
        }
        drawn = 0;
        for (std::size_t i = 3; i < frame.rgba.size(); i += 4) drawn += frame.rgba[i] != 0;
    }
    std::printf("%s %s: %d of %d pixels drawn after %d ticks\n", "KXMVNimbSDK", kx::kSdkVersion,
                drawn, 1334 * 750, frames);
    return drawn > 0 ? 0 : 1;
}
