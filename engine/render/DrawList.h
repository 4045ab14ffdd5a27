// Internal to the render library: a frame's draw commands, cut where later opaque pictures hide them, then drawn.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

namespace engine {

// Commands are kept in drawing order. Before drawing, each unscaled copy and each fill loses the
// parts that later opaque copies and fills cover (as rectangles, a few pieces at most), and the
// opaque middle of each unscaled picture is copied without blending; on the software renderer
// this removes most of a card table's overdraw. Rotated, mirrored and scaled draws are drawn as
// they are and hide nothing.
//
// With onlyChanges, a flush compares the frame with the one flushed before and draws only the
// areas where they differ (none at all when they are the same), onto a target that still holds
// the frame before; a rotated or scaled draw inside a changed area widens it to the whole draw,
// so every pixel comes out as a full redraw would make it.
class DrawList {
public:
    void Begin(SDL_Renderer* renderer, int width, int height);
    // Later commands are clipped to the rectangle (or not at all).
    void SetClip(const SDL_Rect* clip);
    // opaque: the picture's fully opaque pixels in source coordinates (empty when none).
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod, const SDL_Rect& opaque);
    void Geometry(SDL_Texture* texture, const SDL_Vertex (&v)[4]);
    void Fill(const SDL_Rect& rect, SDL_Color color);
    // Draws everything (or what changed) and empties the list; returns the SDL draw calls made.
    int Flush(bool onlyChanges = false);
    // The next flush draws everything (the target's pixels were lost or drawn over).
    void Invalidate() { previousValid_ = false; }
    // The screen rectangles the last flush drew (empty when nothing changed).
    const std::vector<SDL_Rect>& changed() const { return changed_; }
    size_t size() const { return commands_.size(); }

private:
    enum class Kind : uint8_t { Copy, ScaledCopy, Geometry, Fill };
    struct Command {
        Kind kind;
        SDL_Texture* texture;
        SDL_Rect src, dst;
        SDL_Rect opaque;     // screen pixels this command covers for sure (clipped); w = 0 for none
        SDL_Rect ownOpaque;  // screen pixels of the picture's opaque middle (unclipped)
        SDL_Color color;
        int clip;    // index into clips_, -1 for none
        int vertex;  // first of four in vertices_
    };
    // What a command draws and where, to tell one frame from the next.
    struct Key {
        uint64_t hash;
        SDL_Rect bounds;  // screen pixels it may touch (clipped); empty when none
        bool whole;       // scaled or rotated: drawn whole, never cut by a changed area
    };
    Key KeyOf(const Command& c) const;
    void FindChanges(const SDL_Rect& screen);
    void AddChanged(const SDL_Rect& r);
    void DrawArea(const SDL_Rect& area, int& calls);
    void Occlude(size_t index, std::vector<SDL_Rect>& pieces);
    int DrawPiece(const Command& c, const SDL_Rect& piece);
    void ApplyClip(int clip);

    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> clips_;
    int currentClip_ = -1;
    int appliedClip_ = -2;
    // Occluders by screen tile.
    int tileCols_ = 0, tileRows_ = 0;
    std::vector<std::vector<uint32_t>> tiles_;
    std::vector<uint32_t> seen_;
    uint32_t stamp_ = 0;
    std::vector<SDL_Rect> pieces_, scratch_, drawn_;
    std::vector<Key> keys_, previous_;
    bool previousValid_ = false;
    int previousWidth_ = 0, previousHeight_ = 0;
    std::vector<SDL_Rect> changed_;
};

}  // namespace engine
