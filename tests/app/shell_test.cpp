/*
 * Drives the shell around the game: the ways of quitting, the moment a save is taken against the
 * moment it is written, the end after an escaped error, the debug controls and the presenter. The
 * tests change the live state, act through the shell or its container, and then compare with what
 * the disk holds. Where it matters that a value survived, launch starts the game again from that
 * save, so nothing left in memory can pass for a stored value.
 */
#include "app/presenter.h"
#include "battles/weapons.h"
#include "game_fixture.h"

namespace reelfront {
namespace {

using ShellTest = GameTest;

// Draws nothing, since the presenter's test needs just the answer of present: whether a picture
// was shown.
struct BlankCanvas : Canvas {
    void show(const Scene&) override {}
    void prepare(const Scene&) override {}
};

TEST_F(ShellTest, OnlyBackQuitsAndNothingHappensAfterwards) {
    startAfresh({}, 9);
    EXPECT_TRUE(game->device().awake);
    game->shell().handleKeys(Key::other);
    EXPECT_FALSE(game->shell().hasQuit());
    game->shell().handleKeys(Key::back);
    // The game has quit, so this spin must change nothing and cause no second save.
    game->tap("spinBtn");
    EXPECT_EQ(stored("cash"), "9");
    EXPECT_EQ(disk.saves, 1);
}

// As in the real window, which writes after it has put the picture of a frame on screen.
TEST_F(ShellTest, ASaveLeftForLaterHoldsItsOwnMomentAndIsWrittenOnceOrAtQuitting) {
    startAfresh({}, 9);
    GameContainer& container = game->shell().game();
    container.writeSavesLater();
    disk.saves = 0;

    // saveGame keeps a copy of the state as it is now. The 600 set afterwards must not reach the
    // disk, and the second write finds nothing left to do.
    state().cash = 500;
    container.saveGame();
    state().cash = 600;
    EXPECT_EQ(disk.saves, 0);
    container.writePendingSave();
    container.writePendingSave();
    EXPECT_EQ(disk.saves, 1);
    EXPECT_EQ(stored("cash"), "500");

    // A write that fails leaves the older file whole, so 500 is still there, and the player is
    // told.
    disk.full = true;
    container.saveGame();
    container.saveGame();
    container.writePendingSave();
    EXPECT_EQ(text("saved"), "Not saved");
    EXPECT_EQ(stored("cash"), "500");

    disk.full = false;
    state().cash = 700;
    container.saveGame();
    // No writePendingSave comes before this, so quitting itself has to write the waiting 700.
    game->shell().handleKeys(Key::back);
    EXPECT_EQ(stored("cash"), "700");
    EXPECT_EQ(text("saved"), "Saved");
}

// Leaving is no choice to give up an attack: the save that quitting makes gives back the price of one that
// was bought and not yet fought. Turning back on the map forfeits it, and a battle fought has used it.
TEST_F(ShellTest, QuittingGivesBackTheAttackThatWasBoughtAndNotYetFought) {
    const std::pair<const char*, std::function<void(Main&)>> ways[] = {
        {"BACK", [](Main& shell) { shell.handleKeys(Key::back); }},
        {"a closed window or a signal", [](Main& shell) { shell.handleClose(); }},
        {"the background", [](Main& shell) { shell.handleDeactivate(); }},
    };
    // The shield is set before the base is entered and decides the tanks' battle: 0 lets them win,
    // 3 has them repelled.
    const auto atUsa = [this](int shield) {
        game->buyAttack();
        land(Territory::usa).shield = shield;
        game->enterBase(Territory::usa);
    };
    // Stops inside a running battle. The assertion leaves just this lambda when it fails, so its
    // message is what tells that the ticks ran past the decision.
    const auto launchWithin = [this, &atUsa](int ticks) {
        atUsa(0);
        tap("tankstarget");
        game->tick(ticks);
        ASSERT_EQ(frame("attackHeader"), 2) << "the battle is already decided";
    };
    const auto spinAnAttack = [this] {
        game->rig(ReelOutcome::attack);
        game->press("spinBtn");
        game->waitForScreen("worldMap");
    };
    // An attack costs 500,000 of the 600,000 at the start. After the restart, 600,000 means that
    // the price came back and 100,000 that it was used up. An attack won on the reel cost nothing,
    // so there 600,000 means that quitting adds no refund.
    struct Case {
        const char* moment;
        std::vector<Kind> weapons;
        std::function<void()> reach;
        std::int32_t cash;
    };
    const Case cases[] = {
        {"the call to arms", {Kind::tanks}, [this] { game->press("buyAttackBtn"); }, 600'000},
        {"the map", {Kind::tanks}, [this] { game->buyAttack(); }, 600'000},
        {"an enemy base before a tap", {Kind::tanks}, [&] { atUsa(0); }, 600'000},
        {"the map again, back from a base",
         {Kind::tanks},
         [&] {
             atUsa(0);
             game->press("backTargetBtn");
             game->waitForScreen("worldMap");
         },
         600'000},
        {"the tanks rolling in", {Kind::tanks}, [&] { launchWithin(kTanks.decision - 2); }, 600'000},
        {"the missile falling", {Kind::tanks, Kind::nuke}, [&] { launchWithin(kNukeLanding - 2); }, 600'000},
        {"the cloud rising", {Kind::tanks, Kind::nuke}, [&] { launchWithin(kNukeBlast - 2); }, 600'000},
        {"the map, on an attack won on the reel", {Kind::tanks}, spinAnAttack, 600'000},
        {"a victory",
         {Kind::tanks},
         [&] {
             atUsa(0);
             game->fight(Kind::tanks);
         },
         100'000},
        {"a repelled attack",
         {Kind::tanks},
         [&] {
             atUsa(3);
             game->fight(Kind::tanks);
         },
         100'000},
        {"the blast",
         {Kind::nuke},
         [&] {
             // One tick beyond the case of the rising cloud: there the price still comes back,
             // here the nuke has gone off and it does not.
             launchWithin(kNukeBlast - 2);
             game->tick();
         },
         100'000},
        {"the room, after a cancel",
         {Kind::tanks},
         [this] {
             game->buyAttack();
             game->press("cancelAttackBtn");
         },
         100'000},
        {"the map, on the reel's attack after a retreat",
         {Kind::tanks},
         [&] {
             // The bought attack is forfeited by going back to the room. The free one that follows
             // must not bring its price back, so 100,000 stays.
             game->buyAttack();
             game->press("menuBtnMap");
             game->waitForScreen("comroom");
             spinAnAttack();
         },
         100'000},
    };
    for (const auto& [way, quit] : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way) + " from " + c.moment);
            startAfresh(c.weapons, 600'000);
            c.reach();
            quit(game->shell());
            ASSERT_TRUE(game->shell().hasQuit());
            // Starts anew from the disk, so the cash compared below is what quitting saved.
            launch();
            game->tick();
            EXPECT_EQ(state().cash, c.cash);
        }
    }
}

// The last resort of the real game's loop.
TEST_F(ShellTest, AnErrorThatEscapesAHandlerQuitsAndLeavesTheLastSavePointStanding) {
    startAfresh({}, 9);
    GameContainer& container = game->shell().game();
    container.writeSavesLater();
    state().cash = 500;
    container.saveGame();
    // The save of 500 has been taken but not written when this handler breaks halfway. The 500
    // must reach the disk and the 600 must not, even though the window is closed afterwards.
    container.nextTick("broken", [this] {
        state().cash = 600;
        throw std::logic_error("a broken handler");
    });

    std::string line;
    try {
        game->tick();
    } catch (const std::exception& error) {
        line = game->shell().quitAfterFault(error);
    }
    EXPECT_THAT(line,
                testing::AllOf(HasSubstr("(a broken handler)"), HasSubstr("goes on from the last save")));
    EXPECT_TRUE(game->shell().hasQuit());
    game->shell().handleClose();
    EXPECT_EQ(stored("cash"), "500");

    // A StoreError already carries a message for the player, so it comes back unchanged, while the
    // logic_error above is put in brackets inside a longer line.
    const StoreError refused("the store's own words");
    EXPECT_EQ(game->shell().quitAfterFault(refused), "the store's own words");
}

TEST_F(ShellTest, DebugTextsButtonsAndLogExistOnlyOnRequest) {
    startAfresh();
    EXPECT_FALSE(exists("cashShow") || exists("clearBtntest"));
    EXPECT_EQ(log.str(), "");

    // Set before the game starts, as one started without it has neither the texts nor the buttons.
    options.debug = true;
    startAfresh({}, 9);
    game->wait(1500ms);
    game->tick();
    EXPECT_EQ(text("timerShow") + ' ' + text("secsDiffShow") + ' ' + text("cashShow"), "98 2 9");
    EXPECT_EQ(tap("saveBtntest").saves, 1);
    tap("clearBtntest");
    // Clearing saves by itself: the new cash is on the disk with no further tap.
    EXPECT_EQ(stored("cash"), "102000");
    EXPECT_EQ(text("cashShow"), "102000");
    EXPECT_THAT(log.str(), testing::AllOf(testing::StartsWith("tutorialComplete? false\n"),
                                          testing::EndsWith("cleared\n")));
}

TEST_F(ShellTest, NoPictureIsShownHalfSetUpOrTwiceAndForecastsChangeNothing) {
    startAfresh({Kind::thief});
    BlankCanvas canvas;
    Presenter presenter(game->shell(), canvas);
    tap("baseBtn1");
    // The tap has begun a change of screen that is not finished, so there is nothing fit to show
    // yet.
    EXPECT_FALSE(presenter.present(0));
    game->tick(60);
    EXPECT_TRUE(presenter.present(0));
    game->tick();
    // The tick changed nothing, and a picture equal to the last one is not shown again.
    EXPECT_FALSE(presenter.present(0.5f));

    // Both would change if the rehearsed map or base were set up as well as built.
    land(Territory::peru) = {{0, {}}, TerritoryState::war};
    // With no kinds listed, nothing is left standing in Peru, so a real check for conquests would
    // end its war.
    raze(Territory::peru);
    game->goToCommandRoom();
    EXPECT_TRUE(presenter.present(0));
    EXPECT_TRUE(land(Territory::peru).state == TerritoryState::war);
    EXPECT_TRUE(run().currentScreen == CurrentScreen::commandroom);
}

}  // namespace
}  // namespace reelfront
