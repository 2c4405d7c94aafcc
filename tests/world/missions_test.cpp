/*
 * Checks when missions become claimable and that each reward is paid once. The tests write
 * territory states or possessions straight into the game, then enter the base, where the missions
 * are judged, and claim through the checklist. Frames show whether a mission is ready, while the
 * cash and the number of saves show whether a claim was paid.
 */
#include "game_fixture.h"

namespace reelfront {
namespace {

using enum Territory;
using MissionsTest = GameTest;

TEST_F(MissionsTest, AConquestMissionNeedsEveryOneOfItsTerritoriesAndPaysOnce) {
    struct Case {
        const char* entry;
        const char* key;
        Territory first;
        Territory last;
        int reward;
    };
    const Case cases[] = {{"missionNA", "conqueredNorthAmerica", greenland, nicaragua, 500'000},
                          {"missionSA", "conqueredSouthAmerica", colombia, argentina, 200'000},
                          {"missionAf", "conqueredAfrica", mauritania, madagascar, 300'000},
                          {"missionEU", "conqueredEurope", uk, russia1, 500'000},
                          {"missionAs", "conqueredAsia", russia2, indonesia, 500'000},
                          {"missionWorld", "conqueredWorld", greenland, newzealand, 1'000'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        startAfresh({}, 0);
        // Three passes share one game: the first territory missing, then the last, then none. The
        // two ends prove that the whole range is needed, and only the third pass may pay.
        for (const std::optional<Territory> holdout : {std::optional(c.first), {c.last}, {}}) {
            game->goToCommandRoom();
            for (const Territory id : kTerritories) {
                // An empty holdout is unequal to every territory, so the last pass takes the full
                // range, both ends included.
                const bool taken = id >= c.first && id <= c.last && id != holdout;
                land(id).state = taken ? TerritoryState::conquered : TerritoryState::war;
            }
            game->goToBase();
            game->press("checklistBtn");
            EXPECT_EQ(frame(c.entry), holdout ? 1 : 2);
            EXPECT_EQ(tap(c.entry).saves, holdout ? 0 : 1);
            // The second tap must save nothing, whether the mission was unready or has just been
            // paid.
            EXPECT_EQ(tap(c.entry).saves, 0);
            tap("closeChecklistBtn");
        }
        // The game began with no cash, so the sum shown is the reward alone, paid once over all
        // three passes.
        EXPECT_EQ(text("cashTxt"), formatCash(c.reward));
        EXPECT_EQ(stored(c.key), "\"claimed\"");
        EXPECT_EQ(frame("clipboard1"), 1);
    }
}

TEST_F(MissionsTest, OwningEverythingCountsAtTheNextVisitAndOutlastsALoss) {
    startAfresh({}, 5'000);
    for (const Kind kind : kBaseKinds) state().home[kind].owned = true;
    game->buy(Kind::thief);
    // Buying does not light the clipboard by itself; the mission is judged on the next entry to
    // the base.
    EXPECT_EQ(frame("clipboard1"), 1);
    for (const bool nukeSpent : {false, true}) {
        // The first pass owns the nuke and earns the mission. The second takes the nuke away, and
        // the mission must stay earned.
        state().home[Kind::nuke].owned = !nukeSpent;
        game->goToCommandRoom();
        game->goToBase();
        EXPECT_EQ(frame("clipboard1"), 2);
    }
    tap("checklistBtn");
    tap("missionBuyAll");
    EXPECT_EQ(state().cash, 300'000);
}

TEST_F(MissionsTest, TheWarRewardPaysOnceInARunAndShowsTheNewSum) {
    startAfresh({}, 0);
    game->goToBase();
    for (const char* button : {"checklistBtn", "checklistBtn", "claimWarBtn"}) tap(button);
    EXPECT_EQ(text("cashTxt"), "$400,000");
    EXPECT_EQ(frame("missionList"), 1);
    // The claim has put the list back to frame 1, so it is paged forward again to show that the
    // button no longer takes a tap.
    for (int taps = 0; taps < 3; ++taps) tap("checklistBtn");
    EXPECT_EQ(frame("missionList"), 3);
    EXPECT_FALSE(game->canTap("claimWarBtn"));
}

}  // namespace
}  // namespace reelfront
