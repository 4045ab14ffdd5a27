// Opacity that clips and fades drive: implemented by whatever draws (images, texts, canvas groups).
#pragma once

namespace engine {

// A component that also derives from AlphaTarget is found on its object by clips ("alpha" curves)
// and fade tweens: object->GetComponent<AlphaTarget>(). Alpha is 0 (invisible) to 1 (opaque).
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
