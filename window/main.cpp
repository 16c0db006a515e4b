// kx-window: the README's game loop as a real program, in an SDL2 window, against the sandbox's
// servers started in-process. It logs in once the platform's init has succeeded; the keys take the demo's
// steps: L login again, R role report, O order, M mall, G gift center, D discount center, Q logout, Esc quit.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "KXMVNimbSDK/KXMVNimbSDK.h"
#include "os/foundation/Files.h"
#include "os/foundation/PropertyList.h"
#include "os/ui/Bitmap.h"
#include "os/ui/ImageCodec.h"
#include "sandbox/Sandbox.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: kx-window [--frames N] [--screenshot FILE] [--click X,Y]... [--key K]...\n"
    "  --frames N         end after N frames (default: when the window is closed)\n"
    "  --screenshot FILE  write the last frame, game and overlay, as a PNG\n"
    "  --click X,Y        a tap at X,Y in points, in turn with the keys\n"
    "  --key K            a key press, in turn with the taps\n"
    "Each tap or key waits until the overlay has been still for a third of a second.\n";

constexpr double kScale = 2;  // pixels per point
// Counted in passes of the game loop: 20 passes with present()'s delay of 16 ms are about 320 ms.
constexpr int kStillFrames = 20;

// One scripted action: a tap if `tap` is set, otherwise a press of `key`.
struct Step {
    std::optional<os::Point> tap;
    SDL_Keycode key = SDLK_UNKNOWN;
};

// Without `frames` the run has no limit, and with an empty `screenshot` no picture is written.
// runScript() takes the steps from the front, so they keep the order of the command line.
struct Options {
    std::optional<int> frames;
    fs::path screenshot;
    std::deque<Step> steps;
};

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    // Options come in pairs of name and value, so the loop stops before a last name that has no
    // value; the parity check below rejects that case.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--frames") {
            // Text that is not a number gives 0, and then the first call of running() already ends
            // the loop.
            options.frames = std::atoi(value.c_str());
        } else if (name == "--screenshot") {
            options.screenshot = value;
        } else if (double x = 0, y = 0;
                   name == "--click" && std::sscanf(value.c_str(), "%lf,%lf", &x, &y) == 2) {
            // The numbers are points already, so unlike mouse positions they are not divided by
            // kScale.
            options.steps.push_back({.tap = os::Point{x, y}});
        } else if (name == "--key" && value.size() == 1) {
            // SDL's code for a printable key is its unshifted character, so "l" is SDLK_l. A
            // capital "L" is another value, for which step() does nothing.
            options.steps.push_back({.key = SDL_Keycode(value[0])});
        } else {
            return std::nullopt;
        }
    }
    // argc counts the program's name too, so complete pairs make it odd. With "--frames 5 --key"
    // it is 4: the loop reads the first pair, and the lone name is refused here.
    if (argc % 2 == 0) return std::nullopt;
    return options;
}

// The files that a game ships beside its executable, for the sandbox's servers.
void installApp(const fs::path& folder, const sandbox::Sandbox& server) {
    auto settings = server.clientSettings();
    // Overrides these two keys in a local copy of the sandbox's settings; the others stay as the
    // server gave them.
    settings.update({{"privacy", "1"}, {"isLandscape", "1"}});
    const std::pair<const char*, os::Json> plists[] = {
        {"KXMVPLIST.plist", settings},
        {"TaVexPLIST.plist", server.channelSettings()},
        {"Info.plist", {{"CFBundleIdentifier", "com.example.kxwindow"}}}};
    for (const auto& [name, value] : plists) {
        if (!os::files::writeAtomically(folder / name, os::foundation::serializePropertyList(value))) {
            throw std::runtime_error("cannot write " + (folder / name).string());
        }
    }
    // Without the recursive option the bundle's nested folders would be left out.
    fs::copy(KX_RESOURCE_BUNDLE, folder / "KXJOYSDK.bundle", fs::copy_options::recursive);
    // The main bundle is pointed at the folder once its files are complete, and main() does this
    // before play() launches the SDK.
    os::foundation::Bundle::main().setPath(folder);
    os::foundation::Bundle::main().setDataPath(folder / "data");
}

/// The game's own side: an SDL window that shows a picture of the game under the SDK's overlay and
/// hands on the player's input.
class Window {
public:
    explicit Window(Options options) : options_(std::move(options)) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
        window_ = SDL_CreateWindow("kx-window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1334, 750,
                                   SDL_WINDOW_RESIZABLE);
        if (!window_) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        // Falls back to SDL's software renderer where the default one cannot be created.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
        // Makes the textures, which need the renderer, and sets the size of os::ui::Screen. A
        // Window must therefore exist before play() launches the SDK.
        resize(1334, 750);
    }

    ~Window() {
        // Textures go before their renderer: SDL_DestroyRenderer() frees those it still has, and
        // these pointers would then be stale.
        if (overlay_) SDL_DestroyTexture(overlay_);
        if (game_) SDL_DestroyTexture(game_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles the window's events; false once the player closed it or the frames are done.
    bool running();

    /// The SDK's overlay, drawn over the game's picture from this frame on.
    void upload(const os::ui::Renderer::Frame& frame);

    /// The taps, drags and texts of this frame, in the order they came.
    struct Input {
        // The kind decides which field counts: `point` for down, move and up, `text` for text,
        // `key` for step. Erase and enter use none.
        enum class Kind { down, move, up, text, erase, enter, step } kind;
        os::Point point;
        std::string text;
        SDL_Keycode key = SDLK_UNKNOWN;
    };
    // Holds one pass's input; the next call of running() clears it.
    const std::vector<Input>& input() const { return input_; }

    void writeScreenshot() const;

private:
    void resize(int width, int height);
    void drawGame();
    void present();
    // Turns window pixels into points: a click at pixel 667 becomes 333.5.
    void addPointer(Input::Kind kind, double x, double y) {
        input_.push_back({.kind = kind, .point = {x / kScale, y / kScale}});
    }
    void runScript(bool overlayChanged);

    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* game_ = nullptr;
    SDL_Texture* overlay_ = nullptr;
    int width_ = 0, height_ = 0;
    // The pixels are kept here as well as in the textures: upload() merges partial frames into the
    // overlay's copy, and writeScreenshot() blends the two copies without reading the window back.
    std::vector<std::uint8_t> gamePixels_, overlayPixels_;
    std::vector<Input> input_;
    // `frame_` counts the passes begun; `stillFrames_` counts the passes since the overlay last
    // changed or a scripted step went in.
    int frame_ = 0, stillFrames_ = 0;
    // Set by upload() and cleared by the next running(), so each pass learns whether the one
    // before it drew a new overlay.
    bool uploaded_ = false;
};

void Window::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // Both are null on the first call, from the constructor.
    for (auto* texture : {game_, overlay_}) {
        if (texture) SDL_DestroyTexture(texture);
    }
    // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the byte order that both
    // pixel buffers use.
    game_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    overlay_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(overlay_, SDL_BLENDMODE_BLEND);
    // The old overlay has the wrong row length for the new size, so its copy starts again fully
    // transparent.
    overlayPixels_.assign(std::size_t(width) * height * 4, 0);
    drawGame();
    // The screen is measured in points: 1334 x 750 pixels become 667 x 375.
    os::ui::Screen::main().setSize({width / kScale, height / kScale});
}

// A sky over green hills: the picture that the overlay must leave alone where it shows nothing.
void Window::drawGame() {
    gamePixels_.resize(std::size_t(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Rows count downwards, so the hill is lowest where the sine is highest: at height 750
            // its edge is at row 525 on the left and near row 585 a quarter of the way across.
            const double hill = height_ * (0.7 + 0.08 * std::sin(x * 6.0 / width_));
            auto* pixel = &gamePixels_[(std::size_t(y) * width_ + x) * 4];
            const double t = double(y) / height_;
            if (y > hill) {
                pixel[0] = 40, pixel[1] = std::uint8_t(150 - 60 * t), pixel[2] = 60;
            } else {
                pixel[0] = std::uint8_t(90 + 100 * t), pixel[1] = std::uint8_t(150 + 80 * t), pixel[2] = 235;
            }
            pixel[3] = 255;
        }
    }
    SDL_UpdateTexture(game_, nullptr, gamePixels_.data(), width_ * 4);
}

bool Window::running() {
    // Shows what play() uploaded during the previous pass. Before the first pass there is nothing
    // to show.
    if (frame_ > 0) present();
    input_.clear();
    const bool changed = uploaded_;
    uploaded_ = false;
    // Tested after present(), so the last frame is still shown. With N = 1 the first call returns
    // true, and the second presents that frame and returns false.
    if (options_.frames && frame_ >= *options_.frames) return false;
    ++frame_;

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    resize(event.window.data1, event.window.data2);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report a touch as a mouse event, marked SDL_TOUCH_MOUSEID. The
                // finger events below handle touches, so without this test one touch would count
                // twice.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    addPointer(Input::Kind::down, event.button.x, event.button.y);
                break;
            case SDL_MOUSEMOTION:
                // Movement counts only as a drag, with the left button held.
                if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
                    addPointer(Input::Kind::move, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    addPointer(Input::Kind::up, event.button.x, event.button.y);
                break;
            // Touches come in fractions of the window.
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const auto kind = event.type == SDL_FINGERDOWN ? Input::Kind::down
                                  : event.type == SDL_FINGERUP ? Input::Kind::up
                                                               : Input::Kind::move;
                // Scaled to pixels first, because addPointer() expects them: 0.5 of a width of
                // 1334 is pixel 667, or 333.5 points.
                addPointer(kind, event.tfinger.x * width_, event.tfinger.y * height_);
                break;
            }
            case SDL_TEXTINPUT:
                input_.push_back({.kind = Input::Kind::text, .text = event.text.text});
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE) return false;
                if (event.key.keysym.sym == SDLK_BACKSPACE) {
                    input_.push_back({.kind = Input::Kind::erase});
                } else if (event.key.keysym.sym == SDLK_RETURN) {
                    input_.push_back({.kind = Input::Kind::enter});
                } else if (!SDL_IsTextInputActive()) {
                    // While text input is active a letter arrives as SDL_TEXTINPUT; taking the key
                    // press as well would type the letter and run a step at once.
                    input_.push_back({.kind = Input::Kind::step, .key = event.key.keysym.sym});
                }
                break;
        }
    }
    // Comes after the player's events, so a scripted step is the last input of its pass.
    runScript(changed);
    return true;
}

// A scripted step goes in once the overlay has been still for a while, as a player would wait.
void Window::runScript(bool overlayChanged) {
    // Any upload starts the wait again. With no uploads the first step goes in on the 20th call,
    // and the reset below makes the next one wait 20 calls more.
    stillFrames_ = overlayChanged ? 0 : stillFrames_ + 1;
    if (options_.steps.empty() || stillFrames_ < kStillFrames) return;
    const auto step = options_.steps.front();
    options_.steps.pop_front();
    stillFrames_ = 0;
    if (step.tap) {
        // A tap is a press and a release at the same point, both delivered in one pass.
        input_.push_back({.kind = Input::Kind::down, .point = *step.tap});
        input_.push_back({.kind = Input::Kind::up, .point = *step.tap});
    } else {
        input_.push_back({.kind = Input::Kind::step, .key = step.key});
    }
}

void Window::upload(const os::ui::Renderer::Frame& frame) {
    // Set before the size check, so a frame that is dropped below still counts as a change for the
    // script.
    uploaded_ = true;
    // The offsets below assume the window's row length, so a frame of another size cannot be
    // merged.
    if (frame.width != width_ || frame.height != height_) return;
    const auto& dirty = frame.dirty;
    // Copies only the changed rectangle, row by row. In a window 1334 wide, a rectangle starting
    // at x = 10 has its row 2 begin at byte (2 * 1334 + 10) * 4 = 10712.
    for (int y = dirty.y; y < dirty.y + dirty.height; ++y) {
        const auto first = (std::size_t(y) * width_ + dirty.x) * 4;
        std::copy_n(frame.rgba.begin() + first, std::size_t(dirty.width) * 4, overlayPixels_.begin() + first);
    }
    SDL_UpdateTexture(overlay_, nullptr, overlayPixels_.data(), width_ * 4);
}

void Window::present() {
    SDL_RenderClear(renderer_);
    // The game goes first, so that the overlay is blended over it.
    SDL_RenderCopy(renderer_, game_, nullptr, nullptr);
    SDL_RenderCopy(renderer_, overlay_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SDL_Delay(16);  // about 60 frames a second
}

void Window::writeScreenshot() const {
    if (options_.screenshot.empty()) return;
    std::vector<std::uint8_t> pixels(gamePixels_.size());
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Blends by the overlay's alpha, as the window does: 200 at alpha 128 over 90 is (25600 +
        // 11430) / 255, which gives 145.
        const unsigned alpha = overlayPixels_[i + 3];
        for (int c = 0; c < 3; ++c) {
            pixels[i + c] =
                std::uint8_t((overlayPixels_[i + c] * alpha + gamePixels_[i + c] * (255 - alpha)) / 255);
        }
        pixels[i + 3] = 255;
    }
    const auto png = os::ui::codec::encodePng(os::ui::Bitmap::fromRgba(width_, height_, pixels.data()));
    // An empty result means that the encoding failed, and it is reported like a failed write.
    if (png.empty() || !os::files::writeAtomically(options_.screenshot, png)) {
        throw std::runtime_error("cannot write " + options_.screenshot.string());
    }
}

void print(const char* callback, const os::Json& argument) {
    std::printf("callback %s %s\n", callback, os::jsonText(argument).c_str());
    // Flushed per line, so a reader of a pipe or a log file sees each callback as it happens.
    std::fflush(stdout);
}

// What the keys do: the demo's steps.
void step(kx::MVLCoreEntity& sdk, SDL_Keycode key) {
    // Kept for the life of the process, so each order has a number of its own: window-order-1,
    // then window-order-2, also after a logout.
    static int orders = 0;
    switch (key) {
        case SDLK_l:
            return sdk.kxmv_nimbLoginStart();
        case SDLK_r:
            return sdk.kxmv_superRoleUpdate({{"role_id", "hero-1"},
                                             {"role_name", "云游侠"},
                                             {"role_level", 30},
                                             {"service_id", "1"},
                                             {"service_name", "青龙一区"},
                                             {"role_type", "enterserver"}});
        case SDLK_o:
            return sdk.kxmv_superOrder({{"good_id", "gold-6"},
                                        {"good_name", "60 金币"},
                                        {"money", 6},
                                        {"game_order_sn", "window-order-" + std::to_string(++orders)}});
        case SDLK_m:
            return sdk.kxmv_openResourceStore();
        case SDLK_g:
            return sdk.kxmv_openGmShop();
        case SDLK_d:
            return sdk.kxmv_openSuperDiscount();
        case SDLK_q:
            return sdk.kxmv_logout();
        default:
            return;
    }
}

}  // namespace

// The README's integration, line for line.
struct Listener : kx::MVLCoreEntityDelegate {
    // In these callbacks __func__ is the bare method name, so renaming a method also changes the
    // printed line.
    void kxmv_NimbGetChannelLoginCallBack(const os::Json& login) override {
        print(__func__, login["super_user_id"]);  // and "token", for the game's own server
    }
    void canEnterListenCallBack(const std::string& mayEnter) override { print(__func__, mayEnter); }
    void getUpdateRoleCallBack(const os::Json& answer) override { print(__func__, answer); }
    void getPaySuccessCallBack(const os::Json& order) override { print(__func__, order); }
    void getPayFailCallBack(const os::Json& order) override { print(__func__, order); }
    void getPayCancelCallBack(const os::Json& order) override { print(__func__, order); }
    void logOutCallBack(const std::string& result) override { print(__func__, result); }
};

// Each pass collects events, lets the SDK work, uploads the overlay and then delivers the input.
// What an input changes is therefore drawn in a later pass at the earliest.
void play(Window& window) {
    auto& sdk = kx::MVLCoreEntity::sharedInstance();
    auto& app = os::ui::Application::shared();
    auto listener = std::make_shared<Listener>();  // held weakly: keep it
    os::ui::Renderer overlay(kScale);              // pixels per point

    sdk.didFinishLaunchingWithOptions(app);  // after os::ui::Screen::main().setSize(…), in points
    sdk.kxmv_setStartLoginListener(listener);

    bool loggingIn = false;
    while (window.running()) {
        os::runloop::tick();  // the SDK's work and your callbacks run here
        // A login before the platform's init has succeeded would only send the init again.
        if (!loggingIn && sdk.initCode() == 200) {
            // Stays true for the rest of the run, so this login happens once; after a logout the L
            // key starts the next.
            loggingIn = true;
            sdk.kxmv_nimbLoginStart();
        }
        // RGBA, transparent where the SDK shows nothing.
        if (overlay.needsRender()) window.upload(overlay.render());
        for (const auto& input : window.input()) {
            using Kind = Window::Input::Kind;
            auto& keyboard = os::ui::Keyboard::shared();
            // Each answers false when the press or the text is the game's.
            switch (input.kind) {
                case Kind::down:
                    app.pointerDown(input.point);
                    break;
                case Kind::move:
                    app.pointerMove(input.point);
                    break;
                case Kind::up:
                    app.pointerUp(input.point);
                    break;
                case Kind::text:
                    keyboard.insertText(input.text);
                    break;
                case Kind::erase:
                    keyboard.deleteBackward();
                    break;
                case Kind::enter:
                    keyboard.pressReturn();
                    break;
                case Kind::step:
                    // Real key presses and scripted keys both end here, as the same kind of input.
                    step(sdk, input.key);
                    break;
            }
        }
    }
}
// The README's integration ends here.

int main(int argc, char** argv) try {
    auto options = parseOptions(argc, argv);
    // The comma operator prints the usage first and then returns 2, which sets a bad command line
    // apart from the 1 of a failed run.
    if (!options) return std::fputs(kUsage, stderr), 2;
    os::net::Reachability::shared().setReachable(true);  // the sandbox is on loopback
    // Text input follows the SDK's inputs, so that the letter keys are steps otherwise.
    auto& center = os::foundation::NotificationCenter::defaultCenter();
    const auto shown = center.addObserver(os::ui::Keyboard::kWillShowNotification,
                                          [](const auto&) { SDL_StartTextInput(); });
    const auto hidden =
        center.addObserver(os::ui::Keyboard::kWillHideNotification, [](const auto&) { SDL_StopTextInput(); });

    // Locals are destroyed in reverse order: the window first, then the servers, and the folder
    // with their files last.
    const os::files::TemporaryFolder app;
    sandbox::Sandbox server;
    installApp(app.path(), server);

    Window window(std::move(*options));
    // SDL2 can start with text input on where there is no screen keyboard, and the letter keys
    // would then be text and not steps. It has to follow the Window, whose constructor initialises
    // SDL's video.
    SDL_StopTextInput();
    play(window);
    window.writeScreenshot();
} catch (const std::exception& error) {
    // The handler belongs to the whole function, so the window, the servers and the folder are
    // already destroyed when the message is printed.
    std::fprintf(stderr, "kx-window: %s\n", error.what());
    return 1;
}
