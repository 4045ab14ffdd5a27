// Small stand-ins shared by the animation tests: an opacity holder and an event recorder.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AlphaTarget.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"

namespace engine::test {

class FakeAlpha : public Component, public AlphaTarget {
public:
    float alpha() const override { return value; }
    void SetAlpha(float a) override { value = a; }
    float value = 1;
};

class EventRecorder : public Behaviour, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& name) override { heard.push_back(name); }
    std::vector<std::string> heard;
};

}  // namespace engine::test
