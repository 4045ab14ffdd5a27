// The top bar: the current game's score, moves and time, with room for the landscape side bar.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class LayoutGroup;
class Text;
}  // namespace engine

namespace VantorGame {

// Binds by name under its object when not set: the figures "TopBar/Score", "TopBar/Time" and
// "TopBar/Moves" (each with its text "Value"), the portrait bar "TopBar" and the landscape column
// "SideFigures" with its vertical layout group. At each fixed step it writes the figures that
// readFigures gives (unset: nothing is written). Portrait shows the figures in a row across the
// top; landscape moves them into the column on the side away from the side bar (the left for a
// right-handed player), the group keeping kSideBarRoom units free on the side bar's side.
class UITop : public engine::Behaviour {
public:
    struct Figures {
        int score = 0;
        int moves = 0;
        std::string time;
    };
    static constexpr float kSideBarRoom = 120;

    engine::Ref<engine::Text> uiScore;
    engine::Ref<engine::Text> uiTime;
    engine::Ref<engine::Text> uiMoves;
    engine::Ref<engine::GameObject> uiTopBar;
    engine::Ref<engine::LayoutGroup> layoutGroup;
    engine::Ref<engine::GameObject> uiSideFigures;
    std::function<Figures()> readFigures;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Padding for the layout in force (the screen root's, else the screen's shape).
    void SetLayout();
    // The landscape padding for the present hand.
    void LandScapeSwitchHand();

private:
    void Bind();
};

}  // namespace VantorGame
