#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceInfoView.h"

#include "os/net/HttpClient.h"
#include "os/net/Url.h"

namespace kx {

using namespace os::ui;

namespace {

using Row = KXMVKaifuShowView;

constexpr os::Rect kPanel{0, 0, 312, 225};
constexpr os::Rect kUpperSlot{13, 167, 286, 22};
constexpr os::Rect kLowerSlot{13, 193, 286, 22};

}  // namespace

void KXMVOpenServiceInfoView::didCreate() {
    KXMVDialogView::didCreate();
    backBg_ = add<ImageView>(Row::adapt(kPanel));
    backBg_->setBackgroundColor(Color::white());
    backBg_->setUserInteractionEnabled(true);
    addCloseButton(*backBg_, Row::adapt({273.5, 6, 32.5, 32.5}), "KXJOYSDK.bundle/mall/kaifu_close");
}

void KXMVOpenServiceInfoView::binData(const os::Json& entries, const std::string& imgUrlStr) {
    loadBackground(imgUrlStr);
    if (!entries.is_array()) return;

    for (const auto& entry : entries) {
        const auto status = os::integerOf(os::field(entry, "openStatus"));
        if (status == Row::kLatest) bindRow(latestKaifuView_, entry);
        if (status == Row::kOpeningSoon) bindRow(soonKaifuView_, entry);
    }
    if (latestKaifuView_) latestKaifuView_->setFrame(Row::adapt(soonKaifuView_ ? kUpperSlot : kLowerSlot));
    if (soonKaifuView_) soonKaifuView_->setFrame(Row::adapt(kLowerSlot));
}

void KXMVOpenServiceInfoView::bindRow(std::shared_ptr<Row>& row, const os::Json& entry) {
    if (!row) row = backBg_->add<Row>();
    row->binData(entry);
}

void KXMVOpenServiceInfoView::loadBackground(const std::string& url) {
    const auto apply = weakAction(backBg_.get(), &ImageView::setImage);
    os::net::HttpClient::send({.url = os::net::Url::encode(url)}, os::dispatch::globalQueue(),
                              [apply, url](const os::net::HttpResponse& response) {
                                  if (!response.ok()) return;
                                  const auto picture = Image::fromData(response.body, url);
                                  os::dispatch::mainQueue().async([apply, picture] { apply(picture); });
                              });
}

void KXMVOpenServiceInfoView::show() {
    present(kPanel.scaled(Row::magnification()).size());
}

}  // namespace kx
