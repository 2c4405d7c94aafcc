/*
 * Checks two ways of turning a ruined territory into a conquered one. conquerFallenTerritories
 * judges by the targets and returns the last territory it has newly conquered, or nothing.
 * conquerClearedTerritories is stricter, since an uncleared wreck or an untouched nuke also holds
 * it back. Both work directly on the GameState they are given, so the first test hands each its
 * own copy.
 */
#include "world/conquest.h"

#include "game_fixture.h"

namespace reelfront {
namespace {

using enum Territory;
using ConquestTest = GameTest;

// Peru at war with all thirteen lots destroyed and cleared, then changed by one detail.
TEST_F(ConquestTest, TheBattleLooksAtTheTargetsAndTheMapAlsoAtTheWrecks) {
    struct Case {
        const char* detail;
        void (*change)(TerritoryRecord&);
        bool afterBattle;
        bool onTheMap;
    };
    const Case cases[] = {
        {"nothing left", [](TerritoryRecord&) {}, true, true},
        {"never attacked", [](TerritoryRecord& peru) { peru.state = TerritoryState::peace; }, true, true},
        {"a state of its own",
         [](TerritoryRecord& peru) { peru.state = Word<TerritoryState>::fromText("truce"); }, true, true},
        {"a wreck not yet cleared", [](TerritoryRecord& peru) { peru.buildings[Kind::mine].owned = true; },
         true, false},
        {"the nuke untouched",
         [](TerritoryRecord& peru) { peru.buildings[Kind::nuke].condition = BuildingState::full; }, true,
         false},
        {"the mine still standing",
         [](TerritoryRecord& peru) { peru.buildings[Kind::mine].condition = BuildingState::damaged; }, false,
         false},
    };
    startAfresh();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        GameState afterBattle = state();
        TerritoryRecord& peru = afterBattle.territories[Territory::peru];
        peru.state = TerritoryState::war;
        // The baseline satisfies both checks, so a refusal can come only from the one detail that
        // is changed next.
        for (Building& building : peru.buildings) building = {false, BuildingState::destroyed};
        c.change(peru);
        // Copied after the change but before the first check, which marks Peru conquered in its
        // own copy and would spoil the second.
        GameState onTheMap = afterBattle;

        EXPECT_EQ(conquerFallenTerritories(afterBattle),
                  c.afterBattle ? std::optional(Territory::peru) : std::nullopt);
        EXPECT_EQ(afterBattle.territories[Territory::peru].conquered(), c.afterBattle);
        conquerClearedTerritories(onTheMap);
        EXPECT_EQ(onTheMap.territories[Territory::peru].conquered(), c.onTheMap);
    }
}

TEST_F(ConquestTest, TheMedalGoesToTheLastNewConquestAndToNoneWithoutOne) {
    startAfresh();
    // A fresh game has nothing to conquer, so the call returns nothing and leaves every territory
    // as it was.
    EXPECT_EQ(conquerFallenTerritories(state()), std::nullopt);
    EXPECT_TRUE(std::ranges::none_of(state().territories, &TerritoryRecord::conquered));

    // New Zealand fell long ago; its ruins must not take the medal from today's conquests.
    for (const Territory id : {greenland, usa, newzealand}) raze(id);
    land(newzealand).state = TerritoryState::conquered;
    // Greenland and the USA both fall in this call, and the later one is returned.
    EXPECT_EQ(conquerFallenTerritories(state()), usa);
    EXPECT_TRUE(land(greenland).conquered() && land(usa).conquered());
    // The same ruins give no second medal, because their territories already count as conquered.
    EXPECT_EQ(conquerFallenTerritories(state()), std::nullopt);
}

}  // namespace
}  // namespace reelfront
