// A text in its RectTransform: font size, colour, nine alignments, wrapping, best fit, line spacing, colour tags.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// Each character takes the first font of the chain that has it (Fonts.h), so Latin, Cyrillic,
// the suit symbols and Chinese, Japanese and Korean mix in one text. With rich text on,
// "[ff0000]red[-]" colours a span ("[rrggbbaa]" also sets its opacity; "[-]" returns to the
// colour before). The text is drawn at the pixel size it shows at; the drawn picture is kept
// until the text, its size, style, box or colour change (opacity changes cost nothing).
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold };
    enum class VerticalOverflow { Truncate, Overflow };

    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Layout units (pixels at scale 1) of the font's em.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : (size > 300 ? 300 : size); }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    // Wrap lines at the rectangle's width (otherwise they run past it).
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalOverflow v) { verticalOverflow_ = v; }
    // Best fit: the largest size in [minSize, maxSize] at which the whole text fits the rectangle.
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool on) { bestFit_ = on; }
    int minSize() const { return minSize_; }
    int maxSize() const { return maxSize_; }
    void SetBestFitRange(int minSize, int maxSize);
    // Multiplies the font's line height.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s > 0 ? s : lineSpacing_; }
    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }

    // In layout units at the font size: the width without wrapping, and the height when wrapped
    // at the rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;
    Vector2 preferredSize() const override { return {preferredWidth(), preferredHeight()}; }
    // The font size best fit chose when last drawn (fontSize when best fit is off).
    int resolvedFontSize() const;
    // Lines in the picture last drawn.
    int drawnLineCount() const;

    void OnDraw(DrawContext& context) override;

private:
    struct Cache;

    std::string text_;
    int fontSize_ = 28;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    float lineSpacing_ = 1;
    bool richText_ = true;
    std::unique_ptr<Cache> cache_;
};

}  // namespace engine
