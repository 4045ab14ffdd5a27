// Ready-made copies of the experience effect "UIExp", handed out on request so that none is built mid-play.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace VantorGame {

// Copies are made inactive under the pool's object from "Prefabs/" + name. A popped copy is the
// caller's: the pool never takes it back. With the idle list empty each pop makes a new copy; an
// unknown name, or a template that cannot be made, gives nullptr.
class EffectPool : public engine::Singleton<EffectPool> {
public:
    static constexpr const char* STAR = "UIExp";
    static constexpr int kInitialCopies = 10;

    EffectPool();
    void Init();
    engine::GameObject* PopEffect(const std::string& name);
    size_t IdleCount(const std::string& name) const;

private:
    engine::GameObject* Make(const std::string& name);

    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> effects_;
};

}  // namespace VantorGame
