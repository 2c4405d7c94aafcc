#include "app/presenter.h"
#include "game_fixture.h"

namespace reelfront {
namespace {

using ShellTest = GameTest;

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

    state().cash = 500;
    container.saveGame();
    state().cash = 600;
    EXPECT_EQ(disk.saves, 0);
    container.writePendingSave();
    container.writePendingSave();
    EXPECT_EQ(disk.saves, 1);
    EXPECT_EQ(stored("cash"), "500");

    disk.full = true;
    container.saveGame();
    container.saveGame();
    container.writePendingSave();
    EXPECT_EQ(text("saved"), "Not saved");
    EXPECT_EQ(stored("cash"), "500");

    disk.full = false;
    state().cash = 700;
    container.saveGame();
    game->shell().handleKeys(Key::back);
    EXPECT_EQ(stored("cash"), "700");
    EXPECT_EQ(text("saved"), "Saved");
}

TEST_F(ShellTest, DebugTextsButtonsAndLogExistOnlyOnRequest) {
    startAfresh();
    EXPECT_FALSE(exists("cashShow") || exists("clearBtntest"));
    EXPECT_EQ(log.str(), "");

    options.debug = true;
    startAfresh({}, 9);
    game->wait(1500ms);
    game->tick();
    EXPECT_EQ(text("timerShow") + ' ' + text("secsDiffShow") + ' ' + text("cashShow"), "98 2 9");
    EXPECT_EQ(tap("saveBtntest").saves, 1);
    tap("clearBtntest");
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
    EXPECT_FALSE(presenter.present(0));
    game->tick(60);
    EXPECT_TRUE(presenter.present(0));
    game->tick();
    EXPECT_FALSE(presenter.present(0.5f));

    // Both would change if the rehearsed map or base were set up as well as built.
    land(Territory::peru) = {{0, {}}, TerritoryState::war};
    raze(Territory::peru);
    game->goToCommandRoom();
    EXPECT_TRUE(presenter.present(0));
    EXPECT_TRUE(land(Territory::peru).state == TerritoryState::war);
    EXPECT_TRUE(run().currentScreen == CurrentScreen::commandroom);
}

}  // namespace
}  // namespace reelfront
