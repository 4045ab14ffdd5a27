// Texts: fallback fonts, colour tags, wrapping, truncation, best fit and alignment, checked on drawn pixels.
#include "RenderFixture.h"
#include "engine/render/Text.h"

namespace engine::test {
namespace {

// Draws one label on a black screen and judges it by the pixels that light up. SetUp builds a 400
// by 200 box with a text of size 40; each test changes the text or its settings and, where it
// needs pixels, line counts or the resolved size, draws a frame before reading them. Scan turns a
// screen rectangle into counts and horizontal extents, and Box applies it to the whole label.
// Preferred sizes are read without drawing.
class TextTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Against black, brightness can only come from the text, which Scan relies on.
        renderer().SetFallbackClearColor(Color::Black());
        GameObject* c = Overlay();
        label = GameObject::CreateRect("label", c);
        RT(label)->SetSizeDelta({400, 200});  // screen x 160..560, y 540..740
        text = label->AddComponent<Text>();
        text->SetFontSize(40);
    }
    // Lit pixels in a screen rectangle, and how many of them are reddish.
    struct Count {
        int lit = 0;
        int red = 0;
        // With nothing lit these stay out of range, so an empty box counts as near neither edge in
        // the alignment test.
        int minX = 100000, maxX = -1;
    };
    Count Scan(int x0, int y0, int x1, int y1) {
        Count n;
        // Every second pixel in both directions is read, so counts are about a quarter of the real
        // ones and extents can be a pixel off. The far edges are excluded.
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                const Color p = Pixel(x, y);
                // Pure red sums to 1 and passes; faint edge pixels are left out.
                if (p.r + p.g + p.b < 0.6f) continue;
                ++n.lit;
                if (p.r > 0.5f && p.g < 0.3f && p.b < 0.3f) ++n.red;
                n.minX = std::min(n.minX, x);
                n.maxX = std::max(n.maxX, x);
            }
        return n;
    }
    Count Box() { return Scan(160, 540, 560, 740); }
    GameObject* label = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, ColourTagsColourTheirSpanOnly) {
    text->SetText("[ff0000]RED[-] white");
    DrawFrame();
    const Count left = Scan(160, 540, 240, 600);
    const Count right = Scan(300, 540, 460, 600);
    EXPECT_GT(left.red, 10);
    EXPECT_GT(right.lit, 10);
    EXPECT_EQ(right.red, 0);
    text->SetRichText(false);  // the tags are then plain text
    text->SetText("[-]");
    DrawFrame();
    EXPECT_GT(Box().lit, 10);
}

TEST_F(TextTest, CharactersMissingFromTheFirstFontComeFromTheFallbacks) {
    // A character no font has draws the first font's empty box; the others draw real glyphs.
    text->SetText("\U000F0000");
    DrawFrame();
    const int boxPixels = Box().lit;
    for (const char* s : {"你", "ア", "한", "♠", "Ж"}) {
        text->SetText(s);
        DrawFrame();
        const int lit = Box().lit;
        EXPECT_GT(lit, 5) << s;
        // The same count as the empty box would suggest that no font had the character.
        EXPECT_NE(lit, boxPixels) << s;
    }
}

TEST_F(TextTest, WrapsAtTheBoxAndTruncatesBelowIt) {
    // Half the usual height, so that the wrapped lines do not all fit at size 40.
    RT(label)->SetSizeDelta({400, 100});
    text->SetText("one two three four five six seven eight nine ten eleven");
    text->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    DrawFrame();
    const int wrapped = text->drawnLineCount();
    EXPECT_GE(wrapped, 3);
    text->SetVerticalOverflow(Text::VerticalOverflow::Truncate);
    DrawFrame();
    EXPECT_LT(text->drawnLineCount(), wrapped);
    EXPECT_GE(text->drawnLineCount(), 1);
    text->SetWrap(false);
    DrawFrame();
    EXPECT_EQ(text->drawnLineCount(), 1);
    text->SetText("a\nb\n\nc");
    text->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    DrawFrame();
    // The blank line counts: a, b, nothing, c.
    EXPECT_EQ(text->drawnLineCount(), 4);
    text->SetText("你好世界你好世界你好世界你好世界");  // no spaces, still breaks
    text->SetWrap(true);
    DrawFrame();
    EXPECT_GE(text->drawnLineCount(), 2);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    text->SetBestFit(true);
    text->SetBestFitRange(10, 80);
    text->SetText("Hi");
    DrawFrame();
    EXPECT_EQ(text->resolvedFontSize(), 80);
    text->SetText("A much longer sentence that has to shrink to fit into the box of this label");
    DrawFrame();
    const int fitted = text->resolvedFontSize();
    EXPECT_LT(fitted, 80);
    EXPECT_GE(fitted, 10);
    EXPECT_GT(text->drawnLineCount(), 1);
    // The picture fits the box.
    const Count n = Scan(100, 440, 620, 840);
    // The scan reaches 60 pixels past the box on either side, so overflow would be seen. The box
    // spans 160 to 560, with 2 pixels allowed for soft edges.
    EXPECT_GE(n.minX, 158);
    EXPECT_LE(n.maxX, 562);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheBox) {
    text->SetText("Ab");
    struct Case {
        TextAnchor a;
        bool nearLeft, nearRight;
    };
    for (const Case& c : {Case{TextAnchor::UpperLeft, true, false}, Case{TextAnchor::MiddleRight, false, true},
                          Case{TextAnchor::LowerCenter, false, false}}) {
        text->SetAlignment(c.a);
        DrawFrame();
        const Count n = Box();
        // Near means within 40 pixels of an edge: 160 + 40 on the left, 560 - 40 on the right.
        // Centred text is near neither.
        EXPECT_EQ(n.minX < 200, c.nearLeft) << static_cast<int>(c.a);
        EXPECT_EQ(n.maxX > 520, c.nearRight) << static_cast<int>(c.a);
    }
    text->SetAlignment(TextAnchor::UpperLeft);
    DrawFrame();
    // Screen y grows downwards: the top 60 rows hold the text and the bottom 60 stay empty.
    EXPECT_GT(Scan(160, 540, 560, 600).lit, 0);
    EXPECT_EQ(Scan(160, 680, 560, 740).lit, 0);
}

TEST_F(TextTest, PreferredSizeFollowsTheTextAndFontSize) {
    text->SetText("Hello");
    const Vector2 small = text->preferredSize();
    text->SetFontSize(80);
    const Vector2 big = text->preferredSize();
    EXPECT_GT(small.x, 0);
    EXPECT_NEAR(big.x / small.x, 2, 0.2f);
    EXPECT_NEAR(big.y / small.y, 2, 0.2f);
    text->SetText("Hello Hello Hello Hello Hello");  // wraps inside 400 units at size 80
    // More than twice the height of one line means at least three lines.
    EXPECT_GT(text->preferredHeight(), 2 * big.y);
}

}  // namespace
}  // namespace engine::test
