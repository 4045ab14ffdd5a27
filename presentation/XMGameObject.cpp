#include "presentation/XMGameObject.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"

namespace VantorGame {

bool XMGameObject::AddListener(const std::string& name, std::function<void()> callback) {
    if (delegateList.count(name)) {
        spdlog::warn("fernhollow: '{}' already listens to {}", gameObject() ? gameObject()->name() : "?", name);
        return false;
    }
    BusListener<> listener(this, std::move(callback), nextTag_++);
    Messenger::AddListener(name, listener);
    delegateList.emplace(name, std::move(listener));
    return true;
}

void XMGameObject::RemoveListener(const std::string& name) {
    auto it = delegateList.find(name);
    if (it == delegateList.end()) return;
    Messenger::RemoveListener(name, it->second);
    delegateList.erase(it);
}

void XMGameObject::ClearListeners() {
    for (const auto& [name, listener] : delegateList) Messenger::RemoveListener(name, listener);
    delegateList.clear();
}

}  // namespace VantorGame
