#include "KXMVNimbSDK/MVLibs/Main/Manager/KXFloatBallIcp.h"

namespace kx {

using namespace os::ui;

KXFloatBallIcp::KXFloatBallIcp(int64_t direction, double offsetX, double offsetY, double icpW,
                               std::string icpTitle, std::string icpContent)
    : KXFloatBall(direction, {offsetX, offsetY}, {icpW, icpW}, "KXJOYSDK.bundle/icp_bg"),
      title_(std::move(icpTitle)),
      content_(std::move(icpContent)) {}

void KXFloatBallIcp::didCreate() {
    KXFloatBall::didCreate();
    addLine(title_, 11, 10);
    addLine(content_, 28, 5);
}

void KXFloatBallIcp::addLine(std::string_view text, double y, double fontSize) {
    const auto label = add<Label>(os::Rect{0, y, width(), 10});
    label->setText(text);
    label->setTextColor(Color::white());
    label->setFont(Font::system(fontSize));
    label->setTextAlignment(TextAlignment::Center);
}

void KXFloatBallIcp::iconBtnClick() {
    if (const auto delegate = delegate_.lock()) delegate->floatBallIcpDidSelect(*this);
}

}  // namespace kx
