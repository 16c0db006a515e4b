#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "os/foundation/Guarded.h"
#include "os/foundation/Value.h"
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
    KXMVUpdateImageManager() = default;
    void downLoadAll(const os::Json& entries);

    /// By resource, the file that was last asked for: a slow download must not outlive its successor.
    os::Guarded<std::map<std::string, std::filesystem::path>> wanted_;
};

}  // namespace kx
