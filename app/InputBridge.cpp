#include "app/InputBridge.h"

#include "engine/core/Application.h"

namespace fernhollow {

// The pointer routing lands with the interface library; until then input is dropped.
void InputBridge::PointerDown(float, float) {}
void InputBridge::PointerMove(float, float) {}
void InputBridge::PointerUp(float, float) {}
void InputBridge::BackKey() {}

}  // namespace fernhollow
