#include "KXMVNimbSDK/MVLibs/Main/Manager/KXFloatBallAge.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {
namespace {

constexpr double kPictureRatio = 391.0 / 303;

std::string pictureFor(std::string_view age) {
    return kit::bundlePath(kit::ImageFolder::top,
                           age == "8" || age == "12" ? "age" + std::string(age) : "age16");
}

}  // namespace

KXFloatBallAge::KXFloatBallAge(int64_t direction, double offsetX, double offsetY, double ageW,
                               std::string_view age)
    : KXFloatBall(direction, {offsetX, offsetY}, {ageW, ageW * kPictureRatio}, pictureFor(age)) {}

void KXFloatBallAge::iconBtnClick() {
    if (const auto delegate = delegate_.lock()) delegate->floatBallAgeDidSelect(*this);
}

}  // namespace kx
