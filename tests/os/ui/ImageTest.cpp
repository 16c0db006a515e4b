/*
 * Checks how pictures are found by name, decoded and refused, and how an animated one is timed on
 * screen. Most inputs are built in memory: a valid PNG, JPEG or GIF is made first, then cut,
 * patched or extended at a known place. A refused input gives a null image from fromData(), while
 * a failed lookup by name still gives an image, with no size and no frames.
 */
#include "tests/os/ui/UiTest.h"

#include <thread>

namespace os::ui {
namespace {

using namespace std::string_literals;

class ImageTest : public UiTest {
protected:
    /// One pixel that is red, blue, red ... for 0.2 seconds each.
    static std::string blinkingGif(int frames, char disposal = 1) {
        // The s suffix keeps the zero bytes, at which a plain literal would end. With no frames
        // the result is a header and an end mark with nothing between. The disposal method sits
        // two bits up in its byte, hence the shift.
        std::string gif = "GIF89a\1\0\1\0\x80\0\0"s + "\xFF\0\0\0\0\xFF"s;
        for (int i = 0; i < frames; ++i)
            gif += "\x21\xF9\4"s + static_cast<char>(disposal << 2) + "\x14\0\0\0"s +
                   "\x2C\0\0\0\0\1\0\1\0\0\2\2"s + (i % 2 ? '\x4C' : '\x44') + "\1\0"s;
        return gif + ';';
    }
};

TEST_F(ImageTest, BundleLookup) {
    const ImagePtr picture = twoTone(12, 6);
    files::writeAtomically(bundlePath() / "Shop.bundle/plain.png", picture->pngData());
    files::writeAtomically(bundlePath() / "Shop.bundle/dense@3x.png", picture->pngData());
    files::writeAtomically(bundlePath() / "Shop.bundle/photo.jpg", picture->jpegData());
    files::writeAtomically(bundlePath() / "Shop.bundle/broken.png", "no picture");
    files::writeAtomically(dataPath() / "skin.v2.png", picture->pngData());
    // A file marked @3x has three pixels to a point, so 12 pixels give a width of 4. In "skin.v2"
    // the part after the dot belongs to the name, and the .png is still found.
    const std::pair<std::string, double> cases[] = {
        {"Shop.bundle/plain", 12}, {"Shop.bundle/plain.png", 12},
        {"Shop.bundle/dense", 4},  {"Shop.bundle/dense.png", 4},
        {"Shop.bundle/photo", 12}, {dataPath() / "skin.v2", 12},
        {"Shop.bundle/broken", 0}, {"Shop.bundle/missing", 0},
        {"Shop.bundle", 0},        {"", 0},
    };
    for (const auto& [path, width] : cases) {
        const ImagePtr image = Image::named(path);
        EXPECT_EQ(image->name(), path);
        EXPECT_EQ(image->size().width, width) << path;
        EXPECT_EQ(image->frameCount(), width > 0 ? 1U : 0U) << path;
    }
    // A second lookup of the same missing name must not add a second entry to the list.
    Image::named("Shop.bundle/missing");
    EXPECT_THAT(takeMissingImages(), ElementsAre("Shop.bundle/broken", "Shop.bundle/missing", "Shop.bundle"))
        << "each once, and none outside the bundle";
}

TEST_F(ImageTest, ThreadsShareOneLazilyDecodedImage) {
    Bitmap bitmap(2, 1);
    // Colours are stored multiplied by their alpha, so half see-through red is 0x80 in both. It
    // has to survive the way through PNG unchanged.
    bitmap.pixels = {0x80800000, 0xFF00FF00};
    files::writeAtomically(bundlePath() / "icon.png", Image::fromBitmap(bitmap)->pngData());
    const ImagePtr first = Image::named("icon");
    // Declared after the image and bitmap that the threads use by reference: a jthread joins when
    // destroyed, and this vector is destroyed first.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            EXPECT_EQ(Image::named("icon"), first);
            EXPECT_EQ(first->bitmap().pixels, bitmap.pixels);
        });
}

TEST_F(ImageTest, RefusesWhatIsNoPictureOrTooLarge) {
    const std::string png = twoTone(40, 40)->pngData();
    // The width of a PNG stands at byte 16, after 8 bytes of signature and 8 of chunk length and
    // type. The header chunk ends at 8 + 25 = 33, where the empty data chunk goes in. The GIF's
    // size stands at byte 6; 8192 x 8192 pixels are too many, even with a tiny frame.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a web page", "<html>404</html>"},
        {"cut off", png.substr(0, png.size() / 2)},
        {"too wide", std::string(png).replace(16, 4, "\0\1\0\0"s)},
        {"too many pixels", blinkingGif(1).replace(6, 4, "\0\x20\0\x20"s)},
        {"no frame", blinkingGif(0)},
        {"an empty first data chunk", std::string(png).insert(33, "\0\0\0\0IDAT\0\0\0\0"s)},
    };
    for (const auto& [name, data] : cases) EXPECT_EQ(Image::fromData(data), nullptr) << name;
    // Frames past the first 1000 are dropped; the picture as a whole is still accepted.
    EXPECT_EQ(Image::fromData(blinkingGif(5000))->frameCount(), 1000U);
    EXPECT_EQ(Image::fromData(blinkingGif(4, 3))->frameCount(), 4U);
}

TEST_F(ImageTest, RefusesAJpegWhoseCodeTableHasTooManyCodes) {
    const std::string jpeg = twoTone(40, 40)->jpegData();
    // 510 codes, of 15 and 16 bits.
    const std::string table =
        "\xFF\xC4\x02\x11\x13"s + std::string(14, '\0') + "\xFF\xFF" + std::string(510, '\1');
    // The table goes in right after the two-byte start mark, ahead of what the picture needs.
    // Codes stand for single bytes, so more than 256 of them make no sense.
    EXPECT_EQ(Image::fromData(std::string(jpeg).insert(2, table)), nullptr);
    // Past the last scan nothing reads it, and in a comment it is no table.
    const std::string inAComment = "\xFF\xFE\x02\x15" + table;
    // Comparing the decoded pixels as PNG shows that the extra bytes change nothing, beyond merely
    // being accepted.
    const std::string shown = Image::fromData(jpeg)->pngData();
    for (const std::string& harmless :
         {std::string(jpeg).insert(jpeg.size() - 2, table), std::string(jpeg).insert(2, inAComment)}) {
        const auto image = Image::fromData(harmless);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->pngData(), shown);
    }
}

// A grey 16 x 8 JPEG of two blocks whose second one starts with a 9-bit code that asks for 15 more bits.
std::string twoBlockJpeg(const std::string& codedData) {
    // The length is stored high byte first and counts its own two bytes but not the marker: a body
    // of 65 bytes gives 67.
    const auto segment = [](char marker, const std::string& body) {
        const auto length = body.size() + 2;
        return "\xFF"s + marker + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + body;
    };
    return "\xFF\xD8"s + segment('\xDB', "\0"s + std::string(64, '\1')) +
           segment('\xC0', "\x08\0\x08\0\x10\x01\x01\x11\0"s) +
           segment('\xC4', "\0\1\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\0\x0F"s) +
           segment('\xC4', "\x10"s + std::string(14, '\0') + "\1\0\0"s) +
           segment('\xDA', "\x01\x01\0\0\x3F\0"s) + codedData;
}

TEST_F(ImageTest, RefusesAJpegWhoseCodedDataAMarkerCutsShort) {
    // The marker stops the coded data short of the bits that the second block asks for.
    EXPECT_EQ(Image::fromData(twoBlockJpeg("\0\0\x80\0\xFF\xD9"s)), nullptr);
    // Above, the second block has two bytes: its 9-bit code leaves 7 of the 15 bits it asks for.
    // Three more bytes complete it, which shows that the refusal comes from the missing bits and
    // not from the rest of the file.
    EXPECT_NE(Image::fromData(twoBlockJpeg("\0\0\x80\0\0\0\x01\xFF\xD9"s)), nullptr);
}

TEST_F(ImageTest, AnimatedImageAsksForAFrameOnlyWhenItsNextOneIsDue) {
    window->add<ImageView>(Rect{0, 0, 10, 10}, Image::fromData(blinkingGif(2)));
    EXPECT_EQ(pixelAt(5, 5), kRed);
    // A frame lasts 200 ms, so nothing is due at 190 and the second is due at 210. At 410 the two
    // frames have gone round and red is back.
    advance(190ms);
    EXPECT_FALSE(renderer.needsRender());
    advance(20ms);
    EXPECT_TRUE(renderer.needsRender());
    EXPECT_EQ(pixelAt(5, 5), kBlue);
    advance(200ms);
    EXPECT_EQ(pixelAt(5, 5), kRed);
}

}  // namespace
}  // namespace os::ui
