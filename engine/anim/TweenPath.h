// A path through points for tweens: straight segments or a Catmull-Rom curve, travelled at even speed.
#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class TweenPath {
public:
    TweenPath() = default;
    // The path passes through every point in order. A Catmull-Rom path is measured with
    // `resolution` samples per segment, and is travelled at even speed along those samples.
    TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

    // The point at a fraction 0..1 of the path's length (clamped); 1 is exactly the last point.
    Vector3 Evaluate(float t) const;
    float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

private:
    std::vector<Vector3> samples_;
    std::vector<float> cumulative_;  // distance from the start to each sample
};

}  // namespace engine
