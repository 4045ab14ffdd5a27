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
    // Destroy was called on it (or its object); it gets no further frame calls.
    bool destroyPending() const { return destroyPending_; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool destroyPending_ = false;
};

}  // namespace engine
