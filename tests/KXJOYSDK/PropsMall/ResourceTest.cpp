/*
 * Builds sample rows whose texts follow from the given ID, and turns callbacks into lines of the
 * one `events` list, so a test can compare claims, purchases and page events in the order they
 * came.
 */
#include "tests/KXJOYSDK/PropsMall/ResourceTest.h"

namespace kx::test {

Items ResourceTest::item(const std::string& name, int64_t amount) const {
    Items row;
    row.name = name;
    row.amount = amount;
    row.icon = server.url("/images/skin/" + name + ".png");
    return row;
}

RPList ResourceTest::row(const std::string& id, int64_t isOpen, int64_t isBuy, int64_t propGet,
                         int64_t freeTimes) const {
    RPList row;
    row.ID = id;
    row.title = "资源" + id;
    row.rule_content = "规则" + id;
    row.money = "30";
    row.prop_img = server.url("/images/skin/card" + id + ".png");
    row.is_open = isOpen;
    row.is_buy = isBuy;
    row.prop_get = propGet;
    row.free_times = freeTimes;
    row.free_items = {item("金币", 500)};
    row.items = {item("宝石", 20)};
    return row;
}

KXEventHandlerBlock ResourceTest::eventRecorder() {
    // The block keeps a pointer to the fixture and must not run after the test object is gone.
    // Type 7 with row 2 is noted as "7 row 2", type 1 with the plain text 14 as "1 14".
    return [this](KXSubviewEventType type, const os::Json& object) {
        // A bought row is named by its ID.
        const auto named = object.is_object() ? "row " + os::textOf(object, "id") : os::textOf(object);
        events.push_back(std::to_string(static_cast<int>(type)) + " " + named);
    };
}

std::function<void(const RPList&)> ResourceTest::rowRecorder(std::string name) {
    return [this, name = std::move(name)](const RPList& row) { events.push_back(name + " " + row.ID); };
}

void ResourceTest::pressAndReleaseOutside(const os::ui::ViewPtr& view) {
    const auto from = driver::centerOf(*view);
    // Starting from the middle, twice the size plus 40 is well past the edge: for a view 100 wide
    // the edge is 50 away and the finger lifts 240 away.
    driver::drag(from, {from.x + view->width() * 2 + 40, from.y + view->height() * 2 + 40});
}

}  // namespace kx::test
