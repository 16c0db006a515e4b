#include "KXMVNimbSDK/MVLibs/Main/Manager/KXMVUpdateImageManager.h"

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SkinFiles.h"
#include "common/Settings.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"
#include "os/foundation/UserDefaults.h"
#include "os/net/HttpClient.h"
#include "os/net/Url.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

std::string listUrl(const std::string& list, const std::string& argument) {
    return settings::gameServerUrl() + "/api/v1/menu/imgUrl/" + list + "/" +
           KXMVJoyDataFormat::KXMVGetGameID() + "/" + argument;
}

/// Null unless the answer is a "200".
const os::Json& acceptedData(const os::Json& answer) {
    static const auto& none = *new os::Json;
    return isAccepted(answer) ? os::field(answer, "data") : none;
}

void storeOpenTime(const os::Json& seconds) {
    auto& defaults = os::foundation::UserDefaults::standard();
    defaults.set("kActiveImgOpenTime", seconds);
    defaults.synchronize();
}

os::net::HttpRequest imageRequest(const std::string& url) {
    return {.url = os::net::Url::encode(url)};
}

os::ui::ImagePtr imageIn(const os::net::HttpResponse& response) {
    return response.ok() ? os::ui::Image::fromData(response.body) : nullptr;
}

void deleteSkin(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) os::log("kxsdk: cannot delete " + file.string() + ": " + error.message());
}

}  // namespace

KXMVUpdateImageManager& KXMVUpdateImageManager::shareInstance() {
    static auto& instance = *new KXMVUpdateImageManager;
    return instance;
}

void KXMVUpdateImageManager::updateSourceImages(const std::string& kind) {
    SKXMVNetworkManager::getWithURL(listUrl("findMenuImg", kind), nullptr,
                                    [this](const os::Json& answer) { downLoadAll(acceptedData(answer)); },
                                    {});
}

void KXMVUpdateImageManager::findActiveImages() {
    SKXMVNetworkManager::getWithURL(
        listUrl("findActiveImg", SKXMVUUID::uuidForDevice()), nullptr,
        [this](const os::Json& answer) {
            const os::Json& data = acceptedData(answer);
            downLoadAll(os::field(data, "imgObject"));
            storeOpenTime(os::field(data, "openImgTime"));
        },
        [](const auto&) { storeOpenTime(nullptr); });
}

void KXMVUpdateImageManager::downLoadAll(const os::Json& entries) {
    if (!entries.is_array()) return;
    for (const auto& entry : entries)
        downLoadImageFromURL(os::textOf(entry, "resourcePath"), os::textOf(entry, "resourceName"));
}

void KXMVUpdateImageManager::downLoadImageFromURL(const std::string& url, const std::string& resourceName) {
    const auto stem = skins::fileStem(url, resourceName);
    if (!stem) return os::log("kxsdk: skipped a skin image whose resource name is unusable");
    const auto target = os::foundation::Bundle::main().documentsPath() / (*stem + ".png");
    wanted_.with([&](auto& wanted) { wanted[resourceName] = target; });
    if (std::error_code ignored; fs::exists(target, ignored)) return;

    for (const auto& former : skins::filesOf(resourceName))
        if (former != target) deleteSkin(former);
    os::net::HttpClient::send(imageRequest(url), os::dispatch::globalQueue(),
                              [this, resourceName, target](const os::net::HttpResponse& response) {
                                  saveImage(imageIn(response), target.stem(), "png", target.parent_path());
                                  wanted_.with([&](auto& wanted) {
                                      if (wanted[resourceName] != target) deleteSkin(target);
                                  });
                              });
}

os::ui::ImagePtr KXMVUpdateImageManager::getImageFromURL(const std::string& url) const {
    return imageIn(os::net::HttpClient::sendAndWait(imageRequest(url)));
}

void KXMVUpdateImageManager::saveImage(const os::ui::ImagePtr& image, const std::string& fileName,
                                       std::string_view type, const fs::path& directory) const {
    const auto format = os::text::lowercase(type);
    const bool isPng = format == "png";
    if (!isPng && format != "jpg" && format != "jpeg") return os::log("文件后缀不认识");
    if (!image || image->empty()) return;
    os::files::writeAtomically(directory / (fileName + (isPng ? ".png" : ".jpg")),
                               isPng ? image->pngData() : image->jpegData());
}

}  // namespace kx
