// The new-game menu's choice of difficulty for winning deals: automatic, or one level of the list by name.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace VantorGame {

// Sits on the object of a Button with a child "Label" (a Text). Each tap moves the choice on
// (Automatic, then the levels from the easiest to the hardest, then Automatic again) and stores
// it ("difficulty", PlayOptions); the label reads "Difficulty: " and the choice's name in the
// language shown, again whenever the language changes or the menu shows it.
class DifficultyButton : public engine::Behaviour {
public:
    // The localization keys of the choices: automatic, then level 0, 1, 1.1, 2, 3 and 4.
    static constexpr const char* kNames[] = {"auto", "beginner", "easy", "steady", "medium", "hard", "expert"};

    void Start() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;
    void Next();
    void Refresh();

private:
    engine::Text* label_ = nullptr;
};

}  // namespace VantorGame
