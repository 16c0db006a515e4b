/*
 * Runs each model of kAnswerModels through JSON to model and back, so that a lost field or a
 * changed type shows in the comparison. The "mapped" fixture serves twice: as the expected result
 * of the "answers" fixture, and as a sound answer that is then damaged at one path after another.
 * Each damaged answer must map like the same answer with that path left out.
 */
#include <algorithm>

#include "tests/KXJOYSDK/models/AnswerModels.h"
#include "tests/support/AppTest.h"

namespace kx::test {

void PrintTo(const AnswerModel& model, std::ostream* out) {
    *out << model.name;
}

namespace {

using os::Json;
using Path = Json::json_pointer;

Json deeplyNested() {
    return os::parseJson(std::string(100, '[') + std::string(100, ']'));
}

/// What a field that holds `value` cannot take.
std::vector<Json> misfitsFor(const Json& value) {
    // Round brackets make one null element; braces would make two, 1 and null.
    std::vector<Json> misfits(1, nullptr);
    const auto add = [&](std::initializer_list<Json> more) { misfits.insert(misfits.end(), more); };
    // The wrapped forms hold the right value at the wrong depth. A text "a" gets six misfits:
    // null, [], ["a"], the deep nest, {} and {"0": "a"}. Plain numbers are not among them.
    if (!value.is_array()) add({Json::array(), Json::array({value}), deeplyNested()});
    if (!value.is_object()) add({Json::object(), Json{{"0", value}}});
    if (value.is_structured()) add({"text", 7, true});
    if (value.is_number() || value.is_boolean()) add({"text", ""});
    // Whole numbers that 64 signed bits cannot hold, also as text.
    if (value.is_number_integer()) add({1e300, -1e300, UINT64_MAX, "99999999999999999999"});
    return misfits;
}

/// The paths of all the members and elements below `value`.
std::vector<Path> pathsIn(const Json& value, const Path& parent = Path()) {
    std::vector<Path> paths;
    if (!value.is_structured()) return paths;
    for (const auto& [key, member] : value.items()) {
        // A parent comes before its children: {"a": [5]} gives /a, then /a/0.
        paths.push_back(parent / key);
        std::ranges::copy(pathsIn(member, parent / key), std::back_inserter(paths));
    }
    return paths;
}

Json without(const Json& value, const Path& path) {
    // Patches a copy. Removing a path that does not exist throws, so callers pass paths known to
    // be there.
    return value.patch({{{"op", "remove"}, {"path", path.to_string()}}});
}

bool isDefault(const Json& value) {
    // Null is no default, so a model that fails to map fails the empty-answer test too.
    if (value.is_object()) return std::all_of(value.begin(), value.end(), isDefault);
    return value == "" || value == 0 || value == false || value == Json::array();
}

class AnswerMapping : public testing::TestWithParam<AnswerModel> {
protected:
    Json fixture(const char* folder) const {
        const auto file =
            sourceDir() / "tests/KXJOYSDK/models" / folder / (GetParam().name + std::string(".json"));
        return Json::parse(os::files::read(file).value());
    }

    Json remap(const Json& answer) const { return GetParam().remap(answer); }
};

TEST_P(AnswerMapping, FillsEveryFieldWithItsOwnType) {
    // As text, 1 and 1.0 differ too.
    EXPECT_EQ(remap(fixture("answers")).dump(1), fixture("mapped").dump(1));
}

TEST_P(AnswerMapping, AnEmptyAnswerGivesDefaults) {
    EXPECT_PRED1(isDefault, remap(Json::object()));
}

// An element of an array of plain values keeps its place and reads as the default.
bool keepsItsPlace(const Json& value, const Path& path) {
    return !path.empty() && value.at(path.parent_pointer()).is_array() && value.at(path).is_primitive();
}

TEST_P(AnswerMapping, AValueThatDoesNotFitCountsAsMissingAndHarmsNoOtherField) {
    const auto sound = fixture("mapped");
    for (const auto& path : pathsIn(sound)) {
        SCOPED_TRACE(path.to_string());
        if (keepsItsPlace(sound, path)) {
            auto expected = sound;
            // Json built from a type alone is that type's empty value: with a misfit first, ["6",
            // "30"] is expected back as ["", "30"].
            expected[path] = Json(sound.at(path).type());
            for (const auto& misfit : misfitsFor(sound.at(path))) {
                auto answer = sound;
                answer[path] = misfit;
                ASSERT_EQ(remap(answer), expected) << "given " << misfit;
            }
            continue;
        }
        const auto rest = without(sound, path);
        const auto expected = remap(rest);
        // A missing field comes back with its default and nothing else may differ. If the result
        // equals `rest`, the path left no trace, as with a dropped element of an array of objects.
        if (expected != rest) {
            ASSERT_PRED1(isDefault, expected.at(path));
            ASSERT_EQ(without(expected, path), rest);
        }

        auto answer = sound;
        for (const auto& misfit : misfitsFor(sound.at(path))) {
            answer[path] = misfit;
            ASSERT_EQ(remap(answer), expected) << "given " << misfit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, AnswerMapping, testing::ValuesIn(kAnswerModels),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kx::test
