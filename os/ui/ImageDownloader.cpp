#include "os/ui/ImageDownloader.h"

#include "os/dispatch/CrashGuard.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/net/HttpClient.h"
#include "os/net/Url.h"
#include "os/security/Crypto.h"

namespace os::ui {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days kFileLifetime{7};
/// No larger image is downloaded, and so none is read from the disk.
constexpr std::size_t kMaxImageBytes = 16 << 20;

/// Serial, so that a page full of icons has one worker waiting for the disk and not all of them.
const dispatch::Queue& writeQueue() {
    static const auto& queue = *new dispatch::Queue(dispatch::Queue::serial("os.ui.ImageDownloader"));
    return queue;
}

fs::path cacheFolder() {
    return foundation::Bundle::main().cachesPath() / "Images";
}

bool isFresh(const fs::path& file) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    return !error && written > fs::file_time_type::clock::now() - kFileLifetime;
}

void removeStaleFiles(const fs::path& folder) {
    std::error_code walkError, ignored;
    for (fs::directory_iterator file(folder, walkError); !walkError && file != fs::end(file);
         file.increment(walkError))
        if (!isFresh(*file)) fs::remove(*file, ignored);
}

/// On a background queue, as is `completion`, which gets null for a failure.
void readOrDownload(const std::string& url, const fs::path& file, ImageDownloader::Completion completion) {
    // Read as every stored file is: a link, a pipe or a file grown past any download is not taken.
    if (const auto data = isFresh(file) ? files::readStored(file, files::Links::refuse, kMaxImageBytes) : std::nullopt)
        if (const ImagePtr image = Image::fromData(*data, url)) return completion(image);

    net::HttpClient::send(
        {.url = net::Url::encode(url), .maxAnswerBytes = kMaxImageBytes}, dispatch::globalQueue(),
        [=](net::HttpResponse response) {
            const ImagePtr image = response.ok() ? Image::fromData(response.body, url) : nullptr;
            completion(image);
            if (image)
                writeQueue().async(
                    [file, data = std::move(response.body)] { files::writeAtomically(file, data); });
        });
}

std::size_t pixelBytes(const Image& image) {
    return image.frameCount() * image.bitmap().pixels.size() * sizeof(std::uint32_t);
}

}  // namespace

ImageDownloader& ImageDownloader::shared() {
    static auto& downloader = *new ImageDownloader;
    return downloader;
}

ImageDownloader::ImageDownloader() {
    writeQueue().async([folder = cacheFolder()] { removeStaleFiles(folder); });
}

ImageDownloader::Ticket ImageDownloader::load(const std::string& url, Completion completion) {
    if (const auto found = byUrl_.find(url); found != byUrl_.end()) {
        recent_.splice(recent_.begin(), recent_, found->second);
        completion(ImagePtr(recent_.front()));
        return nullptr;
    }
    auto ticket = std::make_shared<const Completion>(std::move(completion));
    const auto [entry, isFirst] = waiting_.try_emplace(url);
    entry->second.push_back(ticket);
    if (!isFirst) return ticket;

    dispatch::globalQueue().async([this, url, file = cacheFolder() / security::md5Hex(url)] {
        readOrDownload(url, file, [this, url](const ImagePtr& image) {
            dispatch::mainQueue().async([this, url, image] { finish(url, image); });
        });
    });
    return ticket;
}

void ImageDownloader::finish(const std::string& url, const ImagePtr& image) {
    const auto waiting = waiting_.extract(url);
    if (!image) return;
    // One that is too large to keep must not push out the others first.
    if (pixelBytes(*image) <= memoryLimit_) {
        byUrl_[url] = recent_.insert(recent_.begin(), image);
        memoryUsed_ += pixelBytes(*image);
        trim();
    }
    for (const auto& waiter : waiting.mapped())
        if (const Ticket ticket = waiter.lock()) dispatch::guarded([&] { (*ticket)(image); });
}

void ImageDownloader::setMemoryLimit(std::size_t bytes) {
    memoryLimit_ = bytes;
    trim();
}

void ImageDownloader::trim() {
    for (; memoryUsed_ > memoryLimit_; recent_.pop_back()) {
        memoryUsed_ -= pixelBytes(*recent_.back());
        byUrl_.erase(recent_.back()->name());
    }
}

}  // namespace os::ui
