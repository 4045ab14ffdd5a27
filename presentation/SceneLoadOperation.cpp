/*
 * Swaps screens in two stages: the constructor starts a worker that reads and parses the file, and
 * Update collects the result and, once allowed, replaces the scene. The worker uses its own copy
 * of the path and answers through the future, so the two threads share no unguarded state.
 */
#include "presentation/SceneLoadOperation.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/data/JsonText.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"

namespace VantorGame {

SceneLoadOperation::SceneLoadOperation(std::string path) : path_(std::move(path)) {
    worker_ = std::async(std::launch::async, [file = path_]() -> std::optional<nlohmann::json> {
        auto text = engine::Resources::LoadText(file);
        if (!text) return std::nullopt;
        auto doc = engine::JsonText::Parse<nlohmann::json>(*text);
        if (!doc || !doc->is_object()) return std::nullopt;
        return doc;
    });
}

SceneLoadOperation::~SceneLoadOperation() {
    if (worker_.valid()) worker_.wait();
}

void SceneLoadOperation::Update() {
    if (done_) return;
    // get() leaves the future invalid, so later calls skip this block and go straight to the
    // activation test.
    if (worker_.valid()) {
        if (waitForWorker_) worker_.wait();
        if (worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        parsed_ = worker_.get();
        if (!parsed_) {
            spdlog::error("fernhollow: the screen {} cannot be read; it is not shown", path_);
            done_ = true;
            progress_ = 1;
            return;
        }
        progress_ = kReadyProgress;
    }
    // If activation is already allowed, progress passes from 0.9 to 1 within one call.
    if (!allowSceneActivation) return;

    engine::Application* app = engine::Application::Instance();
    if (app) {
        engine::Scene& scene = app->activeScene();
        for (size_t i = 0; i < scene.rootCount(); ++i) engine::GameObject::Destroy(scene.root(i));
    }
    made_ = engine::ScreenTemplate::Instantiate(*parsed_, nullptr, path_);
    if (!made_) spdlog::error("fernhollow: the screen {} cannot be made", path_);
    parsed_.reset();
    progress_ = 1;
    done_ = true;
}

}  // namespace VantorGame
