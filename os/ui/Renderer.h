#pragma once

#include "os/ui/DisplayList.h"

#include <span>

namespace os::ui {

/// Draws all windows into an overlay that the game puts over its own picture. Every frame:
///
///     os::runloop::tick();
///     if (renderer.needsRender()) upload(renderer.render());
///
/// Only what changed is redrawn, and a frame without changes costs a comparison.
class Renderer {
public:
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
        bool empty() const { return width == 0 || height == 0; }
    };

    struct Frame {
        int width = 0, height = 0;
        /// R, G, B, A bytes with straight alpha, top row first, without padding; transparent where
        /// there is no view. Valid until the next render().
        std::span<const std::uint8_t> rgba;
        /// The pixels that differ from the frame before; all of them at first and after a resize.
        Region dirty;
    };

    /// `scale` is the number of pixels per point.
    explicit Renderer(double scale = 2) : scale_(scale) {}

    bool needsRender() const;
    Frame render();
    /// The present frame as a PNG file, over `backdrop`. It leaves render()'s frames alone.
    bool writePng(const std::filesystem::path& file, Color backdrop = Color::clear()) const;

private:
    DisplayList collect(const Bitmap& target) const;
    void updateLayer(const DisplayList& list, std::span<const Rect> damage);

    double scale_;
    Size screenSize_;
    Bitmap bitmap_;
    std::vector<std::uint8_t> rgba_;
    DisplayList drawn_;
    std::optional<std::uint64_t> drawnRevision_;
    /// The first steps of the drawing order, drawn over transparency, while they stay as they are; no
    /// pixels when they show nothing.
    Bitmap layer_;
    std::size_t layerSteps_ = 0;
    std::size_t steadySteps_ = 0;
};

}  // namespace os::ui
