// A saved-data run whose analytics go to a client of the test's own, with the file's lines at hand.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsClient.h"
#include "engine/storage/DataFolder.h"
#include "sdk/bus/GAEvent.h"
#include "tests/support/SavedDataRun.h"

namespace fhtest {

class AnalyticsRun : public SavedDataRun {
protected:
    void SetUp() override {
        SavedDataRun::SetUp();
        engine::AnalyticsClient::Install(&client_);
    }
    void TearDown() override {
        engine::AnalyticsClient::Install(nullptr);
        SavedDataRun::TearDown();
    }

    // The analytics file's lines, without their newlines.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        const auto path = engine::DataFolder::Current().Resolve(engine::AnalyticsClient::kFile);
        std::ifstream in(*path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The first members every line of this run starts with.
    std::string Head() const { return "{\"utc\":" + std::to_string(clock_.UtcSeconds()) + ","; }

    // The game's side: the deal on the table and the last recorded deal id.
    void SetLevel(std::optional<VantorGame::GAEvent::Deal> deal, int lastRoundId) {
        deal_ = std::move(deal);
        lastRoundId_ = lastRoundId;
        VantorGame::GAEvent::Instance()->SetLevelSource({[this] { return deal_; }, [this] { return lastRoundId_; }});
    }

    engine::AnalyticsClient client_;
    std::optional<VantorGame::GAEvent::Deal> deal_;
    int lastRoundId_ = -1;
};

}  // namespace fhtest
