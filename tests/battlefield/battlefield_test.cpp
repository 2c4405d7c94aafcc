/*
 * Visits enemy bases and checks what a visit shows, what it writes back to the territory, and when
 * a territory counts as conquered. A test usually razes a territory down to the kinds it lists,
 * buys or spins an attack, enters the base and taps a marker. The clips' frames tell the look of a
 * building: 1 is absent, 2 whole and 3 damaged.
 */
#include "game_fixture.h"

namespace reelfront {
namespace {

using enum Territory;
using BattlefieldTest = GameTest;

TEST_F(BattlefieldTest, AVisitMarksWhatStandsAndClearsTheWrecks) {
    startAfresh({Kind::infantry}, 500'000);
    raze(usa, {Kind::mine, Kind::guns, Kind::nuke, Kind::barracks});
    land(usa).buildings[Kind::mine].condition = BuildingState::damaged;
    // Its condition is still whole, but a building that is not owned gets no marker.
    land(usa).buildings[Kind::barracks].owned = false;
    game->buyAttack();
    game->enterBase(usa);

    Texts controls;
    for (const Control& control : game->tappable()) controls.push_back(control.path);
    EXPECT_THAT(controls, testing::UnorderedElementsAre("guntarget", "minetarget", "backTargetBtn"));
    EXPECT_EQ(frame("sceneGuns"), 2);
    EXPECT_EQ(frame("sceneMine"), 3);
    EXPECT_EQ(frame("sceneNuke"), 1) << "it goes with its silo";
    EXPECT_EQ(frame("nukeTag"), 1);
    // The visit also changes the record: what was razed is no longer owned, nor is the nuke, whose
    // silo is gone.
    for (const Kind kind : kBaseKinds) {
        EXPECT_EQ(land(usa).buildings[kind].owned, kind == Kind::mine || kind == Kind::guns) << wordFor(kind);
    }
}

TEST_F(BattlefieldTest, TheNukeIsNamedThoughItIsNoTargetUntilTheBattleBegins) {
    startAfresh({Kind::infantry}, 500'000);
    game->buyAttack();
    game->enterBase(usa);
    EXPECT_EQ(frame("nukeTag"), 2);
    EXPECT_FALSE(game->canTap("nukeTag"));
    tap("minetarget");
    EXPECT_EQ(frame("nukeTag"), 1);
}

TEST_F(BattlefieldTest, WithNoWeaponAMarkerDoesNothingAndTheWayBackStays) {
    startAfresh({Kind::infantry}, 500'000);
    game->buyAttack();
    game->enterBase(peru);
    // Taken away after the base was entered, so the tap finds nothing to fight with. Peru staying
    // at peace shows that no battle began.
    state().home[Kind::infantry].owned = false;
    tap("minetarget");
    EXPECT_TRUE(land(peru).state == TerritoryState::peace);
    EXPECT_TRUE(game->canTap("backTargetBtn"));
}

TEST_F(BattlefieldTest, TheCheckConquersAllThatHasFallenAndShowsTheLastFlag) {
    startAfresh({Kind::tanks}, 500'000);
    raze(greenland, {Kind::mine});
    // A nuke without its silo does not hold a territory, so the USA falls in the same check as
    // Greenland. China's mine is damaged but stands, which keeps China unconquered.
    raze(usa, {Kind::nuke});
    raze(china, {Kind::mine});
    land(china).buildings[Kind::mine].condition = BuildingState::damaged;
    game->buyAttack();
    game->enterBase(greenland);
    game->fight(Kind::mine);
    EXPECT_TRUE(land(greenland).conquered() && land(usa).conquered());
    EXPECT_FALSE(land(china).conquered());
    EXPECT_EQ(label("medals.flags2"), "usa");
}

TEST_F(BattlefieldTest, ContinuingBeforeTheNextTickStillConquersOnEitherKindOfVictoryPage) {
    for (const auto& [last, marker, saves] :
         {std::tuple{Kind::mine, "minetarget", 2}, {Kind::tanks, "tankstarget", 1}}) {
        startAfresh({Kind::tanks}, 500'000);
        // One building is left, so a single victory must conquer Peru. The number of saves depends
        // on which kind it was, the stored result does not.
        raze(peru, {last});
        game->buyAttack();
        game->enterBase(peru);
        tap(marker);
        EXPECT_EQ(tap("continBtn1").saves, saves);
        EXPECT_EQ(stored("peruState"), "\"conquered\"");
    }
}

TEST_F(BattlefieldTest, AnAttackFromTheReelToTheBonusIsThereAfterARestart) {
    startAfresh({Kind::infantry}, 0);
    game->rig(ReelOutcome::attack);
    game->spin();
    // The map opens on the 29th tick after the spin, and until then no territory may be chosen.
    game->tick(28);
    EXPECT_FALSE(run().choosingTerritory);
    game->tick();
    EXPECT_EQ(game->screen(), "worldMap");
    game->enterBase(madagascar);
    // Infantry merely damages the barracks, yet the victory still brings its 5,000.
    game->fight(Kind::barracks);
    game->returnFromBattle();
    EXPECT_EQ(text("cashTxt"), "$5,000");
    // Moving between the screens must not pay the bonus a second time.
    game->goToBase();
    game->goToCommandRoom();
    EXPECT_EQ(state().cash, 5'000);

    launch();
    game->resume();
    EXPECT_EQ(state().cash, 5'000);
    EXPECT_EQ(state().spins, 49);
    EXPECT_TRUE(land(madagascar).buildings[Kind::barracks].condition == BuildingState::damaged);
    EXPECT_FALSE(run().targetedCountry);
}

TEST_F(BattlefieldTest, ThePracticeBaseShowsItsPowerPlantOnly) {
    startAfresh();
    game->shell().game().gotoAndStop("MEXland");
    // Both stand at frame 2: the plant whole and its marker showing.
    EXPECT_EQ(frame("scenePowerplant") + frame("powerplanttarget"), 4);
    EXPECT_EQ(frame("sceneTanks"), 1);
    state().practice.buildings[Kind::powerplant].condition = BuildingState::destroyed;
    // Going to the label where the game already stands runs the visit again, which clears the
    // destroyed plant from the practice base.
    game->shell().game().gotoAndStop("MEXland");
    EXPECT_FALSE(state().practice.buildings[Kind::powerplant].owned);
}

}  // namespace
}  // namespace reelfront
