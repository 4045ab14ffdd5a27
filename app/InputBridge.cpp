/*
 * Forwards each input call to the EventSystem, looked up as a service of the application on every
 * call, so the bridge holds no input state of its own and needs only the application to outlive
 * it.
 */
#include "app/InputBridge.h"

#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"

namespace fernhollow {

void InputBridge::PointerDown(float x, float y) { app_.Service<engine::EventSystem>().PushPointerDown(x, y); }
void InputBridge::PointerMove(float x, float y) { app_.Service<engine::EventSystem>().PushPointerMove(x, y); }
void InputBridge::PointerUp(float x, float y) { app_.Service<engine::EventSystem>().PushPointerUp(x, y); }
// The window's Escape and Back keys both arrive here, so the game sees one key.
void InputBridge::BackKey() { app_.Service<engine::EventSystem>().PushKey(engine::Key::Escape); }
void InputBridge::Key(engine::Key key, bool ctrl, bool shift) {
    app_.Service<engine::EventSystem>().PushKey(key, ctrl, shift);
}
void InputBridge::Text(const std::string& text) { app_.Service<engine::EventSystem>().PushText(text); }

}  // namespace fernhollow
