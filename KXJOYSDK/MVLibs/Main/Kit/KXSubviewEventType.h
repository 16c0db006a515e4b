#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

#include "os/foundation/Value.h"
#include "os/ui/Object.h"

namespace kx {

/// What a page tells its container, with an object that the code fixes.
enum class KXSubviewEventType : int {
    order = 0,             ///< {"good_id", "remarks", "money", "title"}
    reload = 1,            ///< the menu number, as text or {"menu_id": …}
    exchange = 4,          ///< {"good_id"}: a coin-shop row, to its page
    buy = 7,               ///< the page-model row that is bought
    privilegeOrder = 8,    ///< {menu number: the chosen level's row}
    recharge = 9,          ///< "charge"; closes the center without cancelling its countdowns
    close = 13,            ///< "close", before a jump to another center
    seasonPassOrder = 14,  ///< {"good_id", "remark", "money", "title"}
};

/// A page's event block.
using KXEventHandlerBlock = std::function<void(KXSubviewEventType type, const os::Json& object)>;

/// A container's reaction to each code, stated once as a table:
///
///     events_ = {{KXSubviewEventType::reload, [this](const os::Json&) { reloadPage(); }},
///                {KXSubviewEventType::close, [this](const os::Json&) { dissmiss(); }}};
///
/// Codes without a row are ignored.
class KXEventTable {
public:
    using Reaction = std::function<void(const os::Json& object)>;

    KXEventTable() = default;
    KXEventTable(std::initializer_list<std::pair<const KXSubviewEventType, Reaction>> rows) : rows_(rows) {}

    /// True when the code has a row.
    bool handle(KXSubviewEventType type, const os::Json& object) const {
        const auto row = rows_.find(type);
        if (row == rows_.end() || !row->second) return false;
        row->second(object);
        return true;
    }
    bool handles(KXSubviewEventType type) const { return rows_.contains(type); }

    /// An event block that hands every event to this table, for as long as `owner` lives.
    template <class Owner>
    static KXEventHandlerBlock blockFor(Owner* owner, KXEventTable Owner::*table) {
        return [weakOwner = os::ui::weak(owner), table](KXSubviewEventType type, const os::Json& object) {
            if (const auto strong = weakOwner.lock()) ((*strong).*table).handle(type, object);
        };
    }

private:
    std::map<KXSubviewEventType, Reaction> rows_;
};

}  // namespace kx
