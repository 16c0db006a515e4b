#pragma once

#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

#include "os/ui/Image.h"

namespace os::ui {

/// Loads images by address through a memory cache and a disk cache, whose files last a week. Reading,
/// decoding and writing happen in the background. Main thread only.
class ImageDownloader {
public:
    using Completion = std::function<void(const ImagePtr&)>;
    /// A completion runs only while its ticket is held. The image is cached either way.
    using Ticket = std::shared_ptr<const Completion>;

    static ImageDownloader& shared();

    /// Calls `completion` with the image, named by its address: at once when it is in memory, and
    /// never when there is no picture at the address. Callers of one address share one transfer.
    [[nodiscard]] Ticket load(const std::string& url, Completion completion);

    /// The bytes of pixels that memory keeps, 32 MiB by default. The longest unused go first.
    void setMemoryLimit(std::size_t bytes);

private:
    ImageDownloader();
    void finish(const std::string& url, const ImagePtr& image);
    void trim();

    std::unordered_map<std::string, std::vector<std::weak_ptr<const Completion>>> waiting_;
    std::list<ImagePtr> recent_;  ///< Last used first.
    std::unordered_map<std::string, std::list<ImagePtr>::iterator> byUrl_;
    std::size_t memoryUsed_ = 0;
    std::size_t memoryLimit_ = 32 << 20;
};

}  // namespace os::ui
