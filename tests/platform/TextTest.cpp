/*
 * Checks rich text parsing and layout from two sides: exact sizes, colours and line counts for
 * chosen strings, then random strings that must never overflow their box.
 */
#include "platform/base/Random.h"
#include "platform/text/TextLayout.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

using TextTest = SceneTest;

TEST_F(TextTest, TagsNestAndClose) {
    // At size 40, 50% gives b 20, c takes 9, and closing that size restores 20 for d. The colour
    // closes before the outer size although it also opened first, so closers need not mirror
    // openers.
    const auto text = ParseRichText("a<color=#ff0000><size=50%>b<size=9>c</size>d</color></size><sprite=1>", 40);

    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ((std::vector{text[0].size, text[1].size, text[2].size, text[3].size, text[4].size}),
              (std::vector<float>{40, 20, 9, 20, 40}));
    EXPECT_EQ(text[3].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(text[4].color);
    EXPECT_EQ(text[4].sprite, 1);
}

TEST_F(TextTest, WhatIsNotATagStaysText) {
    for (const char* text :
         {"a < b > c", "<size=nan>", "<size=-3>", "<size=>", "<color=#12", "<sprite=-1>", "<", "é×…"}) {
        EXPECT_EQ(WithoutTags(text), text);
    }
    // Closers without an opener vanish, while the stray byte and the cut-off sequence each become
    // one question mark.
    EXPECT_EQ(WithoutTags("</size></color>a\xff\xe2\x80"), "a??");
}

TEST_F(TextTest, WrapsAtSpacesBeforeItShrinks) {
    TextFormat format;
    format.wrap = true;
    TextLayout word;
    word.Set("castle", format);
    TextLayout layout;

    // At 1.5 words wide, the second word wraps at its space and the third follows the newline. A
    // width of exactly one word shows that nothing shrank.
    layout.Set("castle castle\ncastle", format, {{0, 0}, {word.Size().x * 1.5f, 500}});

    EXPECT_EQ(layout.LineCount(), 3);
    EXPECT_FLOAT_EQ(layout.Size().x, word.Size().x);
}

TEST_F(TextTest, AnyTextFitsItsBox) {
    const char* pieces[] = {"W",       "wall ",       " ",        "\n", "<size=1e30>", "<size=0.001%>",
                            "</size>", "<sprite=99>", "\xf0\x9f", "\t", "城"};
    RandomStream random;
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int count = random.Range(0, 60); count > 0; --count) {
            text += pieces[random.Range(0, static_cast<int>(std::size(pieces)))];
        }
        TextFormat format;
        format.wrap = round % 2;
        TextLayout layout;
        layout.Set(text, format, {{0, 0}, {200, 60}});
        EXPECT_TRUE(layout.Size().x <= 200.01f && layout.Size().y <= 60.01f) << text;
    }
}

}  // namespace
}  // namespace pelto
