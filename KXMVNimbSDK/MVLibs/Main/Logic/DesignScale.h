#pragma once

#include "os/foundation/Geometry.h"

/// Every dialog and page is laid out on a canvas of 667 x 375 (landscape) or 375 x 667 (portrait)
/// design units, and brought to the screen by one factor. The screen is read at every call, and
/// nothing is rounded to whole points.
namespace kx {

/// Design units of the landscape canvas to points, whatever the orientation.
os::Rect UILanRectAdapter(double x, double y, double width, double height);
/// Design units of the portrait canvas to points, whatever the orientation.
os::Rect UIPorRectAdapter(double x, double y, double width, double height);

namespace design {

double landscapeScale();
double portraitScale();

/// The largest centred rectangle of the canvas's shape on the screen, in points.
os::Rect landscapePanel();
os::Rect portraitPanel();

// These use the canvas that the status bar's orientation selects. Main thread only.

bool isLandscape();

template <class T>
T pick(T landscape, T portrait) {
    return isLandscape() ? landscape : portrait;
}

/// Points per design unit.
double scale();
os::Rect rect(const os::Rect& frame);
os::Rect rect(const os::Rect& landscape, const os::Rect& portrait);
os::Rect panel();

}  // namespace design
}  // namespace kx
