/*
 * Gives menu 9 a second page beside the one in the page table, and chooses between the two from
 * the stored sub-menu rows, which are read anew at each call, and the current sub-page.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftPageHost.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "os/foundation/Text.h"
#include "os/foundation/UserDefaults.h"

namespace kx {

void KXGiftPageHost::viewDidLoad() {
    KXPropsPageHost::viewDidLoad();
    if (questionnaire_.registerIn) questionnaire_.registerIn(tableView(), questionnaire_.name);
}

const KXPropsPageHost::PageClass& KXGiftPageHost::cellClassWithEvent(const std::string& eventID) const {
    const auto& page = KXPropsPageHost::cellClassWithEvent(eventID);
    // Any other event, or a host whose questionnaire has no `registerIn`, keeps the table's page
    // and skips reading the stored rows.
    if (os::text::integerValue(eventID) != 9 || !questionnaire_.registerIn) return page;
    const auto rows =
        os::model::arrayFromJson<List>(os::foundation::UserDefaults::standard().get(KXMVTool::kExtraMenuKey));
    const auto listed = [&rows](std::string_view id) {
        return std::ranges::any_of(rows, [id](const List& row) { return row.ID == id; });
    };
    return showsQuestionnaire(listed("211"), listed("21"), indexRow()) ? questionnaire_ : page;
}

}  // namespace kx
