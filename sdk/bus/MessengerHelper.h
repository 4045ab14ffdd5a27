// The persistent scene object of a bus: cleans the bus up when it is disabled at shutdown.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"

namespace VantorSDK {

class MessengerHelper : public engine::Behaviour {
public:
    explicit MessengerHelper(std::function<void()> cleanup) : cleanup_(std::move(cleanup)) {}
    void OnDisable() override {
        if (cleanup_) cleanup_();
    }

    // Makes the helper object named "MessengerHelper", kept across scene loads, when an application
    // runs and the previous helper (if any) is gone. Returns the helper's lifetime.
    static std::weak_ptr<const void> Ensure(std::weak_ptr<const void> current, std::function<void()> cleanup);

private:
    std::function<void()> cleanup_;
};

}  // namespace VantorSDK
