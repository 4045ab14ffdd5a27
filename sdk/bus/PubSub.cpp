/*
 * Holds the kit's own bus, separate from the game's, with its own cleanup helper.
 */
#include "sdk/bus/PubSub.h"

#include "sdk/bus/MessengerHelper.h"

namespace VantorSDK {

PubSub::Bus& PubSub::Use() {
    static Bus bus;
    static std::weak_ptr<const void> helper;
    helper = MessengerHelper::Ensure(helper, [] { bus.Cleanup(); });
    return bus;
}

}  // namespace VantorSDK
