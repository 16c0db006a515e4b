/*
 * Covers text from measuring to typing: line breaking and styles, shared layouts, drawing in a
 * label, bundled fonts, links, and the keyboard with its focus. Most expected sizes rest on the
 * 20-point fixture font, in which a Chinese character is about 20 wide, so widths can be worked
 * out by counting characters. The later tests go through real views, where taps choose the link to
 * follow or the input that gets the keys.
 */
#include "os/ui/GestureRecognizer.h"
#include "os/ui/Keyboard.h"
#include "os/ui/System.h"
#include "os/ui/TextField.h"
#include "os/ui/TextView.h"
#include "tests/os/ui/UiTest.h"

namespace os::ui {
namespace {

class TextTest : public UiTest {
protected:
    // Ten characters of about 20 each give the 200 expected for one unbroken line.
    static constexpr char kTenCharacters[] = "恭喜获得丰厚奖励请查";
    const Font font = Font::system(20);
    Keyboard& keyboard = Keyboard::shared();
};

TEST_F(TextTest, LinesAreBrokenAndLimited) {
    // Heights are expected in multiples of this measured line, so they do not depend on the
    // metrics of the installed font.
    const double line = measureText("字", font).height;
    // A maxLines of 0 sets no limit. A width of 85 holds four characters, so ten break into 4, 4
    // and 2, with a widest line of 80. A height of 2.5 lines leaves two whole ones, but a box
    // lower than one line still gets one, and an empty text has none.
    const struct {
        const char* name;
        const char* text;
        Size box;
        int maxLines;
        int lines;
        double widest;
    } cases[] = {
        {"empty", "", {100, 100}, 0, 0, 0},
        {"unlimited", kTenCharacters, {kUnlimited, kUnlimited}, 0, 1, 200},
        {"the largest float", kTenCharacters, {3.4e38, 3.4e38}, 0, 1, 200},
        {"exactly its own width", kTenCharacters, {200, line}, 0, 1, 200},
        {"wrapped", kTenCharacters, {85, kUnlimited}, 0, 3, 80},
        {"limited by count", kTenCharacters, {85, kUnlimited}, 2, 2, 80},
        {"limited by height", kTenCharacters, {85, 2.5 * line}, 0, 2, 80},
        {"lower than a line", "字字", {85, 5}, 0, 1, 40},
        {"the count spans paragraphs", "一\n二\n三\n四", {85, kUnlimited}, 2, 2, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLayout layout(AttributedText(c.text), {.font = font,
                                                         .lineBreakMode = LineBreakMode::TruncateTail,
                                                         .box = c.box,
                                                         .maxLines = c.maxLines});
        EXPECT_EQ(layout.lineCount(), c.lines);
        // The tolerance is a quarter of a character, too little to hide one character more or less
        // in a line.
        EXPECT_NEAR(layout.size().width, c.widest, 5);
        EXPECT_NEAR(layout.size().height, c.lines * line, 0.1);
    }
}

TEST_F(TextTest, StylesTakePartInMeasuring) {
    const Size plain = measureText("一\n二", font);
    const Size spaced = measureText(
        AttributedText("一\n二", {.paragraph = ParagraphStyle{.lineSpacing = 5, .firstLineIndent = 15}}),
        font);
    // The indent counts once, for the first line, and the spacing once, between the two lines.
    EXPECT_NEAR(spaced.width, plain.width + 15, 0.1);
    EXPECT_NEAR(spaced.height, plain.height + 5, 0.1);

    const auto mixed = AttributedText::attachment(twoTone(2, 2), {0, -20, 46, 46})
                           .append(AttributedText("一", {.font = Font::system(10)}));
    // The attachment takes its size from its rectangle, not from its 2 by 2 pixels: 46 plus a
    // 10-point character makes 56. It is taller than that character, so it alone decides the
    // height.
    EXPECT_NEAR(measureText(mixed, font).width, 56, 0.1);
    EXPECT_NEAR(measureText(mixed, font).height, 46, 0.1);
    EXPECT_EQ(mixed.plainText(), "一");
}

TEST_F(TextTest, RangesAndBytesFromOutsideCannotBreakTheText) {
    // The explicit length carries the text past the embedded zero, which would otherwise end it.
    // The invalid byte and the zero become one replacement character each.
    EXPECT_EQ(AttributedText(std::string_view("a\xFF\0b", 4)).string(), "a\uFFFD\uFFFDb");

    AttributedText text("一二三", {.color = Color::black()});
    // The searched text does not occur, so the range must come back as one that styles nothing and
    // splits no span.
    text.addStyle({.underline = true}, text.rangeOf("四"));
    EXPECT_EQ(text.spans().size(), 1U);
    text.addStyle({.underline = true}, {4, std::string::npos});
    ASSERT_EQ(text.spans().size(), 2U);
    // Ranges count bytes, three to each of these characters. Byte 4 lies inside the second one, so
    // the start moves on to 6, and the open length is cut to the 3 bytes that remain.
    EXPECT_EQ(text.spans().back().range, (TextRange{6, 3}));
    // Adding a style keeps what was set before: the colour survives beside the underline.
    EXPECT_EQ(text.styleAt(6), (TextStyle{.color = Color::black(), .underline = true}));
}

TEST_F(TextTest, HugeTextsStillWrapAndShowTheirBeginning) {
    // Wider in one line than pango can count. The second meets the size limit inside a character.
    for (const std::string piece : {"a", "字"}) {
        SCOPED_TRACE(piece);
        std::string text;
        while (text.size() < 600'000) text += piece;
        const TextLayout layout(AttributedText(text), {.font = font, .box = {300, kUnlimited}});
        EXPECT_LE(layout.size().width, 310);
        EXPECT_GT(layout.size().height, 10'000);
        // A point in the top left corner must hit the first character, so the start of the text is
        // shown and not some later part.
        EXPECT_EQ(layout.characterAt({2, 10}), 0U);
    }
}

TEST_F(TextTest, LabelDrawsWhereItsAlignmentSaysAndCutsWhatIsTooLong) {
    const auto label = window->add<Label>(Rect{100, 0, 90, 40});
    label->setFont(font);
    label->setText("字");
    // The character is 20 wide in a label that spans 100 to 190, so it starts at 100, at 100 + 35
    // or at 190 - 20.
    const std::pair<TextAlignment, double> cases[] = {
        {TextAlignment::Left, 100}, {TextAlignment::Center, 135}, {TextAlignment::Right, 170}};
    for (const auto& [alignment, x] : cases) {
        label->setTextAlignment(alignment);
        EXPECT_GT(inkIn({x, 8, 20, 24}), 50);
        // Equal counts for the expected spot and the whole area mean that nothing was drawn
        // elsewhere.
        EXPECT_EQ(inkIn({x, 8, 20, 24}), inkIn({0, 0, 300, 60}));
    }
    label->setText(kTenCharacters);
    EXPECT_EQ(inkIn(label->frame()), inkIn({0, 0, 300, 60}));
}

TEST_F(TextTest, OnlyAnEqualTextInAnEqualFormatSharesALayout) {
    const AttributedText text("领取");
    const TextFormat format{.font = font, .box = {100, 30}};
    const auto first = sharedLayout(text, format);
    EXPECT_EQ(sharedLayout(AttributedText("领取"), format), first);
    const struct {
        const char* name;
        AttributedText text;
        TextFormat format;
    } others[] = {
        {"another colour", text, {.font = font, .color = Color::white(), .box = {100, 30}}},
        {"another box", text, {.font = font, .box = {10, 30}}},
        {"a style of its own", AttributedText("领取", {.color = Color::white()}), format},
        {"another text", AttributedText("领奖"), format},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.name);
        const auto layout = sharedLayout(other.text, other.format);
        EXPECT_NE(layout, first);
        // A new pointer alone would not show that the layout was built for this text and format,
        // so both are compared as well.
        EXPECT_EQ(layout->text(), other.text);
        EXPECT_EQ(layout->format(), other.format);
    }
}

TEST_F(TextTest, FontFileInTheBundleIsUsedUnderItsNameWithChineseFallback) {
    const std::filesystem::path source = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!exists(source)) GTEST_SKIP() << "needs fonts-dejavu-core";
    copy_file(source, bundlePath() / "GameFont.ttf");

    // In a fixed-width font three narrow letters are as wide as three broad ones, which tells
    // whether the named font or a proportional substitute was used.
    const auto width = [](const char* text, const char* name) {
        return measureText(text, Font::named(name, 20)).width;
    };
    // The file was copied under a new name, and it must be found both by that and by the name it
    // bears inside.
    for (const char* name : {"GameFont", "DejaVuSansMono"})
        EXPECT_EQ(width("iii", name), width("WWW", name)) << name;
    EXPECT_LT(width("iii", "Absent"), width("WWW", "Absent"));
    EXPECT_NEAR(width("字", "GameFont"), 20, 0.1);
    EXPECT_FALSE(Font::addFile(bundlePath() / "Info.plist"));
}

TEST_F(TextTest, OnlyATapOnALinkFollowsIt) {
    system::setURLHandlers([this](const std::string& url) { return events.push_back("open " + url), true; });
    AttributedText text("请务必审慎阅读充分理解《协议》和《政策》以及官网");
    text.addStyle({.link = "terms://"}, text.rangeOf("《协议》"));
    text.addStyle({.link = "https://refused.example"}, text.rangeOf("《政策》"));
    text.addStyle({.link = "https://site.example"}, text.rangeOf("官网"));
    const auto view = window->add<TextView>(Rect{50, 50, 130, 200});
    view->setEditable(false);
    view->setAttributedText(text);
    // The comma operator logs the address first and then returns the verdict, so refused links
    // show up in `events` too.
    view->setShouldInteractWithURL([this](const std::string& url, TextRange) {
        return events.push_back(url), url != "https://refused.example";
    });

    for (const char* words : {"审慎", "协议", "和", "政策", "官网"})
        EXPECT_TRUE(driver::tapWords(view, words));
    driver::tapAt({170, 240});
    EXPECT_THAT(events, ElementsAre("terms://", "https://refused.example", "https://site.example",
                                    "open https://site.example"));

    events.clear();
    view->setSelectable(false);
    // Once the view is not selectable, the taps are answered through this recogniser and linkAt
    // alone, as the two entries below show.
    view->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
        [&](auto& tap) { events.push_back(view->linkAt(tap.locationIn(tap.view())).value_or("none")); }));
    driver::tapWords(view, "协议");
    driver::tapWords(view, "和");
    EXPECT_THAT(events, ElementsAre("terms://", "none"));
}

TEST_F(TextTest, TypingGoesToTheInputThatWasTapped) {
    const auto field = window->add<TextField>(Rect{0, 0, 100, 30});
    const auto notes = window->add<TextView>(Rect{0, 50, 100, 40});
    // Return gives up focus, and that in turn ends editing, so one key press leads to the entry in
    // `events`.
    field->setHooks({.didReturn = [&] { field->resignFirstResponder(); },
                     .didEndEditing = [&] { events.push_back(field->text()); }});
    notes->setPlaceholder("请输入答案");
    EXPECT_FALSE(keyboard.insertText("w"));

    EXPECT_TRUE(driver::type(field, "a\n你好"));
    keyboard.deleteBackward();
    keyboard.pressReturn();
    // The line break became a space in the single-line field, and deleteBackward took away one
    // whole character, not one byte.
    EXPECT_THAT(events, ElementsAre("a 你"));
    EXPECT_FALSE(keyboard.deleteBackward());

    // Typing an empty string just moves the focus. The view is found by its placeholder, and
    // deleting in the empty text must do no harm.
    EXPECT_TRUE(driver::type(driver::findText("请输入答案"), ""));
    keyboard.deleteBackward();
    keyboard.insertText("1\r\n2\n3");
    keyboard.pressReturn();
    // The pair \r\n counts as one break, and return adds a line here instead of ending the input.
    EXPECT_EQ(notes->text(), "1\n2\n3\n");
    EXPECT_GT(notes->contentOffset().y, 0);

    field->setHooks({.shouldBeginEditing = [] { return false; }});
    EXPECT_FALSE(driver::type(field, "x"));
    EXPECT_TRUE(notes->isFirstResponder());
}

TEST_F(TextTest, KeyboardAndItsBarLeaveWithThePage) {
    auto& center = foundation::NotificationCenter::defaultCenter();
    std::vector<double> tops;
    const auto record = [&](const auto&) { tops.push_back(keyboard.frame().y); };
    // The braces make an initializer_list, whose hidden array lives as long as `tokens`, so both
    // observers last until the test ends.
    const auto tokens = {center.addObserver(Keyboard::kWillShowNotification, record),
                         center.addObserver(Keyboard::kWillHideNotification, record)};
    keyboard.setHeight(100);
    const auto page = window->add<View>(window->bounds());
    const auto bar = make<View>(Rect{0, 0, 667, 50});
    page->add<TextView>(Rect{0, 0, 100, 100})->setInputAccessoryView(bar);

    driver::tapAt({50, 50});
    // The screen is 375 high, and 100 of keys plus 50 of bar put the top at 225. The frame that
    // the keyboard reports includes the bar.
    EXPECT_EQ(bar->convertTo(bar->bounds(), nullptr), (Rect{0, 225, 667, 50}));
    page->removeFromSuperview();
    EXPECT_THAT(tops, ElementsAre(225, 375));
    EXPECT_EQ(bar->superview(), nullptr);
    EXPECT_FALSE(keyboard.insertText("w"));
}

}  // namespace
}  // namespace os::ui
