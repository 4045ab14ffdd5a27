// The boxes the table opens over every screen: the question box and the rating box after a win.
#pragma once

namespace engine {
class Component;
}

namespace VantorGame {

class UIMessageBox;

// Both are made under the table's object on first use and kept there by name.
class TableDialogs {
public:
    static constexpr const char* kMessageBoxTemplate = "Prefabs/UIMessageBox";
    static constexpr const char* kMessageBox = "uiMessageBox";
    static constexpr const char* kRateBox = "uiRateBox";

    explicit TableDialogs(const engine::Component& owner) : owner_(owner) {}

    // Raised over the screen that asks; nullptr (logged) without its template.
    UIMessageBox* MessageBox();
    // Only when the kit's rating rules allow a prompt now; true when shown.
    bool ShowRate();

private:
    const engine::Component& owner_;
};

}  // namespace VantorGame
