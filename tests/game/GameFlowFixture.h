// The main screen in a headless window on a manual clock and seeded randomness, opened and reopened on one data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "game/GameControl.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "tests/support/AppRun.h"
#include "tests/support/TestName.h"

namespace VantorGame::test {

class GameFlowFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // A new run of the program on the same data folder: the main screen and its first frame.
    void Open();
    // The end of a run without the pause path (a kill); Leave goes to the background first.
    void Close();
    void Leave();
    void Frames(int n);
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Steps until the deal (or restart) on the table is over; false after 10 s.
    bool WaitDealt();
    // Lays the named piles (notation of tests/support/CardNotation.h); every other card goes to the
    // stock face down. History, score and clock start afresh.
    void Lay(const std::map<int, std::string>& piles);
    std::string Pile(int index) const;
    CardBase* Card(const std::string& name) const;
    CardSlot* Slot(int index) const;
    // A press and release of the pointer on the felt, away from every card and control.
    void Touch();
    void Press(const std::string& buttonPath);
    void SetCardMode(int mode);
    std::string Stored(const std::string& key) const;

    GameControl* ctrl() const { return GameControl::gameControl(); }

    engine::Application& app() { return run_.app(); }

    engine::ManualClock clock_{1798113600};  // 2026-12-24 12:00 UTC
    fhtest::AppRun run_{fhtest::TestName("flow"), {.clock = &clock_, .width = 720, .height = 1280}};
    std::shared_ptr<int> finished_ = std::make_shared<int>(0);
};

}  // namespace VantorGame::test
