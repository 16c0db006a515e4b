#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "os/dispatch/Timer.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The coins that fall over the unlimited-recharge page while it is tapped: one coin per tick of 0.02 s
/// for 50 ticks, each falling from above the top to the screen's width in points. Landed coins are
/// reused within a rain, so a rain makes at most 50 views; both pools go when it ends, and the coins
/// still falling then go when they land. Main thread only.
class KXInfiniteCoinRain : public std::enable_shared_from_this<KXInfiniteCoinRain> {
public:
    static constexpr int kTicks = 50;
    static constexpr double kTickSeconds = 0.02;
    static constexpr double kCoinSize = 31;  ///< points
    static constexpr int kPictures = 7;

    /// The coins fall in `parent`, which the rain does not keep.
    explicit KXInfiniteCoinRain(std::weak_ptr<os::ui::View> parent);
    ~KXInfiniteCoinRain() { stopAnimation(); }

    /// Where the coins' x come from; seeded, a rain falls the same way each time.
    void seed(uint32_t seed) { random_.seed(seed); }

    /// A rain, unless one runs.
    void configJinbiView();
    /// Ends the rain at once; falling coins still land and go.
    void stopAnimation();

    bool isStop() const { return isStop_; }
    /// Coin views made in the running or the last rain.
    int64_t imageNumber() const { return imageNumber_; }
    /// The x of a coin for a draw of the source, on a screen that wide: 0 where no coin fits beside.
    static double coinX(uint32_t draw, double screenWidth);

private:
    void start();
    void creatRedRain();
    void animationWithImageView(const std::shared_ptr<os::ui::ImageView>& coin, double seconds);
    void landed(const std::shared_ptr<os::ui::ImageView>& coin);

    std::weak_ptr<os::ui::View> parent_;
    std::mt19937 random_{std::random_device{}()};
    os::dispatch::Timer timer_;
    double number_ = 0;
    int64_t imageNumber_ = 0;
    bool isStop_ = true;
    std::vector<std::shared_ptr<os::ui::ImageView>> imageArray_, usedImageArray_;
};

}  // namespace kx
