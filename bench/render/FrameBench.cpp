// One frame (update and draw) of a table-sized scene on the software renderer at 720×1280, headless:
// 50 cards of six card-art sprites each over a felt backdrop (301 images) and 20 texts, a dragged
// run of three cards moving every frame and a clock text that changes every second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Fonts.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Text.h"
#include "engine/render/Window.h"
#include "engine/ui/EventSystem.h"

namespace {

using namespace engine;

// Builds a fixed scene once, then times frames while changing only a small part of it. Build hangs
// sprites and texts under three canvases and hands back the few objects that will change; BM_Frame
// sets the asset folders and opens the window before calling it, since Sprite asks SpriteLoader
// for its picture during the build. RT casts without a check, so it may be given only objects made
// with CreateRect.
RectTransform* RT(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

GameObject* Sprite(GameObject* parent, const char* name, const std::string& path, Vector2 at, Vector2 size) {
    GameObject* o = GameObject::CreateRect(name, parent);
    RT(o)->SetAnchoredPosition(at);
    RT(o)->SetSizeDelta(size);
    auto* img = o->AddComponent<Image>();
    img->SetSprite(SpriteLoader::Load(path));
    img->SetRaycastTarget(false);
    return o;
}

// Plain pointers to the objects BM_Frame changes between frames; Scene owns none of them.
struct Scene {
    std::vector<GameObject*> dragged;
    Text* clock = nullptr;
};

Scene Build() {
    Scene scene;
    GameObject* camObj = GameObject::Create("Camera");
    camObj->AddComponent<Camera>()->SetOrthographicSize(1);

    GameObject* backdrop = GameObject::CreateRect("Backdrop");
    auto* bc = backdrop->AddComponent<Canvas>();
    bc->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    // The backdrop sorts below the table, which keeps its default order, and the texts at 10 sort
    // above both.
    bc->SetSortingOrder(-10);
    backdrop->AddComponent<CanvasScaler>();
    Sprite(backdrop, "felt", "Textures/UI/BG/BG01", {0, 0}, {1280, 1280});

    GameObject* table = GameObject::CreateRect("Table");
    table->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    table->AddComponent<CanvasScaler>();
    const char* suits[] = {"diamonds", "hearts", "spades", "clubs"};
    for (int i = 0; i < 50; ++i) {
        const int column = i % 7, row = i / 7;
        GameObject* card = GameObject::CreateRect("card" + std::to_string(i), table);
        RT(card)->SetSizeDelta({96, 134});
        // Seven columns 103 apart, centred on zero: card 48 is column 6, row 6, so it sits at
        // (309, 80). Rows are 50 apart and cards 134 high, so they overlap.
        RT(card)->SetAnchoredPosition(
            {-309.0f + 103 * static_cast<float>(column), 380 - 50.0f * static_cast<float>(row)});
        const std::string suit = suits[i % 4];
        const int rank = i % 13 + 1;
        // Ranks run from 1 to 13 and file names use two digits, so 7 gives "07" and 12 gives "12".
        const std::string nn = (rank < 10 ? "0" : "") + std::to_string(rank);
        Sprite(card, "shadow", "Textures/UI/card_shadow", {0, -2.5f}, {106, 145});
        Sprite(card, "face", "Textures/UI/fern_face_front", {0, 0}, {96, 134});
        Sprite(card, "rank", "Textures/UI/fern_rank_" + std::string(i % 4 < 2 ? "red_" : "black_") + nn, {-28, 42},
               {36, 42});
        Sprite(card, "suit", "Textures/UI/fern_suit_" + suit, {28, 43}, {32, 32});
        // Ranks 11 to 13 have a centre picture each: card 10 is rank 11 of spades and loads
        // fern_face_spades_11. Lower ranks share their suit's plain one.
        Sprite(card, "centre", "Textures/UI/fern_face_" + suit + (rank > 10 ? "_" + std::to_string(rank) : ""),
               {0, -22}, {78, 78});
        // Face-down cards in the upper rows show their back over the face parts.
        GameObject* back = Sprite(card, "back", "Textures/UI/fern_crimson_back", {0, 0}, {96, 134});
        // True for cards 0 to 20; the other 29 keep an inactive back.
        back->SetActive(row < 3);
        if (i >= 47) scene.dragged.push_back(card);
    }

    GameObject* ui = GameObject::CreateRect("UI");
    ui->AddComponent<Canvas>()->SetSortingOrder(10);
    ui->AddComponent<CanvasScaler>();
    const char* labels[] = {
        "Score", "0",      "Time",         "00:00", "Moves",           "0",    "Undo",      "Hint",    "Game",  "Goals",
        "Theme", "Draw 3", "Winning Deal", "n1234", "Daily Challenge", "设置", "Настройки", "♠ ♥ ♦ ♣", "Magic", "5"};
    for (int i = 0; i < 20; ++i) {
        GameObject* o = GameObject::CreateRect("text" + std::to_string(i), ui);
        RT(o)->SetSizeDelta({160, 44});
        // Four columns and five rows: text 19 lands at (270, 392).
        RT(o)->SetAnchoredPosition(
            {-270.0f + 180 * static_cast<float>(i % 4), 600 - 52.0f * static_cast<float>(i / 4)});
        auto* t = o->AddComponent<Text>();
        t->SetText(labels[i]);
        t->SetFontSize(28);
        t->SetAlignment(TextAnchor::MiddleCenter);
        if (i == 3) scene.clock = t;
    }
    return scene;
}

void BM_Frame(benchmark::State& state) {
    Fonts::SetFolder(FH_BINARY_DIR "/assets/Fonts");
    SpriteLoader::SetFolder(FH_SOURCE_DIR "/assets");
    Application app;
    app.Service<Window>().Open({.width = 720, .height = 1280, .headless = true});
    app.Service<Renderer>();
    app.Service<EventSystem>();
    Scene scene = Build();
    for (int i = 0; i < 30; ++i) app.Frame(1.0f / 60);  // rasterize the art once

    std::vector<double> ms;
    // Reserved up front so that storing a time never reallocates the vector during the run.
    ms.reserve(static_cast<size_t>(state.max_iterations));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Sixty steps each way in every 120 frames bring the cards back to where they began, so
        // they never drift off the screen.
        const float dx = (frame % 120 < 60 ? 2.0f : -2.0f);
        for (GameObject* card : scene.dragged)
            RT(card)->SetAnchoredPosition(RT(card)->anchoredPosition() + Vector2{dx, 1.5f * (dx > 0 ? 1 : -1)});
        if (frame % 60 == 0) {
            // Sixty frames count as one second: frame 1980 gives 33 and shows "00:33".
            const int s = frame / 60;
            char clock[16];
            std::snprintf(clock, sizeof clock, "%02d:%02d", s / 60 % 100, s % 60);
            scene.clock->SetText(clock);
        }
        // These times cover the frame alone, while the benchmark's own figure also includes moving
        // the cards and setting the clock.
        const auto t0 = std::chrono::steady_clock::now();
        app.Frame(1.0f / 60);
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    // FH_BENCH_SHOT=file.png writes the last frame, to look at the scene.
    if (const char* shot = std::getenv("FH_BENCH_SHOT")) app.Service<Renderer>().Screenshot(shot);
    std::sort(ms.begin(), ms.end());
    // Needs ms sorted. With 2000 frames, 0.5 picks index 1000; the clamp keeps a p of 1 inside the
    // vector.
    auto pct = [&](double p) {
        return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, static_cast<size_t>(p * static_cast<double>(ms.size())))];
    };
    state.counters["p50_ms"] = pct(0.50);
    state.counters["p99_ms"] = pct(0.99);
    state.counters["max_ms"] = ms.empty() ? 0 : ms.back();
    // Read once after the loop, so these three describe a single frame and are not averages.
    state.counters["draws"] = app.Service<Renderer>().lastFrame().draws;
    state.counters["sdl_calls"] = app.Service<Renderer>().lastFrame().drawCalls;
    state.counters["graphics"] = app.Service<Renderer>().lastFrame().graphics;
}

// The fixed count gives every run the same card moves and the same 33 clock changes.
BENCHMARK(BM_Frame)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
