// The real program's daily goals, medal stars and magic wand across starts, kills and the pause path,
// on a manual clock two hours ahead of UTC.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/CardNotation.h"
#include "tests/support/StoredPiles.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Local times of 24 and 25 December 2026, as UTC seconds with the clock's +02:00.
constexpr const char* k24At1259 = "2026-12-24T10:59:00Z";
// Together with the next constant this brackets 13:00 local on 25 December: 10:59 UTC is 12:59 on
// the program's clock, 11:01 UTC is 13:01.
constexpr const char* k25At1259 = "2026-12-25T10:59:00Z";
constexpr const char* k25At1301 = "2026-12-25T11:01:00Z";
constexpr const char* k25At1600 = "2026-12-25T14:00:00Z";

// Each test starts the program several times over one data folder, so what one run stores is what
// the next one begins with. The helpers read or rewrite that store between runs.
class GoalsRunTest : public ProgramFolderTest {
protected:
    // The start is given in UTC and the offset puts the program's own clock two hours later. With
    // killAfter left at 0 the script is expected to reach its own quit; otherwise the process gets
    // SIGKILL, so it has no chance to save on the way out.
    ProgramRun Run(const char* start, const std::string& script, double killAfter = 0, bool paced = false,
                   const std::string& killAfterLine = {}) {
        std::vector<std::string> args = {"--log-level",  "info", "--seed",       "3",
                                         "--start-time", start,  "--utc-offset", "+02:00"};
        if (paced) args.push_back("--paced");
        return RunScript(script, args, "run", killAfter, 9 /* SIGKILL */, killAfterLine);
    }
    std::string Stored(const char* key) const { return Prefs().GetString(key); }
    // Parsing runs with exceptions off, so absent or broken text gives a discarded value instead
    // of a throw. is_object() is false for it, which is what callers test before they index.
    json StoredJson(const char* key) const { return json::parse(Stored(key), nullptr, false); }
    // Overwrites only the given keys and leaves the rest of the store as the last run wrote it.
    // Call it between runs, so that the next start reads the new values.
    void Seed(const std::vector<std::pair<std::string, std::string>>& entries) const {
        engine::PlayerPrefs prefs(dir_ / "data" / engine::PlayerPrefs::kFileName);
        for (const auto& [key, value] : entries) prefs.SetString(key, value);
        prefs.Save();
    }
    // The held goals' ids, in their order.
    std::vector<std::string> HeldIds() const {
        std::vector<std::string> out;
        // An unreadable record gives an empty list, which then fails the callers' comparisons by
        // size or content.
        const json held = StoredJson("DataUserMissionSave");
        if (held.is_object())
            for (const json& m : held["missions"]) out.push_back(m["data"].value("id", ""));
        return out;
    }
    // A goal stored without a code shows up as -1, which cannot match an expected code.
    std::vector<int> HeldCodes() const {
        std::vector<int> out;
        const json held = StoredJson("DataUserMissionSave");
        if (held.is_object())
            for (const json& m : held["missions"]) out.push_back(m["data"].value("codeNum", -1));
        return out;
    }
    // The held goals with the given ids, nothing done yet.
    void HoldGoals(const std::vector<std::string>& ids) const {
        // The stored record is edited rather than built anew, so a run must have written it first.
        // Its other fields, those that decide whether the goals are still current among them, stay
        // as they were.
        json held = StoredJson("DataUserMissionSave");
        ASSERT_TRUE(held.is_object());
        json missions = json::array();
        for (const std::string& id : ids) {
            // Only the id is written as the goal's data, so the program has to work from that for
            // the rest.
            missions.push_back({{"data", {{"id", id}}}, {"progress", 0}, {"isCompleted", false}, {"isClosing", false}});
        }
        held["missions"] = missions;
        Seed({{"DataUserMissionSave", held.dump()}});
    }
    // Every foundation holds ace to queen and each of four columns its king: four taps win.
    void SeedFourKingsLeft() const {
        // The saved game carries 240 seconds already played, which the test below needs for a win
        // inside the 300 second goal.
        Seed(fhtest::SavedGame(fhtest::FourKingsLeft(), "0", "12/25/2026",
                               R"({"score":480,"moves":96,"timeElapse":240})"));
    }
    // Gives full event ids in file order. The file lies in the data folder, so events of earlier
    // runs of the same test are counted too.
    std::vector<std::string> AnalyticsEvents(const std::string& prefix) const {
        std::vector<std::string> out;
        std::ifstream events(dir_ / "data" / "analytics.jsonl");
        for (std::string line; std::getline(events, line);) {
            // A line that is no whole JSON object, such as one cut short by a kill, is skipped.
            const json e = json::parse(line, nullptr, false);
            // rfind with position 0 can match only at the very start, so this is a prefix test.
            if (e.is_object() && e.value("eventId", "").rfind(prefix, 0) == 0) out.push_back(e.value("eventId", ""));
        }
        return out;
    }
};

TEST_F(GoalsRunTest, GoalsFollowTheDayAfterOnePmAndTheCodeAdvancesOncePerDay) {
    struct Start {
        const char* name;
        const char* at;
        int code;
        bool sameGoals;  // as the start before
    };
    // The rows depend on their order because they share one store. Midnight alone changes nothing:
    // the second start is on a new date but before 13:00 and keeps code 1. The third, two minutes
    // later, moves to 2, and the fourth shows that a further start that day does not advance it
    // again.
    const Start starts[] = {{"first start, 12:59", k24At1259, 1, false},
                            {"next day, 12:59", k25At1259, 1, true},
                            {"next day, 13:01", k25At1301, 2, false},
                            {"same afternoon", k25At1600, 2, true}};
    std::vector<std::string> before;
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        const ProgramRun run = Run(s.at, "wait 2\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.log;
        const json progress = StoredJson("DataStatistics");
        ASSERT_TRUE(progress.is_object()) << Stored("DataStatistics");
        EXPECT_EQ(progress.value("missionCode", -1), s.code);
        const std::vector<std::string> ids = HeldIds();
        EXPECT_EQ(ids.size(), 3u);
        EXPECT_EQ(HeldCodes(), std::vector<int>(3, s.code));
        if (s.sameGoals)
            EXPECT_EQ(ids, before);
        else
            EXPECT_NE(ids, before);
        // The first row compares against an empty list, so its "not the same" check holds as soon
        // as goals exist.
        before = ids;
    }
}

TEST_F(GoalsRunTest, AWinAdvancesTheWinGoalsAndACollectedRewardSurvivesAKillDuringItsFlight) {
    // This start creates the goal record that HoldGoals edits. It is after 13:00, so the later
    // starts at 16:00 that day keep the goals placed here.
    ASSERT_EQ(Run(k25At1301, "wait 1\nquit\n").exitCode, 0);
    // The code starts at 1 on a fresh store whatever the date.
    ASSERT_EQ(HeldCodes(), std::vector<int>(3, 1));
    // Code 1: 14 win two games, 15 win a daily challenge, 17 win within 300 seconds (25 stars).
    HoldGoals({"14", "15", "17"});
    SeedFourKingsLeft();
    std::string script = "wait 1.5\n";
    // Anchors 7 to 10 are the four columns with a king each; the pause gives every king time to
    // leave before the next press.
    for (int c = 7; c <= 10; ++c) script += "press CardAnchor_" + std::to_string(c) + "\nwait 0.6\n";
    const ProgramRun won = Run(k25At1600, script + "wait 3\nquit\n");
    ASSERT_EQ(won.exitCode, 0) << won.log;
    ASSERT_NE(won.log.find("fernhollow: game won"), std::string::npos) << won.log;
    json held = StoredJson("DataUserMissionSave");
    // The size is asserted first because the checks below index the goals by the order given to
    // HoldGoals.
    ASSERT_EQ(held["missions"].size(), 3u) << held;
    EXPECT_EQ(held["missions"][0].value("progress", -1.0), 1.0) << "an ordinary win counts";
    // The fallback passed to value() is the wrong answer on purpose here and below, so a missing
    // field fails the check instead of passing it.
    EXPECT_FALSE(held["missions"][0].value("isCompleted", true));
    EXPECT_EQ(held["missions"][1].value("progress", -1.0), 0.0) << "not a daily challenge";
    EXPECT_TRUE(held["missions"][2].value("isCompleted", false)) << "240 s is within 300 s";
    EXPECT_EQ(AnalyticsEvents("QuestDaily:Completed:"), std::vector<std::string>{"QuestDaily:Completed:17"});

    // Collect, and the program is killed while the star flies: the mark and the stars are stored.
    const ProgramRun killed = Run(k25At1600, "wait 4\npress Goals/Button\nwait 1\npress Goal2/Collect\nwait 30\n",
                                  /*killAfter=*/0.3, /*paced=*/true, "script: press Goal2/Collect");
    // The exit code says nothing after a kill, so the log has to prove that the press was reached.
    // The script's long last wait keeps the program from quitting by itself before the signal.
    EXPECT_NE(killed.log.find("script: press Goal2/Collect"), std::string::npos) << killed.log;
    held = StoredJson("DataUserMissionSave");
    EXPECT_TRUE(held["missions"][2].value("isClosing", false)) << held;
    const json progress = StoredJson("DataStatistics");
    EXPECT_EQ(progress.value("LV", -1), 2) << "25 stars fill level 1's 10 and carry 15 into level 2";
    EXPECT_EQ(progress.value("starExp", -1), 15);
}

// One use of the wand as the log tells it.
struct WandUse {
    // The card is written as suit letter and rank, the form that CardName is compared with below.
    std::string card;
    // Pile numbers are the log's own, not indexes into the test's list of piles; the two agree
    // only for the foundations, 0 to 3.
    int from = -1, place = -1, to = -1, left = -1;
};

std::vector<WandUse> WandUses(const std::string& log) {
    // The pattern must follow the program's log wording exactly; a changed message yields no uses,
    // and the size checks then fail.
    static const std::regex line(
        R"(magic wand brings ([DHSC]\d+) from pile (\d+) \(place (\d+)\) to pile (\d+); (\d+) wands left)");
    std::vector<WandUse> out;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        out.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])});
    return out;
}

// A pile that is missing counts as -1, so it also spoils a sum over all piles.
int CardsIn(const json& pile) { return pile.is_object() ? static_cast<int>(pile["cards"].size()) : -1; }

TEST_F(GoalsRunTest, FiveWandsBringTheNeededCardsUpAndUndoPutsThemBack) {
    // A dealt game, left and kept: each run below starts from this store.
    ASSERT_EQ(Run(k24At1259, "wait 3\nbackground\nquit\n").exitCode, 0);
    const fs::path store = dir_ / "data" / engine::PlayerPrefs::kFileName;
    // The copy lies outside the data folder, where the runs do not touch it.
    const fs::path kept = dir_ / "dealt.sqlite";
    fs::copy_file(store, kept);
    // The order matters: indexes 0 to 3 are the foundations, 4 the waste, 5 the stock and 6 to 12
    // the columns.
    const char* piles[] = {"SaveHistory_CardSite_0",    "SaveHistory_CardSite_1",    "SaveHistory_CardSite_2",
                           "SaveHistory_CardSite_3",    "SaveHistory_CardDraw",      "SaveHistory_CardDeck",
                           "SaveHistory_CardAnchor_7",  "SaveHistory_CardAnchor_8",  "SaveHistory_CardAnchor_9",
                           "SaveHistory_CardAnchor_10", "SaveHistory_CardAnchor_11", "SaveHistory_CardAnchor_12",
                           "SaveHistory_CardAnchor_13"};
    std::vector<std::string> dealt;
    // The raw text is kept, so the undo check compares the stored piles character for character,
    // face-up state and card order included.
    for (const char* key : piles) dealt.push_back(Stored(key));
    auto restore = [&] {
        // SQLite keeps recent writes in these side files. Left behind, they would belong to the
        // replaced database and not to the copy put in its place.
        for (const char* side : {"-wal", "-shm"}) fs::remove(store.string() + side);
        fs::copy_file(kept, store, fs::copy_options::overwrite_existing);
    };
    std::string fiveUses = "wait 1.5\n";
    // The wait outlasts the wand's figure, so each press is a use of its own.
    for (int i = 0; i < 5; ++i) fiveUses += "press uiMagicWandButton/Button\nwait 3.2\n";
    fiveUses += "text uiMagicWandButton/Button/Badge/Count\n";

    // Five uses, then the pause path: every card is where the log says, as a scored move each.
    ProgramRun run = Run(k24At1259, fiveUses + "background\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::vector<WandUse> uses = WandUses(run.log);
    ASSERT_EQ(uses.size(), 5u) << run.log;
    // The log reports what is left after the use, so five wands read 4, 3, 2, 1, 0.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(uses[i].left, 4 - i);
    EXPECT_NE(run.log.find("text at uiMagicWandButton/Button/Badge/Count: \"+\""), std::string::npos) << run.log;
    EXPECT_EQ(StoredJson("magicWand").value("count", -1), 0);
    const json stats = StoredJson("Stats");
    EXPECT_EQ(stats.value("moves", -1), 5);
    EXPECT_GE(stats.value("score", -1), 50) << "10 for each card brought to a foundation";
    for (const WandUse& u : uses) {
        // The target number can index the list directly because the wand brings cards to
        // foundations, 0 to 3.
        const json site = StoredJson(piles[u.to]);
        bool there = false;
        for (const json& c : site["cards"])
            there |=
                fhtest::CardName({c.value("suit", -1), c.value("rank", -1), true}) == u.card && c.value("flip", false);
        EXPECT_TRUE(there) << u.card << " on pile " << u.to;
    }
    // Six taps: the sixth, with no wand left, offers the video instead of a use.
    restore();
    // The five undos come before the sixth tap, so that tap also shows that undoing a move does
    // not give its wand back.
    std::string undoAll = fiveUses;
    for (int i = 0; i < 5; ++i) undoAll += "press Undo/Button\nwait 0.8\n";
    run = Run(k24At1259, undoAll + "press uiMagicWandButton/Button\nwait 1\nbackground\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(WandUses(run.log).size(), 5u);
    EXPECT_NE(run.log.find("uiFetchMagicWand:OPEN_ANIM_COMPLETE"), std::string::npos) << run.log;
    // Five undos must restore the deal exactly, the turned-over cards under the moved ones too.
    for (size_t i = 0; i < dealt.size(); ++i) EXPECT_EQ(Stored(piles[i]), dealt[i]) << piles[i];

    // The pause path during the wand's figure: the saved game already holds the booked move.
    restore();
    // Half a second is well inside the 3.2 seconds allowed for a whole use above, so the save
    // happens in mid-figure.
    run = Run(k24At1259, "wait 1.5\npress uiMagicWandButton/Button\nwait 0.5\nbackground\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::vector<WandUse> one = WandUses(run.log);
    ASSERT_EQ(one.size(), 1u) << run.log;
    int cards = 0;
    // A card in flight could be stored twice or not at all; the sum over the thirteen piles
    // catches both.
    for (const char* key : piles) cards += CardsIn(StoredJson(key));
    EXPECT_EQ(cards, 52);
    EXPECT_EQ(StoredJson("magicWand").value("count", -1), 4);
    EXPECT_EQ(CardsIn(StoredJson(piles[one[0].to])), 1) << one[0].card << " on its foundation";
    // The pile the card left: piles 5 and 6 (waste, stock) and 7-13 sit one place down in the list.
    const size_t from = static_cast<size_t>(one[0].from <= 3 ? one[0].from : one[0].from - 1);
    EXPECT_EQ(CardsIn(StoredJson(piles[from])), CardsIn(json::parse(dealt[from], nullptr, false)) - 1);
}

TEST_F(GoalsRunTest, HouseVideosEarnWandsAndAGoalTenADayAndTheNextDayOffersMoreWithoutARestart) {
    // The shipped advertising on the house network, its videos three seconds long.
    std::ofstream(dir_ / "data" / "services.json")
        << R"({"adsEnabled": true, "houseAds": {"all": {"all": {"latency": 0}, "rewarded": {"videoSeconds": 3}}}})";
    // Code 2 holds "watch a video" (23).
    ASSERT_EQ(Run(k24At1259, "wait 1\nquit\n").exitCode, 0);
    // The second start, past 13:00 on the next day, is what moves the code from 1 to 2.
    ASSERT_EQ(Run(k25At1301, "wait 1\nquit\n").exitCode, 0);
    // The video goal goes first, since the end of the test looks it up at index 0.
    HoldGoals({"23", "24", "27"});
    // No wand, nine videos watched today already.
    Seed({{"magicWand", R"({"count":0,"fetchTimesToday":9,"lastFetchTime":1798156800})"}});
    const std::string wand = "press uiMagicWandButton/Button\nwait 1\n";
    const std::string badge = "text uiMagicWandButton/Button/Badge/Count\n";
    const std::string times = "text uiFetchMagicWand/Panel/Times\n";
    // Closes the video by a tap at fixed layout coordinates; the same step serves the early close
    // and the one after the end.
    const std::string closeVideo = "tap 650 70\nwait 1.5\n";
    const std::string script = "wait 4\n" + wand + times +
                               // Closed before its end: nothing.
                               "press Panel/Enabled/Watch\nwait 1.5\n" + closeVideo + badge +
                               // Watched to the end: the reward dialog and a wand.
                               "press Panel/Enabled/Watch\nwait 4\n" + closeVideo +
                               "press uiMagicWandReward/Panel/Continue\nwait 1.5\n" + badge +
                               // The wand is used; the day's tenth video was the last.
                               "press uiMagicWandButton/Button\nwait 3.2\n" + wand + times +
                               "press uiFetchMagicWand/Panel/Close\nwait 1\n" +
                               // Past midnight, the program still running.
                               "clock 43200\n" + wand + times + "quit\n";
    // The run begins at 16:00 local, so the script's jump of 43200 seconds, twelve hours, lands a
    // little after 04:00 on 26 December.
    const ProgramRun run = Run(k25At1600, script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    // Walks the log once, searching for each text after the place of the previous match. Repeated
    // texts such as "house ads: " must therefore occur twice, and in the right places between the
    // others.
    size_t at = 0;
    std::string missing;
    for (const char* line : {"Panel/Times: \"1 left today\"", "house ads: ", "Badge/Count: \"+\"", "house ads: ",
                             "uiMagicWandReward:OPEN_ANIM_COMPLETE", "Badge/Count: \"1\"", "magic wand brings",
                             "Panel/Times: \"Come back tomorrow for more\"", "Panel/Times: \"10 left today\""}) {
        const size_t next = run.log.find(line, at);
        if (next == std::string::npos)
            missing += std::string(line) + "; ";
        else
            at = next + 1;
    }
    EXPECT_EQ(missing, "") << "missing, or out of order\n" << run.log;
    const json held = StoredJson("DataUserMissionSave");
    ASSERT_TRUE(held.is_object());
    EXPECT_TRUE(held["missions"][0].value("isCompleted", false)) << "the watched video counts for its goal";
    const json stored = StoredJson("magicWand");
    // One wand was earned and one used, so the count is back at the 0 it was seeded with.
    EXPECT_EQ(stored.value("count", -1), 0);
    // The tenth video had used the day up; the reset is stored although no video was watched after
    // midnight.
    EXPECT_EQ(stored.value("fetchTimesToday", -1), 0) << "the new day's allowance";
    // Two videos were started, but the one closed early does not count as finished.
    EXPECT_EQ(AnalyticsEvents("RVWand:Finished").size(), 1u);
}

}  // namespace
}  // namespace e2e
