// A small notice on the table while the preference store cannot write: progress is not being saved.
#pragma once

#include "engine/core/Behaviour.h"

namespace VantorGame {

// Sits on an object whose children make the notice (a plate with a localized label). It shows
// them while the program's store is not saving (read-only, in memory only, or its last save
// failed) and hides them once a save succeeds again; it looks at the store on its first frame and
// then once a second of real time.
class StoreNotice : public engine::Behaviour {
public:
    static constexpr float kCheckSeconds = 1.0f;

    void Start() override { Refresh(); }
    void Update() override;
    void Refresh();
    bool shown() const { return shown_; }

private:
    float sinceCheck_ = 0;
    bool shown_ = false;
};

}  // namespace VantorGame
