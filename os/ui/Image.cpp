/*
 * Loads pictures, shares their pixels between copies and derives facts from them on demand.
 * named() asks the cache first; otherwise load() searches the files, takes only the size from the
 * header and leaves the compressed bytes in Pixels, where the first call that needs frames decodes
 * them. fromData() decodes at once, since it has to tell whether the data is a picture. The
 * once-flags in Pixels let several threads ask at the same time.
 */
#include "os/ui/Image.h"

#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/foundation/Log.h"
#include "os/ui/ImageCodec.h"
#include "os/ui/TurnedPixels.h"

#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

namespace os::ui {
namespace {

/// Shares the bundle's images while views use them and keeps only the latest few beyond that, so
/// the memory of a closed page goes back to the game.
class BundleCache {
public:
    static BundleCache& shared() {
        static auto& cache = *new BundleCache;
        return cache;
    }

    // Null when the path was never added or when the last holder of its image has gone; the
    // expired entry stays until add() overwrites it.
    ImagePtr find(const std::string& path) {
        const std::lock_guard lock(mutex_);
        const auto found = images_.find(path);
        return found == images_.end() ? nullptr : found->second.lock();
    }

    void add(const std::string& path, const ImagePtr& image) {
        const std::lock_guard lock(mutex_);
        images_[path] = image;
        // A ring: the 33rd image added takes slot 0 and lets go of the first, which then lives on
        // only where someone else holds it. Finding an image does not move it in the ring.
        latest_[added_++ % latest_.size()] = image;
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::weak_ptr<const Image>> images_;
    std::array<ImagePtr, 32> latest_;
    std::size_t added_ = 0;
};

class MissingImages {
public:
    static MissingImages& shared() {
        static auto& missing = *new MissingImages;
        return missing;
    }

    void setHandler(MissingImageHandler handler) {
        const std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
        reported_.clear();
    }

    void report(std::string_view path) {
        // The handler is copied under the lock but called outside it, so it may itself call
        // named() or set another handler without deadlocking on the mutex.
        MissingImageHandler handler;
        {
            const std::lock_guard lock(mutex_);
            if (!reported_.emplace(path).second) return;
            handler = handler_;
        }
        if (handler)
            handler(path);
        else
            log("kxsdk - missing image " + std::string(path));
    }

private:
    std::mutex mutex_;
    MissingImageHandler handler_;
    std::set<std::string, std::less<>> reported_;
};

/// Grows a rectangle from the centre: the opaque run through the centre column in every row, then the
/// band of rows whose common run is the largest.
Rect opaqueAroundCentre(const Bitmap& bitmap) {
    const int width = bitmap.width, height = bitmap.height, column = width / 2, middle = height / 2;
    const auto opaque = [&](int x, int y) {
        return bitmap.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(x)] >>
                   24 ==
               0xFF;
    };
    // The centre must be opaque, since each run starts from its column; past this check the result
    // holds at least that one pixel.
    if (width == 0 || height == 0 || !opaque(column, middle)) return {};
    struct Run {
        int left, right;
    };
    // runs[y - top]: the run through the centre column in row y, for the rows from top to bottom - 1.
    std::vector<Run> runs;
    const auto runAt = [&](int y) {
        Run run{column, column + 1};
        while (run.left > 0 && opaque(run.left - 1, y)) --run.left;
        while (run.right < width && opaque(run.right, y)) ++run.right;
        return run;
    };
    int top = middle;
    while (top > 0 && opaque(column, top - 1)) --top;
    int bottom = middle + 1;
    while (bottom < height && opaque(column, bottom)) ++bottom;
    for (int y = top; y < bottom; ++y) runs.push_back(runAt(y));

    // The common run of the rows from the middle up to each row, and down to each row.
    const auto common = [](Run a, Run b) {
        return Run{std::max(a.left, b.left), std::min(a.right, b.right)};
    };
    const auto index = [&](int y) { return static_cast<std::size_t>(y - top); };
    std::vector<Run> up(runs.size()), down(runs.size());
    // Both lists start from the middle row, so combining up[first] with down[last] gives the
    // common run of a whole band without visiting the rows between.
    up[index(middle)] = down[index(middle)] = runs[index(middle)];
    for (int y = middle - 1; y >= top; --y) up[index(y)] = common(up[index(y + 1)], runs[index(y)]);
    for (int y = middle + 1; y < bottom; ++y) down[index(y)] = common(down[index(y - 1)], runs[index(y)]);
    Rect best;
    double bestArea = 0;
    // Say three rows have the runs [2, 4), [0, 6) and [1, 6), the second being the middle. The
    // middle row alone gives 6, and with the row below 5 * 2 = 10. Starting at the top row can
    // reach at most 2 * 3 = 6, so it is skipped, and the result is x 1, y 1, 5 wide, 2 high.
    for (int first = middle; first >= top; --first) {
        const Run above = up[index(first)];
        // Rows further down only narrow the band.
        if (static_cast<double>(above.right - above.left) * (bottom - first) <= bestArea) continue;
        for (int last = middle; last < bottom; ++last) {
            const Run band = common(above, down[index(last)]);
            const double area = static_cast<double>(band.right - band.left) * (last + 1 - first);
            if (area > bestArea) {
                bestArea = area;
                best = {static_cast<double>(band.left), static_cast<double>(first),
                        static_cast<double>(band.right - band.left), static_cast<double>(last + 1 - first)};
            }
        }
    }
    return best;
}

}  // namespace

void setMissingImageHandler(MissingImageHandler handler) {
    MissingImages::shared().setHandler(std::move(handler));
}

// Each result has its own flag because opaqueRects() and visibleRects() call frames() inside their
// call_once, and re-entering the same flag would deadlock.
struct Image::Pixels {
    std::string encoded;
    std::vector<codec::Frame> decoded;
    std::once_flag once;
    std::vector<Rect> opaque;
    std::once_flag opaqueOnce;
    std::vector<Rect> visible;
    std::once_flag visibleOnce;

    const std::vector<codec::Frame>& frames() {
        // The compressed bytes are moved out and freed once decoded. They are empty where the
        // frames were put in directly or no file was found. Bytes that fail to decode leave no
        // frames, though the image keeps the size from its header.
        std::call_once(once, [this] {
            if (!encoded.empty()) decoded = codec::decode(std::exchange(encoded, {}));
        });
        return decoded;
    }

    const std::vector<Rect>& opaqueRects() {
        std::call_once(opaqueOnce, [this] {
            for (const auto& frame : frames()) opaque.push_back(opaqueAroundCentre(frame.bitmap));
        });
        return opaque;
    }

    const std::vector<Rect>& visibleRects() {
        std::call_once(visibleOnce, [this] {
            for (const auto& frame : frames()) visible.push_back(os::ui::visiblePixels(frame.bitmap));
        });
        return visible;
    }
};

Image::Image(std::string name, Size pixelSize, double scale, std::shared_ptr<Pixels> pixels)
    : name_(std::move(name)),
      size_{pixelSize.width / scale, pixelSize.height / scale},
      scale_(scale),
      pixels_(std::move(pixels)) {}

ImagePtr Image::named(std::string_view path) {
    // Files outside the bundle may be replaced while the game runs.
    if (path.starts_with('/')) return load(path, path);
    // Joined as `/` joins a relative path, without parsing either: every view's picture comes here.
    std::string file = foundation::Bundle::main().path().native();
    if (!file.empty() && !file.ends_with('/')) file += '/';
    file += path;
    if (ImagePtr cached = BundleCache::shared().find(file)) return cached;
    ImagePtr image = load(file, path);
    // An empty image is not cached, so a later call for it searches the files again, but its path
    // is reported once per handler.
    if (!image->empty())
        BundleCache::shared().add(file, image);
    else if (!path.empty())
        MissingImages::shared().report(path);
    return image;
}

ImagePtr Image::load(const std::filesystem::path& base, std::string_view name) {
    constexpr std::pair<const char*, double> kVariants[] = {{"@2x", 2}, {"@3x", 3}, {"", 1}};
    const std::string given = base.extension(), stem = std::filesystem::path(base).replace_extension();
    auto pixels = std::make_shared<Pixels>();
    for (const std::string& extension : {given, given + ".png", given + ".jpg"}) {
        for (const auto& [suffix, scale] : kVariants) {
            auto data = files::read(stem + suffix + extension);
            const auto size = data ? codec::pixelSize(*data) : std::nullopt;
            if (!size) continue;
            pixels->encoded = std::move(*data);
            return ImagePtr(new Image(std::string(name), *size, scale, std::move(pixels)));
        }
    }
    return ImagePtr(new Image(std::string(name), {}, 1, std::move(pixels)));
}

ImagePtr Image::fromFile(const std::filesystem::path& file) {
    const auto data = files::read(file);
    return data ? fromData(*data, file) : nullptr;
}

ImagePtr Image::fromData(std::string_view data, std::string name) {
    auto pixels = std::make_shared<Pixels>();
    pixels->decoded = codec::decode(data);
    if (pixels->decoded.empty()) return nullptr;
    return ImagePtr(new Image(std::move(name), *codec::pixelSize(data), 1, std::move(pixels)));
}

ImagePtr Image::fromBitmap(Bitmap bitmap, double scale) {
    // Read before the bitmap is moved away below.
    const Size size{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    auto pixels = std::make_shared<Pixels>();
    pixels->decoded.push_back({std::move(bitmap)});
    return ImagePtr(new Image({}, size, scale, std::move(pixels)));
}

ImagePtr Image::resizable(EdgeInsets capInsets) const {
    // The copy shares the pixels, so they are decoded once for all copies.
    auto copy = std::make_shared<Image>(*this);
    copy->capInsets_ = capInsets;
    return copy;
}

ImagePtr Image::resizableAtCenter() const {
    // A 20 by 10 image gets the insets 5, 10, 5, 10, which meet in the middle.
    return resizable({size_.height / 2, size_.width / 2, size_.height / 2, size_.width / 2});
}

std::size_t Image::frameCount() const {
    return pixels_->frames().size();
}

const Bitmap& Image::bitmap(std::size_t frame) const {
    static const auto& none = *new Bitmap;
    return frame < frameCount() ? pixels_->frames()[frame].bitmap : none;
}

Image::Showing Image::showingAt(double seconds) const {
    const auto& frames = pixels_->frames();
    if (frames.size() < 2) return {0, std::numeric_limits<double>::infinity()};
    double loop = 0;
    for (const auto& frame : frames) loop += frame.duration;
    double time = std::fmod(seconds, loop);
    std::size_t index = 0;
    // With frames of 0.1, 0.2 and 0.3 seconds, 0.75 wraps to 0.15 and shows frame 1 for another
    // 0.15. The index stops at the last frame even if rounding leaves time over.
    for (; index + 1 < frames.size() && time >= frames[index].duration; ++index)
        time -= frames[index].duration;
    return {index, frames[index].duration - time};
}

Rect Image::opaquePixels(std::size_t frame) const {
    // The first call decodes the picture if need be and works out the rectangles of all frames,
    // not just this one.
    const auto& rects = pixels_->opaqueRects();
    return frame < rects.size() ? rects[frame] : Rect{};
}

Rect Image::visiblePixels(std::size_t frame) const {
    const auto& rects = pixels_->visibleRects();
    return frame < rects.size() ? rects[frame] : Rect{};
}

// Also no bytes when decoding failed, as bitmap() then returns the empty one.
std::string Image::pngData() const {
    return bitmap().pixels.empty() ? "" : codec::encodePng(bitmap());
}

std::string Image::jpegData(double quality) const {
    return bitmap().pixels.empty() ? "" : codec::encodeJpeg(bitmap(), quality);
}

}  // namespace os::ui
