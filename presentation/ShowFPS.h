// A frame-rate read-out in the screen's top-left corner, for measuring on a device.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace VantorGame {

// When it starts it sets the program's target frame rate to 30 and makes its label: "FPS:" and
// the rate with two decimals, black, size 60, in a 1000 x 1000 box 100 units from the top-left
// corner of its object's rectangle (put it on a full-screen object of a canvas). Each frame
// counts; once more than f_UpdateInterval seconds of real time have passed since the last
// measurement, f_Fps becomes the frames counted over the seconds passed and the count restarts.
class ShowFPS : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 30;

    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;

    void Start() override;
    void Update() override;

    // Counts one frame at `now` (seconds of real time); true when a new rate was measured.
    bool CountFrame(double now);
    // "FPS:" and the rate with two decimals.
    static std::string Label(float fps);

private:
    engine::Ref<engine::Text> label_;
};

}  // namespace VantorGame
