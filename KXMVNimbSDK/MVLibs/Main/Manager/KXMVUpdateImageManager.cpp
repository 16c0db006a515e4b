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

// The props center looks up four resources; a list far longer than that is a fault of the server.
constexpr size_t kMaxEntries = 32;
constexpr size_t kParallelDownloads = 2;
constexpr os::dispatch::Seconds kDownloadTimeout{15};

const os::dispatch::Queue& bookkeeping() {
    static const auto& queue = *new os::dispatch::Queue(os::dispatch::Queue::serial("kx.skins"));
    return queue;
}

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
    return {.url = os::net::Url::encode(url), .timeout = kDownloadTimeout};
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
    SKXMVNetworkManager::getWithURL(
        listUrl("findMenuImg", kind), nullptr,
        [this](const os::Json& answer) { downLoadAll(menu, acceptedData(answer)); }, {});
}

void KXMVUpdateImageManager::findActiveImages() {
    SKXMVNetworkManager::getWithURL(
        listUrl("findActiveImg", SKXMVUUID::uuidForDevice()), nullptr,
        [this](const os::Json& answer) {
            const os::Json& data = acceptedData(answer);
            downLoadAll(active, os::field(data, "imgObject"));
            storeOpenTime(os::field(data, "openImgTime"));
        },
        [](const auto&) { storeOpenTime(nullptr); });
}

void KXMVUpdateImageManager::downLoadAll(List list, const os::Json& entries) {
    if (!entries.is_array()) return;
    if (entries.size() > kMaxEntries) {
        os::log("kxsdk: took the first " + std::to_string(kMaxEntries) + " of " +
                std::to_string(entries.size()) + " skin images");
    }
    std::vector<std::pair<std::string, std::string>> taken;
    for (const auto& entry : entries) {
        if (taken.size() == kMaxEntries) break;
        taken.emplace_back(os::textOf(entry, "resourcePath"), os::textOf(entry, "resourceName"));
    }
    bookkeeping().async([this, list, taken = std::move(taken)] { keepBooks(list, taken); });
}

// One walk of the folder serves the whole list, away from the main thread.
void KXMVUpdateImageManager::keepBooks(List list,
                                       const std::vector<std::pair<std::string, std::string>>& entries) {
    const auto documents = os::foundation::Bundle::main().documentsPath();
    auto stored = skins::allFiles();
    std::set<std::string> named;
    for (const auto& [url, resourceName] : entries) {
        const auto stem = skins::fileStem(url, resourceName);
        if (!stem) {
            os::log("kxsdk: skipped a skin image whose resource name is unusable");
            continue;
        }
        named.insert(resourceName);
        const auto target = documents / (*stem + ".png");
        if (want(resourceName, target)) continue;
        for (const auto& former : stored[resourceName])
            if (former != target) deleteSkin(former);
        stored.erase(resourceName);
        enqueue({url, resourceName, target});
    }

    const auto current = state_.with([&](State& state) {
        state.named[list] = std::move(named);
        std::optional<std::set<std::string>> all;
        if (!state.named[menu] || !state.named[active]) return all;
        all = *state.named[menu];
        all->insert(state.named[active]->begin(), state.named[active]->end());
        return all;
    });
    // Once both lists have spoken, the skins that neither names any longer go; only where skins are saved.
    if (!current) return;
    for (const auto& [resourceName, files] : stored) {
        if (current->contains(resourceName)) continue;
        for (const auto& file : files)
            if (file.parent_path() == documents) deleteSkin(file);
    }
}

bool KXMVUpdateImageManager::want(const std::string& resourceName, const fs::path& target) {
    state_.with([&](State& state) { state.wanted[resourceName] = target; });
    std::error_code ignored;
    return fs::exists(target, ignored);
}

void KXMVUpdateImageManager::downLoadImageFromURL(const std::string& url, const std::string& resourceName) {
    const auto stem = skins::fileStem(url, resourceName);
    if (!stem) return os::log("kxsdk: skipped a skin image whose resource name is unusable");
    const auto target = os::foundation::Bundle::main().documentsPath() / (*stem + ".png");
    if (want(resourceName, target)) return;

    for (const auto& former : skins::filesOf(resourceName))
        if (former != target) deleteSkin(former);
    enqueue({url, resourceName, target});
}

// Downloads take turns, so that a long list holds few connections and leaves the game's requests room.
void KXMVUpdateImageManager::enqueue(Download download) {
    state_.with([&](State& state) { state.queued.push_back(std::move(download)); });
    startDownloads();
}

void KXMVUpdateImageManager::startDownloads() {
    for (;;) {
        auto next = state_.with([](State& state) {
            std::optional<Download> download;
            if (state.running == kParallelDownloads || state.queued.empty()) return download;
            ++state.running;
            download = std::move(state.queued.front());
            state.queued.pop_front();
            return download;
        });
        if (!next) return;
        os::net::HttpClient::send(
            imageRequest(next->url), os::dispatch::globalQueue(),
            [this, download = *next](const os::net::HttpResponse& response) { finish(download, response); });
    }
}

void KXMVUpdateImageManager::finish(const Download& download, const os::net::HttpResponse& response) {
    saveImage(imageIn(response), download.target.stem(), "png", download.target.parent_path());
    state_.with([&](State& state) {
        if (state.wanted[download.resourceName] != download.target) deleteSkin(download.target);
        --state.running;
    });
    startDownloads();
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
