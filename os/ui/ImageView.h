#pragma once

#include "os/ui/ImageDownloader.h"
#include "os/ui/View.h"

namespace os::ui {

enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center };

/// Where content of the given size goes in `bounds`.
Rect placeContent(Size content, const Rect& bounds, ContentMode mode);

/// Shows an image and plays it if it is animated. It takes no touches by default.
class ImageView : public View {
public:
    explicit ImageView(Rect frame = {}, ImagePtr image = nullptr);

    const ImagePtr& image() const { return image_; }
    void setImage(ImagePtr image);
    /// See Image::named().
    void setImageNamed(std::string_view path) { setImage(Image::named(path)); }
    /// Shows the placeholder until the image arrives, and for good if none does. Any later image or
    /// address takes this one's place, so a reused cell never gets a late picture.
    void setImageWithURL(const std::string& url, ImagePtr placeholder = nullptr);
    /// Empty without an image.
    std::string imageName() const { return image_ ? image_->name() : ""; }
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode) { update(contentMode_, mode); }

    Size sizeThatFits(Size) const override { return image_ ? image_->size() : Size{}; }
    std::vector<std::string> imageNames() const override;

protected:
    void draw(Canvas& canvas, const Rect& bounds) const override;
    Rect drawnArea(const Rect& bounds) const override;
    Rect opaqueArea(const Rect& bounds, double pixelsPerPoint) const override;
    double contentLifetime() const override;

private:
    ImagePtr image_;
    ImageDownloader::Ticket download_;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    double shownSince_ = 0;
};

}  // namespace os::ui
