/*
 * Records a frame's copies, fills and quads as commands, then draws them in one go. Begin resets
 * the lists, the recording calls append to them, and Flush turns each command into a key (hash and
 * screen bounds) that it compares with the keys of the frame before to find the areas to redraw.
 * For each area, the commands are walked in drawing order, and unscaled copies and fills are first
 * cut by the opaque rectangles of later commands, looked up through a grid of screen tiles.
 * commands_ and keys_ run in parallel by index, and the order of commands decides both what hides
 * what and which keys are compared.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/SdlBackend.h"

namespace engine {

namespace {

constexpr int kTile = 64;
// Bounds the work per command: a cut that would leave more rectangles than this is not made.
constexpr size_t kMaxPieces = 8;
// Smaller opaque areas are not worth listing: 15 x 17 (255 pixels) is left out, 16 x 16 is kept.
constexpr int kMinOccluderArea = 256;

// Rectangles that merely touch do not overlap: the width or height comes out 0 and the result is
// false. out is written in either case, so it means something only after true.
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
    // Occlude cuts every piece by the same occluder, so pieces it misses must pass through whole.
    if (!Intersect(r, o, in)) {
        out.push_back(r);
        return;
    }
    // The bands above and below take the full width, those at the sides only the height of the
    // overlap, so the parts never overlap each other. {0,0,100,100} minus {20,30,50,40} gives
    // {0,0,100,30}, {0,70,100,30}, {0,30,20,40} and {70,30,30,40}. When o covers r, nothing is
    // added.
    if (in.y > r.y) out.push_back({r.x, r.y, r.w, in.y - r.y});
    if (in.y + in.h < r.y + r.h) out.push_back({r.x, in.y + in.h, r.w, r.y + r.h - (in.y + in.h)});
    if (in.x > r.x) out.push_back({r.x, in.y, in.x - r.x, in.h});
    if (in.x + in.w < r.x + r.w) out.push_back({in.x + in.w, in.y, r.x + r.w - (in.x + in.w), in.h});
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// The bounding box of both, which may take in pixels that belong to neither.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Widened to 64 bits before multiplying, so that sums and the scaled comparison in FindChanges
// have room.
int64_t Area(const SDL_Rect& r) { return Empty(r) ? 0 : int64_t{r.w} * r.h; }

// Folds v into the running hash. The result depends on the order of the folds, so KeyOf must mix
// the fields in the same order for every frame.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

// Each field keeps its low 16 bits, so a negative position still packs into its own quarter: x =
// -1 becomes 65535.
uint64_t Bits(const SDL_Rect& r) {
    return (uint64_t{static_cast<uint16_t>(r.x)} << 48) | (uint64_t{static_cast<uint16_t>(r.y)} << 32) |
           (uint64_t{static_cast<uint16_t>(r.w)} << 16) | uint64_t{static_cast<uint16_t>(r.h)};
}

uint64_t Bits(const SDL_Color& c) { return (uint64_t{c.r} << 24) | (uint64_t{c.g} << 16) | (uint64_t{c.b} << 8) | c.a; }

// Works on the bit pattern, so any change of a coordinate counts, even 0.0 against -0.0.
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

}  // namespace

// Leaves previous_ and its size alone, since the next Flush compares against them.
void DrawList::Begin(SDL_Renderer* renderer, int width, int height) {
    renderer_ = renderer;
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    commands_.clear();
    vertices_.clear();
    clips_.clear();
    currentClip_ = -1;
    // Equal to no clip index and not to -1 either, so the first ApplyClip of the frame reaches SDL
    // whatever clip the renderer had.
    appliedClip_ = -2;
    // Rounded up so that a partial tile at the edge counts: 1920 x 1080 gives 30 columns and 17
    // rows.
    tileCols_ = (width_ + kTile - 1) / kTile;
    tileRows_ = (height_ + kTile - 1) / kTile;
    tiles_.resize(static_cast<size_t>(tileCols_ * tileRows_));
    // Resizing keeps the lists of tiles that already existed, so they are emptied here while their
    // memory is reused.
    for (auto& t : tiles_) t.clear();
}

void DrawList::SetClip(const SDL_Rect* clip) {
    if (!clip) {
        currentClip_ = -1;
        return;
    }
    // Each call adds an entry instead of changing the last one, because commands already recorded
    // refer to their clip by index.
    clips_.push_back(*clip);
    currentClip_ = static_cast<int>(clips_.size() - 1);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod,
                    const SDL_Rect& opaque) {
    Command c{};
    c.texture = texture;
    c.src = src;
    c.dst = dst;
    c.color = mod;
    c.clip = currentClip_;
    c.vertex = -1;
    // Equal sizes mean one source pixel per screen pixel, which is what lets DrawPiece draw any
    // part of the picture by shifting the source. A scaled copy is drawn whole instead.
    c.kind = src.w == dst.w && src.h == dst.h ? Kind::Copy : Kind::ScaledCopy;
    if (c.kind == Kind::Copy && opaque.w > 0 && opaque.h > 0) {
        SDL_Rect in;
        if (Intersect(src, opaque, in)) {
            // Moves the opaque part from source to screen coordinates. With src at (10,10), dst at
            // (200,100) and an opaque part {20,20,30,30} inside src, the result is
            // {210,110,30,30}.
            c.ownOpaque = {dst.x + (in.x - src.x), dst.y + (in.y - src.y), in.w, in.h};
            // A picture faded by its alpha lets what is below show through, so it must not hide
            // earlier commands.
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
    // An index, not a pointer: vertices_ may move its storage as later quads are added.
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

// clip is an index into clips_, or negative to switch clipping off. The last value is remembered
// to spare SDL repeated calls, so the renderer's clip must not be changed elsewhere during a
// flush.
void DrawList::ApplyClip(int clip) {
    if (clip == appliedClip_) return;
    appliedClip_ = clip;
    SDL_RenderSetClipRect(renderer_, clip < 0 ? nullptr : &clips_[static_cast<size_t>(clip)]);
}

// pieces comes in holding one rectangle, the area command index would draw, and goes out holding
// what remains visible after later occluders are cut away. Empty means the command is hidden
// entirely.
void DrawList::Occlude(size_t index, std::vector<SDL_Rect>& pieces) {
    // An occluder is listed in every tile it touches. Marking it with this call's stamp handles it
    // once without clearing seen_ for each command.
    ++stamp_;
    // After wrapping round, old marks could match new stamps, so the marks are wiped and 0 stays
    // reserved for "not seen".
    if (stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    const SDL_Rect& area = pieces.front();
    // The tile range is worked out before any cutting, because the swap below moves the list that
    // area refers to. An area with x = 100 and w = 100 spans columns 1 to 3 (100 / 64 to 199 /
    // 64).
    const int tx0 = std::max(0, area.x / kTile), tx1 = std::min(tileCols_ - 1, (area.x + area.w - 1) / kTile);
    const int ty0 = std::max(0, area.y / kTile), ty1 = std::min(tileRows_ - 1, (area.y + area.h - 1) / kTile);
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx) {
            const auto& tile = tiles_[static_cast<size_t>(ty * tileCols_ + tx)];
            // Occluders are listed in drawing order: only those after this command hide it.
            auto from = std::upper_bound(tile.begin(), tile.end(), static_cast<uint32_t>(index));
            for (auto it = from; it != tile.end(); ++it) {
                if (seen_[*it] == stamp_) continue;
                seen_[*it] = stamp_;
                const SDL_Rect& o = commands_[*it].opaque;
                scratch_.clear();
                for (const SDL_Rect& p : pieces) Subtract(p, o, scratch_);
                // Skipping an occluder costs overdraw but does not change the picture, as the
                // later command still paints over these pixels.
                if (scratch_.size() > kMaxPieces) continue;  // too fragmented: leave it
                pieces.swap(scratch_);
                if (pieces.empty()) return;
            }
        }
}

// Draws one visible part of an unscaled copy and returns the number of SDL calls. The caller has
// already set the texture's colour and alpha.
int DrawList::DrawPiece(const Command& c, const SDL_Rect& piece) {
    int calls = 0;
    auto copy = [&](const SDL_Rect& d, SDL_BlendMode mode) {
        if (d.w <= 0 || d.h <= 0) return;
        const SDL_Rect s{c.src.x + (d.x - c.dst.x), c.src.y + (d.y - c.dst.y), d.w, d.h};
        SDL_SetTextureBlendMode(c.texture, mode);
        SDL_RenderCopy(renderer_, c.texture, &s, &d);
        ++calls;
    };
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

DrawList::Key DrawList::KeyOf(const Command& c) const {
    const SDL_Rect screen{0, 0, width_, height_};
    // The rectangle itself goes into the hash, not its index, since the index depends on how many
    // clips were set earlier in the frame.
    const SDL_Rect clip = c.clip >= 0 ? clips_[static_cast<size_t>(c.clip)] : screen;
    // A texture's serial tells a new picture from an old one made again at the same address.
    const uint64_t serial = c.texture ? SdlBackend::SerialOf(c.texture) : 0;
    uint64_t h = Mix(static_cast<uint64_t>(c.kind), serial ? serial : reinterpret_cast<uintptr_t>(c.texture));
    h = Mix(Mix(Mix(h, Bits(c.src)), Bits(c.dst)), Bits(c.color));
    h = Mix(h, Bits(clip));
    SDL_Rect bounds = c.dst;
    if (c.kind == Kind::Geometry) {
        // A quad has no dst, so its bounds come from its four corners, and their positions,
        // texture coordinates and colours all join the hash.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = 0; i < 4; ++i) {
            const SDL_Vertex& v = vertices_[static_cast<size_t>(c.vertex + i)];
            h = Mix(Mix(Mix(h, Bits(v.position.x) << 32 | Bits(v.position.y)),
                        Bits(v.tex_coord.x) << 32 | Bits(v.tex_coord.y)),
                    Bits(v.color));
            x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
        }
        // A pixel of margin: the rasterizer may touch the pixel an edge runs through.
        const float lo = -1e6f, hi = 1e6f;
        // Clamped first, because converting a float beyond the range of int is undefined. Corners
        // from x = 10.2 to 20.7 give 9 to 22.
        const int ix0 = static_cast<int>(std::floor(std::clamp(x0, lo, hi))) - 1;
        const int iy0 = static_cast<int>(std::floor(std::clamp(y0, lo, hi))) - 1;
        const int ix1 = static_cast<int>(std::ceil(std::clamp(x1, lo, hi))) + 1;
        const int iy1 = static_cast<int>(std::ceil(std::clamp(y1, lo, hi))) + 1;
        bounds = {ix0, iy0, ix1 - ix0, iy1 - iy0};
    }
    SDL_Rect out;
    if (!Intersect(bounds, screen, out) || !Intersect(out, clip, out)) out = {0, 0, 0, 0};
    return {h, out, c.kind == Kind::ScaledCopy || c.kind == Kind::Geometry};
}

void DrawList::AddChanged(const SDL_Rect& r) {
    if (Empty(r)) return;
    changed_.push_back(r);
    // Overlapping areas become one, so that no pixel is drawn twice; more than a few merge where
    // that adds the least area.
    constexpr size_t kMaxAreas = 8;
    // A merged rectangle is larger and may now overlap others, so the search starts over after
    // each merge. Every merge removes one entry, which ends the loop; the areas left are disjoint
    // and at most kMaxAreas. {0,0,10,10} and {5,5,10,10} become {0,0,15,15}.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < changed_.size() && !merged; ++i)
            for (size_t j = i + 1; j < changed_.size() && !merged; ++j) {
                SDL_Rect in;
                if (!Intersect(changed_[i], changed_[j], in)) continue;
                changed_[i] = Union(changed_[i], changed_[j]);
                changed_.erase(changed_.begin() + static_cast<ptrdiff_t>(j));
                merged = true;
            }
        if (!merged && changed_.size() > kMaxAreas) {
            size_t bi = 0, bj = 1;
            int64_t best = INT64_MAX;
            for (size_t i = 0; i < changed_.size(); ++i)
                for (size_t j = i + 1; j < changed_.size(); ++j) {
                    // The extra pixels a merge would redraw. {0,0,10,10} and {20,0,10,10} join to
                    // 30 x 10, so 300 - 100 - 100 = 100.
                    const int64_t grow = Area(Union(changed_[i], changed_[j])) - Area(changed_[i]) - Area(changed_[j]);
                    if (grow < best) best = grow, bi = i, bj = j;
                }
            changed_[bi] = Union(changed_[bi], changed_[bj]);
            changed_.erase(changed_.begin() + static_cast<ptrdiff_t>(bj));
            merged = true;
        }
    }
}

void DrawList::FindChanges(const SDL_Rect& screen) {
    changed_.clear();
    // With no usable frame before, or one of another size, there is nothing to compare with and
    // the whole screen counts as changed.
    if (!previousValid_ || previousWidth_ != width_ || previousHeight_ != height_) {
        changed_.push_back(screen);
        return;
    }
    const size_t n = previous_.size(), m = keys_.size();
    if (n == m) {
        for (size_t i = 0; i < n; ++i)
            if (previous_[i].hash != keys_[i].hash) {
                // The old place must be redrawn to uncover what was below, the new one to show the
                // command.
                AddChanged(previous_[i].bounds);
                AddChanged(keys_[i].bounds);
            }
    } else {
        // When commands were added or removed, the common start and end are skipped and everything
        // between counts as changed. From A B C D to A X B C D, head is 1 and tail is 3, so only X
        // is added. The limits on tail keep it from counting entries that head already took.
        size_t head = 0, tail = 0;
        while (head < n && head < m && previous_[head].hash == keys_[head].hash) ++head;
        while (tail < n - head && tail < m - head && previous_[n - 1 - tail].hash == keys_[m - 1 - tail].hash) ++tail;
        for (size_t i = head; i < n - tail; ++i) AddChanged(previous_[i].bounds);
        for (size_t i = head; i < m - tail; ++i) AddChanged(keys_[i].bounds);
    }
    // A scaled or rotated draw is never cut: an area it reaches grows to hold all of it.
    for (int pass = 0; pass < 8; ++pass) {
        bool grew = false;
        for (const Key& k : keys_) {
            if (!k.whole || Empty(k.bounds)) continue;
            for (const SDL_Rect& area : changed_) {
                SDL_Rect in;
                if (!Intersect(area, k.bounds, in) || Contains(area, k.bounds)) continue;
                // AddChanged may move or erase entries of changed_, so the loop over it must be
                // left at once. Another pass then looks at the grown areas, which may reach
                // further whole draws.
                AddChanged(Union(area, k.bounds));
                grew = true;
                break;
            }
        }
        if (!grew) break;
    }
    int64_t total = 0;
    for (const SDL_Rect& r : changed_) total += Area(r);
    // Beyond 60 percent of the screen, one full redraw replaces the separate areas. At 1280 x 720
    // (921600 pixels) the limit is 552960.
    if (total * 10 > Area(screen) * 6) changed_.assign(1, screen);
}

void DrawList::DrawArea(const SDL_Rect& region, int& calls) {
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        SDL_Rect area;
        // keys_[i] belongs to commands_[i], so Flush must have built the keys from this very list.
        if (!Intersect(keys_[i].bounds, region, area)) continue;
        switch (c.kind) {
            case Kind::Copy:
            case Kind::Fill: {
                pieces_.clear();
                pieces_.push_back(area);
                Occlude(i, pieces_);
                if (pieces_.empty()) break;
                ApplyClip(-1);  // the pieces lie inside the clip already
                if (c.kind == Kind::Fill) {
                    SDL_SetRenderDrawBlendMode(renderer_, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                    // All visible pieces of a fill go out as one SDL call, whereas a copy needs at
                    // least one for each piece.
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
                // Not cut into pieces, so it relies on the renderer's clip instead.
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
                    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                    // The vertices carry the tint, so whatever an earlier copy left on the texture
                    // is reset to neutral.
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                }
                // Two triangles sharing the diagonal from corner 0 to corner 2, so the four
                // vertices must run around the quad in order.
                static const int indices[6] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(renderer_, c.texture, &vertices_[static_cast<size_t>(c.vertex)], 4, indices, 6);
                ++calls;
                break;
            }
        }
    }
}

int DrawList::Flush(bool onlyChanges) {
    const SDL_Rect screen{0, 0, width_, height_};
    // Built on a full redraw too: DrawArea needs the bounds, and the next flush needs something to
    // compare with.
    keys_.clear();
    for (const Command& c : commands_) keys_.push_back(KeyOf(c));
    if (onlyChanges) {
        FindChanges(screen);
    } else {
        changed_.assign(1, screen);
    }

    int calls = 0;
    if (!changed_.empty()) {
        // Occluders into the tiles they touch, in drawing order.
        seen_.assign(commands_.size(), 0);
        // Occlude raises the stamp before using it, so the first one is 1 and differs from the
        // zeros in seen_.
        stamp_ = 0;
        for (size_t i = 0; i < commands_.size(); ++i) {
            const SDL_Rect& o = commands_[i].opaque;
            if (o.w <= 0 || o.h <= 0 || o.w * o.h < kMinOccluderArea) continue;
            const int tx0 = std::max(0, o.x / kTile), tx1 = std::min(tileCols_ - 1, (o.x + o.w - 1) / kTile);
            const int ty0 = std::max(0, o.y / kTile), ty1 = std::min(tileRows_ - 1, (o.y + o.h - 1) / kTile);
            // Commands are visited in ascending order, which keeps each tile's list sorted for the
            // binary search in Occlude.
            for (int ty = ty0; ty <= ty1; ++ty)
                for (int tx = tx0; tx <= tx1; ++tx)
                    tiles_[static_cast<size_t>(ty * tileCols_ + tx)].push_back(static_cast<uint32_t>(i));
        }
        for (const SDL_Rect& area : changed_) DrawArea(area, calls);
        // Leaves the renderer unclipped and blending for whatever is drawn after the flush.
        ApplyClip(-1);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    // This frame's keys become the ones to compare with, even if nothing was drawn. The old list
    // stays in keys_ for its memory and is cleared at the next flush.
    previous_.swap(keys_);
    previousValid_ = true;
    previousWidth_ = width_;
    previousHeight_ = height_;
    commands_.clear();
    vertices_.clear();
    clips_.clear();
    currentClip_ = -1;
    for (auto& t : tiles_) t.clear();
    return calls;
}

}  // namespace engine
