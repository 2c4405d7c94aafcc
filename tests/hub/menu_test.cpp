/*
 * Drives the menu and its popups by the names of their controls and checks what the taps leave
 * behind: frames, labels, sounds, saves, stored values and links. Each test begins with
 * startAfresh, and where a choice must outlive the session it goes through comeBackAfter before
 * looking again. The switches are judged by whether the music can be heard, not by the look of
 * their buttons.
 */
#include "build_settings.h"
#include "game_fixture.h"

namespace reelfront {
namespace {

class MenuTest : public GameTest {
protected:
    void openSettings() {
        game->openMenu();
        game->press("settingsBtn");
    }
    bool musicIsHeard() { return game->audio().audible(Channel::music); }
};

TEST_F(MenuTest, AChoiceClosesTheMenuUnlessItIsStillSlidingIn) {
    startAfresh();
    tap("menuBtn");
    EXPECT_TRUE(game->tap("inviteBtn1"));
    game->tick(20);
    // The tap made during the slide opened its link, yet the menu went on to frame 7 and stayed
    // up. The next tap finds it at rest and closes it.
    EXPECT_EQ(frame("menu"), 7);
    EXPECT_THAT(tap("moreBtn").sounds, IsEmpty());
    game->tick(20);
    EXPECT_EQ(frame("menu"), 1);
    EXPECT_THAT(game->device().links, ElementsAre(settings::kShareLink, settings::kDeveloperLink));

    for (const auto& [button, page] : {std::pair{"rulesBtn", "rules"}, {"creditsBtn", "credits"}}) {
        game->openMenu();
        tap(button);
        EXPECT_EQ(label("mysettings"), page);
        EXPECT_EQ(tap("backBtnSet").saves, 1);
    }
}

TEST_F(MenuTest, TheSwitchesAreObeyedNowAndAfterARestart) {
    startAfresh();
    EXPECT_TRUE(musicIsHeard());
    openSettings();
    tap("musicBtn.mute_btn");
    EXPECT_FALSE(musicIsHeard());
    EXPECT_THAT(tap("soundBtn.mute_btn").sounds, IsEmpty());

    comeBackAfter(1min);
    EXPECT_TRUE(game->audio().muted);
    EXPECT_EQ(game->audio().musicStarts, 0);
    openSettings();
    // The sound switch is still off, so the music switch alone is not enough for the music to be
    // heard.
    tap("musicBtn.play_btn");
    EXPECT_FALSE(musicIsHeard());
    tap("soundBtn.play_btn");
    tap("musicBtn.mute_btn");
    tap("musicBtn.play_btn");
    EXPECT_TRUE(musicIsHeard());
    EXPECT_EQ(game->audio().musicStarts, 1);
}

TEST_F(MenuTest, AResetFromTheBaseStartsEverythingOver) {
    startAfresh({Kind::mine}, 5);
    land(Territory::usa).shield = 0;
    game->goToBase();
    openSettings();
    tap("soundBtn.mute_btn");
    tap("musicBtn.mute_btn");
    tap("resetBtn1");
    // Backing out of the question keeps the cash of 5; it takes resetBtn2 to reset.
    tap("cancelBtn2");
    EXPECT_EQ(state().cash, 5);

    tap("resetBtn1");
    EXPECT_THAT(tap("resetBtn2").sounds, ElementsAre("btndwnbSound", "bonus2Sound"));
    game->tick();
    EXPECT_EQ(stored("usashield"), "3");
    EXPECT_EQ(text("cashTxt"), "$102,000");
    EXPECT_EQ(frame("sceneMine"), 1);
    EXPECT_EQ(frame("tutorial"), 2);
    EXPECT_TRUE(game->canTap("buildshopBtn"));
    EXPECT_TRUE(musicIsHeard());
    // One start for the first game and one for the new game, in which both switches are on again.
    EXPECT_EQ(game->audio().musicStarts, 2);
}

TEST_F(MenuTest, ANewGameFromTheGameOverPopupInheritsNoBonusAndNoNews) {
    startAfresh({Kind::guns});
    for (TerritoryRecord& territory : state().territories) territory.state = TerritoryState::conquered;
    comeBackAfter(48h);
    game->press("resetBtn3");
    EXPECT_THAT(game->tappable(), ElementsAre(testing::Field(&Control::path, "buildshopBtn")));
}

}  // namespace
}  // namespace reelfront
