/*
 * Maps layout units to screen pixels in two steps: a transform's local-to-world matrix, then a
 * world-to-screen matrix chosen by the root canvas's render mode. Nested canvases defer to the
 * outermost enabled canvas for mode, camera and scale. UpdateRootTransform() sizes and places a
 * screen-space root, and the point conversions read the transform it leaves, so it has to run
 * after the screen size changes and before they are used.
 */
#include "engine/render/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasScaler.h"

namespace engine {

void Canvas::SetWorldCamera(Camera* camera) { camera_.reset(camera); }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Disabled canvases above do not count, so switching a parent canvas off can turn this one into a
// root.
bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The walk does not stop at the first hit: an enabled canvas further up replaces the one found
    // before, which leaves the outermost.
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled()) root = canvas;
    return const_cast<Canvas*>(root);
}

Camera* Canvas::camera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = root->camera_.get()) return camera;
    return Camera::main();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // Only the root's object is asked, so a scaler on a nested canvas has no effect.
    if (auto* scaler = root->gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScale(Screen::width(), Screen::height());
    return 1;
}

std::optional<Affine2D> Canvas::WorldToScreen() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) {
        // Overlay world y runs up from the bottom edge, so screen y is the height minus world y.
        Affine2D flip;
        flip.d = -1;
        flip.ty = static_cast<float>(Screen::height());
        return flip;
    }
    if (Camera* cam = camera()) return cam->WorldToScreenMatrix();
    return std::nullopt;
}

void Canvas::UpdateRootTransform() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float s = scaleFactor();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    Vector3 centre{w / 2, h / 2, 0};
    float unit = s;  // world units per layout unit
    if (renderMode_ == RenderMode::ScreenSpaceCamera) {
        Camera* cam = camera();
        if (!cam) return;
        const Vector3 c = cam->transform()->position();
        centre = {c.x, c.y, c.z + planeDistance_};
        unit = s / cam->pixelsPerUnit();
    }
    // Dividing by the parent's scale makes the world scale come out as unit; a parent scale of
    // zero is taken as 1 to avoid a division by zero.
    Vector3 parentScale = Vector3::One();
    if (Transform* p = rt->parent()) parentScale = p->lossyScale();
    auto safe = [](float v) { return v != 0 ? v : 1.0f; };
    // With the pivot in the middle, the position set last is the rectangle's centre. At 1080 by
    // 1920 and a scale of 1.5 the size becomes 720 by 1280 units.
    rt->SetPivot({0.5f, 0.5f});
    rt->SetLocalRotation(0);
    rt->SetLocalScale({unit / safe(parentScale.x), unit / safe(parentScale.y), 1});
    rt->SetSize({w / s, h / s});
    rt->SetPosition(centre);
}

Vector2 Canvas::TopLeftLayoutToScreen(Vector2 layout) const {
    const RectTransform* rt = rectTransform();
    auto m = LocalToScreen(*transform());
    if (!rt || !m) return layout;
    const Rect r = rt->rect();
    // Layout y runs down from the top edge while local y runs up: in a 720 by 1280 rectangle with
    // a central pivot, (10, 20) becomes local (-350, 620).
    return m->Apply({r.x + layout.x, r.y + r.height - layout.y});
}

Vector2 Canvas::ScreenToTopLeftLayout(Vector2 screen) const {
    const RectTransform* rt = rectTransform();
    auto m = LocalToScreen(*transform());
    if (!rt || !m) return screen;
    const Rect r = rt->rect();
    const Vector2 local = m->Inverse().Apply(screen);
    return {local.x - r.x, r.y + r.height - local.y};
}

Canvas* Canvas::Of(const Transform& t) {
    for (GameObject* o = t.gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled()) return canvas->rootCanvas();
    return nullptr;
}

std::optional<Affine2D> Canvas::LocalToScreen(const Transform& t) {
    std::optional<Affine2D> toScreen;
    if (Canvas* canvas = Of(t))
        toScreen = canvas->WorldToScreen();
    else if (Camera* cam = Camera::main())
        toScreen = cam->WorldToScreenMatrix();
    if (!toScreen) return std::nullopt;
    // The right-hand matrix applies first: local to world, then world to screen.
    return *toScreen * t.LocalToWorld();
}

std::optional<Vector2> Canvas::ScreenToLocalPoint(const Transform& t, Vector2 screen) {
    auto m = LocalToScreen(t);
    // A transform scaled to zero on an axis has no inverse, so there is no point to give.
    if (!m || m->Determinant() == 0) return std::nullopt;
    return m->Inverse().Apply(screen);
}

std::optional<Vector2> Canvas::LocalToScreenPoint(const Transform& t, Vector2 local) {
    auto m = LocalToScreen(t);
    if (!m) return std::nullopt;
    return m->Apply(local);
}

}  // namespace engine
