/*
 * Records a frame's draws and replays them in order, leaving out parts that later opaque
 * rectangles cover. Begin() sets the target and the tile grid, SetClip() governs the commands
 * recorded after it, and Flush() draws and empties the list. Flush() first enters large opaque
 * areas into the tiles they touch; Occlude() then looks up the tiles under a command and cuts its
 * rectangle into visible pieces. Only fills and unscaled pictures are cut or hide others; scaled
 * pictures and geometry are drawn whole.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

// Side in pixels of the grid squares that limit which occluders a command is tested against.
constexpr int kTile = 64;
// An occluder that would leave more pieces than this is ignored, trading overdraw for fewer draw
// calls.
constexpr size_t kMaxPieces = 8;
// In pixels: a 16 by 16 rectangle just qualifies, 16 by 15 does not.
constexpr int kMinOccluderArea = 256;

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    out.x = std::max(a.x, b.x);
    out.y = std::max(a.y, b.y);
    out.w = std::min(a.x + a.w, b.x + b.w) - out.x;
    out.h = std::min(a.y + a.h, b.y + b.h) - out.y;
    return out.w > 0 && out.h > 0;
}

// r minus o (which overlaps it) as up to four rectangles.
void Subtract(const SDL_Rect& r, const SDL_Rect& o, std::vector<SDL_Rect>& out) {
    SDL_Rect in;
    if (!Intersect(r, o, in)) {
        out.push_back(r);
        return;
    }
    // Top and bottom strips take the full width, left and right only the height of the overlap, so
    // the parts never overlap. Cutting 20 by 20 at (40, 40) out of 100 by 100 at the origin leaves
    // two strips of 100 by 40 and two of 40 by 20; a full cover leaves nothing.
    if (in.y > r.y) out.push_back({r.x, r.y, r.w, in.y - r.y});
    if (in.y + in.h < r.y + r.h) out.push_back({r.x, in.y + in.h, r.w, r.y + r.h - (in.y + in.h)});
    if (in.x > r.x) out.push_back({r.x, in.y, in.x - r.x, in.h});
    if (in.x + in.w < r.x + r.w) out.push_back({in.x + in.w, in.y, r.x + r.w - (in.x + in.w), in.h});
}

}  // namespace

void DrawList::Begin(SDL_Renderer* renderer, int width, int height) {
    renderer_ = renderer;
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    commands_.clear();
    vertices_.clear();
    clips_.clear();
    currentClip_ = -1;
    // No clip index is -2, so the first ApplyClip() after this reaches SDL whatever its argument.
    appliedClip_ = -2;
    // Rounded up so that a part tile at the edge counts: 720 pixels need 12 columns.
    tileCols_ = (width_ + kTile - 1) / kTile;
    tileRows_ = (height_ + kTile - 1) / kTile;
    tiles_.resize(static_cast<size_t>(tileCols_ * tileRows_));
    for (auto& t : tiles_) t.clear();
}

void DrawList::SetClip(const SDL_Rect* clip) {
    if (!clip) {
        currentClip_ = -1;
        return;
    }
    clips_.push_back(*clip);
    // Commands keep an index rather than a pointer, because clips_ may move as it grows.
    currentClip_ = static_cast<int>(clips_.size() - 1);
}

// The texture pointer is only stored, so the texture must stay alive until Flush().
void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod,
                    const SDL_Rect& opaque) {
    Command c{};
    c.texture = texture;
    c.src = src;
    c.dst = dst;
    c.color = mod;
    c.clip = currentClip_;
    c.vertex = -1;
    c.kind = src.w == dst.w && src.h == dst.h ? Kind::Copy : Kind::ScaledCopy;
    if (c.kind == Kind::Copy && opaque.w > 0 && opaque.h > 0) {
        SDL_Rect in;
        if (Intersect(src, opaque, in)) {
            // The opaque area moves from texture to screen pixels by a plain shift, as the sizes
            // are equal: {10, 10, 80, 80} of a source at the origin drawn at (50, 20) becomes {60,
            // 30, 80, 80}.
            c.ownOpaque = {dst.x + (in.x - src.x), dst.y + (in.y - src.y), in.w, in.h};
            // A translucent tint lets what lies below show through, so such a picture hides
            // nothing.
            if (mod.a == 255) {
                c.opaque = c.ownOpaque;
                if (c.clip >= 0 && !Intersect(c.opaque, clips_[static_cast<size_t>(c.clip)], c.opaque)) c.opaque = {};
            }
        }
    }
    commands_.push_back(c);
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex (&v)[4]) {
    Command c{};
    c.kind = Kind::Geometry;
    c.texture = texture;
    c.clip = currentClip_;
    // Index of the first of the four vertices, which stays good when vertices_ grows.
    c.vertex = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + 4);
    commands_.push_back(c);
}

void DrawList::Fill(const SDL_Rect& rect, SDL_Color color) {
    Command c{};
    c.kind = Kind::Fill;
    c.dst = rect;
    c.color = color;
    c.clip = currentClip_;
    c.vertex = -1;
    if (color.a == 255) {
        c.opaque = rect;
        if (c.clip >= 0 && !Intersect(c.opaque, clips_[static_cast<size_t>(c.clip)], c.opaque)) c.opaque = {};
    }
    commands_.push_back(c);
}

void DrawList::ApplyClip(int clip) {
    if (clip == appliedClip_) return;
    appliedClip_ = clip;
    SDL_RenderSetClipRect(renderer_, clip < 0 ? nullptr : &clips_[static_cast<size_t>(clip)]);
}

void DrawList::Occlude(size_t index, std::vector<SDL_Rect>& pieces) {
    // A new stamp makes all occluders unseen without clearing seen_; only when the counter wraps
    // to 0 must the old marks be wiped.
    ++stamp_;
    if (stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    // area refers into pieces, so the tile range is worked out before the swaps below change that
    // vector.
    const SDL_Rect& area = pieces.front();
    const int tx0 = std::max(0, area.x / kTile), tx1 = std::min(tileCols_ - 1, (area.x + area.w - 1) / kTile);
    const int ty0 = std::max(0, area.y / kTile), ty1 = std::min(tileRows_ - 1, (area.y + area.h - 1) / kTile);
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx) {
            const auto& tile = tiles_[static_cast<size_t>(ty * tileCols_ + tx)];
            // Occluders are listed in drawing order: only those after this command hide it.
            auto from = std::upper_bound(tile.begin(), tile.end(), static_cast<uint32_t>(index));
            for (auto it = from; it != tile.end(); ++it) {
                // An occluder may be listed in several tiles; testing it once per command is
                // enough.
                if (seen_[*it] == stamp_) continue;
                seen_[*it] = stamp_;
                const SDL_Rect& o = commands_[*it].opaque;
                // The cut is built in scratch_ so that pieces stays as it was if the result is
                // refused, which only costs overdraw.
                scratch_.clear();
                for (const SDL_Rect& p : pieces) Subtract(p, o, scratch_);
                if (scratch_.size() > kMaxPieces) continue;  // too fragmented: leave it
                pieces.swap(scratch_);
                if (pieces.empty()) return;
            }
        }
}

int DrawList::DrawPiece(const Command& c, const SDL_Rect& piece) {
    int calls = 0;
    auto copy = [&](const SDL_Rect& d, SDL_BlendMode mode) {
        if (d.w <= 0 || d.h <= 0) return;
        // Source and target have the same scale, so a piece starting 5 pixels right of dst.x reads
        // from src.x + 5.
        const SDL_Rect s{c.src.x + (d.x - c.dst.x), c.src.y + (d.y - c.dst.y), d.w, d.h};
        SDL_SetTextureBlendMode(c.texture, mode);
        SDL_RenderCopy(renderer_, c.texture, &s, &d);
        ++calls;
    };
    // Splitting can cost four extra calls, so it needs an opaque part of at least a quarter of the
    // piece: 50 by 50 in 100 by 100 is just enough.
    SDL_Rect in;
    // The picture's opaque middle needs no blending; only its rim does.
    if (c.color.a == 255 && c.ownOpaque.w > 0 && Intersect(piece, c.ownOpaque, in) &&
        in.w * in.h * 4 >= piece.w * piece.h) {
        scratch_.clear();
        Subtract(piece, in, scratch_);
        for (const SDL_Rect& rim : scratch_) copy(rim, SDL_BLENDMODE_BLEND);
        copy(in, SDL_BLENDMODE_NONE);
    } else {
        copy(piece, SDL_BLENDMODE_BLEND);
    }
    return calls;
}

// Runs in two passes, because a command is hidden by later ones: the occluders must all be in the
// tiles before the first draw. Returns the number of SDL draw calls made.
int DrawList::Flush() {
    // Occluders into the tiles they touch, in drawing order.
    seen_.assign(commands_.size(), 0);
    stamp_ = 0;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const SDL_Rect& o = commands_[i].opaque;
        if (o.w <= 0 || o.h <= 0 || o.w * o.h < kMinOccluderArea) continue;
        const int tx0 = std::max(0, o.x / kTile), tx1 = std::min(tileCols_ - 1, (o.x + o.w - 1) / kTile);
        const int ty0 = std::max(0, o.y / kTile), ty1 = std::min(tileRows_ - 1, (o.y + o.h - 1) / kTile);
        // Commands are entered by rising index, which keeps each tile sorted as the binary search
        // in Occlude() requires.
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx)
                tiles_[static_cast<size_t>(ty * tileCols_ + tx)].push_back(static_cast<uint32_t>(i));
    }

    int calls = 0;
    const SDL_Rect screen{0, 0, width_, height_};
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        switch (c.kind) {
            case Kind::Copy:
            case Kind::Fill: {
                SDL_Rect area;
                if (!Intersect(c.dst, screen, area)) break;
                if (c.clip >= 0 && !Intersect(area, clips_[static_cast<size_t>(c.clip)], area)) break;
                pieces_.clear();
                pieces_.push_back(area);
                Occlude(i, pieces_);
                if (pieces_.empty()) break;
                ApplyClip(-1);  // the pieces lie inside the clip already
                if (c.kind == Kind::Fill) {
                    // An opaque colour replaces what is below it, so blending would be wasted
                    // work.
                    SDL_SetRenderDrawBlendMode(renderer_, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                    // One call fills all the pieces, so a fill that was cut up still counts once.
                    SDL_RenderFillRects(renderer_, pieces_.data(), static_cast<int>(pieces_.size()));
                    ++calls;
                } else {
                    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                    SDL_SetTextureAlphaMod(c.texture, c.color.a);
                    drawn_.assign(pieces_.begin(), pieces_.end());  // DrawPiece uses the scratch lists
                    for (const SDL_Rect& p : drawn_) calls += DrawPiece(c, p);
                }
                break;
            }
            case Kind::ScaledCopy:
                ApplyClip(c.clip);
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_RenderCopy(renderer_, c.texture, &c.src, &c.dst);
                ++calls;
                break;
            case Kind::Geometry: {
                ApplyClip(c.clip);
                if (c.texture) {
                    // The tint is already in the vertex colours, so the texture's own is set to
                    // neutral.
                    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                }
                static const int indices[6] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(renderer_, c.texture, &vertices_[static_cast<size_t>(c.vertex)], 4, indices, 6);
                ++calls;
                break;
            }
        }
    }
    // Leaves the renderer without a clip and with blending on for whatever draws next.
    ApplyClip(-1);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    commands_.clear();
    vertices_.clear();
    clips_.clear();
    currentClip_ = -1;
    for (auto& t : tiles_) t.clear();
    return calls;
}

}  // namespace engine
