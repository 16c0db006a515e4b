/*
 * Drops coin images down a parent view, one per timer tick, until the ticks run out. Each tick
 * takes a landed coin from imageArray_ or makes a new one, and animationWithImageView moves it to
 * usedImageArray_ and starts its fall. When the fall ends, landed returns the coin to imageArray_
 * unless the rain has stopped.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXInfiniteCoinRain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/ui/Animation.h"
#include "os/ui/Screen.h"

namespace kx {

using namespace os::ui;

KXInfiniteCoinRain::KXInfiniteCoinRain(std::weak_ptr<View> parent) : parent_(std::move(parent)) {}

// On a screen 375 points wide the room is 344, so x runs from 0 to 343 and the coin's right edge
// stays at or below 374.
double KXInfiniteCoinRain::coinX(uint32_t draw, double screenWidth) {
    // A screen narrower than a coin and one point leaves no room to spread the coins.
    const double room = std::floor(screenWidth - kCoinSize);
    // Written as a negation so that a NaN width also gives 0 rather than reaching the cast and the
    // modulo.
    if (!(room >= 1)) return 0;
    return static_cast<double>(draw % static_cast<uint64_t>(room));
}

void KXInfiniteCoinRain::configJinbiView() {
    if (!timer_) start();
}

void KXInfiniteCoinRain::start() {
    isStop_ = false;
    imageNumber_ = 0;
    number_ = 0;
    timer_ = os::dispatch::Timer::repeating(os::dispatch::mainQueue(), os::dispatch::Seconds(kTickSeconds),
                                            os::dispatch::Timer::FirstTick::afterInterval,
                                            [weak = weak_from_this()] {
                                                // The timer holds the rain weakly, so a running rain
                                                // does not keep itself alive.
                                                if (const auto rain = weak.lock()) rain->creatRedRain();
                                            });
}

// Ticks 1 to 50 each drop a coin, and tick 51 ends the rain. number_ is a double so that 99 / 50
// keeps its fraction; in integers every fall would take 0.5 s.
void KXInfiniteCoinRain::creatRedRain() {
    number_ += 1;
    if (number_ > kTicks) {
        stopAnimation();
        return;
    }
    // The first coin takes 0.99 s to fall, the last 0.5 s.
    const double seconds = (100 - number_) / 50 * 0.5;
    std::shared_ptr<ImageView> coin;
    if (!imageArray_.empty()) {
        coin = imageArray_.front();
        imageArray_.erase(imageArray_.begin());
    } else {
        ++imageNumber_;
        coin = std::make_shared<ImageView>();
        coin->setImageNamed(kit::bundlePath(kit::ImageFolder::gifts,
                                            "jinbi_rain_" + std::to_string(imageNumber_ % kPictures)));
        coin->setTag(static_cast<long>(imageNumber_));
    }
    animationWithImageView(coin, seconds);
}

void KXInfiniteCoinRain::animationWithImageView(const std::shared_ptr<ImageView>& coin, double seconds) {
    const auto parent = parent_.lock();
    if (!parent) return;
    usedImageArray_.push_back(coin);
    const double width = Screen::main().size().width;
    coin->removeAllAnimations();
    // A reused coin still carries the rotation of its last fall, so that is cleared before the new
    // frame is set.
    coin->setTransform({});
    coin->setFrame({coinX(static_cast<uint32_t>(random_()), width), -kCoinSize, kCoinSize, kCoinSize});
    parent->addSubview(coin);
    animate(
        {.duration = seconds, .curve = Curve::EaseIn},
        [&] {
            coin->setY(width);
            coin->setTransform(coin->transform().rotated(0.3 * std::numbers::pi));
        },
        [weak = weak_from_this(), coin] {
            if (const auto rain = weak.lock()) {
                rain->landed(coin);
            } else {
                // With the rain gone there is no pool to return to, so the coin takes itself off
                // the parent.
                coin->removeAllAnimations();
                coin->removeFromSuperview();
            }
        });
    // One swing takes an eighth of the fall and its return another eighth, so four repeats last
    // exactly as long as the fall.
    Animation wobble{Animation::Property::Rotation,
                     {{-std::numbers::pi / 5, 0}, {std::numbers::pi / 5, 0}},
                     {.duration = seconds / 8, .curve = Curve::EaseInOut, .repeatCount = 4, .autoreverses = true}};
    coin->addAnimation(std::move(wobble), "rotationAnimation");
}

void KXInfiniteCoinRain::landed(const std::shared_ptr<ImageView>& coin) {
    if (std::ranges::find(imageArray_, coin) != imageArray_.end()) return;
    coin->removeAllAnimations();
    coin->removeFromSuperview();
    if (isStop_) return;
    std::erase(usedImageArray_, coin);
    imageArray_.push_back(coin);
}

// Clearing the pools does not remove falling coins: the parent and the completion block still hold
// them. isStop_ keeps those that land before another rain starts out of the pool.
void KXInfiniteCoinRain::stopAnimation() {
    timer_.cancel();
    isStop_ = true;
    imageArray_.clear();
    usedImageArray_.clear();
}

}  // namespace kx
