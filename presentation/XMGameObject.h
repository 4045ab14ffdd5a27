// A screen object that remembers its listeners on the game bus and removes them all when destroyed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

// One listener per name, of any signature the bus takes: AddListener("theme_changed", [] {...}),
// AddListener<int>("ui_layout_changed", [](int orientation) {...}). A listener whose signature
// differs from the name's chain is refused by the bus (its ListenerException) and not recorded.
class XMGameObject : public engine::Behaviour {
public:
    // Records and registers the callback; a name already recorded is left as it was (and false).
    template <class... Args>
    bool AddListener(const std::string& name, std::type_identity_t<std::function<void(Args...)>> callback) {
        if (!MayAdd(name)) return false;
        BusListener<Args...> listener(this, std::move(callback), nextTag_++);
        Messenger::AddListener<Args...>(name, listener);
        delegateList.emplace(name, Recorded{[name, listener] { Messenger::RemoveListener<Args...>(name, listener); }});
        return true;
    }
    void RemoveListener(const std::string& name);
    void ClearListeners();
    bool HasListener(const std::string& name) const { return delegateList.count(name) != 0; }
    void OnDestroy() override { ClearListeners(); }

protected:
    // A recorded listener, kept as the way to take it off the bus again.
    struct Recorded {
        std::function<void()> remove;
    };
    std::map<std::string, Recorded> delegateList;

private:
    bool MayAdd(const std::string& name) const;
    int nextTag_ = 0;
};

}  // namespace VantorGame
