/*
 * Start creates the label and the time baseline; after that, Update passes the real time to
 * CountFrame and rewrites the text only when a new rate comes back. Unscaled time is used, so
 * changes to the game's time scale do not distort the rate.
 */
#include "presentation/ShowFPS.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Text.h"

namespace VantorGame {

void ShowFPS::Start() {
    if (engine::Application* app = engine::Application::Instance()) app->SetTargetFrameRate(kTargetFrameRate);
    f_LastInterval = static_cast<float>(engine::Time::unscaledTime());
    i_Frames = 0;
    engine::GameObject* o = engine::GameObject::CreateRect("FPS", gameObject());
    auto* rect = o->GetComponent<engine::RectTransform>();
    // Anchors and pivot share the top-left corner, so the offset below means 100 right and 100
    // down.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({100, -100});
    rect->SetSizeDelta({1000, 1000});
    auto* text = o->AddComponent<engine::Text>();
    text->SetFontSize(60);
    text->SetColor(engine::Color::Black());
    text->SetAlignment(engine::TextAnchor::UpperLeft);
    text->SetText(Label(f_Fps));
    label_ = engine::Ref<engine::Text>(text);
}

void ShowFPS::Update() {
    if (CountFrame(engine::Time::unscaledTime()))
        if (auto* t = label_.get()) t->SetText(Label(f_Fps));
}

bool ShowFPS::CountFrame(double now) {
    ++i_Frames;
    const double passed = now - f_LastInterval;
    // With frames of 0.2 s, the third is the first past 0.5 s: 3 / 0.6 gives "FPS:5.00".
    if (passed <= f_UpdateInterval) return false;
    f_Fps = static_cast<float>(i_Frames / passed);
    i_Frames = 0;
    f_LastInterval = static_cast<float>(now);
    return true;
}

std::string ShowFPS::Label(float fps) { return fmt::format("FPS:{:.2f}", fps); }

}  // namespace VantorGame
