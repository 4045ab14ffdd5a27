/*
 * Creates the scene object that cleans up a bus when disabled.
 */
#include "sdk/bus/MessengerHelper.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace VantorSDK {

std::weak_ptr<const void> MessengerHelper::Ensure(std::weak_ptr<const void> current, std::function<void()> cleanup) {
    engine::Application* app = engine::Application::Instance();
    // A living helper is kept. Without a running application current comes back unchanged, so a
    // later call can try again.
    if (!current.expired() || !app || app->closing()) return current;
    engine::GameObject* go = engine::GameObject::Create("MessengerHelper");
    engine::GameObject::DontDestroyOnLoad(go);
    go->AddComponent<MessengerHelper>(std::move(cleanup));
    return go->lifetime();
}

}  // namespace VantorSDK
