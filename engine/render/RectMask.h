// Clips everything drawn below its object to its RectTransform's rectangle (as seen on the screen).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The clip is the screen-aligned box around the rectangle; masks inside masks clip to both.
// The pointer does not hit clipped-away parts either.
class RectMask : public Behaviour {};

}  // namespace engine
