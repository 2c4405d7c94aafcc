/*
 * Plays the war store, the repair popup and the purchase of an attack. Prices are tried one dollar
 * short and then with the exact sum, so that both sides of the limit are checked. The repair test
 * also restarts the game to see which changes had reached the save file.
 */
#include "game_fixture.h"
#include "hub/base/war_store_items.h"
#include "ui/compound.h"

namespace reelfront {
namespace {

using enum Kind;
using HomeBaseTest = GameTest;

// The needs are granted one at a time, and the button must refuse before each: the thief is tried
// with nothing, then with the barracks alone, and can be chosen once the techcenter is owned too.
TEST_F(HomeBaseTest, EachItemIsLockedUntilItsNeedsAreMetAndCostsItsPrice) {
    struct Case {
        Kind kind;
        const char* button;
        int price;
        std::vector<Kind> needs;
    };
    const Case cases[] = {
        {mine, "buyMine", 200'000, {}},
        {barracks, "buyBarracks", 100'000, {}},
        {powerplant, "buyPowerplant", 200'000, {}},
        {warfactory, "buyWarfactory", 200'000, {powerplant}},
        {techcenter, "buyTechcenter", 300'000, {powerplant}},
        {airport, "buyAirport", 300'000, {techcenter}},
        {silo, "buySilo", 500'000, {techcenter}},
        {infantry, "buyInfantry", 1'000, {barracks}},
        {thief, "buySpy", 5'000, {barracks, techcenter}},
        {tanks, "buyTanks", 50'000, {warfactory}},
        {guns, "buyGun", 50'000, {warfactory}},
        {aaguns, "buyAAgun", 100'000, {warfactory}},
        {plane, "buyPlane", 500'000, {airport}},
        {nuke, "buyNuke", 1'000'000, {silo}},
    };
    const auto closeStore = [this] {
        // The page that is open decides which close button works, so all four are tried. game->tap
        // returns false for a button that can't be tapped, while the fixture's tap would first
        // wait for it.
        for (const char* button : {"closeShopBtn", "closeShopBtn2", "closeShopBtn3", "closeShopBtn4"})
            game->tap(button);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        startAfresh({}, c.price - 1);
        for (const Kind need : c.needs) {
            game->browseTo(c.kind);
            EXPECT_FALSE(game->tap(c.button));
            closeStore();
            state().home[need].owned = true;
        }
        game->browseTo(c.kind);
        EXPECT_THAT(tap(c.button).sounds, ElementsAre("btndwnbSound", "insufficientSound"));
        tap("noFunds.noBtn");

        ++state().cash;
        EXPECT_THAT(tap(c.button).sounds,
                    ElementsAre("btndwnbSound", "buySound",
                                kStructures.contains(c.kind) ? "constructionSound" : "unitreadySound"));
        EXPECT_EQ(stored(std::string(wordFor(c.kind)) + "Owned"), "true");
        EXPECT_EQ(text("cashTxt"), "$0");
        EXPECT_EQ(frame("warStore"), 1);
        EXPECT_TRUE(c.kind == thief || frame("scene" + nameStem(c.kind)) == 2);

        // With the price in hand again, a tap on an owned item clicks but takes no cash.
        state().cash = c.price;
        game->browseTo(c.kind);
        EXPECT_EQ(frame(warItem(c.kind).tick), 2);
        EXPECT_THAT(tap(c.button).sounds, ElementsAre("btndwnbSound"));
        EXPECT_EQ(state().cash, c.price);
    }
}

// No powerplant is owned, which both items need. Owning the techcenter hides its lock all the
// same, while the lock of the warfactory stays.
TEST_F(HomeBaseTest, OwningAThingLiftsItsLockExceptTheWarFactorys) {
    startAfresh({warfactory, techcenter});
    game->browseTo(techcenter);
    EXPECT_TRUE(shown("warLock"));
    EXPECT_FALSE(shown("techLock"));
}

TEST_F(HomeBaseTest, ScrollButtonsActOnThePressAndEveryRunEndsOnItsPage) {
    startAfresh();
    game->goToBase();
    // The order matters, as each button is pressed on the page where the step before it ended.
    const std::pair<const char*, const char*> steps[] = {
        {"buildshopBtn", "bldgs1"}, {"scrollBtn1", "bldgs2"}, {"scrollupBtn1", "bldgs1"},
        {"unitsBtn", "units"},      {"scrollBtn2", "units2"}, {"scrollupBtn2", "units"},
        {"bldgsBtn", "bldgs1"}};
    for (const auto& [button, page] : steps) {
        tap(button);
        game->tick(12);
        EXPECT_EQ(label("warStore"), page) << button;
    }
    // Only the press is sent, with no tick after it, and the scroll must already be running.
    game->shell().handlePress(
        dynamic_cast<Button&>(*game->shell().stage().find("scrollBtn1")).areaOnCanvas().centre());
    EXPECT_EQ(label("warStore"), "scrollBldgs");
    EXPECT_THAT(game->sounds(), ElementsAre("scrollSound"));
}

TEST_F(HomeBaseTest, ARepairCostsItsPriceShowsTheNewSumAndReachesTheFileAtTheNextSavePoint) {
    startAfresh({silo, mine, barracks}, 49'999);
    state().home[silo].condition = BuildingState::damaged;
    state().home[mine].condition = BuildingState::destroyed;
    state().home[airport].condition = BuildingState::damaged;  // not owned
    game->goToBase();
    // Owned things show frame 3 when damaged and 4 when destroyed. The airport isn't owned and
    // stays at frame 1 despite its damage.
    EXPECT_EQ(frame("sceneSilo"), 3);
    EXPECT_EQ(frame("sceneMine"), 4);
    EXPECT_EQ(frame("sceneAirport"), 1);

    tap("fixBtn");
    tap("closeRepairBtn");
    tap("fixBtn");
    tap("fixBtn2");
    EXPECT_THAT(tap("nofunds3.noBtn").sounds, IsEmpty());
    ++state().cash;
    // Puts 50,000 and the damaged silo in the file, so that it can be told apart from the repaired
    // state in memory.
    game->shell().game().saveGame();
    EXPECT_EQ(tap("fixBtn2").saves, 0);
    EXPECT_EQ(text("cashTxt"), "$0");
    EXPECT_EQ(frame("sceneSilo"), 2);
    EXPECT_TRUE(state().home[silo].condition == BuildingState::full);
    // The mine is still destroyed and the airport is damaged but not owned; neither keeps the
    // button tappable.
    EXPECT_FALSE(game->canTap("fixBtn"));
    EXPECT_EQ(stored("silo"), R"("damaged")");
    EXPECT_EQ(stored("cash"), "50000");

    // Killed before the next save point: the silo is still damaged, and the price was never paid.
    launch();
    game->tick();
    EXPECT_EQ(state().cash, 50'000);
    EXPECT_TRUE(state().home[silo].condition == BuildingState::damaged);

    // The next save point, a purchase, takes the repair to the file with it.
    state().cash += 1'000;
    game->press("startbtn");
    game->goToBase();
    tap("fixBtn");
    tap("fixBtn2");
    // The 51,000 in hand covers the repair at 50,000 and the infantry at 1,000, which needs the
    // barracks owned from the start.
    game->buy(infantry);
    launch();
    game->tick();
    EXPECT_EQ(state().cash, 0);
    EXPECT_TRUE(state().home[silo].condition == BuildingState::full);
    EXPECT_TRUE(state().home[mine].condition == BuildingState::destroyed);
    EXPECT_TRUE(state().owns(infantry));
}

// With enough cash but no unit, the tap leads to recruiting. With tanks and a dollar too little it
// leads to the cash store, and the exact 500,000 starts the attack without a save.
TEST_F(HomeBaseTest, BuyingAnAttackNeedsAUnitAndThenTheCash) {
    startAfresh({}, 500'000);
    EXPECT_EQ(frame("noUnits"), 3);
    tap("buyAttackBtn");
    EXPECT_EQ(frame("noUnits"), 2);
    tap("recruitBtn");
    EXPECT_EQ(game->screen(), "base");
    EXPECT_EQ(label("warStore"), "units");

    startAfresh({tanks}, 499'999);
    tap("buyAttackBtn");
    tap("nofunds2.yesBtn");
    EXPECT_EQ(label("cashStore"), "cashItems1");
    game->touch({5, 5});
    ++state().cash;
    EXPECT_EQ(tap("buyAttackBtn").saves, 0);
    EXPECT_EQ(game->screen(), "startAttack");
    EXPECT_EQ(text("cashTxt"), "$0");
}

}  // namespace
}  // namespace reelfront
