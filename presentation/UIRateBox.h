// The star-rating prompt: a tap on a star hands the rating to the kit's rating controller.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"
#include "settings/RateNotice.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace VantorGame {

// uiStarBGList holds one toggle per star, in order; star n (its place among its siblings plus 1)
// turning on rates n. uiStarList holds the filled stars: hidden when the box shows, the first n
// shown when n is chosen (the box then closes with its animation). The close button marks the
// player as having rated, so the box is not offered again.
class UIRateBox : public UIDialog {
public:
    enum class RateType : int32_t { game_win = 0, unlock = 1 };

    static constexpr int RATE_NOTICE_OFF = RateNotice::kOff;
    static constexpr int RATE_NOTICE_1 = RateNotice::kFirst;
    static constexpr int RATE_NOTICE_2 = RateNotice::kStarSecond;
    static constexpr int RATE_NOTICE_3 = RateNotice::kLast;

    std::vector<engine::Ref<engine::GameObject>> uiStarList;
    std::vector<engine::Ref<engine::Toggle>> uiStarBGList;
    engine::Ref<engine::Button> uiCloseBtn;
    RateType type = RateType::game_win;

    void SetType(RateType value) { type = value; }
    void OnStarClick(bool on, int star);
    void OnCloseBtn();

    void Start() override;

protected:
    void BeforeShow() override;
    void AfterShow() override;

private:
    void ClearStars();
    bool rated_ = false;
};

}  // namespace VantorGame
