// The game's message bus: layout, looks, table, goal and award events between parts that do not call each other.
#pragma once

#include <string>
#include <type_traits>

#include "sdk/bus/MessageBus.h"

namespace VantorGame {

using VantorSDK::BusListener;

class Messenger {
public:
    using Exceptions = VantorSDK::BusExceptions<Messenger>;
    using ListenerException = Exceptions::ListenerException;
    using BroadcastException = Exceptions::BroadcastException;
    using Bus = VantorSDK::MessageBus<Exceptions>;

    template <class... Args>
    static void AddListener(const std::string& name, std::type_identity_t<BusListener<Args...>> listener) {
        Use().AddListener<Args...>(name, std::move(listener));
    }
    template <class... Args>
    static void RemoveListener(const std::string& name, const std::type_identity_t<BusListener<Args...>>& listener) {
        Use().RemoveListener<Args...>(name, listener);
    }
    template <class... Args>
    static void Broadcast(const std::string& name, Args... args) {
        Use().Broadcast<Args...>(name, args...);
    }
    static void MarkAsPermanent(const std::string& name) { Use().MarkAsPermanent(name); }
    static void Cleanup() { Use().Cleanup(); }
    // The table itself, for inspection.
    static const Bus& table() { return Use(); }

private:
    static Bus& Use();
};

}  // namespace VantorGame
