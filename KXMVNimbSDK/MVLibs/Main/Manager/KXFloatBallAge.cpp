#include "KXMVNimbSDK/MVLibs/Main/Manager/KXFloatBallAge.h"

namespace kx {
namespace {

constexpr double kPictureRatio = 391.0 / 303;

std::string_view pictureFor(std::string_view age) {
    if (age == "8") return "KXJOYSDK.bundle/age8";
    if (age == "12") return "KXJOYSDK.bundle/age12";
    return "KXJOYSDK.bundle/age16";
}

}  // namespace

KXFloatBallAge::KXFloatBallAge(int64_t direction, double offsetX, double offsetY, double ageW,
                               std::string_view age)
    : KXFloatBall(direction, {offsetX, offsetY}, {ageW, ageW * kPictureRatio}, pictureFor(age)) {}

void KXFloatBallAge::iconBtnClick() {
    if (const auto delegate = delegate_.lock()) delegate->floatBallAgeDidSelect(*this);
}

}  // namespace kx
