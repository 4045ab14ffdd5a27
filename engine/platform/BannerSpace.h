// The room that advertising banners take at the screen's edges, for the game to keep its controls out of.
#pragma once

// Each banner client says what it covers while its banner shows (layout units of the interface
// canvas at the bottom and at the top) and frees it when the banner hides or goes; the room taken
// is the largest of theirs. Changes() counts the changes, so a reader can poll cheaply once a frame.
// Main thread only.

#include <cstdint>

namespace engine {

class BannerSpace {
public:
    static void Take(const void* owner, float bottom, float top);
    static void Free(const void* owner);
    static float Bottom();
    static float Top();
    static uint64_t Changes();
};

}  // namespace engine
