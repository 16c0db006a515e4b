#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVEnterGameCell.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"

namespace kx {

using namespace os::ui;

void KXMVEnterGameCell::didCreate() {
    TableViewCell::didCreate();
    enterBtn_ = contentView()->add<Button>(design::rect({240, 10, 70, 30}));
    enterBtn_->setTitle("进入游戏");
    enterBtn_->setTitleFont(Font::system(15));
    enterBtn_->setTitleColor(Color::rgb(1, 122, 255));
    enterBtn_->addAction(weakAction(this, [this] {
        if (closeBlock_) closeBlock_();
    }));

    acountLabel_ = contentView()->add<Label>(design::rect({12, 0, 221, 50}, {12, 0, 216, 50}));
    acountLabel_->setFont(Font::system(15));
    acountLabel_->setNumberOfLines(0);
}

}  // namespace kx
