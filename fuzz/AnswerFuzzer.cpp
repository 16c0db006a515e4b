// Maps arbitrary server answers to every props model, and reads them as the props API clients do.
// scripts/fuzz.sh builds and runs it.

#include <cstdio>
#include <cstdlib>
#include <random>

#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsAnswer.h"
#include "tests/KXJOYSDK/models/AnswerModels.h"

// Defined by libFuzzer; the custom mutator below falls back on it for plain byte changes.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using os::Json;

// Aborts instead of throwing, because libFuzzer reports an abort as a crash and keeps the input
// that led to it.
void require(bool holds, const char* model, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "%s: not true that %s\n", model, property);
    std::abort();
}

Json parse(const uint8_t* data, size_t size) {
    return os::parseJson({reinterpret_cast<const char*>(data), size});
}

// One pass through a model has to settle the answer: the mapped result, written out as text and
// mapped again, must come out equal. Only an object is bound to give an object; a bare list or
// number may give something else.
void checkMapping(const kx::test::AnswerModel& model, const Json& answer) {
    const auto mapped = model.remap(answer);
    require(mapped.is_object() || !answer.is_object(), model.name, "every dictionary gives a model");
    require(model.remap(os::jsonText(mapped)) == mapped, model.name, "a model reads back from its own text");
}

// Questions and season-pass levels hold JSON inside their texts.
void checkEmbeddedJson(const Json& answer) {
    for (auto& question : os::model::arrayFromJson<kx::QuestionModel>(os::field(answer, "list"))) {
        question.rebuildOptions();
    }
    const auto& levels = os::field(os::field(answer, "menu_info"), "list");
    for (const auto& level : os::model::arrayFromJson<kx::WarOrderMenuModel>(levels)) level.commonItemRows();
}

/// What a reader made of the answer reads back the same from its own JSON.
template <class T>
void checkRead(const std::optional<T>& read, const char* reader) {
    if (!read) return;
    const auto json = os::model::toJson(*read);
    // For a type that is no Model only the writing above is exercised.
    if constexpr (os::model::Model<T>) {
        require(os::model::toJson(os::model::fromJson<T>(json)) == json, reader, "its result reads back");
    }
}

// Every answer that the clients read, as each of them reads it, and as the "data" of every menu.
void checkClientReaders(const Json& answer) {
    using kx::KXPropsAnswer;
    // The result is dropped here and for privilegeIds below: these calls only have to survive the
    // answer.
    KXPropsAnswer::anyData(answer);
    checkRead(KXPropsAnswer::rewardRows(answer), "rewardRows");
    checkRead(KXPropsAnswer::redDots(answer), "redDots");
    checkRead(KXPropsAnswer::shopGifts(answer), "shopGifts");
    checkRead(KXPropsAnswer::comebackRow(answer), "comebackRow");
    checkRead(KXPropsAnswer::questionGifts(answer), "questionGifts");
    checkRead(KXPropsAnswer::questionnaire(answer), "questionnaire");
    checkRead(KXPropsAnswer::warOrder(answer), "warOrder");
    KXPropsAnswer::privilegeIds(answer);
    for (const bool landscape : {false, true})
        checkRead(KXPropsAnswer::sections(answer, landscape), "sections");

    const auto data = KXPropsAnswer::objectData(answer);
    if (!data) return;
    // Menus are named by their number as text, "0" to "24". One that yields no page is passed
    // over; the others are written to JSON just to exercise the writer.
    for (int menu = 0; menu <= 24; ++menu) {
        const auto model = KXPropsAnswer::pageModel(std::to_string(menu), *data, os::field(answer, "extra"));
        if (model) std::visit([](const auto& page) { os::model::toJson(page); }, *model);
    }
}

// Walks down through random children and stops at each with a chance of one in four, or at a
// scalar or empty container. In {"a":{"b":1}} the first step reaches the inner object, which is
// returned one time in four, and otherwise the 1 is. The root comes back only if it has no
// children. The reference points into the given value, so the caller can overwrite the spot in
// place.
Json& somewhereIn(Json& value, std::minstd_rand& random) {
    if (!value.is_structured() || value.empty()) return value;
    auto& child = *std::next(value.begin(), random() % value.size());
    return random() % 4 == 0 ? child : somewhereIn(child, random);
}

// The candidates sit at the edges of number and text conversion: 0x1p63, for one, is the first
// double above INT64_MAX. Some wrap the old value in a list, an object or a text. The result is a
// copy of its own, so the caller may assign it over the very value it was made from.
Json replacementFor(const Json& value, std::minstd_rand& random) {
    const Json others[] = {nullptr,
                           true,
                           0,
                           -0.0,
                           0.1,
                           1e300,
                           0x1p63,
                           INT64_MIN,
                           UINT64_MAX,
                           "",
                           "nan",
                           " -1e999",
                           "99999999999999999999",
                           Json::array(),
                           Json::object(),
                           Json::array({value, value}),
                           Json{{"list", value}},
                           os::jsonText(value)};
    return others[random() % std::size(others)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = parse(data, size);
    // Text that does not parse comes back as null, and so does a literal null; neither has
    // anything to map.
    if (answer.is_null()) return 0;
    for (const auto& model : kx::test::kAnswerModels) checkMapping(model, answer);
    checkEmbeddedJson(answer);
    checkClientReaders(answer);
    return 0;
}

// Most byte changes only break the syntax, so every other mutation swaps a whole value instead.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 2 == 0) {
        // Input that does not parse is null here, so its root is replaced and the outcome is valid
        // JSON again.
        auto answer = parse(data, size);
        auto& value = somewhereIn(answer, random);
        value = replacementFor(value, random);
        // A swap can outgrow the buffer, as when a long list is doubled. The data is still
        // untouched then, and the byte mutation below takes over.
        if (const auto text = os::jsonText(answer); text.size() <= maxSize) {
            return text.copy(reinterpret_cast<char*>(data), maxSize);
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
