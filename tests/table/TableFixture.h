// A real table scene (Prefabs/TableTest) in a headless window, with piles written in a short notation.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/GameControl.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "table/Move.h"
#include "tests/support/AppRun.h"
#include "tests/support/TestName.h"

namespace VantorGame::test {

// Notation: a card is suit letter + rank ("H12"); upper-case letter face up, lower-case face down.
// A pile is cards separated by blanks, bottom first (for the stock, the next to turn first).
// Positions equal to float rounding (they go through different transform chains).
inline ::testing::AssertionResult At(engine::Vector3 a, engine::Vector3 b) {
    if (engine::Vector3::SqrDistance(a, b) < 1e-10f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

class TableFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Lays the table: the named piles, every other card in the stock (in deck order, face down)
    // unless the stock is named. The history and the score start empty.
    void Lay(const std::map<int, std::string>& piles);
    CardBase* Card(const std::string& name) const;
    CardSlot* Pile(int index) const;
    // The pile in the notation above.
    std::string Cards(int index) const;
    void Frames(int n, float dt = 1.0f / 60);
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // A drag of the card by the pile's own hooks, released with the lowest card at a world point.
    bool DragTo(CardBase* card, engine::Vector3 world);
    // A drag held for a while: the card is taken up, carried toward the world point on every frame
    // for that many seconds and let go. Whether the card was still held when it was let go.
    bool HoldAndDrop(CardBase* card, engine::Vector3 world, double seconds);
    // Every card idle and on its pile's place, or the cards that are not.
    ::testing::AssertionResult AllAtRest() const;
    void SetCardMode(int mode);
    std::vector<std::string> Sounds() const { return *sounds_; }
    void ClearSounds() { sounds_->clear(); }
    int Collected() const { return *collected_; }

    GameControl* ctrl() const { return GameControl::gameControl(); }

    engine::Application& app() { return run_.app(); }

    engine::ManualClock clock_;
    fhtest::AppRun run_{fhtest::TestName("table"), {.clock = &clock_, .width = 720, .height = 1280}};
    std::shared_ptr<std::vector<std::string>> sounds_ = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<int> collected_ = std::make_shared<int>(0);
};

}  // namespace VantorGame::test
