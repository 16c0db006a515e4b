/*
 * Fits an image into a view's bounds and plays it on a clock that starts when the image is set.
 * Drawing, opaque area and content lifetime read the same elapsed time and the same placement, so
 * they agree on what is visible.
 */
#include "os/ui/ImageView.h"

#include <algorithm>

namespace os::ui {

// The inset is half of what the scaled content leaves over, so it is negative where the content is
// larger. Content of 100 by 50 in 200 by 200 gives ratios 2 and 4: AspectFit takes 2 and leaves 50
// above and below, AspectFill takes 4 and reaches 100 past each side. Center keeps scale 1.
Rect placeContent(Size content, const Rect& bounds, ContentMode mode) {
    if (mode == ContentMode::ScaleToFill || content.width <= 0 || content.height <= 0) return bounds;
    const double across = bounds.width / content.width, down = bounds.height / content.height;
    double scale = 1;
    if (mode == ContentMode::AspectFit) scale = std::min(across, down);
    if (mode == ContentMode::AspectFill) scale = std::max(across, down);
    return bounds.inset((bounds.width - content.width * scale) / 2,
                        (bounds.height - content.height * scale) / 2);
}

ImageView::ImageView(Rect frame, ImagePtr image) : View(frame) {
    setUserInteractionEnabled(false);
    setImage(std::move(image));
}

void ImageView::setImage(ImagePtr image) {
    // The downloader holds completions weakly, so dropping the ticket keeps an earlier address
    // from replacing this image.
    download_.reset();
    // Setting the image already shown does not restart its animation.
    if (update(image_, std::move(image))) shownSince_ = animationTime();
}

void ImageView::setImageWithURL(const std::string& url, ImagePtr placeholder) {
    setImage(std::move(placeholder));
    // Capturing this is sound because the view owns the ticket. An image in memory arrives inside
    // load(), which then returns null.
    download_ = ImageDownloader::shared().load(url, [this](const ImagePtr& image) { setImage(image); });
}

std::vector<std::string> ImageView::imageNames() const {
    return image_ ? std::vector{image_->name()} : std::vector<std::string>{};
}

void ImageView::draw(Canvas& canvas, const Rect& bounds) const {
    if (image_)
        canvas.drawImage(image_, drawnArea(bounds), image_->showingAt(animationTime() - shownSince_).frame);
}

Rect ImageView::drawnArea(const Rect& bounds) const {
    return image_ ? placeContent(image_->size(), bounds, contentMode_) : Rect{};
}

Rect ImageView::opaqueArea(const Rect& bounds, double pixelsPerPoint) const {
    if (!image_) return {};
    return Canvas::opaqueArea(*image_, drawnArea(bounds),
                              image_->showingAt(animationTime() - shownSince_).frame, pixelsPerPoint);
}

double ImageView::contentLifetime() const {
    return image_ ? image_->showingAt(animationTime() - shownSince_).remaining : kForever;
}

}  // namespace os::ui
