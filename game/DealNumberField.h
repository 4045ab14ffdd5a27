// The new-game menu's row that deals a game by its identifier, typed into a text field.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace VantorGame {

// Sits on the row's object; binds its children "Field" (an InputField whose placeholder, a Text,
// names the deal on the table), "Deal" (a Button) and "Status" (a Text). Enter in the field or a
// tap on Deal deals the typed identifier (GameControl::StartNumberedGame) and closes the menu; a
// text that names no deal says so under the field, keeps the menu open and deals nothing.
class DealNumberField : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Deals what the field holds; false (the row says so) when it names no deal.
    bool Submit();

private:
    void ShowStatus(const char* key);
    void ShowPlaceholder();

    engine::InputField* field_ = nullptr;
    engine::Text* placeholder_ = nullptr;
    engine::Text* status_ = nullptr;
};

}  // namespace VantorGame
