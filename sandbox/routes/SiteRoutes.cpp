/*
 * Serves the site's pictures and pages from fixtures in the state. A picture is drawn for each
 * request from the size and colour of the first entry whose pattern matches the path. A page is
 * looked up by its exact path, a legal page by its path and type together. Whatever has no fixture
 * gives an empty 404.
 */
#include <stb_image_write.h>

#include <algorithm>

#include "os/security/Crypto.h"
#include "sandbox/routes/Route.h"

namespace sandbox {
namespace {

constexpr int kChannels = 3;
constexpr int64_t kMaxImageSide = 2048;

/// A picture of one colour (three bytes) that grows a little lighter towards its bottom.
std::string png(int width, int height, std::string_view colour) {
    std::string pixels;
    for (int y = 0; y < height; ++y) {
        std::string pixel;
        // The channel is read as unsigned so that values above 127 stay positive. A channel of 100
        // in a picture 4 rows high becomes 100, 112, 125 and 138, always less than a third of the
        // way to white.
        for (const unsigned char channel : colour)
            pixel += static_cast<char>(channel + (255 - channel) * y / (3 * height));
        for (int x = 0; x < width; ++x) pixels += pixel;
    }
    std::string file;
    // Appends, since the writer may deliver the file in several pieces. It captures nothing, as
    // the C interface takes a plain function pointer, and gets the string through the context
    // argument.
    const auto append = [](void* file, void* bytes, int count) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &file, width, height, kChannels, pixels.data(), width * kChannels);
    return file;
}

/// Without an "rgb" of its own, each path gets a different colour.
std::string colourOf(const os::Json& image, std::string_view path) {
    const auto& rgb = os::field(image, "rgb");
    // The hash depends on the path alone, so a picture keeps its colour from run to run. An "rgb"
    // that does not have three entries is ignored.
    if (rgb.size() != kChannels) return os::security::md5(path).substr(0, kChannels);
    std::string colour;
    for (const auto& channel : rgb) colour += static_cast<char>(os::integerOf(channel));
    return colour;
}

Response image(const Request& request, os::Json& state) {
    for (const auto& entry : state["images"].items()) {
        if (!pathMatches(entry.key(), request.path)) continue;
        // A side of 0 becomes 1 and one of 5000 becomes 2048, which bounds the memory used for the
        // pixels.
        const auto side = [&](const char* name) {
            return static_cast<int>(
                std::clamp<int64_t>(os::integerOf(os::field(entry.value(), name)), 1, kMaxImageSide));
        };
        return Response::bytes(png(side("width"), side("height"), colourOf(entry.value(), request.path)),
                               "image/png");
    }
    return Response::empty(404);
}

Response pageNamed(const std::string& name, os::Json& state) {
    const auto& page = os::field(state["pages"], name);
    if (page.is_null()) return Response::empty(404);
    return Response::html("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" +
                          os::textOf(page, "title") + "</title></head><body>" + os::textOf(page, "body") +
                          "</body></html>");
}

Response page(const Request& request, os::Json& state) {
    return pageNamed(request.path, state);
}

Response legalPage(const Request& request, os::Json& state) {
    // A request with type 1 looks up "/gamePrivacy/privacy.html?type=1", so each type needs its
    // own entry in "pages".
    return pageNamed(request.path + "?type=" + request.field("type"), state);
}

}  // namespace

std::vector<Route> siteRoutes() {
    return {
        {Form::get, "/images/*", image},
        {Form::get, "/pages/*", page},
        {Form::get, "/gamePrivacy/privacy.html", legalPage, {"gameId", "platformId", "type"}},
    };
}

}  // namespace sandbox
