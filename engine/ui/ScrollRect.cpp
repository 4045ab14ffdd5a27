/*
 * Moves a content rect behind a viewport by dragging, gliding and springing back. Bounds of both
 * are kept in the viewport's local space; UpdateBounds refreshes them and CalculateOffset reads
 * them to tell how far the content is out of range, so they must be fresh before each use. During
 * a drag OnDrag sets the position and LateUpdate only measures velocity; after it, LateUpdate
 * moves the content from that velocity. Listeners are told once per frame, at the end of
 * LateUpdate, if anything changed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance against dragging past an edge: the further out, the less the content follows.
float RubberDelta(float over, float viewSize) {
    // An empty view gives no scale to resist against and would divide by zero. Otherwise the
    // result approaches viewSize but never reaches it: 100 past the edge of a 100 view yields (1 -
    // 1 / 1.55) * 100, about 35.
    if (viewSize <= 0) return over;
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step has passed the target, so it lands there and stops instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::content() const { return content_.get(); }

void ScrollRect::SetContent(RectTransform* c) {
    content_.reset(c);
    // LateUpdate measures movement from prevPosition_, so without this the gap between the old and
    // new content's positions would count as drag speed.
    if (c) prevPosition_ = c->anchoredPosition();
}

// Falls back to this object's own rect, and is null if that is not a RectTransform either.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::SetViewport(RectTransform* v) { viewport_.reset(v); }

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* c = content();
    if (!view) return;
    const Rect vr = view->rect();
    view_ = {vr.min(), vr.max()};
    // With no content the bounds equal the view, so nothing counts as out of range.
    if (!c) {
        content_bounds_ = view_;
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inverted so that the first corner sets both ends. Going through world corners takes
    // the content's scale and rotation into account.
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vector3& w : corners) {
        const Vector2 p = view->InverseTransformPoint(w).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(view_.size(), axis) - At(b.size(), axis);
        if (excess > 0) {
            // The missing size is added on the side away from the pivot: content from 40 to 100 in
            // a view of 0 to 100 with pivot 1 has excess 40 and shift -20, so its centre goes from
            // 70 to 50 and it spans 0 to 100.
            const float shift = -excess * (At(c->pivot(), axis) - 0.5f);
            const float centre = (At(b.min, axis) + At(b.max, axis)) / 2 + shift;
            At(b.min, axis) = centre - At(view_.size(), axis) / 2;
            At(b.max, axis) = centre + At(view_.size(), axis) / 2;
        }
    }
    content_bounds_ = b;
}

// Returns the correction that brings the content back in range after it moves by delta. With a
// view of 0 to 100 and content from -20 to 130, a delta of 30 puts the left edge at 10, so
// offset.x is -10. Left and top are tested first, and y points up, so max.y is the top. A disabled
// axis gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    Vector2 min = content_bounds_.min + delta, max = content_bounds_.max + delta;
    if (horizontal_) {
        if (min.x > view_.min.x)
            offset.x = view_.min.x - min.x;
        else if (max.x < view_.max.x)
            offset.x = view_.max.x - max.x;
    }
    if (vertical_) {
        if (max.y < view_.max.y)
            offset.y = view_.max.y - max.y;
        else if (min.y > view_.min.y)
            offset.y = view_.min.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    // An axis that may not scroll keeps its present value, whatever the caller worked out.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position != now) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnPointerDown(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content();
    RectTransform* view = viewport();
    if (!c || !view || !isActiveAndEnabled()) return;
    // From where the finger went down, so the content follows it exactly once the drag begins.
    auto local = Canvas::ScreenToLocalPoint(*view, e.pressPosition);
    // Returning here leaves dragging_ unset, and OnDrag ignores moves until it is set.
    if (!local) return;
    UpdateBounds();
    pointerStart_ = *local;
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content();
    RectTransform* view = viewport();
    if (!dragging_ || !c || !view) return;
    auto local = Canvas::ScreenToLocalPoint(*view, e.position);
    if (!local) return;
    UpdateBounds();
    // Measured from the start of the drag and not added up per event, so travel swallowed at an
    // edge is not lost when the finger comes back.
    Vector2 position = contentStart_ + (*local - pointerStart_);
    // The bounds belong to the current position, so the test needs the difference from it and not
    // the position itself.
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    // The offset has already pulled the content to the edge; subtracting the damped distance lets
    // it out again by less than the finger moved. In a 100 view, 100 too far shows as about 35.
    if (movement_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.size().y);
    }
    SetContentPosition(position);
}

// velocity_ is kept, which lets LateUpdate carry on with the glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnEnable() {
    UpdateBounds();
    // Takes the current state as already reported, so enabling alone does not raise a change
    // event.
    prevView_ = view_;
    prevContent_ = content_bounds_;
    if (RectTransform* c = content()) prevPosition_ = c->anchoredPosition();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // An elastic axis out of range springs towards the edge, starting from its current
            // velocity; the other axis may still glide in the same frame.
            if (movement_ == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                At(position, axis) =
                    SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity_, dt);
                if (std::abs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // deceleration_ is the share of speed left after one second, so the power makes
                // the glide independent of frame rate: 0.25 over half a second leaves 0.5. Speeds
                // under 1 are dropped, or the decay would never end.
                At(velocity_, axis) *= std::pow(deceleration_, dt);
                if (std::abs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movement_ == MovementType::Clamped) {
            const Vector2 clamp = CalculateOffset(position - c->anchoredPosition());
            position += clamp;
            if (clamp.x != 0) velocity_.x = 0;  // it has hit the edge
            if (clamp.y != 0) velocity_.y = 0;
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // Needs last frame's position, so it runs before prevPosition_ is updated below. Blending
        // evens out jerky input: a 0.02 s frame gives the new sample a weight of 0.2.
        const Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    if (view_ != prevView_ || content_bounds_ != prevContent_ || c->anchoredPosition() != prevPosition_) {
        onValueChanged_.Invoke(normalizedPosition());
        // Stored after the listeners run, so a position they set through SetNormalizedPosition is
        // not reported again next frame.
        prevView_ = view_;
        prevContent_ = content_bounds_;
        prevPosition_ = c->anchoredPosition();
    }
}

float ScrollRect::Normalized(int axis) {
    UpdateBounds();
    const float contentSize = At(content_bounds_.size(), axis);
    const float viewSize = At(view_.size(), axis);
    // Content that fits has nothing to scroll, and the division below would be by about zero, so
    // the result is simply one end or the other.
    if (contentSize <= viewSize + 1e-4f) return At(view_.min, axis) > At(content_bounds_.min, axis) ? 1.0f : 0.0f;
    // 0 shows the left or bottom end and 1 the right or top: content of 300 starting at -50 in a
    // view of 100 starting at 0 gives 50 / 200 = 0.25.
    return (At(view_.min, axis) - At(content_bounds_.min, axis)) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }
Vector2 ScrollRect::normalizedPosition() { return {Normalized(0), Normalized(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

// The inverse of Normalized: 0.25 with 200 hidden wants the content's minimum 50 below the view's.
// Values outside 0 to 1 are not limited here. A NaN or infinity is refused because it would end up
// in the content's position.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content();
    if (!c || !std::isfinite(value)) return;
    UpdateBounds();
    const float hidden = At(content_bounds_.size(), axis) - At(view_.size(), axis);
    const float wantedMin = At(view_.min, axis) - value * hidden;
    const float shift = wantedMin - At(content_bounds_.min, axis);
    if (std::abs(shift) > 0.01f) {
        Vector2 pos = c->anchoredPosition();
        At(pos, axis) += shift;
        c->SetAnchoredPosition(pos);
        // Stops the glide on this axis, which would otherwise carry the content away from the
        // place just set.
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace engine
