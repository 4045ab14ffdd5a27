/*
 * Draws the mission level with its medal and stars bar, and plays a gain that is already booked.
 * UpdateMedal shows the stored state at once; StartExpAnim starts the Play coroutine, which flies
 * a star, runs the bar through the gain's steps and then broadcasts UPDATE_MEDAL. playing_ makes
 * UpdateMedal return during that time, because the statistics may already hold the final state and
 * would overwrite the bar halfway.
 */
#include "goals/UIMedal.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "goals/UIExp.h"
#include "presentation/EffectPool.h"
#include "presentation/PartFinder.h"
#include "presentation/SpriteCache.h"
#include "sdk/bus/Messenger.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

namespace {

std::string Progress(int stars, int need) { return std::to_string(stars) + "/" + std::to_string(need); }

void SetWidth(engine::RectTransform* bar, float width, float height) {
    if (bar) bar->SetSizeDelta({width, height});
}

// Animates the width only; the height is read again at each step and kept. The bar must not be
// null, which the caller checks.
engine::TweenHandle GrowBar(engine::RectTransform* bar, float to, double seconds) {
    return engine::Tween::To([bar] { return bar->sizeDelta().x; },
                             [bar](float w) {
                                 bar->SetSizeDelta({w, bar->sizeDelta().y});
                             },
                             to, seconds)
        .SetTarget(bar->gameObject());
}

// The gain is copied into the coroutine, since StartExpAnim only holds a reference that may end
// before the first wait is over.
engine::Routine Play(UIMedal* self, engine::Vector3 start, ExpManager::Gain gain) {
    engine::GameObject* medal = self->medal_Img.get() ? self->medal_Img.get()->gameObject() : nullptr;
    engine::GameObject* star = EffectPool::Get().PopEffect(EffectPool::STAR);
    if (star) {
        // On the interface's effect layer: the canvas the view is drawn in, above the panel.
        engine::GameObject* canvas = self->gameObject();
        while (canvas->parent() && canvas->parent()->parent()) canvas = canvas->parent();
        star->SetParent(canvas);
        star->transform()->SetLocalPosition({0, 0, 0});
        star->transform()->SetLocalScale({1, 1, 1});
        // The world position is set after the parent and the local reset, either of which could
        // move the star away from the row.
        star->transform()->SetPosition(start);
        star->SetActive(true);
        if (auto* e = star->GetComponent<UIExp>()) e->PlayAnim(1);
    }
    co_await engine::Seconds(0.5);
    if (star && medal) {
        const engine::Vector3 p = star->transform()->position();
        const engine::Vector3 m = medal->transform()->position();
        const engine::Vector3 d{p.x - m.x, p.y - m.y, p.z - m.z};
        // The middle point lifts the path into an arc, and the absolute value keeps it bending
        // upward. From (1, 2, 0) to (3, 6, 0) the differences add up to -6, so the point is (1.6,
        // 5, 0).
        const engine::Vector3 mid{p.x + 0.6f, p.y + std::abs(d.x + d.y + d.z) / 2, p.z};
        // The callbacks hold a reference instead of the raw pointer and check it each time,
        // because the star may be gone before the flight or the last second ends.
        engine::Ref<engine::GameObject> flying(star);
        engine::Tween::Path(star->transform(), {p, mid, m}, 0.8, engine::PathType::CatmullRom)
            .SetTarget(star)
            .OnComplete([flying] {
                engine::GameObject* s = flying.get();
                if (!s) return;
                if (auto* e = s->GetComponent<UIExp>()) e->PlayAnim(0);
                engine::Routines::WaitFor(1.0, [flying] {
                    if (engine::GameObject* o = flying.get()) engine::GameObject::Destroy(o);
                });
            });
    }
    // The flight takes 0.8 s, so the bar starts about 0.1 s before the star lands. The wait also
    // runs when there is no star.
    co_await engine::Seconds(0.7);
    engine::RectTransform* bar = self->expBar.get();
    engine::Text* text = self->expProgress_Text.get();
    // The first step grows the bar from where it stands. With steps 10 of 10 and then 3 of 20, it
    // fills to 516, is emptied for the next level and grows to 77.4.
    for (size_t i = 0; i < gain.steps.size(); ++i) {
        const ExpManager::Step& s = gain.steps[i];
        if (i > 0) {
            // The next level: its medal and number, an empty bar, and one frame later it grows.
            UIMedal::ShowLevel(s.level, 0, self->medal_Img.get(), bar, UIMedal::kBarWidth, UIMedal::kBarHeight,
                               self->LevelText.get(), text);
            co_await engine::NextFrame();
        }
        if (text) text->SetText(Progress(s.to, s.need));
        if (bar) GrowBar(bar, UIMedal::BarWidth(s.to, s.need, UIMedal::kBarWidth), 0.5);
        co_await engine::Seconds(0.5);
    }
    // An exception from a listener must not leave the coroutine here, or playing_ would stay set
    // and UpdateMedal would keep returning early.
    try {
        Messenger::Broadcast(UIMedal::UPDATE_MEDAL);
    } catch (const std::exception& e) {
        spdlog::error("fernhollow: {} could not be sent: {}", UIMedal::UPDATE_MEDAL, e.what());
    }
    self->playing_ = false;
}

}  // namespace

void UIMedal::Bind() {
    const PartFinder parts(gameObject(), "UIMedal");
    if (!medal_Img.get()) medal_Img = parts.Component<engine::Image>("Medal");
    if (!expProgress_Text.get()) expProgress_Text = parts.Text("Bar/Progress");
    if (!expBar.get()) expBar = parts.Component<engine::RectTransform>("Bar/Fill");
    if (!LevelText.get()) LevelText = parts.Text("Medal/Level");
}

float UIMedal::BarWidth(int stars, int need, float fullWidth) {
    // Avoids a division by zero. Otherwise 5 of 20 gives a quarter of the width, 129 of 516, and
    // 25 of 20 is held at 516.
    if (need <= 0) return 0;
    return std::clamp(static_cast<float>(stars) / static_cast<float>(need), 0.0f, 1.0f) * fullWidth;
}

void UIMedal::ShowLevel(int level, int stars, engine::Image* medal, engine::RectTransform* bar, float fullWidth,
                        float height, engine::Text* levelText, engine::Text* progress) {
    const ExpObjectCsv* row = ExpManager::Get().GetExpData(level);
    if (!row) return;
    if (medal)
        if (auto sprite = SpriteCache::Get().GetSprite(ExpManager::MedalSprite(row->medal))) medal->SetSprite(sprite);
    SetWidth(bar, BarWidth(stars, row->expValue, fullWidth), height);
    if (levelText) levelText->SetText(std::to_string(level));
    // The text is capped like the bar, so 25 stars of 20 read 20/20.
    if (progress) progress->SetText(Progress(std::min(stars, row->expValue), row->expValue));
}

void UIMedal::UpdateMedal() {
    if (!gameObject()->activeInHierarchy() || playing_) return;
    const DataStatistics& stats = DataStatistics::Get();
    ShowLevel(stats.GetMissionLevel(), stats.GetMissionExp(), medal_Img.get(), expBar.get(), kBarWidth, kBarHeight,
              LevelText.get(), expProgress_Text.get());
}

bool UIMedal::StartExpAnim(engine::Vector3 start, const ExpManager::Gain& gain) {
    if (!gameObject()->activeInHierarchy() || gain.steps.empty()) return false;
    // Set before the start and taken back if no routine was created, since otherwise only the end
    // of Play clears it.
    playing_ = true;
    if (!engine::Routines::Start(gameObject(), Play(this, start, gain), "medal")) playing_ = false;
    return playing_;
}

}  // namespace VantorGame
