// What a graphic is given to draw itself: its place on the screen, the inherited opacity and the target.
#pragma once

#include <cstdint>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

class DrawList;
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
    // Draws a 9-sliced region into a local rectangle: the corners keep their size, the edges and the
    // centre stretch. border: left, top, right, bottom in texture pixels; unitsPerPixel: local units
    // per border pixel. On a straight, unmirrored placement every piece lands on whole screen
    // pixels, the corners are copied at the raster's size and the stretched pieces sample only
    // pixels inside their own slice; otherwise each piece is drawn as DrawTexture draws it.
    void DrawSliced(const Texture& texture, const Rect& source, const float (&border)[4], const Rect& local,
                    float unitsPerPixel, Color tint, bool fillCenter);
    // Fills a local rectangle with a colour.
    void FillRect(const Rect& local, Color color);

    // Draws recorded so far (pictures and fills, before they are cut up).
    int draws() const { return draws_; }

    // Set up by the renderer: where the draws go, the clip in force, the target's size.
    DrawList* list = nullptr;
    bool clipped = false;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;  // screen pixels
    int screenW = 0, screenH = 0;

private:
    int draws_ = 0;
};

}  // namespace engine
