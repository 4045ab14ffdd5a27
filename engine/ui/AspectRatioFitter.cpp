/*
 * Recomputes a rectangle's size from an aspect ratio, taking its own width, its own height or the
 * parent's size as given, and writes it back only when it changed.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/RectTransform.h"

namespace engine {

void AspectRatioFitter::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || mode_ == Mode::None) return;
    Vector2 size = rt->size();
    const auto* parent = dynamic_cast<const RectTransform*>(transform()->parent());
    const Vector2 room = parent ? parent->size() : Vector2{};
    switch (mode_) {
        case Mode::WidthControlsHeight: size.y = size.x / ratio_; break;
        case Mode::HeightControlsWidth: size.x = size.y * ratio_; break;
        case Mode::FitInParent:
        case Mode::EnvelopeParent: {
            if (room.x <= 0 || room.y <= 0) return;
            // The parent is wider than the ratio: fitting follows its height, covering its width.
            const bool wider = room.x / room.y > ratio_;
            // With ratio 2 in a 300 by 100 parent, wider is true: FitInParent follows the height
            // and gives 200 by 100, EnvelopeParent follows the width and gives 300 by 150.
            const bool byWidth = (mode_ == Mode::EnvelopeParent) == wider;
            size = byWidth ? Vector2{room.x, room.x / ratio_} : Vector2{room.y * ratio_, room.y};
            break;
        }
        case Mode::None: return;
    }
    if (size.x != rt->size().x || size.y != rt->size().y) rt->SetSize(size);
}

}  // namespace engine
