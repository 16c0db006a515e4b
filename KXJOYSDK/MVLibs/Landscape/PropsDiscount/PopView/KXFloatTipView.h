#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVShopCoinModel.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"

namespace kx {

/// The bubble that explains one prop: its title and description on a bubble image, sized to the
/// text. It never removes itself: the page that shows it places it by the tapped tile and takes it
/// away again.
class KXFloatTipView : public os::ui::View {
public:
    /// The type of the online-time turntable, whose bubbles show the bare name.
    static constexpr int64_t kBareNameType = 15;

    /// Takes effect at the next binding.
    void setType(int64_t type) { type_ = type; }
    int64_t type() const { return type_; }

    /// Binds a row, or none for a wheel segment not bound yet, and sizes the bubble. Its origin is
    /// then (0, 0): the caller places it.
    void setModel(std::optional<Items> row);
    /// Binds a sign-in gift of the coin shop the same way.
    void setCoinmodel(KXMVShopCoinModel gift);

    const std::optional<Items>& model() const { return model_; }
    const std::optional<KXMVShopCoinModel>& coinmodel() const { return coinmodel_; }
    const std::shared_ptr<os::ui::ImageView>& floatBg() const { return floatBg_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::Label>& descLabel() const { return descLabel_; }

protected:
    void didCreate() override;

private:
    void show(std::string_view title, std::string_view desc);

    int64_t type_ = 0;
    std::optional<Items> model_;
    std::optional<KXMVShopCoinModel> coinmodel_;
    std::shared_ptr<os::ui::ImageView> floatBg_;
    std::shared_ptr<os::ui::Label> titleLabel_, descLabel_;
};

/// Where a page puts a tip by its anchor.
enum class KXFloatTipPlace {
    /// 55 units right of the anchor, pulled up to end above a page's 367 units.
    beside,
    /// At the anchor, kept inside the 375 x 667 portrait canvas, then 20 units up and to the left.
    inside,
};

/// Replaces any tip in `host` with one that `bind` fills, by the anchor, for three seconds. Without a
/// host nothing is shown and null comes back.
std::shared_ptr<KXFloatTipView> showFloatTip(const os::ui::View& anchor, os::ui::View* host,
                                             const std::function<void(KXFloatTipView&)>& bind,
                                             KXFloatTipPlace place);

}  // namespace kx
