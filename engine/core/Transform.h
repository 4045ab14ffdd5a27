// Position, rotation and scale of an object in its parent's space, and the conversions to the world.
#pragma once

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

// The world is two-dimensional with y upwards; z is carried along (added down the hierarchy) and
// never scaled or rotated. Rotation is in degrees, counter-clockwise, about z.
class Transform : public Component {
public:
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The world scale, read off the world map's axes (sign of x carries a mirror).
    Vector3 lossyScale() const;

    // The parent's transform, nullptr for a root.
    Transform* parent() const;
    Affine2D LocalToParent() const;
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
