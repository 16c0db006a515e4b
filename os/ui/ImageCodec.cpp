#include "os/ui/ImageCodec.h"

#include "os/ui/Canvas.h"

#include <cairo.h>
#include <jerror.h>
#include <jpeglib.h>
#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

/// Bounds the decoder's own buffers, which a small compressed file could otherwise blow up.
bool isAffordable(std::size_t bytes) {
    return bytes <= os::ui::codec::kMaxPixels * 9;
}

}  // namespace

// Compiled in with internal linkage: many games carry a copy of stb with global settings of their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS os::ui::codec::kMaxSide
#define STBI_MALLOC(size) (isAffordable(size) ? std::calloc(size, 1) : nullptr)
#define STBI_REALLOC(block, size) (isAffordable(size) ? std::realloc(block, size) : nullptr)
#define STBI_FREE(block) std::free(block)
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace os::ui::codec {
namespace {

const stbi_uc* bytesOf(std::string_view data) {
    return reinterpret_cast<const stbi_uc*>(data.data());
}

/// Before version 2.28 stb writes past the end of a JPEG Huffman table that claims over 256 codes.
bool hasOversizedHuffmanTable(std::string_view data) {
    if (!data.starts_with('\xFF')) return false;
    const auto byte = [&](std::size_t at) -> std::size_t { return at < data.size() ? bytesOf(data)[at] : 0; };
    for (std::size_t at = 0; (at = data.find('\xFF', at)) != data.npos;) {
        const std::size_t marker = byte(++at);
        if (marker == 0xD9) break;  // the end of the picture
        const bool opensSegment = marker != 0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD8);
        if (!opensSegment) continue;
        const std::size_t end = at + 1 + (byte(at + 1) << 8 | byte(at + 2));
        for (std::size_t table = at + 3; marker == 0xC4 && table < end;) {
            std::size_t codes = 0;
            for (std::size_t length = 1; length <= 16; ++length) codes += byte(table + length);
            if (codes > 256) return true;
            table += 17 + codes;
        }
        at = end;
    }
    return false;
}

// stb's own animation loader has no limit and reads outside its buffer for frames that restore the
// previous picture, so the frames are pulled one by one.
std::vector<Frame> decodeGif(std::string_view data) {
    constexpr std::size_t kMaxFrames = 1000;
    stbi__context context;
    stbi__start_mem(&context, bytesOf(data), static_cast<int>(data.size()));
    const auto release = [](stbi__gif* gif) {
        for (void* buffer : {gif->out, gif->history, gif->background}) std::free(buffer);
        delete gif;
    };
    const std::unique_ptr<stbi__gif, decltype(release)> gif(new stbi__gif{});

    std::vector<Frame> frames;
    std::vector<stbi_uc> last, beforeLast;
    while (frames.size() < kMaxFrames && (frames.size() + 1) * (last.size() / 4) <= kMaxPixels) {
        int channels = 0;
        const stbi_uc* rgba = stbi__gif_load_next(&context, gif.get(), &channels, 4,
                                                  beforeLast.empty() ? nullptr : beforeLast.data());
        if (!rgba || rgba == reinterpret_cast<stbi_uc*>(&context)) break;
        // Like browsers, take a delay next to zero for an unset one.
        frames.push_back(
            {Bitmap::fromRgba(gif->w, gif->h, rgba), gif->delay <= 10 ? 0.1 : gif->delay / 1000.0});
        beforeLast.swap(last);
        last.assign(rgba, rgba + frames.back().bitmap.pixels.size() * 4);
    }
    if (frames.size() == 1) frames.front().duration = 0;
    return frames;
}

/// stb copies from a null pointer when the first picture-data chunk of a PNG is empty.
bool hasEmptyPngData(std::string_view data) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
    if (!data.starts_with(kSignature)) return false;
    const auto byte = [&](std::size_t at) -> std::uint32_t { return bytesOf(data)[at]; };
    for (std::size_t at = kSignature.size(); at + 8 <= data.size();) {
        const std::uint32_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        if (data.substr(at + 4, 4) == "IDAT") return length == 0;
        if (length > data.size()) return false;
        at += 12 + std::size_t{length};
    }
    return false;
}

/// Before version 2.28 stb shifts its bit buffer by 32 and more when a marker cuts a JPEG's coded data
/// short. libjpeg reads every scan, drawing only an eighth of the size, and says whether that happens.
bool hasCutShortScan(std::string_view data) {
    if (!data.starts_with("\xFF\xD8")) return false;
    struct Reader {
        jpeg_error_mgr errors;
        std::jmp_buf failed;
        bool cutShort;
    } reader{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&reader.errors);
    // Only C frames lie between the jump and its target.
    reader.errors.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<Reader*>(info->err)->failed, 1);
    };
    reader.errors.emit_message = [](j_common_ptr info, int level) {
        if (level < 0 && info->err->msg_code == JWRN_HIT_MARKER)
            reinterpret_cast<Reader*>(info->err)->cutShort = true;
    };
    jpeg_create_decompress(&jpeg);
    if (setjmp(reader.failed) == 0) {
        jpeg_mem_src(&jpeg, bytesOf(data), static_cast<unsigned long>(data.size()));
        jpeg_read_header(&jpeg, TRUE);
        jpeg.scale_num = 1;
        jpeg.scale_denom = 8;
        jpeg.dct_method = JDCT_IFAST;
        jpeg.do_fancy_upsampling = FALSE;
        jpeg_start_decompress(&jpeg);
        JSAMPARRAY row = (*jpeg.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&jpeg), JPOOL_IMAGE,
                                                   jpeg.output_width * jpeg.output_components, 1);
        while (!reader.cutShort && jpeg.output_scanline < jpeg.output_height)
            jpeg_read_scanlines(&jpeg, row, 1);
    } else {
        // What libjpeg cannot read through is not known to be safe.
        reader.cutShort = true;
    }
    jpeg_destroy_decompress(&jpeg);
    return reader.cutShort;
}

}  // namespace

std::optional<Size> pixelSize(std::string_view data) {
    int width = 0, height = 0, channels = 0;
    if (data.empty() || data.size() > INT_MAX || hasOversizedHuffmanTable(data) || hasEmptyPngData(data) ||
        !stbi_info_from_memory(bytesOf(data), static_cast<int>(data.size()), &width, &height, &channels))
        return std::nullopt;
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide ||
        static_cast<std::size_t>(width * height) > kMaxPixels)
        return std::nullopt;
    return Size{static_cast<double>(width), static_cast<double>(height)};
}

std::vector<Frame> decode(std::string_view data) {
    if (!pixelSize(data) || hasCutShortScan(data)) return {};
    if (data.starts_with("GIF8")) return decodeGif(data);
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
        stbi_load_from_memory(bytesOf(data), static_cast<int>(data.size()), &width, &height, &channels, 4),
        stbi_image_free);
    std::vector<Frame> frames;
    if (rgba) frames.push_back({Bitmap::fromRgba(width, height, rgba.get())});
    return frames;
}

std::string encodePng(const Bitmap& bitmap) {
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    return cairo_surface_write_to_png_stream(surfaceOver(bitmap).get(), append, &png) == CAIRO_STATUS_SUCCESS
               ? png
               : "";
}

std::string encodeJpeg(const Bitmap& bitmap, double quality) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(bitmap.pixels.size() * 3);
    for (const std::uint32_t pixel : bitmap.pixels)
        for (const int shift : {16, 8, 0})
            rgb.push_back(static_cast<std::uint8_t>((pixel >> shift & 0xFF) + 255 - (pixel >> 24)));

    std::string jpeg;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes),
                                                  static_cast<std::size_t>(count));
    };
    stbi_write_jpg_to_func(append, &jpeg, bitmap.width, bitmap.height, 3, rgb.data(),
                           std::clamp(static_cast<int>(quality * 100), 1, 100));
    return jpeg;
}

}  // namespace os::ui::codec
