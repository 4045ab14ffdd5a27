#include "presentation/UILoadingScene.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Routines.h"
#include "presentation/SceneLoadOperation.h"
#include "settings/Localization.h"

namespace VantorGame {

struct UILoadingSceneRoutine {
    static engine::Routine Run(UILoadingScene* screen) {
        // The steps and the load share the bar: every step counts one, the load one more.
        const float parts = static_cast<float>(screen->steps.size() + 1);
        for (size_t i = 0; i < screen->steps.size(); ++i) {
            const UILoadingScene::Step& step = screen->steps[i];
            if (step.run) step.run();
            spdlog::debug("fernhollow: start-up step {} done", step.name);
            screen->SetProgress(static_cast<float>(i + 1) / parts);
            co_await engine::NextFrame();
        }
        screen->load_ = std::make_shared<SceneLoadOperation>(screen->mainScene);
        // The load outlives this screen's frames only inside this routine, which ends with the screen.
        std::shared_ptr<SceneLoadOperation> load = screen->load_;
        const float before = static_cast<float>(screen->steps.size()) / parts;
        while (true) {
            load->Update();
            if (load->isDone()) break;
            screen->SetProgress(before + load->progress() / parts);
            if (load->progress() >= SceneLoadOperation::kReadyProgress)
                load->allowSceneActivation = true;
            else
                co_await engine::NextFrame();
        }
        screen->SetProgress(1);
        if (!load->failed()) spdlog::info(UILoadingScene::kCompleteLine);
    }
};

void UILoadingScene::Awake() {
    if (!keepLogLevel) engine::Log::SetLevel(spdlog::level::err);
    // This screen's own texts are written on its first frame, long before the main screen chooses
    // the language: choose it now by the same rule, so they show the player's language too.
    Localization::ChooseLanguage();
}

void UILoadingScene::Start() {
    SetProgress(0);
    engine::Routines::Start(gameObject(), UILoadingSceneRoutine::Run(this), "loading");
}

void UILoadingScene::SetProgress(float value) {
    progress_ = std::clamp(value, 0.0f, 1.0f);
    if (auto* bar = uiProgress.get()) {
        auto max = bar->anchorMax();
        max.x = progress_;
        bar->SetAnchorMax(max);
    }
}

}  // namespace VantorGame
