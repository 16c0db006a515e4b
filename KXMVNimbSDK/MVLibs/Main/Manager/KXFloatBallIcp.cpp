#include "KXMVNimbSDK/MVLibs/Main/Manager/KXFloatBallIcp.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

// The badge is laid out in plain points.
constexpr kit::Style kTitle{.fontSize = 10, .textColor = Color::white(), .alignment = TextAlignment::Center};
constexpr kit::Style kContent{.fontSize = 5, .textColor = Color::white(), .alignment = TextAlignment::Center};

}  // namespace

KXFloatBallIcp::KXFloatBallIcp(int64_t direction, double offsetX, double offsetY, double icpW,
                               std::string icpTitle, std::string icpContent)
    : KXFloatBall(direction, {offsetX, offsetY}, {icpW, icpW},
                  kit::bundlePath(kit::ImageFolder::top, "icp_bg")),
      title_(std::move(icpTitle)),
      content_(std::move(icpContent)) {}

void KXFloatBallIcp::didCreate() {
    KXFloatBall::didCreate();
    kit::label(*this, {{0, 11, width(), 10}, kTitle}, title_);
    kit::label(*this, {{0, 28, width(), 10}, kContent}, content_);
}

void KXFloatBallIcp::iconBtnClick() {
    if (const auto delegate = delegate_.lock()) delegate->floatBallIcpDidSelect(*this);
}

}  // namespace kx
