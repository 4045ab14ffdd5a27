// A tween set up as data on an object (from a screen template), played on start and restarted by id.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

// The start value is `from` when set, otherwise the value the object has the first time the tween
// plays; every later play starts from that same value again. Scalar kinds (rotate, fade) use x.
class TweenAnimation final : public Behaviour {
public:
    enum class Kind { Move, LocalMove, Scale, Rotate, Fade };

    Kind kind = Kind::LocalMove;
    Vector3 to{};
    std::optional<Vector3> from;
    bool relative = false;  // to is added to the start value
    double duration = 0.3;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    std::string id;
    bool autoPlay = true;  // plays once on the component's first frame
    bool unscaledTime = false;

    // Reads the settings (shape in engine/anim/README.md); bad values are logged and keep defaults.
    void Configure(const nlohmann::json& settings);

    // Puts the value back to the start at once and tweens it to the end; a running play is killed.
    void Play(std::function<void()> onComplete = {});
    void Kill(bool complete = false);
    bool playing() const { return handle_.active(); }

    // Plays again every active TweenAnimation with that id under root (root included; nullptr:
    // every loaded scene). onAllComplete runs once when all of them have completed (at once when
    // there is none). Returns how many were restarted.
    static int Restart(GameObject* root, std::string_view id, std::function<void()> onAllComplete = {});

    void Start() override;
    void OnDestroy() override;

private:
    Vector3 Read() const;
    void Write(Vector3 value);

    std::optional<Vector3> start_;
    TweenHandle handle_;
};

}  // namespace engine
