/*
 * Turns the points into a chain of samples with a running distance for each, then finds positions
 * by distance instead of by point index, which is what makes the speed even. The constructor does
 * the measuring once; Evaluate only searches and blends.
 */
#include "engine/anim/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// At t = 0 this gives p1 and at t = 1 it gives p2; p0 and p3 only bend the curve between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}
}  // namespace

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution) {
    // Both lists stay empty, which Evaluate and length check for; the code below needs at least
    // one sample.
    if (points.empty()) return;
    resolution = std::clamp(resolution, 1, 100);
    if (type == PathType::Linear || points.size() < 3) {
        samples_ = std::move(points);
    } else {
        const size_t n = points.size();
        auto at = [&](long i) {
            // Reflected end points, so the curve starts and ends heading along its first and last segment.
            if (i < 0) return points[0] * 2 - points[1];
            if (i >= static_cast<long>(n)) return points[n - 1] * 2 - points[n - 2];
            return points[static_cast<size_t>(i)];
        };
        // The first point is added once and each segment then adds `resolution` samples: three
        // points at resolution 10 give 1 + 2 * 10 = 21.
        samples_.push_back(points[0]);
        for (long s = 0; s + 1 < static_cast<long>(n); ++s)
            for (int k = 1; k <= resolution; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(resolution);
                // The end of a segment is copied, not computed, so rounding can't move the curve
                // off the given point.
                samples_.push_back(k == resolution ? points[static_cast<size_t>(s + 1)]
                                                   : CatmullRom(at(s - 1), at(s), at(s + 1), at(s + 2), t));
            }
    }
    cumulative_.resize(samples_.size());
    cumulative_[0] = 0;
    for (size_t i = 1; i < samples_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + std::sqrt(Vector3::SqrDistance(samples_[i - 1], samples_[i]));
}

Vector3 TweenPath::Evaluate(float t) const {
    if (samples_.empty()) return {};
    if (t >= 1 || samples_.size() == 1) return t >= 1 ? samples_.back() : samples_.front();
    if (t <= 0) return samples_.front();
    const float total = cumulative_.back();
    // All the points coincide, so there is no distance to divide up.
    if (total <= 0) return samples_.back();
    const float d = t * total;
    // Finds the first sample beyond d. With distances 0, 10 and 40 and t = 0.5, d is 20, i is 2
    // and f is (20 - 10) / 30, a third of the way along the second segment.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    const size_t i = static_cast<size_t>(std::max<long>(1, it - cumulative_.begin()));
    if (i >= samples_.size()) return samples_.back();
    const float span = cumulative_[i] - cumulative_[i - 1];
    const float f = span > 0 ? (d - cumulative_[i - 1]) / span : 1;
    return Vector3::Lerp(samples_[i - 1], samples_[i], f);
}

}  // namespace engine
