// The advertising kit's message bus: events from the kit to the game and between the kit's parts.
#pragma once

#include <string>
#include <type_traits>

#include "sdk/bus/MessageBus.h"

namespace VantorSDK {

// Listeners stay registered for the life of the process: this bus has no removal.
class PubSub {
public:
    using Exceptions = BusExceptions<PubSub>;
    using ListenerException = Exceptions::ListenerException;
    using BroadcastException = Exceptions::BroadcastException;
    using Bus = MessageBus<Exceptions>;

    template <class... Args>
    static void AddListener(const std::string& name, std::type_identity_t<BusListener<Args...>> listener) {
        Use().AddListener<Args...>(name, std::move(listener));
    }
    template <class... Args>
    static void Broadcast(const std::string& name, Args... args) {
        Use().Broadcast<Args...>(name, args...);
    }
    static void Cleanup() { Use().Cleanup(); }
    static const Bus& table() { return Use(); }

private:
    static Bus& Use();
};

}  // namespace VantorSDK
