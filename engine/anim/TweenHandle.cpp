/*
 * Looks the tween up by serial number on every call and edits its record in TweenSystem. The
 * handle holds no pointer, so it can be copied freely and kept after the tween's record has been
 * erased.
 */
#include "engine/anim/TweenHandle.h"

#include "engine/anim/TweenSystem.h"
#include "engine/core/Application.h"

namespace engine {

namespace {
TweenSystem::Record* Find(uint64_t serial) {
    Application* app = Application::Instance();
    TweenSystem* system = app ? app->FindService<TweenSystem>() : nullptr;
    // Serial 0 marks an empty handle; TweenSystem numbers its tweens from 1.
    return system && serial ? system->Find(serial) : nullptr;
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* r = Find(serial_)) r->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    // A negative delay becomes 0, and so does NaN, because its comparison is false.
    if (auto* r = Find(serial_)) r->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
    if (auto* r = Find(serial_)) r->id = std::move(id);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* r = Find(serial_)) r->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* r = Find(serial_)) r->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(GameObject* target) {
    if (auto* r = Find(serial_)) TweenSystem::Instance()->SetTarget(*r, target);
    return *this;
}

bool TweenHandle::active() const { return Find(serial_) != nullptr; }

void TweenHandle::Kill(bool complete) const {
    // Kill goes by serial, as the system looks the record up again itself.
    if (Find(serial_)) TweenSystem::Instance()->Kill(serial_, complete);
}

}  // namespace engine
