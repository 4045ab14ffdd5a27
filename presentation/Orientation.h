// The orientation vocabulary: the setting's values, the two layouts, and the screen's and the device's positions.
#pragma once

#include <functional>
#include <string>

namespace VantorGame {

// Setting values and layouts: portrait 0, landscape 1, auto 2 (a setting only: follow the
// device). Screen positions: 0 unknown, 1 portrait, 2 portrait upside down, 3 landscape left,
// 4 landscape right; the device's positions are the same plus 5 face up and 6 face down.
//
// On the desktop the window's shape is the device's position (wider than tall: landscape left,
// else portrait). The screen's position is what was last set; until then it follows the window.
// Setting the screen to a position of the other layout than the window's shape turns the window
// (its width and height swap), as a phone's display turns its picture.
class Orientation {
public:
    static constexpr int portrait = 0;
    static constexpr int landscape = 1;
    static constexpr int Auto = 2;

    static constexpr int kUnknown = 0;
    static constexpr int kPortrait = 1;
    static constexpr int kPortraitUpsideDown = 2;
    static constexpr int kLandscapeLeft = 3;
    static constexpr int kLandscapeRight = 4;
    static constexpr int kFaceUp = 5;
    static constexpr int kFaceDown = 6;

    // "portrait", "landscape", "auto"; "null" for any other value.
    static std::string ToString(int o);
    // The layout of the screen's position: 1 for 3 or 4, else 0.
    static int CurrentOrientation();
    static int ScreentOrientationToMyOrientation(int so);
    static bool IsSameLayout(int a, int b);
    // d itself for 1 to 4, else 0.
    static int DeviceOrientationToScreenOrientation(int d);

    // The platform: the screen's position (read and set) and the device's.
    static int ScreenOrientation();
    static void SetScreenOrientation(int so);
    static int DeviceOrientation();
    // Tests replace the device's position; an empty function restores the window's shape. The
    // screen's position then follows the window again.
    static void SetDeviceSource(std::function<int()> source);

private:
    static inline int screen_ = kUnknown;
    static inline std::function<int()> device_;
};

}  // namespace VantorGame
