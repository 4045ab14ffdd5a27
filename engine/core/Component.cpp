/*
 * Reaches the transform through the owning object, giving nullptr while unattached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

}  // namespace engine
