// The start-up screen: prepares the shared data a step a frame, shows the progress, then loads the main screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace VantorGame {

class SceneLoadOperation;

// The steps are given by the program before the first frame (the screen knows none of the holders
// it prepares); each runs in its own frame, in order. Then mainScene loads in the background and
// replaces this screen once the load reports 0.9; "Load MainScene Complete!" is logged. When made,
// the screen lowers the log to errors only, unless keepLogLevel is set (a level the user chose), and
// chooses the language (Localization::ChooseLanguage), so that its texts are in the player's.
// The progress bar is the child named by "uiProgress": its right anchor follows the progress (0-1).
class UILoadingScene : public engine::Behaviour {
public:
    struct Step {
        std::string name;
        std::function<void()> run;
    };

    static constexpr const char* kMainScene = "Prefabs/MainScene";
    static constexpr const char* kCompleteLine = "Load MainScene Complete!";

    std::vector<Step> steps;
    std::string mainScene = kMainScene;
    engine::Ref<engine::RectTransform> uiProgress;
    // Set by the program before the screen is made.
    static inline bool keepLogLevel = false;

    void Awake() override;
    void Start() override;

    // 0 at the start, 1 when the main screen is in place.
    float progress() const { return progress_; }
    const SceneLoadOperation* load() const { return load_.get(); }

private:
    friend struct UILoadingSceneRoutine;
    void SetProgress(float value);

    std::shared_ptr<SceneLoadOperation> load_;
    float progress_ = 0;
};

}  // namespace VantorGame
