/*
 * Exercises the world map: its scroll runs, its pins in and out of attack mode, the cash of
 * conquered territories and the pictures that follow their states. Tests that need a special map
 * write territory states before pressing worldBtn, since the map takes up conquests when it is
 * entered. Buying an attack brings the player to the map in attack mode, and leaving by the menu
 * ends that mode.
 */
#include "game_fixture.h"

namespace reelfront {
namespace {

using enum Territory;
using WorldMapTest = GameTest;

TEST_F(WorldMapTest, EachRunTakesItsFramesAndEndsOnItsView) {
    startAfresh();
    game->press("worldBtn");
    // The rows form a round trip, each arrow starting on the view where the one before it ended,
    // so they can't be reordered freely.
    const std::tuple<const char*, int, const char*> runs[] = {{"goEastBtn", 9, "AfricaC"},
                                                              {"goEastBtn2", 8, "Asia"},
                                                              {"goWestBtn2", 8, "AfricaC"},
                                                              {"goWestbtn", 8, "worldMap"}};
    for (const auto& [arrow, ticks, view] : runs) {
        EXPECT_THAT(tap(arrow).sounds, ElementsAre("scrollSound"));
        // Both sides of the limit are checked. For goEastBtn the map still scrolls after 8 ticks
        // and stands on AfricaC after the 9th.
        game->tick(ticks - 1);
        EXPECT_EQ(game->screen(), "scrolling");
        game->tick();
        EXPECT_EQ(game->screen(), view);
    }
    tap("usaPin");
    EXPECT_EQ(game->screen(), "worldMap") << "pins do nothing outside attack mode";
    EXPECT_EQ(frame("chooseBar"), 1);
}

TEST_F(WorldMapTest, EveryPinOpensItsBaseAndBackKeepsTheAttack) {
    startAfresh({Kind::infantry}, 500'000);
    game->buyAttack();
    for (const Territory territory : kTerritories) {
        game->enterBase(territory);
        EXPECT_EQ(label("flags"), wordFor(territory));
        game->press("backTargetBtn");
        // An assertion that ends the test, because the next pin can be reached only from the map.
        ASSERT_EQ(game->screen(), "worldMap");
        ASSERT_EQ(frame("chooseBar") + frame("avatar1") + frame("backBtnMap"), 6);
    }
    tap("cancelAttackBtn");
    EXPECT_FALSE(run().choosingTerritory);
    // The single attack cost the whole 500,000. Looking at every base charged nothing more, and
    // cancelling gave nothing back.
    EXPECT_EQ(state().cash, 0);
}

// The second tap of a double tap lands on whatever the next screen has in that place.
TEST_F(WorldMapTest, ADoubleTapNeitherPicksATargetNorBuysAnotherAttack) {
    startAfresh({Kind::infantry}, 1'000'000);
    // The place is looked up once, before the first touch, so the second touch hits the same point
    // even if another screen has come up. The pause of three ticks is too short for that screen to
    // accept it.
    const auto doubleTap = [this](std::string_view path) {
        const auto controls = game->tappable();
        const auto control = std::ranges::find(controls, path, &Control::path);
        ASSERT_NE(control, controls.end()) << path;
        const Point place = control->area.centre();
        game->touch(place);
        game->tick(3);
        game->touch(place);
    };
    game->buyAttack();
    doubleTap("usaPin");
    EXPECT_EQ(game->screen(), "battlefield");
    EXPECT_EQ(frame("attackHeader"), 1) << "a target under the pin was attacked";
    EXPECT_TRUE(land(Territory::usa).state == TerritoryState::peace);

    game->press("backTargetBtn");
    game->waitForScreen("worldMap");
    doubleTap("menuBtnMap");
    EXPECT_EQ(game->screen(), "comroom");
    // One attack was paid from 1,000,000. A second purchase by the stray tap would have left
    // nothing.
    EXPECT_EQ(state().cash, 500'000) << "the buy attack button under the retreat was tapped";

    // A moment later both take taps as ever.
    tap("buyAttackBtn");
    EXPECT_EQ(game->screen(), "startAttack");
    game->waitForScreen("worldMap");
    game->press("usaPin");
    tap("powerplanttarget");
    EXPECT_EQ(frame("attackHeader"), 2);
}

TEST_F(WorldMapTest, ConquestCashIsPaidOnceAndNeverInAttackMode) {
    startAfresh({Kind::infantry}, 500'000);
    land(ksa).state = land(usa).state = TerritoryState::conquered;
    game->buyAttack();
    tap("usaPin");
    // In attack mode the pin of a conquered territory does not open its base.
    EXPECT_EQ(game->screen(), "worldMap");
    game->scrollTo("ksaPin");
    EXPECT_FALSE(shown("ksaCashBtn"));

    // Going through the menu leaves attack mode, after which the cash buttons appear for conquered
    // territories, though not for Peru, which is still unconquered.
    game->press("menuBtnMap");
    game->press("worldBtn");
    EXPECT_FALSE(shown("peruCashBtn"));
    game->scrollTo("ksaCashBtn");
    EXPECT_EQ(tap("ksaCashBtn").saves, 1);
    EXPECT_EQ(tap("ksaCashBtn").saves, 0);
    // The attack used up the starting cash, so the sum shown is the payment for ksa alone, made
    // once despite two taps.
    EXPECT_EQ(text("cashTxt"), "$30,000");
    game->press("menuBtnMap");
    game->press("worldBtn");
    EXPECT_FALSE(shown("ksaCashBtn"));
    // Collecting from one territory leaves the other's cash waiting.
    EXPECT_TRUE(shown("usaCashBtn"));
}

TEST_F(WorldMapTest, TheThreeRussiasShareOneShape) {
    using enum TerritoryState;
    const std::pair<std::array<TerritoryState, 3>, int> cases[] = {
        {{conquered, peace, peace}, 1}, {{peace, conquered, war}, 2}, {{conquered, conquered, conquered}, 3}};
    // Each case starts a fresh game, so that no picture or conquest carries over. The pin of
    // russia2 follows its own state, while the shape depends on all three.
    for (const auto& [states, look] : cases) {
        startAfresh();
        land(russia1).state = states[0];
        land(russia2).state = states[1];
        land(russia3).state = states[2];
        game->press("worldBtn");
        EXPECT_EQ(frame("russia"), look);
        EXPECT_EQ(frame("russia2Pin"), states[1] == conquered ? 2 : 1);
    }
}

TEST_F(WorldMapTest, TheMapConquersOnlyWhatIsDestroyedAndClearedAndDrawsItNextTime) {
    startAfresh();
    for (const Territory territory : {peru, brazil, usa}) {
        land(territory).state = TerritoryState::war;
        // Peru loses everything, while the nuke of the USA is spared. With all buildings then
        // marked as cleared, that nuke is what keeps the USA unconquered, and the mine put back
        // below does the same for Brazil.
        raze(territory, territory == usa ? KindSet{Kind::nuke} : KindSet{});
        for (Building& building : land(territory).buildings) building.owned = false;
    }
    land(brazil).buildings[Kind::mine].owned = true;
    game->press("worldBtn");
    EXPECT_TRUE(land(peru).conquered());
    EXPECT_FALSE(land(brazil).conquered() || land(usa).conquered());
    // The visit that makes the conquest shows frame 2 and already offers the cash; the next visit
    // shows frame 3.
    EXPECT_EQ(frame("peru"), 2);
    EXPECT_TRUE(shown("peruCashBtn"));
    game->press("menuBtnMap");
    game->press("worldBtn");
    EXPECT_EQ(frame("peru"), 3);
}

}  // namespace
}  // namespace reelfront
