#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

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

/// A row of a picture table: the screen's name and how a test of `Fixture` opens it.
template <class Fixture>
struct PictureScreen {
    std::string name;
    std::function<void(Fixture&)> show;

    friend void PrintTo(const PictureScreen& screen, std::ostream* out) { *out << screen.name; }
};

/// Names the tests of a table combined with kPictureScreens: "consent_896x414".
struct PictureTestName {
    template <class Info>
    std::string operator()(const Info& info) const {
        auto name = std::get<0>(info.param).name + "_" + sizeName(std::get<1>(info.param));
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    }
};

}  // namespace kx::test
