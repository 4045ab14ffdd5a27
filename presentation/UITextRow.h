// Texts side by side in a row (the buttons of a panel) that shrink to fit take one size: the smallest any of them needs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace VantorGame {

// Each text keeps its own best-fit range; the row lowers every text's largest size to the size the
// others were drawn at, late in each frame. When a text's words or box change (a language chosen,
// a new layout) the row lets every text find its own size again first, then evens them out. Texts
// whose best fit is off are left alone. Template: "UITextRow" with "texts", paths from its object.
class UITextRow : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Text>> texts;

    void LateUpdate() override;
    // The size the row holds its texts to; 0 before they were first drawn.
    int rowSize() const { return rowSize_; }

private:
    struct Seen {
        std::string words;
        int width = 0, height = 0;
        int ownMax = 0;  // the text's largest size before the row lowered it
    };
    std::vector<Seen> seen_;
    int rowSize_ = 0;
};

}  // namespace VantorGame
