/*
 * Draws the canvases of the persistent and the active scene into a draw list each frame, and finds
 * what lies under a screen point. Both jobs first collect the canvases into sorted batches, then
 * walk each batch's object tree, passing transform, clip and group state down by value. DrawTree
 * and HitTree have to agree on order, masks and nested canvases, or the pointer would hit
 * something other than what is seen. The batches hold raw pointers into the scenes and are
 * therefore collected anew before each use.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectMask.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {

namespace {

struct Clip {
    bool on = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels

    // Rectangles that do not overlap give an inverted result, which Empty recognises: 0..100 with
    // 150..200 becomes x0 = 150, x1 = 100. Further intersections can only shrink it, so it stays
    // empty.
    Clip Intersect(float ax0, float ay0, float ax1, float ay1) const {
        if (!on) return {true, ax0, ay0, ax1, ay1};
        return {true, std::max(x0, ax0), std::max(y0, ay0), std::min(x1, ax1), std::min(y1, ay1)};
    }
    // The right and bottom edges are excluded, so a point on the border between two adjoining
    // clips belongs to just one of them.
    bool Contains(Vector2 p) const { return !on || (p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1); }
    bool Empty() const { return on && (x1 <= x0 || y1 <= y0); }
};

Clip MaskClip(const Clip& clip, const Affine2D& m, const RectTransform* rt) {
    if (!rt) return clip;
    const Rect r = rt->rect();
    // All four corners are mapped because a rotation can make any of them the outermost; two
    // opposite ones would give too small a box.
    const Vector2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.width, r.y + r.height});
    const Vector2 c = m.Apply({r.x, r.y + r.height}), d = m.Apply({r.x + r.width, r.y});
    return clip.Intersect(std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                          std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y}));
}

struct Batch {
    Canvas* canvas;
    int space;  // 0 world and camera canvases, 1 overlay
    int order;
    size_t index;
    float alpha;  // groups above a nested canvas
    bool blocks;
};

}  // namespace

struct Renderer::Impl {
    std::vector<Batch> batches;
    std::vector<GameObject*> walkStack;
    DrawContext ctx;
    DrawList list;
    Clip applied;
    Stats* stats = nullptr;

    void Collect(Application& app) {
        batches.clear();
        size_t index = 0;
        for (Scene* scene : {&app.persistentScene(), &app.activeScene()})
            for (size_t i = 0; i < scene->rootCount(); ++i) CollectFrom(scene->root(i), false, index);
        // The sort must be stable: canvases of equal space and order keep the order of collection,
        // so the active scene covers the persistent one and later siblings cover earlier ones.
        std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
            if (a.space != b.space) return a.space < b.space;
            return a.order < b.order;
        });
    }

    // inside is passed by value, so finding a canvas affects this object's subtree but not its
    // siblings. A nested canvas gets no batch unless it overrides sorting; otherwise the tree of
    // the canvas above draws it.
    void CollectFrom(GameObject* o, bool inside, size_t& index) {
        if (!o->activeSelf()) return;
        for (const auto& c : o->components()) {
            auto* canvas = dynamic_cast<Canvas*>(c.get());
            if (!canvas || !canvas->enabled()) continue;
            if (!inside || canvas->overrideSorting()) {
                // The space comes from the root canvas, so a nested canvas below an overlay is
                // sorted among the overlays whatever its own render mode says.
                Canvas* root = canvas->rootCanvas();
                const int space = root->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0;
                const bool nested = inside;
                // A nested batch starts its walk at its own object and never passes the groups
                // above, so their alpha and blocking are fetched here. Starting from the parent
                // keeps the object's own group from counting twice.
                batches.push_back({canvas, space, canvas->sortingOrder(), index++,
                                   nested ? CanvasGroup::AlphaAt(o->parent()) : 1.0f,
                                   nested ? CanvasGroup::BlocksRaycastsAt(o->parent()) : true});
            }
            inside = true;
            break;
        }
        for (size_t i = 0; i < o->childCount(); ++i) CollectFrom(o->child(i), inside, index);
    }

    void ApplyClip(const Clip& clip) {
        // Consecutive graphics often share a clip, so the list is told only of changes.
        if (clip.on == applied.on && clip.x0 == applied.x0 && clip.y0 == applied.y0 && clip.x1 == applied.x1 &&
            clip.y1 == applied.y1)
            return;
        applied = clip;
        ctx.clipped = clip.on;
        if (!clip.on) {
            list.SetClip(nullptr);
            return;
        }
        // The box is rounded outwards so that partly covered pixels stay in: 10.4 to 20.2 becomes
        // x = 10 with a width of 11.
        const int x0 = static_cast<int>(std::floor(clip.x0)), y0 = static_cast<int>(std::floor(clip.y0));
        SDL_Rect rect{x0, y0, std::max(0, static_cast<int>(std::ceil(clip.x1)) - x0),
                      std::max(0, static_cast<int>(std::ceil(clip.y1)) - y0)};
        ctx.clipX = rect.x;
        ctx.clipY = rect.y;
        ctx.clipW = rect.w;
        ctx.clipH = rect.h;
        list.SetClip(&rect);
    }

    void DrawTree(GameObject* o, const Affine2D& m, float alpha, Clip clip, bool isRoot) {
        if (!o->activeSelf()) return;
        // Groups and masks are gathered in a pass of their own before anything is drawn, so they
        // apply to this object's graphics even when listed after them.
        for (const auto& c : o->components()) {
            Component* comp = c.get();
            if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
                if (!isRoot && canvas->enabled() && canvas->overrideSorting()) return;  // drawn as its own batch
            } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
                if (group->enabled()) alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
            } else if (auto* mask = dynamic_cast<RectMask*>(comp)) {
                if (mask->enabled()) clip = MaskClip(clip, m, dynamic_cast<RectTransform*>(o->transform()));
            }
        }
        // Ends the whole subtree, children included.
        if (alpha <= 0 || clip.Empty()) return;
        for (const auto& c : o->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->enabled()) continue;
            ApplyClip(clip);
            ctx.toScreen = m;
            ctx.groupAlpha = alpha;
            g->OnDraw(ctx);
            ++stats->graphics;
        }
        // Children follow their parent's graphics, so they cover it, and later children cover
        // earlier ones.
        for (size_t i = 0; i < o->childCount(); ++i) {
            GameObject* child = o->child(i);
            if (!child->activeSelf()) continue;
            DrawTree(child, m * child->transform()->LocalToParent(), alpha, clip, false);
        }
    }

    // Mirrors DrawTree and adds hits in drawing order, the topmost last. Alpha plays no part here:
    // a fully transparent graphic can still be hit.
    void HitTree(GameObject* o, const Affine2D& m, bool blocks, Clip clip, bool isRoot, Vector2 p, const Batch& batch,
                 Camera* camera, std::vector<Hit>& out) {
        if (!o->activeSelf()) return;
        for (const auto& c : o->components()) {
            Component* comp = c.get();
            if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
                if (!isRoot && canvas->enabled() && canvas->overrideSorting()) return;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
                if (group->enabled())
                    blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
            } else if (auto* mask = dynamic_cast<RectMask*>(comp)) {
                if (mask->enabled()) clip = MaskClip(clip, m, dynamic_cast<RectTransform*>(o->transform()));
            }
        }
        if (!clip.Contains(p)) return;
        // A transform scaled to zero has no inverse, so its graphics cannot be hit. The children
        // are visited even when blocks is false, since a group that ignores its parents can turn
        // blocking on again.
        if (blocks && m.Determinant() != 0) {
            const Vector2 local = m.Inverse().Apply(p);
            for (const auto& c : o->components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (g && g->enabled() && g->raycastTarget() && g->HitTest(local))
                    out.push_back({g, batch.canvas, camera});
            }
        }
        for (size_t i = 0; i < o->childCount(); ++i) {
            GameObject* child = o->child(i);
            if (!child->activeSelf()) continue;
            HitTree(child, m * child->transform()->LocalToParent(), blocks, clip, false, p, batch, camera, out);
        }
    }
};

Renderer::Renderer(Application& app) : app_(app), impl_(std::make_unique<Impl>()) {
    app.Service<Window>();  // made first, so it outlives the renderer
    // Draw resets stats_ by assignment, so this pointer stays valid for the renderer's lifetime.
    impl_->stats = &stats_;
    inputSystem_ = app.AddSystem(
        FramePhase::Input, [this] { UpdateCanvases(); }, -1000);
    drawSystem_ = app.AddSystem(FramePhase::Draw, [this] {
        Draw();
        if (drawn_) app_.Service<Window>().Present(impl_->list.changed());
    });
    // Art that a frame went on without is drawn as soon as a worker has made it.
    wakeSource_ =
        app.AddWakeSource([] { return Texture::rastersAwaited() ? 0.0 : std::numeric_limits<double>::infinity(); });
}

Renderer::~Renderer() {
    // The registered callbacks for input and drawing capture this, so they must be gone before the
    // members are destroyed.
    app_.RemoveSystem(inputSystem_);
    app_.RemoveSystem(drawSystem_);
    app_.RemoveWakeSource(wakeSource_);
}

void Renderer::UpdateCanvases() {
    impl_->Collect(app_);
    // Nested canvases can have batches too, but the root transform is updated for root canvases
    // alone.
    for (const Batch& b : impl_->batches)
        if (b.canvas->isRootCanvas()) b.canvas->UpdateRootTransform();
}

void Renderer::Invalidate() { impl_->list.Invalidate(); }

void Renderer::Draw() {
    Window& window = app_.Service<Window>();
    // Reset before the early return, so that a closed window reports zero counts and the draw
    // system presents nothing.
    stats_ = {};
    drawn_ = false;
    if (!window.isOpen()) return;
    // A new renderer (a resize headless) or pixels drawn over outside this list: all of it again.
    if (window.drawnOver()) impl_->list.Invalidate();
    // Collected again although the input phase has done it, because objects may have come, gone or
    // changed in between.
    UpdateCanvases();
    Camera* main = Camera::main();
    Impl& im = *impl_;
    im.list.Begin(SdlBackend::renderer(), window.width(), window.height());
    // The background is made opaque whatever alpha the camera's colour has.
    im.list.Fill({0, 0, window.width(), window.height()},
                 SdlBackend::ToSdl((main ? main->backgroundColor() : fallbackClear_).WithAlpha(1)));
    im.ctx = DrawContext{};
    im.ctx.list = &im.list;
    im.ctx.screenW = window.width();
    im.ctx.screenH = window.height();
    im.applied = {};
    for (const Batch& b : im.batches) {
        auto toScreen = b.canvas->WorldToScreen();
        if (!toScreen) continue;
        ++stats_.canvases;
        GameObject* root = b.canvas->gameObject();
        // The root contributes its full world transform; below it, each child multiplies in just
        // its own local one.
        im.DrawTree(root, *toScreen * root->transform()->LocalToWorld(), b.alpha, {}, true);
    }
    // The last mask drawn may have left its clip set, so it is lifted before the list is flushed.
    im.ApplyClip({});
    stats_.draws = im.ctx.draws();
    stats_.drawCalls = im.list.Flush(onlyChanges_);
    drawn_ = !im.list.changed().empty();
}

// Renders a fresh frame and saves it before presenting, as SDL does not promise that the back
// buffer keeps its contents afterwards. The frame is presented even if saving failed.
bool Renderer::Screenshot(const std::string& path) {
    Window& window = app_.Service<Window>();
    if (!window.isOpen()) {
        spdlog::error("render: no window to take '{}' from", path);
        return false;
    }
    Draw();
    const bool ok = window.SavePng(path);
    window.Present(impl_->list.changed());
    return ok;
}

std::vector<Renderer::Hit> Renderer::RaycastAll(Vector2 screen) {
    UpdateCanvases();
    std::vector<Hit> hits;
    for (const Batch& b : impl_->batches) {
        auto toScreen = b.canvas->WorldToScreen();
        if (!toScreen) continue;
        GameObject* root = b.canvas->gameObject();
        impl_->HitTree(root, *toScreen * root->transform()->LocalToWorld(), b.blocks, {}, true, screen, b,
                       b.canvas->camera(), hits);
    }
    // Hits were gathered in drawing order, so reversing puts the topmost first: if B is drawn over
    // A, the result is B, A.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
