/*
 * Loads the sponsor items a role may see and sends the claims of their cards. A bind stores the
 * model, then asks for the privileged ids; the answer picks rows from that model and passes them
 * to `showItems` on the main queue.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorPage.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceParts.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"
#include "os/dispatch/Queue.h"

namespace kx {

template <class Base>
void KXSponsorPage<Base>::bindSponsor(const std::string& event, const KXPropsPageCell::MDict& data,
                                      std::size_t limit) {
    model_ = KXPropsPageCell::pageModel<KXResourcesPropsModel>(data, event);
    this->bindDayGift(model_);
    // The list the answer names; a failed request or a refusal leaves the page as it is.
    this->viewModel()->findPrivilege4WithInfoModel(
        this->userInfo(),
        os::ui::weakAction(this,
                           [this, limit](const std::string& ids) {
                               // Matched against the model held when the answer arrives. Both
                               // steps hold the page weakly, so an answer for a page that is gone
                               // does nothing.
                               auto items = resource::privilegeItems(ids, model_.menu_info.list, limit);
                               os::dispatch::mainQueue().async(os::ui::weakAction(
                                   this, [this, items = std::move(items)] { showItems(items); }));
                           }),
        {});
}

// The menu id goes along so that an accepted claim reloads this page's menu.
template <class Base>
void KXSponsorPage<Base>::claim(const RPList& item) {
    resource::claimRow(*this, model_.menu_id, item, resource::kSponsorClaimPath);
}

template class KXSponsorPage<KXPropsRightBaseCell>;
template class KXSponsorPage<KXPorContentMallCell>;

}  // namespace kx
