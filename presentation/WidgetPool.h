// Ready-made copies of the colour effect "EfToColor", lent out for three seconds each.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace VantorGame {

// A popped copy is active for kLendSeconds of game time, then goes back, inactive, to the end of
// the idle list (a copy destroyed meanwhile is forgotten). With none idle, a pop makes a new copy;
// nullptr when the template cannot be made.
class WidgetPool : public engine::Singleton<WidgetPool> {
public:
    static constexpr const char* kTemplate = "Prefabs/EfToColor";
    static constexpr int kInitialCopies = 30;
    static constexpr float kLendSeconds = 3.0f;

    void Init();
    engine::GameObject* PopEffect();
    void InactiveAllObj();
    size_t IdleCount() const { return mEffects_.size(); }

private:
    std::vector<engine::Ref<engine::GameObject>> mEffects_;
};

}  // namespace VantorGame
