/*
 * Evens out font sizes over at least two calls of LateUpdate. A call that finds changed words or a
 * changed box gives the texts back their own largest size and stops; a later one reads the sizes
 * they were drawn at and caps them at the smallest. seen_ carries the last words, box and original
 * maximum between calls.
 */
#include "presentation/UITextRow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Text.h"

namespace VantorGame {

void UITextRow::LateUpdate() {
    if (seen_.size() != texts.size()) {
        seen_.assign(texts.size(), Seen{});
        for (size_t i = 0; i < texts.size(); ++i)
            if (const engine::Text* t = texts[i].get()) seen_[i].ownMax = t->maxSize();
    }
    bool changed = false;
    for (size_t i = 0; i < texts.size(); ++i) {
        const engine::Text* t = texts[i].get();
        if (!t || !t->bestFit()) continue;
        const int w = static_cast<int>(std::lround(t->rect().width)),
                  h = static_cast<int>(std::lround(t->rect().height));
        Seen& s = seen_[i];
        if (s.words != t->text() || s.width != w || s.height != h) {
            s.words = t->text();
            s.width = w;
            s.height = h;
            changed = true;
        }
    }
    if (changed) {
        // Every text finds its own size on the next draw; the row evens them out after it.
        for (size_t i = 0; i < texts.size(); ++i)
            if (engine::Text* t = texts[i].get(); t && t->bestFit()) t->SetBestFitRange(t->minSize(), seen_[i].ownMax);
        // Forgetting the old size makes the next measurement apply even when it comes out the
        // same, since the caps were just lifted.
        rowSize_ = 0;
        return;
    }
    // With drawn sizes 30, 24 and 28 this ends at 24. Inactive texts do not count here but are
    // capped below.
    int smallest = 0;
    for (const auto& ref : texts)
        if (const engine::Text* t = ref.get(); t && t->bestFit() && t->gameObject()->activeInHierarchy())
            smallest = smallest == 0 ? t->resolvedFontSize() : std::min(smallest, t->resolvedFontSize());
    if (smallest == 0 || smallest == rowSize_) return;
    rowSize_ = smallest;
    for (const auto& ref : texts)
        if (engine::Text* t = ref.get(); t && t->bestFit())
            t->SetBestFitRange(t->minSize(), std::max(t->minSize(), smallest));
}

}  // namespace VantorGame
