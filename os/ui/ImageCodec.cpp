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

bool isJpeg(std::string_view data) {
    return data.starts_with("\xFF\xD8");
}

/// JPEGs go through libjpeg: the stb that Debian ships misreads damaged coded data in more ways than
/// checks in front of it could keep up with.
class JpegReader {
public:
    explicit JpegReader(std::string_view data) {
        jpeg_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = [](j_common_ptr info) {
            std::longjmp(reinterpret_cast<Errors*>(info->err)->failed, 1);
        };
        // Coded data cut short is filled in grey by libjpeg; such a picture is refused, like a cut PNG.
        errors_.manager.emit_message = [](j_common_ptr info, int level) {
            const int code = info->err->msg_code;
            if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_JPEG_EOF))
                reinterpret_cast<Errors*>(info->err)->damaged = true;
        };
        progress_.progress_monitor = [](j_common_ptr info) {
            // A progressive file can ask for endless scans over one picture.
            if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) info->err->error_exit(info);
        };
        jpeg_create_decompress(&jpeg_);
        jpeg_.progress = &progress_;
        jpeg_.mem->max_memory_to_use = static_cast<long>(kMaxPixels * 9);
        data_ = data;
    }
    ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    std::optional<Size> size() {
        // Only C frames, and readHeader's trivial one, lie between each jump and its target.
        if (setjmp(errors_.failed) != 0) return std::nullopt;
        readHeader();
        return Size{static_cast<double>(jpeg_.image_width), static_cast<double>(jpeg_.image_height)};
    }

    /// Straight RGBA, or nothing for a damaged picture.
    std::optional<Bitmap> bitmap() {
        if (setjmp(errors_.failed) != 0) return std::nullopt;
        readHeader();
        const bool inks = jpeg_.jpeg_color_space == JCS_CMYK || jpeg_.jpeg_color_space == JCS_YCCK;
        jpeg_.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg_);
        const std::size_t width = jpeg_.output_width;
        rgba_.resize(width * jpeg_.output_height * 4);
        while (!errors_.damaged && jpeg_.output_scanline < jpeg_.output_height) {
            JSAMPROW row = rgba_.data() + std::size_t{jpeg_.output_scanline} * width * 4;
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        if (errors_.damaged) return std::nullopt;
        auto& rgba = rgba_;
        // Adobe writes its inks inverted: each of them times black gives the colour.
        if (inks)
            for (std::size_t at = 0; at < rgba.size(); at += 4) {
                const unsigned black = rgba[at + 3];
                for (std::size_t ink = 0; ink < 3; ++ink)
                    rgba[at + ink] = static_cast<stbi_uc>((rgba[at + ink] * black + 127) / 255);
                rgba[at + 3] = 255;
            }
        return Bitmap::fromRgba(static_cast<int>(width), static_cast<int>(jpeg_.output_height), rgba.data());
    }

private:
    static constexpr int kMaxScans = 1000;

    void readHeader() {
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(data_.data()),
                     static_cast<unsigned long>(data_.size()));
        if (jpeg_read_header(&jpeg_, TRUE) != JPEG_HEADER_OK) errors_.manager.error_exit(common());
        const auto pixels = std::size_t{jpeg_.image_width} * jpeg_.image_height;
        if (std::min(jpeg_.image_width, jpeg_.image_height) < 1 ||
            std::max(jpeg_.image_width, jpeg_.image_height) > static_cast<unsigned>(kMaxSide) ||
            pixels > kMaxPixels)
            errors_.manager.error_exit(common());
    }
    j_common_ptr common() { return reinterpret_cast<j_common_ptr>(&jpeg_); }

    // The manager comes first, so that libjpeg's pointer to it is a pointer to the whole.
    struct Errors {
        jpeg_error_mgr manager{};
        std::jmp_buf failed{};
        bool damaged = false;
    } errors_;
    jpeg_progress_mgr progress_{};
    jpeg_decompress_struct jpeg_{};
    std::string_view data_;
    // A member rather than a local: the jump back from libjpeg must skip no destructor.
    std::vector<stbi_uc> rgba_;
};

}  // namespace

std::optional<Size> pixelSize(std::string_view data) {
    int width = 0, height = 0, channels = 0;
    if (isJpeg(data)) return JpegReader(data).size();
    if (data.empty() || data.size() > INT_MAX || hasEmptyPngData(data) ||
        !stbi_info_from_memory(bytesOf(data), static_cast<int>(data.size()), &width, &height, &channels))
        return std::nullopt;
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide ||
        static_cast<std::size_t>(width * height) > kMaxPixels)
        return std::nullopt;
    return Size{static_cast<double>(width), static_cast<double>(height)};
}

std::vector<Frame> decode(std::string_view data) {
    if (!pixelSize(data)) return {};
    if (data.starts_with("GIF8")) return decodeGif(data);
    if (isJpeg(data)) {
        auto bitmap = JpegReader(data).bitmap();
        if (!bitmap) return {};
        std::vector<Frame> frames;
        frames.push_back({std::move(*bitmap)});
        return frames;
    }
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
