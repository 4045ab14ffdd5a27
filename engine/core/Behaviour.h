// A component with a lifecycle: awake, enable, start, the per-frame hooks, disable and destroy.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// Calls come from the Application's frame (see Application.h for the order within one frame):
// Awake once, when the component is added to an active object or its object first becomes
// active; OnEnable each time it becomes active and enabled; Start once, on the first frame it is
// active and enabled, before its first FixedUpdate or Update; OnDisable when it stops being active
// and enabled; OnDestroy when it is destroyed (after OnDisable).
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The program goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Application;
    // Brings the enabled callbacks in line with the object's state.
    void Refresh();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    int registryIndex_ = -1;
};

}  // namespace engine
