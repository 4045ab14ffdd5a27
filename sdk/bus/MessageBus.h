// The design both buses share: string-keyed chains of listeners of one exact signature each.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "sdk/bus/BusListener.h"

namespace VantorSDK {

// The two exceptions of a bus; Owner makes them types of their own for each bus.
template <class Owner>
struct BusExceptions {
    struct ListenerException : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct BroadcastException : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
};

// Exceptions is a struct naming the bus's ListenerException and BroadcastException types. A chain's
// signature is fixed by its first listener; every later listener and every broadcast of the name
// must match it exactly. Broadcasting calls a snapshot of the chain, so listeners added or removed
// by a listener take effect from the next broadcast.
template <class Exceptions>
class MessageBus {
public:
    template <class... Args>
    void AddListener(const std::string& name, BusListener<Args...> listener) {
        Chain& chain = table_[name];
        const std::type_index signature(typeid(BusListener<Args...>));
        if (!chain.listeners.empty() && chain.signature != signature) {
            throw typename Exceptions::ListenerException(fmt::format(
                "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have "
                "type {1} and listener being added has type {2}",
                name, chain.typeName, SignatureName<Args...>()));
        }
        if (chain.listeners.empty()) {
            chain.signature = signature;
            chain.typeName = SignatureName<Args...>();
        }
        chain.listeners.push_back(std::make_shared<BusListener<Args...>>(std::move(listener)));
    }

    template <class... Args>
    void RemoveListener(const std::string& name, const BusListener<Args...>& listener) {
        auto it = table_.find(name);
        if (it == table_.end()) return;
        Chain& chain = it->second;
        if (chain.listeners.empty()) {
            throw typename Exceptions::ListenerException(fmt::format(
                "Attempting to remove listener with for event type \"{0}\" but current listener is null.", name));
        }
        if (chain.signature != std::type_index(typeid(BusListener<Args...>))) {
            throw typename Exceptions::ListenerException(fmt::format(
                "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have "
                "type {1} and listener being removed has type {2}",
                name, chain.typeName, SignatureName<Args...>()));
        }
        for (size_t i = chain.listeners.size(); i-- > 0;) {
            auto* held = static_cast<BusListener<Args...>*>(chain.listeners[i].get());
            if (held->identity() == listener.identity()) {
                chain.listeners.erase(chain.listeners.begin() + static_cast<long>(i));
                break;
            }
        }
        if (chain.listeners.empty()) table_.erase(it);
    }

    template <class... Args>
    void Broadcast(const std::string& name, Args... args) {
        auto it = table_.find(name);
        if (it == table_.end() || it->second.listeners.empty()) return;
        if (it->second.signature != std::type_index(typeid(BusListener<Args...>))) {
            throw typename Exceptions::BroadcastException(fmt::format(
                "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.", name));
        }
        const std::vector<std::shared_ptr<void>> snapshot = it->second.listeners;
        for (const auto& l : snapshot) (*static_cast<BusListener<Args...>*>(l.get()))(args...);
    }

    void MarkAsPermanent(const std::string& name) { permanentMessages_.push_back(name); }

    // Drops every chain whose name was not marked permanent.
    void Cleanup() {
        std::vector<std::string> drop;
        for (const auto& [name, chain] : table_) {
            bool keep = false;
            for (const auto& p : permanentMessages_) keep = keep || p == name;
            if (!keep) drop.push_back(name);
        }
        for (const auto& name : drop) table_.erase(name);
    }

    bool HasName(std::string_view name) const { return table_.find(std::string(name)) != table_.end(); }
    size_t ListenerCount(std::string_view name) const {
        auto it = table_.find(std::string(name));
        return it == table_.end() ? 0 : it->second.listeners.size();
    }

    // "Callback", "Callback<int>", "Callback<int, bool>": how error messages name a signature.
    template <class... Args>
    static std::string SignatureName() {
        if constexpr (sizeof...(Args) == 0) {
            return "Callback";
        } else {
            std::string inner;
            ((inner += (inner.empty() ? "" : ", ") + engine::TypeNameOf<Args>()), ...);
            return "Callback<" + inner + ">";
        }
    }

private:
    struct Chain {
        std::type_index signature = std::type_index(typeid(void));
        std::string typeName;
        std::vector<std::shared_ptr<void>> listeners;
    };
    std::map<std::string, Chain> table_;
    std::vector<std::string> permanentMessages_;
};

}  // namespace VantorSDK
