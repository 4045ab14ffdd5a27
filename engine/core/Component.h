// A part attached to a GameObject; the base of every component, with or without a lifecycle.
#pragma once

namespace engine {

class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool destroyPending_ = false;
};

}  // namespace engine
