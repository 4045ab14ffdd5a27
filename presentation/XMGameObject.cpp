/*
 * Takes recorded listeners off the bus, one by name or all at once, and refuses a second listener
 * under a recorded name.
 */
#include "presentation/XMGameObject.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"

namespace VantorGame {

bool XMGameObject::MayAdd(const std::string& name) const {
    if (!delegateList.count(name)) return true;
    engine::Check::Recover("fernhollow", "'{}' already listens to {}; the new listener is not added",
                           gameObject() ? gameObject()->name() : "?", name);
    return false;
}

void XMGameObject::RemoveListener(const std::string& name) {
    auto it = delegateList.find(name);
    if (it == delegateList.end()) return;
    // The entry leaves the map before remove() runs, so code reached from the removal already sees
    // the name as free.
    const Recorded recorded = std::move(it->second);
    delegateList.erase(it);
    recorded.remove();
}

void XMGameObject::ClearListeners() {
    std::map<std::string, Recorded> recorded;
    recorded.swap(delegateList);
    for (const auto& [name, r] : recorded) r.remove();
}

}  // namespace VantorGame
