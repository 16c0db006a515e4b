#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVKaifuShowView.h"

namespace kx {

/// The server-opening summary: the latest and the next opening over a downloaded picture.
class KXMVOpenServiceInfoView : public KXMVDialogView {
public:
    /// `entries` is an array of {"serviceName", "openTime", "openStatus"}; the last of each status
    /// is shown. The background stays white until the picture arrives.
    void binData(const os::Json& entries, const std::string& imgUrlStr);
    void show();

    const std::shared_ptr<os::ui::ImageView>& backBg() const { return backBg_; }
    /// Null without an entry of that status.
    const std::shared_ptr<KXMVKaifuShowView>& latestKaifuView() const { return latestKaifuView_; }
    const std::shared_ptr<KXMVKaifuShowView>& soonKaifuView() const { return soonKaifuView_; }

protected:
    void didCreate() override;

private:
    void loadBackground(const std::string& url);
    void bindRow(std::shared_ptr<KXMVKaifuShowView>& row, const os::Json& entry);

    std::shared_ptr<os::ui::ImageView> backBg_;
    std::shared_ptr<KXMVKaifuShowView> latestKaifuView_, soonKaifuView_;
};

}  // namespace kx
