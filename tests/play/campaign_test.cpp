/*
 * Plays one long game from the tutorial to the conquest of each entry in kTerritories, then claims
 * the missions and starts over. The order matters: the base is rebuilt before the conquests begin
 * and again after each relaunch, because the raids during three days away take its guns. What
 * should last is read from the save file as well as from the state.
 */
#include "playtest/campaign.h"

#include "game_fixture.h"
#include "world/missions.h"

namespace reelfront {
namespace {

using CampaignTest = GameTest;

TEST_F(CampaignTest, TheWholeWarCanBeWonByTapsAlone) {
    launch();
    game->playTutorial();
    for (int spin = 0; spin < 10; ++spin) {
        game->spin();
        if (game->screen() != "comroom") game->press("cancelAttackBtn");
    }
    rebuildBase(*game);

    for (const Territory territory : kTerritories) {
        const std::size_t number = indexOf(territory);
        const Kind weapon = number < 5    ? Kind::infantry
                            : number < 14 ? Kind::tanks
                            : number < 22 ? Kind::plane
                                          : Kind::nuke;
        conquer(*game, territory, weapon);
        // Numbers count from 0, so the relaunch comes after number 9, then 19, and so on.
        if (number % 10 != 9) continue;

        // Killed without a last save, and left for three days.
        const std::int32_t cash = state().cash;
        launch(72h);
        game->resume();
        ASSERT_TRUE(land(territory).conquered() && land(territory).cashCollected);
        ASSERT_GT(state().cash, cash) << "the daily bonus";
        ASSERT_FALSE(state().owns(Kind::guns)) << "the raids";
        rebuildBase(*game);
    }

    // The popup comes back at every entry, until the game is started again.
    game->press("cancelBtn3");
    for (const Kind kind : {Kind::tanks, Kind::plane, Kind::nuke}) {
        if (!state().owns(kind)) game->buy(kind);
    }
    game->goToCommandRoom();
    game->press("cancelBtn3");
    game->goToBase();
    game->press("checklistBtn");
    // The balance is taken after the purchases, so the difference is made up of the mission
    // rewards alone.
    const std::int32_t before = state().cash;
    for (const MissionInfo& mission : kMissions) game->press(mission.entryName);
    EXPECT_EQ(state().cash - before, 3'300'000);
    game->press("closeChecklistBtn");
    game->goToCommandRoom();
    EXPECT_EQ(stored("conqueredWorld"), "\"claimed\"");
    EXPECT_EQ(frame("tutorial"), 1) << "a finished tutorial came back";

    game->press("resetBtn3");
    EXPECT_EQ(stored("newzealandState"), "\"peace\"");
    for (const char* control : kTutorialTaps) game->press(control);
    EXPECT_EQ(stored("cash"), "6000");
}

}  // namespace
}  // namespace reelfront
