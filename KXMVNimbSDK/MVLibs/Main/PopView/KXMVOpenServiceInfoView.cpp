#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceInfoView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"
#include "os/net/HttpClient.h"
#include "os/net/Url.h"

namespace kx {

using namespace os::ui;

namespace {

using Row = KXMVKaifuShowView;

enum class ServiceInfoPart { panel, close, upperSlot, lowerSlot };

kit::Layout<ServiceInfoPart> layoutOn(kit::Canvas canvas) {
    return {canvas,
            {{ServiceInfoPart::panel, {{0, 0, 312, 225}, {.backgroundColor = Color::white()}}},
             {ServiceInfoPart::close, {{273.5, 6, 32.5, 32.5}}},
             {ServiceInfoPart::upperSlot, {{13, 167, 286, 22}}},
             {ServiceInfoPart::lowerSlot, {{13, 193, 286, 22}}}},
            kit::Fonts::scaled,
            Row::magnification(kit::isLandscape(canvas))};
}

const kit::TwinLayout<ServiceInfoPart> kServiceInfoLayout{layoutOn(kit::Canvas::landscape),
                                                          layoutOn(kit::Canvas::portrait)};

}  // namespace

void KXMVOpenServiceInfoView::didCreate() {
    KXMVDialogView::didCreate();
    backBg_ = kit::image(*this, kServiceInfoLayout[ServiceInfoPart::panel]);
    backBg_->setUserInteractionEnabled(true);
    addCloseButton(*backBg_, kServiceInfoLayout[ServiceInfoPart::close].frame,
                   kit::bundlePath(kit::ImageFolder::mall, "kaifu_close"));
}

void KXMVOpenServiceInfoView::binData(const os::Json& entries, const std::string& imgUrlStr) {
    loadBackground(imgUrlStr);
    if (!entries.is_array()) return;

    for (const auto& entry : entries) {
        const auto status = os::integerOf(os::field(entry, "openStatus"));
        if (status == Row::kLatest) bindRow(latestKaifuView_, entry);
        if (status == Row::kOpeningSoon) bindRow(soonKaifuView_, entry);
    }
    if (latestKaifuView_)
        latestKaifuView_->setFrame(
            kServiceInfoLayout[soonKaifuView_ ? ServiceInfoPart::upperSlot : ServiceInfoPart::lowerSlot]
                .frame);
    if (soonKaifuView_) soonKaifuView_->setFrame(kServiceInfoLayout[ServiceInfoPart::lowerSlot].frame);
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
    const auto& panel = kServiceInfoLayout.at(ServiceInfoPart::panel).frame;
    present(panel.scaled(Row::magnification(design::isLandscape())).size());
}

}  // namespace kx
