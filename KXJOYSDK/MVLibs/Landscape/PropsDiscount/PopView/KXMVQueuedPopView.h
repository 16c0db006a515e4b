#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"
#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "os/ui/ScrollView.h"

namespace kx {

/// The pop-ups that the pop-up queue shows between game scenes. Each takes its own entries out of the
/// queue when it closes or leads on, and runs its block only once its views have gone.
class KXMVQueuedPopView : public KXMVPropsPopView {
public:
    /// Run by the "go" button, after the pop-up has gone, instead of the close block.
    void setPopBlock(Block block) { popBlock_ = std::move(block); }

protected:
    /// What a closing takes out of the queue.
    using Removal = std::function<void(std::vector<std::string>& queue)>;
    static Removal every(std::string entry);

    /// Unless the pop-up is closing already: edits the queue (one that holds nothing is not written),
    /// then, in a later turn of the main queue, takes the views away and runs `block`.
    void closeQueued(const Removal& removal, Block block);

    /// White, outlined: the titles of the "go" buttons.
    static os::ui::AttributedText goTitle(std::string_view text, double size);
    /// A "go" button on its usual background.
    std::shared_ptr<os::ui::Button> addGoButton(const kit::Placed& place, std::string_view text, double size,
                                                std::function<void()> action);
    /// The close button of the queued pop-ups, on the pop-up itself.
    void addQueuedCloseButton(const kit::Placed& place);
    /// On the key window, centred, over a clear cover.
    void showCentred(os::Size designSize);

    /// Fills a row of item tiles, 56 x 65 units, one every 60 units: from the left edge, or with the
    /// first at the right end. A right-aligned row that is wider than its view starts scrolled to its end.
    static void fillRow(os::ui::ScrollView& row, const std::vector<Items>& items, bool fromRight,
                        double contentHeight);
    /// An invitation's row: 20 units below its content image, as wide, from the left edge.
    static void fillRowBelow(const os::ui::View& content, os::ui::ScrollView& row, const std::vector<Items>& items);

    Block popBlock_;
};

}  // namespace kx
