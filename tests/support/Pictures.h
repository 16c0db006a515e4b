#pragma once

#include <string>

#include "os/foundation/Geometry.h"

/// Reference pictures: what each screen must look like, kept in tests/pictures/.
namespace kx::test {

/// The screen sizes, in points, that every screen is drawn at: two phones on their side, and turned.
inline constexpr os::Size kPictureScreens[] = {{667, 375}, {896, 414}, {375, 667}, {414, 896}};
inline constexpr double kPictureScale = 2;

/// "896x414".
std::string sizeName(os::Size screen);

/// Compares the screen, drawn at scale 2 over the game's backdrop, with tests/pictures/NAME-WxH.png.
/// A picture that differs (or has no reference yet) fails the test and is written beside the
/// reference as NAME-WxH.new.png, with NAME-WxH.diff.png marking the pixels that moved in red.
/// scripts/accept-pictures.sh makes the new pictures the references.
void expectPicture(const std::string& name);

}  // namespace kx::test
