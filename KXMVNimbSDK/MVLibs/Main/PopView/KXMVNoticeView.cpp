#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVNoticeView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"

namespace kx {

using namespace os::ui;

namespace {

enum class NoticePart { panel, titleBar, close, title, text };

constexpr kit::Style kTitle{.fontName = "FZCuYuan-M03S",
                            .fontSize = 18,
                            .textColor = Color::rgb(234, 203, 162),
                            .alignment = TextAlignment::Center,
                            .lines = 0};
constexpr kit::Style kText{.fontName = "Helvetica",
                           .fontSize = 16,
                           .textColor = Color::rgb(130, 89, 73),
                           .backgroundColor = Color::clear()};

const kit::TwinLayout<NoticePart> kNoticeLayout{
    kit::Layout<NoticePart>(kit::Canvas::landscape, {{NoticePart::panel, {{0, 0, 435, 360}}},
                                                     {NoticePart::titleBar, {{100, 15, 230, 30}}},
                                                     {NoticePart::close, {{365, 0, 65, 65}}},
                                                     {NoticePart::title, {{0, 15, 435, 30}, kTitle}},
                                                     {NoticePart::text, {{30, 78, 375, 260}, kText}}}),
    kit::Layout<NoticePart>(kit::Canvas::portrait, {{NoticePart::panel, {{0, 0, 360, 520}}},
                                                    {NoticePart::titleBar, {{60, 5, 230, 30}}},
                                                    {NoticePart::close, {{290, 0, 65, 65}}},
                                                    {NoticePart::title, {{0, 5, 360, 30}, kTitle}},
                                                    {NoticePart::text, {{30, 78, 300, 420}, kText}}}),
};

}  // namespace

void KXMVNoticeView::didCreate() {
    KXMVDialogView::didCreate();
    using kit::ImageFolder;
    backBg_ =
        kit::image(*this, kNoticeLayout[NoticePart::panel],
                   kit::bundlePath(design::pick(ImageFolder::gifts, ImageFolder::portrait), "bg_notice"));
    backBg_->setUserInteractionEnabled(true);
    titleBg_ = kit::image(*this, kNoticeLayout[NoticePart::titleBar],
                          kit::bundlePath(ImageFolder::gifts, "bg_notice_title"));
    addCloseButton(*this, kNoticeLayout[NoticePart::close].frame,
                   kit::bundlePath(ImageFolder::gifts, "notice_close"));
    titleLabel_ = kit::label(*this, kNoticeLayout[NoticePart::title]);
    textView_ = kit::textView(*this, kNoticeLayout[NoticePart::text]);
}

void KXMVNoticeView::binData(const Notice& notice) {
    titleLabel_->setText(notice.title);
    textView_->setText(notice.content);
}

void KXMVNoticeView::show() {
    present(kNoticeLayout.at(NoticePart::panel).frame.size());
}

}  // namespace kx
