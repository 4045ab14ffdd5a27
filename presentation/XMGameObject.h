// A screen object that remembers its listeners on the game bus and removes them all when destroyed.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

// One listener per name. Listeners take no argument; a screen that needs a payload registers on
// the bus itself.
class XMGameObject : public engine::Behaviour {
public:
    // Records and registers the callback; a name already recorded is left as it was (and false).
    bool AddListener(const std::string& name, std::function<void()> callback);
    void RemoveListener(const std::string& name);
    void ClearListeners();
    bool HasListener(const std::string& name) const { return delegateList.count(name) != 0; }
    void OnDestroy() override { ClearListeners(); }

protected:
    std::map<std::string, BusListener<>> delegateList;

private:
    int nextTag_ = 0;
};

}  // namespace VantorGame
