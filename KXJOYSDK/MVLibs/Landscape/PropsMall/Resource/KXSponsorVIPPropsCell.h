/*
 * Declares the landscape cell that takes its page data through binDataWithEvent and its item lists
 * through showItems, and holds its scroll view, rule label and cards as shared pointers.
 */
#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorItemsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorPage.h"
#include "os/ui/ScrollView.h"

namespace kx {

/// The landscape sponsor page: up to four cards side by side, the rule line below.
class KXSponsorVIPPropsCell : public KXSponsorPage<KXPropsRightBaseCell> {
public:
    static constexpr std::size_t kCards = 4;

    using KXSponsorPage::KXSponsorPage;

    void binDataWithEvent(const std::string& event, const MDict& data) override;

    // These accessors return references to the members themselves, so copy the pointer to keep a
    // view past the cell's lifetime or a later reassignment.
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::Label>& ruleContent() const { return ruleContent_; }
    const std::vector<std::shared_ptr<KXSponsorItemsView>>& welfarecellArray() const {
        return welfarecellArray_;
    }

protected:
    void didCreate() override;
    void showItems(std::vector<RPList> items) override;

private:
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::Label> ruleContent_;
    std::vector<std::shared_ptr<KXSponsorItemsView>> welfarecellArray_;
};

}  // namespace kx
