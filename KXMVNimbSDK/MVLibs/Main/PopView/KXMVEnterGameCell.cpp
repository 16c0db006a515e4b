#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVEnterGameCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx {

using namespace os::ui;

namespace {

enum class EnterGameCellPart { enter, account };

const kit::TwinLayout<EnterGameCellPart> kEnterGameCellLayout{
    kit::Layout<EnterGameCellPart>(
        kit::Canvas::landscape,
        {{EnterGameCellPart::enter,
          {{240, 10, 70, 30}, {.fontSize = 15, .textColor = Color::rgb(1, 122, 255)}}},
         {EnterGameCellPart::account, {{12, 0, 221, 50}, {.fontSize = 15, .lines = 0}}}},
        kit::Fonts::points),
    kit::Layout<EnterGameCellPart>(
        kit::Canvas::portrait,
        {{EnterGameCellPart::enter,
          {{240, 10, 70, 30}, {.fontSize = 15, .textColor = Color::rgb(1, 122, 255)}}},
         {EnterGameCellPart::account, {{12, 0, 216, 50}, {.fontSize = 15, .lines = 0}}}},
        kit::Fonts::points),
};

}  // namespace

void KXMVEnterGameCell::didCreate() {
    TableViewCell::didCreate();
    enterBtn_ = kit::button(*contentView(), kEnterGameCellLayout[EnterGameCellPart::enter], "进入游戏");
    enterBtn_->addAction(weakAction(this, [this] {
        if (closeBlock_) closeBlock_();
    }));

    acountLabel_ = kit::label(*contentView(), kEnterGameCellLayout[EnterGameCellPart::account]);
}

}  // namespace kx
