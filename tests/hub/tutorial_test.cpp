/*
 * Plays the tutorial from the first launch by pressing the controls of kTutorialTaps in their
 * order. One test walks the whole way and ties each page to its control. Others stop at a chosen
 * step with playUpTo and then quit, skip or change the game's state, to see that the tutorial
 * neither traps the player nor spills into the game that follows.
 */
#include "game_fixture.h"

namespace reelfront {
namespace {

class TutorialTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        game->tick();
        game->press("startbtn");
    }
    // Presses the controls that come before the given one, but not that one, and waits until it
    // can be tapped. A name that is not in the list plays the tutorial through first.
    void playUpTo(std::string_view control) {
        for (const char* step : kTutorialTaps) {
            if (step == control) break;
            game->press(step);
        }
        game->waitUntil([&] { return game->canTap(control); }, control);
    }
};

TEST_F(TutorialTest, EachPageLetsThroughOnlyItsControlAndFromPageNineTheWayOut) {
    // One entry for each tap, in step with kTutorialTaps. Page 9 stands twice because it takes two
    // taps; no tap falls on pages 8 and 11.
    const int pages[] = {2, 3, 4, 5, 6, 7, 9, 9, 10, 12, 13, 14, 15, 16, 17, 18};
    for (std::size_t step = 0; step < kTutorialTaps.size(); ++step) {
        const std::string control = kTutorialTaps[step];
        SCOPED_TRACE(control);
        game->waitUntil([&] { return game->canTap(control); }, control);
        EXPECT_EQ(frame("tutorial"), pages[step]);
        Texts reachable;
        for (const Control& each : game->tappable()) reachable.push_back(each.path);
        Texts allowed{control};
        // Where tutFinBtn is itself the control of the step, adding it again would make the match
        // fail.
        if (pages[step] >= 9 && control != "tutFinBtn") allowed.push_back("tutFinBtn");
        EXPECT_THAT(reachable, testing::UnorderedElementsAreArray(allowed));
        game->press(control);
    }
    EXPECT_EQ(frame("tutorial"), 1);
    EXPECT_EQ(stored("tutorialComplete"), "true");
    EXPECT_EQ(stored("cash"), "6000");
    EXPECT_EQ(stored("MEXgunsOwned"), "true");
    EXPECT_EQ(stored("MEXsiloOwned"), "false");
}

TEST_F(TutorialTest, QuittingItMeansANewGameWithNoBonusOrRaid) {
    playUpTo("comRmBtn");
    comeBackAfter(72h);
    EXPECT_EQ(game->screen(), "base");
    EXPECT_EQ(frame("tutorial"), 2);
    EXPECT_EQ(stored("barracksOwned"), "false");
    EXPECT_TRUE(game->canTap("buildshopBtn"));
}

TEST_F(TutorialTest, SkippingLeavesTheAttackOpenAndTakesThePracticeIslandAway) {
    playUpTo("attackitBtn");
    tap("tutFinBtn");
    EXPECT_FALSE(shown("MEXbtn"));
    game->enterBase(Territory::greenland);
    game->fight(Kind::infantry);
    EXPECT_EQ(frame("tutorial"), 1);
}

TEST_F(TutorialTest, ThePracticeAttackNeverHitsTheTerritoryChosenLast) {
    // Mexico is the target beforehand. The practice attack must clear that and leave Mexico at
    // peace with its shield of 1.
    run().targetedCountry = Territory::mexico;
    playUpTo("continBtn1");
    EXPECT_EQ(label("attackHeader"), "tanks");
    EXPECT_FALSE(run().targetedCountry);
    EXPECT_TRUE(land(Territory::mexico).state == TerritoryState::peace);
    EXPECT_EQ(land(Territory::mexico).shield, 1);
}

TEST_F(TutorialTest, APageWhoseControlIsOfNoUseOrOutOfReachBlocksNothing) {
    playUpTo("buyBarracks");
    state().home[Kind::barracks].owned = true;
    EXPECT_TRUE(game->canTap("closeShopBtn"));

    state().home[Kind::barracks].owned = false;
    // Without cash the purchase cannot go through, so page 3 stays up and has to let the player
    // reach watchAd.
    state().cash = 0;
    tap("buyBarracks");
    EXPECT_EQ(frame("tutorial"), 3);
    EXPECT_TRUE(game->canTap("watchAd"));
}

TEST_F(TutorialTest, OneThatWasNeverBegunIsNotComplete) {
    startAfresh();
    state().tutorialStarted = false;
    game->goToBase();
    game->goToCommandRoom();
    EXPECT_FALSE(state().tutorialComplete);
    EXPECT_EQ(frame("tutorial"), 2);
}

}  // namespace
}  // namespace reelfront
