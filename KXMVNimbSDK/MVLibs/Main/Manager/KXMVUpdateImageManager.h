#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "os/foundation/Guarded.h"
#include "os/foundation/Value.h"
#include "os/net/HttpMessage.h"
#include "os/ui/Image.h"

namespace kx {

/// Keeps the game server's skin images in the Documents folder, where the props center finds them.
/// Safe on any thread.
class KXMVUpdateImageManager {
public:
    static KXMVUpdateImageManager& shareInstance();

    /// Fetches the menu images of that kind.
    void updateSourceImages(const std::string& kind);
    /// Fetches the activity images, and keeps their opening time as the user default "kActiveImgOpenTime".
    void findActiveImages();
    /// Unless the image is there already, deletes the resource's former one and starts the download.
    void downLoadImageFromURL(const std::string& url, const std::string& resourceName);

    /// Null when no picture arrives. It blocks, so not for the main thread.
    os::ui::ImagePtr getImageFromURL(const std::string& url) const;
    /// `type` is "png", "jpg" or "jpeg", in any case. A null image writes nothing.
    void saveImage(const os::ui::ImagePtr& image, const std::string& fileName, std::string_view type,
                   const std::filesystem::path& directory) const;

private:
    enum List { menu, active, lists };

    struct Download {
        std::string url;
        std::string resourceName;
        std::filesystem::path target;
    };

    struct State {
        /// By resource, the file that was last asked for: a slow download must not outlive its successor.
        std::map<std::string, std::filesystem::path> wanted;
        std::deque<Download> queued;
        size_t running = 0;
        /// The resources that each list named when it last succeeded.
        std::optional<std::set<std::string>> named[lists];
    };

    KXMVUpdateImageManager() = default;
    void downLoadAll(List list, const os::Json& entries);
    void keepBooks(List list, const std::vector<std::pair<std::string, std::string>>& entries);
    /// Whether the target is there already; else marks it as wanted.
    bool want(const std::string& resourceName, const std::filesystem::path& target);
    void enqueue(Download download);
    void startDownloads();
    void finish(const Download& download, const os::net::HttpResponse& response);

    os::Guarded<State> state_;
};

}  // namespace kx
