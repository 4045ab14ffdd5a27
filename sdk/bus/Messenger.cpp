/*
 * Holds the game's single bus, made on first use, and checks its cleanup helper on every access.
 */
#include "sdk/bus/Messenger.h"

#include "sdk/bus/MessengerHelper.h"

namespace VantorGame {

Messenger::Bus& Messenger::Use() {
    static Bus bus;
    static std::weak_ptr<const void> helper;
    helper = VantorSDK::MessengerHelper::Ensure(helper, [] { bus.Cleanup(); });
    return bus;
}

}  // namespace VantorGame
