// The hint mover: glides ghost copies of cards and the hint frame to their target, with pauses around it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace VantorGame {

class CardBase;
class CardSlot;

// Frame 0.5 s, a glide of about 0.43 s, a rest of 0.5 s, then finCallback(hint_move). The
// millisecond clock is engine::Clock::Current().RealSeconds(), so tests can drive it.
class HintMoveCtrl {
public:
    enum class State : int32_t { none = 0, delay = 1, show_frame = 2, hint_move = 3, hide_all = 4 };
    using Callback = std::function<void(State)>;

    std::vector<CardBase*> cardList;
    std::vector<engine::Vector3> movePosition;
    float speed = 0;
    int depth = 1000;
    engine::Vector3 moveDelta{};
    State state = State::none;
    State delayState = State::none;
    CardSlot* sourceSlot = nullptr;
    Callback finCallback;
    engine::GameObject* hintGo = nullptr;
    engine::Vector3 hintMovePosition{};
    int64_t tickCount = 0;

    void Set(const std::vector<CardBase*>& cards);
    void Clear();
    void HintMove(const std::vector<CardBase*>& cards, engine::GameObject* hint, Callback callback);
    void OnUpdate();
    static int64_t GetTickCount();
    void SetState(State s, int64_t delay);
};

}  // namespace VantorGame
