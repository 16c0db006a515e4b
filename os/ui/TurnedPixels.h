#pragma once

#include "os/foundation/Geometry.h"
#include "os/ui/Bitmap.h"
#include "os/ui/Transform.h"

struct _cairo_surface;

namespace os::ui {

/// The bounds of the pixels of `bitmap` that are not clear; empty when all are.
Rect visiblePixels(const Bitmap& bitmap);

/// Paints all of `source`, whose visiblePixels() are `visible`, over `target`, a clear picture with nothing
/// clipped, as cairo paints it after setting `toTarget`, translating by `at`, scaling by the factors and
/// painting the source from the origin sampled bilinearly with its edges padded: the same pixels, without
/// resampling the clear ones. A turned picture is drawn so at every frame of an animated turn. False, having
/// drawn nothing, where it cannot promise those pixels (no turn, a filter other than bilinear,
/// sizes past fixed point).
bool paintTurnedPixels(const Bitmap& source, const Rect& visible, const Transform& toTarget, Point at,
                       double scaleX, double scaleY, _cairo_surface* target);

}  // namespace os::ui
