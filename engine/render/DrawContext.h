// What a graphic is given to draw itself: its place on the screen, the inherited opacity and the target.
#pragma once

#include <cstdint>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

class Texture;

class DrawContext {
public:
    // The graphic's local space (layout units of its RectTransform, y up) to screen pixels.
    Affine2D toScreen;
    // The CanvasGroup alphas above the graphic multiplied together (its own colour not included).
    float groupAlpha = 1;

    // Screen pixels per local unit (the geometric mean of the two axes).
    float pixelsPerUnit() const;
    // Draws the source region (texture pixels, top-left origin) into a local rectangle, tinted.
    // rasterScale (screen pixels per texture pixel) picks the raster of vector art; 0 means the
    // scale at which this region is drawn.
    void DrawTexture(const Texture& texture, const Rect& source, const Rect& local, Color tint, float rasterScale = 0);
    // Fills a local rectangle with a colour.
    void FillRect(const Rect& local, Color color);

    int drawCalls() const { return drawCalls_; }

    // Set up by the renderer.
    void* target = nullptr;
    bool clipped = false;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;  // screen pixels
    int screenW = 0, screenH = 0;

private:
    int drawCalls_ = 0;
};

}  // namespace engine
