// Random play. For a longer run, set REELFRONT_MONKEY_ACTIONS to the number of actions for each seed.
#include <cstdlib>
#include <filesystem>
#include <set>

#include "game_fixture.h"

namespace reelfront {
namespace {

class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    int upTo(std::size_t count) { return static_cast<int>(dice_.uniform() * static_cast<double>(count)); }

    void act() {
        const int action = upTo(1000);
        if (action < 520) {
            tapSomething();
        } else if (action < 620) {
            game->touch({static_cast<float>(upTo(760) - 20), static_cast<float>(upTo(1320) - 20)});
        } else if (action < 630) {
            game->shell().handlePress({static_cast<float>(upTo(720)), static_cast<float>(upTo(1280))});
        } else if (action < 985) {
            game->tick(action < 900 ? 1 + upTo(8) : upTo(60));
        } else if (action < 995) {
            game->wait(std::chrono::minutes(upTo(4000) - 1500));
        } else if (action < 998) {
            game->shell().handleKeys(Key::back);
            if (game->shell().hasQuit()) launch(std::chrono::hours(upTo(60)));
        } else {
            keepOnlySavedConquests();  // a killed game may lose what it had not saved
            launch();
        }
    }

    void tapSomething() {
        const auto controls = game->tappable();
        if (controls.empty()) return;
        const std::string& path = controls[static_cast<std::size_t>(upTo(controls.size()))].path;
        // Left to itself a monkey would start over too often to get anywhere.
        if (path == "resetBtn2" && upTo(20) != 0) return;
        ASSERT_TRUE(game->tap(path)) << path;
    }

    void keepOnlySavedConquests() {
        conquered_.clear();
        if (!std::filesystem::exists(saveFile()) || stored("tutorialComplete") != "true") return;
        for (const Territory id : kTerritories) {
            if (stored(std::string(wordFor(id)) + "State") == "\"conquered\"") conquered_.insert(id);
        }
    }

    void checkRecord() {
        if (game->screen() == "title") return;
        ASSERT_GE(state().cash, 0);
        ASSERT_GE(state().spins, 0);
        ASSERT_TRUE(!run().spinning || game->screen() == "comroom");
        // The spin's two locks go up and come down together.
        if (game->screen() == "comroom") {
            ASSERT_EQ(frame("spinBlocker"), run().spinning ? 2 : 1);
        }
        if (!state().tutorialStarted) conquered_.clear();  // a new game
        for (const Territory id : kTerritories) {
            ASSERT_TRUE(land(id).conquered() || !conquered_.contains(id)) << wordFor(id);
            if (land(id).conquered() && state().tutorialComplete) conquered_.insert(id);
        }
    }

    // Whatever is going on ends by itself, and leaves a control that does something.
    void checkThereIsAWayOn() {
        game->waitUntil([this] { return !run().spinning && !game->tappable().empty(); }, "a way on");
        const int page = frame("tutorial");
        if (page == 1 || game->tappable().size() > 1) return;
        const std::string only = game->tappable().front().path;
        game->press(only);
        ASSERT_FALSE(frame("tutorial") == page && game->canTap(only) && !run().spinning)
            << only << " on page " << page;
    }

private:
    SeededRandom dice_{static_cast<std::uint64_t>(GetParam())};
    std::set<Territory> conquered_;
};

TEST_P(MonkeyTest, NeverBreaksTheGame) {
    const char* wanted = std::getenv("REELFRONT_MONKEY_ACTIONS");
    const int actions = wanted ? std::stoi(wanted) : 4'000;
    options.seed = static_cast<std::uint64_t>(GetParam());
    // Half of the monkeys begin in the thick of a war, which they would be slow to reach alone.
    if (GetParam() % 2 == 0) {
        startAfresh({Kind::infantry, Kind::tanks, Kind::thief, Kind::mine, Kind::silo, Kind::nuke},
                    90'000'000);
        state().home[Kind::silo].condition = BuildingState::damaged;
        for (const Territory id : kTerritories) raze(id, {Kind::barracks});
        game->shell().game().saveGame();
    }
    launch();

    std::set<std::string> screens;
    for (int done = 0; done < actions && !HasFailure(); ++done) {
        SCOPED_TRACE(done);
        act();
        checkRecord();
        if (done % 50 == 0) checkThereIsAWayOn();
        if (done % 10 == 0) game->shell().stage().scene(0.5f);
        screens.insert(game->screen());
    }
    EXPECT_THAT(screens, testing::IsSupersetOf({"title", "comroom", "base", "worldMap", "battlefield"}));
    EXPECT_EQ(log.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 9));

}  // namespace
}  // namespace reelfront
