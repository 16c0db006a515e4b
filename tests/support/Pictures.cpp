/*
 * Renders the shared screen, blends it over a fixed colour and compares the result with a stored
 * PNG. expectPicture() drives the steps: it clears the outputs of an earlier run, settles the
 * layout, draws, reads the reference, and compares sizes before pixels. The drawn picture, the
 * decoded reference and the difference share one RGB layout, so the same index means the same
 * pixel in each. A missing reference, another size or too many changed pixels adds a test failure
 * and writes the new picture.
 */
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "os/foundation/Files.h"
#include "os/ui/Application.h"
#include "os/ui/ImageCodec.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"
#include "tests/support/AppTest.h"

namespace kx::test {
namespace {

/// The game's picture behind the SDK's views.
constexpr std::uint8_t kGameBackdrop[] = {96, 128, 160};
/// Antialiasing may move a channel a little; more than this is a change.
constexpr int kChannelTolerance = 16;
/// Pixels per changed pixel allowed: a picture of 1792 x 828 may have 296 changed pixels.
constexpr long kPixelsPerAllowedChange = 5000;

/// Opaque R, G, B bytes, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    // Points at the pixel's red byte. at(0, y) is the start of a row, which writePicture() hands
    // to libpng whole.
    const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

Picture drawScreen() {
    os::ui::Renderer renderer(kPictureScale);
    const auto frame = renderer.render();
    Picture picture{frame.width, frame.height, std::vector<std::uint8_t>(frame.rgba.size() / 4 * 3)};
    auto* out = picture.rgb.data();
    for (std::size_t pixel = 0; pixel + 3 < frame.rgba.size(); pixel += 4) {
        const int alpha = frame.rgba[pixel + 3];
        // Adding 127 rounds to the nearest value instead of down: 200 at alpha 127 over 96 is
        // 37688 / 255 = 147.8, which gives 148 and not 147.
        for (int channel = 0; channel < 3; ++channel)
            *out++ = static_cast<std::uint8_t>(
                (frame.rgba[pixel + channel] * alpha + kGameBackdrop[channel] * (255 - alpha) + 127) / 255);
    }
    return picture;
}

// An unreadable file and one that decodes to no frame both give nullopt, so the caller treats
// either as having no reference. Only the first frame counts, and the top byte of each pixel is
// dropped.
std::optional<Picture> readPicture(const std::filesystem::path& file) {
    const auto data = os::files::read(file);
    if (!data) return std::nullopt;
    const auto frames = os::ui::codec::decode(*data);
    if (frames.empty()) return std::nullopt;
    const auto& bitmap = frames.front().bitmap;
    Picture picture{bitmap.width, bitmap.height, std::vector<std::uint8_t>(bitmap.pixels.size() * 3)};
    auto* out = picture.rgb.data();
    for (const std::uint32_t pixel : bitmap.pixels) {
        *out++ = static_cast<std::uint8_t>(pixel >> 16);
        *out++ = static_cast<std::uint8_t>(pixel >> 8);
        *out++ = static_cast<std::uint8_t>(pixel);
    }
    return picture;
}

// A reference lives in the repository and is written at libpng's strongest setting; a copy beside the
// build is only looked at, and the strongest setting was most of a passing test's time under the sanitizers.
bool writePicture(const std::filesystem::path& file, const Picture& picture, int compression = 9) {
    const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, which then returns non-zero. A null
    // info covers both failed creations, and it is tested first so that png_jmpbuf() is not given
    // a null png.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out.get());
    png_set_compression_level(png, compression);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) png_write_row(png, picture.at(0, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// One channel past the tolerance is enough: 100 against 116 is the same, 100 against 117 is a
// change.
bool differs(const std::uint8_t* a, const std::uint8_t* b) {
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(a[channel] - b[channel]) > kChannelTolerance) return true;
    return false;
}

long changedPixels(const Picture& reference, const Picture& drawn) {
    if (reference.rgb == drawn.rgb) return 0;
    long changed = 0;
    // Both pictures must have the same size, since the index runs over drawn and is used in
    // reference too; expectPicture() checks that first.
    for (std::size_t at = 0; at < drawn.rgb.size(); at += 3) changed += differs(&drawn.rgb[at], &reference.rgb[at]);
    return changed;
}

/// The reference in grey, with the changed pixels in red.
Picture difference(const Picture& reference, const Picture& drawn) {
    Picture diff{drawn.width, drawn.height, std::vector<std::uint8_t>(drawn.rgb.size())};
    for (std::size_t at = 0; at < drawn.rgb.size(); at += 3) {
        const auto* before = &reference.rgb[at];
        auto* out = &diff.rgb[at];
        if (differs(&drawn.rgb[at], before)) {
            out[0] = 255, out[1] = 0, out[2] = 0;
            continue;
        }
        // The grey runs from 160 for black to 255 for white, so it stays pale beside the red: a
        // mean of 128 gives 160 + 47 = 207.
        out[0] = out[1] = out[2] =
            static_cast<std::uint8_t>(160 + (before[0] + before[1] + before[2]) / 3 * 95 / 255);
    }
    return diff;
}

}  // namespace

std::string sizeName(os::Size screen) {
    return std::to_string(static_cast<int>(screen.width)) + "x" +
           std::to_string(static_cast<int>(screen.height));
}

void expectPicture(const std::string& name) {
    const auto stem = name + "-" + sizeName(os::ui::Screen::main().size());
    const auto folder = sourceDir() / "tests" / "pictures";
    const auto reference = folder / (stem + ".png"), fresh = folder / (stem + ".new.png"),
               diffFile = folder / (stem + ".diff.png");
    // A passing test writes neither file, so one left by an earlier failure would look current. A
    // file that is not there is no error to remove().
    std::filesystem::remove(fresh);
    std::filesystem::remove(diffFile);

    os::ui::Application::shared().layoutIfNeeded();
    const auto drawn = drawScreen();
    // Kept beside the build too, for a look at every screen.
    std::filesystem::create_directories(buildDir() / "pictures");
    writePicture(buildDir() / "pictures" / (stem + ".png"), drawn, 1);

    const auto before = readPicture(reference);
    if (!before) {
        ADD_FAILURE() << "No reference picture " << reference << "; this one is " << fresh
                      << ". scripts/accept-pictures.sh takes it.";
        // ADD_FAILURE() records the failure and goes on, so the picture that its message names is
        // still written.
        writePicture(fresh, drawn);
        return;
    }
    if (before->width != drawn.width || before->height != drawn.height) {
        ADD_FAILURE() << stem << " is " << drawn.width << "x" << drawn.height << " pixels, its reference "
                      << before->width << "x" << before->height << "; see " << fresh;
        writePicture(fresh, drawn);
        return;
    }
    const long changed = changedPixels(*before, drawn);
    // At 1334 x 750 pixels this is 1000500 / 5000 = 200, and exactly 200 changed pixels still
    // pass.
    const long allowed = static_cast<long>(drawn.width) * drawn.height / kPixelsPerAllowedChange;
    if (changed <= allowed) return;
    ADD_FAILURE() << stem << " differs from its reference in " << changed << " pixels (" << allowed
                  << " allowed); see " << fresh << " and " << diffFile;
    writePicture(fresh, drawn);
    writePicture(diffFile, difference(*before, drawn));
}

}  // namespace kx::test
