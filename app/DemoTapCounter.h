// The demo screen's button behaviour: each tap counts, recolours the button and rewrites its label.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace fernhollow {

// Sits on an object with a Button and an Image; the label is a Text below it.
class DemoTapCounter : public engine::Behaviour {
public:
    void Start() override;
    int taps() const { return taps_; }

    // Makes "DemoTapCounter" known to screen templates.
    static void Register();

private:
    void OnTap();
    int taps_ = 0;
};

}  // namespace fernhollow
