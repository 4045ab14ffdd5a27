// Line breaking: punctuation of unspaced scripts stays with its neighbour, and a lone last word takes company.
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/TextLayout.h"

namespace engine::test {
namespace {

class TextLayoutTest : public RenderFixture {
protected:
    // The width of the text on one line, at the tests' size.
    int Width(const std::string& text) {
        TextLayout layout;
        EXPECT_TRUE(layout.Build(text, Options(-1)));
        return layout.width();
    }
    std::vector<std::string> Lines(const std::string& text, int wrapWidth) {
        TextLayout layout;
        EXPECT_TRUE(layout.Build(text, Options(wrapWidth)));
        std::vector<std::string> out;
        for (int i = 0; i < layout.lineCount(); ++i) out.push_back(layout.LineText(i));
        return out;
    }
    static TextLayout::Options Options(int wrapWidth) {
        TextLayout::Options o;
        o.pixelSize = 40;
        o.wrapWidth = wrapWidth;
        return o;
    }
};

TEST_F(TextLayoutTest, BreaksKeepPunctuationWithItsNeighbourAndLeaveNoLoneLastWord) {
    struct Case {
        const char* text;
        const char* firstLine;  // the box is as wide as this, so plain greedy breaking ends the line here
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // A closing mark never begins a line; the character before it comes along, then one more
        // so that the last line is not a single piece.
        {"統計をリセットしてもよろしいですか？",
         "統計をリセットしてもよろしいですか",
         {"統計をリセットしてもよろしいで", "すか？"}},
        {"「はい」を選んでください。", "「はい」を選んでください", {"「はい」を選んでくだ", "さい。"}},
        {"読み込み中…", "読み込み中", {"読み込", "み中…"}},
        {"中文字符!", "中文字符", {"中文", "字符!"}},
        // An opening mark never ends a line.
        {"これは「テスト」です", "これは「", {"これは", "「テス", "ト」です"}},
        // A lone last word takes the word before it along.
        {"Are you sure you want to quit it?",
         "Are you sure you want to quit",
         {"Are you sure you want to", "quit it?"}},
        // Unless the line before would be left empty, or the text was broken there on purpose.
        {"alpha beta", "alpha", {"alpha", "beta"}},
        {"one two\nthree", "one two three", {"one two", "three"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, Width(c.firstLine) + 3), c.lines) << c.text;
}

}  // namespace
}  // namespace engine::test
