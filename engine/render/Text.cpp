/*
 * Draws a text as one cached texture. OnDraw gathers the inputs that shape the pixels into a key,
 * lays out and renders again only when the key or the string differs, and then places the picture
 * in the rectangle. Layout and rendering run in device pixels, while placement runs in layout
 * units, so sizes are multiplied by the context's scale on the way in and divided by it on the way
 * out. The preferred size is measured and cached apart from this, at scale 1.
 */
#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/DrawContext.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureImpl.h"

namespace engine {

namespace {
// Sizes are kept rounded, so changes too small to alter a pixel or a thousandth of scale do not
// cause a new layout. Alpha is left out on purpose of the key: it is applied when drawing. A new
// input that affects the pixels must be added here and filled in OnDraw.
struct Key {
    int fontSize = 0, minSize = 0, maxSize = 0, boxW = 0, boxH = 0, scaleMilli = 0;
    int style = 0, alignment = 0;
    bool wrap = false, truncate = false, bestFit = false, rich = false;
    float lineSpacing = 0;
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Key&) const = default;
};
}  // namespace

// Held by pointer, so the const measuring methods can update it. The drawn half and the preferred
// half have their own keys and flags and go stale independently.
struct Text::Cache {
    Key key;
    std::string text;
    bool valid = false;
    std::shared_ptr<Texture> texture;
    int blockW = 0, blockH = 0, lines = 0;
    int resolvedSize = 0;
    // Preferred size, at scale 1.
    Key prefKey;
    std::string prefText;
    bool prefValid = false;
    float prefW = 0, prefH = 0;
};

Text::Text() : cache_(std::make_unique<Cache>()) {}
// Defined here because the unique_ptr needs the complete Cache to delete it.
Text::~Text() = default;

void Text::SetBestFitRange(int minSize, int maxSize) {
    minSize_ = std::clamp(minSize, 1, 300);
    // Clamped against the corrected minimum, so the range is never reversed: (50, 20) becomes 50
    // to 50.
    maxSize_ = std::clamp(maxSize, minSize_, 300);
}

int Text::resolvedFontSize() const { return cache_->valid ? cache_->resolvedSize : fontSize_; }
int Text::drawnLineCount() const { return cache_->valid ? cache_->lines : 0; }

float Text::preferredWidth() const {
    preferredHeight();  // measures both
    return cache_->prefW;
}

float Text::preferredHeight() const {
    Cache& c = *cache_;
    Key k;
    k.fontSize = fontSize_;
    k.style = static_cast<int>(fontStyle_);
    k.lineSpacing = lineSpacing_;
    k.rich = richText_;
    k.wrap = wrap_;
    // Without wrapping the width has no effect, so a fixed -1 keeps the measurement valid while
    // the rectangle is resized.
    k.boxW = wrap_ ? static_cast<int>(std::lround(rect().width)) : -1;
    if (!c.prefValid || !(c.prefKey == k) || c.prefText != text_) {
        c.prefText = text_;
        TextLayout layout;
        TextLayout::Options o;
        o.pixelSize = fontSize_;
        o.bold = fontStyle_ == FontStyle::Bold;
        o.lineSpacing = lineSpacing_;
        o.richText = richText_;
        layout.Build(text_, o);
        // Taken from the first, unwrapped build; the second build below replaces the layout's
        // sizes and supplies only the height.
        c.prefW = static_cast<float>(layout.width());
        o.wrapWidth = k.boxW;
        if (k.boxW >= 0) layout.Build(text_, o);
        c.prefH = static_cast<float>(layout.height());
        c.prefKey = k;
        c.prefValid = true;
    }
    return c.prefH;
}

void Text::OnDraw(DrawContext& ctx) {
    Cache& c = *cache_;
    if (text_.empty()) return;
    const float s = ctx.pixelsPerUnit();
    // Written as !(s > 0) so that NaN is refused too.
    if (!(s > 0) || !std::isfinite(s)) return;
    const Rect r = rect();
    const Color color = drawColor();

    Key k;  // the text itself is compared apart, to copy it only when it changed
    k.fontSize = fontSize_;
    k.minSize = minSize_;
    k.maxSize = maxSize_;
    k.boxW = static_cast<int>(std::lround(std::abs(r.width) * s));
    k.boxH = static_cast<int>(std::lround(std::abs(r.height) * s));
    k.scaleMilli = static_cast<int>(std::lround(s * 1000));
    k.style = static_cast<int>(fontStyle_);
    k.alignment = static_cast<int>(alignment_);
    k.wrap = wrap_;
    k.truncate = verticalOverflow_ == VerticalOverflow::Truncate;
    k.bestFit = bestFit_;
    k.rich = richText_;
    k.lineSpacing = lineSpacing_;
    k.r = color.R8();
    k.g = color.G8();
    k.b = color.B8();

    if (!c.valid || !(c.key == k) || c.text != text_) {
        c.text = text_;
        TextLayout layout;
        TextLayout::Options o;
        o.bold = fontStyle_ == FontStyle::Bold;
        o.lineSpacing = lineSpacing_;
        o.alignX = AnchorFractionX(alignment_);
        o.wrapWidth = wrap_ ? k.boxW : -1;
        o.richText = richText_;
        o.color = color;
        auto build = [&](int size, bool truncate) {
            // A font size of 28 at scale 1.5 is laid out at 42 pixels.
            o.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * s)));
            o.maxHeight = truncate ? k.boxH : -1;
            return layout.Build(text_, o);
        };
        int size = fontSize_;
        if (bestFit_) {
            // The largest size whose layout fits the box, by bisection.
            int lo = minSize_, hi = maxSize_;
            // Stays the answer when no size fits; the final build then truncates or overflows as
            // set.
            size = minSize_;
            while (lo <= hi) {
                // With the range 10 to 40 the first try is 25; if it fits, 26 to 40 remain and 33
                // is next. This relies on smaller sizes fitting whenever a larger one does.
                const int mid = (lo + hi) / 2;
                // Tried without truncation, so the height is the full one. An overflowed layout
                // here means a word had to be broken, which counts as not fitting.
                const bool fits = build(mid, false) && !layout.overflowed() && layout.height() <= k.boxH &&
                                  (wrap_ || layout.width() <= k.boxW);
                if (fits) {
                    size = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
        }
        // Marked valid before the build, so a failed layout is not repeated each frame. The zeroed
        // block size makes the draw below skip any older texture.
        c.valid = true;
        c.key = k;
        c.resolvedSize = size;
        c.blockW = c.blockH = c.lines = 0;
        if (!build(size, k.truncate)) return;
        c.lines = layout.lineCount();
        SDL_Surface* pixels = layout.Render();
        if (!pixels) {
            c.texture.reset();
            return;
        }
        c.blockW = pixels->w;
        c.blockH = pixels->h;
        if (c.texture)
            c.texture->impl().ReplaceSurface(pixels);
        else
            c.texture = Texture::Impl::FromSurface(pixels, "text");
    }
    if (!c.texture || c.blockW <= 0) return;
    // Back to layout units: 84 pixels at scale 2 cover 42 units.
    const float lw = static_cast<float>(c.blockW) / s;
    const float lh = static_cast<float>(c.blockH) / s;
    // The free space is shared out by the alignment: a 42 unit text centred in 100 units starts 29
    // in. A text larger than the box makes this negative and sticks out.
    const Rect local{r.x + (r.width - lw) * AnchorFractionX(alignment_),
                     r.y + (r.height - lh) * AnchorFractionY(alignment_), lw, lh};
    // The text colour is already in the pixels, but its alpha is not, since the layout makes the
    // base colour opaque. The tint supplies that alpha, so a fade needs no new picture.
    const Color tint{crossFadeColor().r, crossFadeColor().g, crossFadeColor().b, color.a};
    ctx.DrawTexture(*c.texture, {0, 0, static_cast<float>(c.blockW), static_cast<float>(c.blockH)}, local, tint);
}

}  // namespace engine
