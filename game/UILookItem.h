// One picture of the card-back or backdrop list: its toggle in the list's group, its lock and the name it stands for.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace VantorGame {

// The toggle is on the item's own object; its checkmark ("Selected") marks the chosen picture and
// "Lock" shows while the item is locked. A player's tap that turns the toggle on chooses the item
// (Choose: stored and announced, even when it is the one already stored); the list marking the
// stored choice (SetSelect) chooses nothing.
class UILookItem : public engine::Behaviour {
public:
    enum class LOCK_TYPE : int { none = 0, rate_lock = 1, invite_lock = 2 };

    engine::Ref<engine::Toggle> toggle;

    const std::string& textureName() const { return textureName_; }
    void SetTextureName(std::string name) { textureName_ = std::move(name); }
    LOCK_TYPE lockType() const { return lockType_; }
    void SetLockType(LOCK_TYPE type) { SetLock(type); }

    void SetLock(LOCK_TYPE type);
    bool Locked() const { return lockType_ != LOCK_TYPE::none; }
    void SetNew(bool) {}
    // Turns the toggle on as the stored choice, without choosing again.
    void SetSelect();
    // Turns the mark off, choosing nothing.
    void ClearSelect();
    void OnItemClick(bool on);

    // Finds the parts; the template calls it once its tree exists.
    void Bind();

protected:
    // Puts the toggle into the parent's toggle group and listens to it.
    void JoinGroup(engine::GameObject* parent);
    // Stores the item's name as the player's choice and announces it.
    virtual void Choose() = 0;

private:
    std::string textureName_;
    LOCK_TYPE lockType_ = LOCK_TYPE::none;
    engine::Ref<engine::GameObject> lock_;
};

}  // namespace VantorGame
