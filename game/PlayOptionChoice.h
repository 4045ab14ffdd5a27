// A button of a screen that moves one of the player's optional aids (PlayOptions) through its choices by name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace VantorGame {

// Sits on the object of a Button with a child "Label" (a Text). Template settings: "option" (the
// stored key, "animationSpeed"), "caption" (the localization key of the option's name), "names"
// (the localization keys of its values, in order) and "first" (the value of the first name,
// default 0). Each tap moves the choice on to the next value, after the last back to the first,
// and stores it; the label reads the caption, ": " and the chosen value's name in the language
// shown, again whenever the language changes or the screen shows it.
class PlayOptionChoice : public engine::Behaviour {
public:
    std::string option;
    std::string caption;
    std::vector<std::string> names;
    int first = 0;

    void Start() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;
    void Next();
    void Refresh();

private:
    engine::Text* label_ = nullptr;
};

}  // namespace VantorGame
