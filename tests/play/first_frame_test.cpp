// The first picture after a tap or a new screen is already the right one: the checks that run on the next
// tick change what the record says, never what a look that only shows the record should have shown.
#include "game_fixture.h"

namespace reelfront {
namespace {

using Content = std::multiset<std::string>;

class FirstFrameTest : public GameTest {
protected:
    // What the picture shows, wherever it stands.
    Content content() {
        Content content;
        for (const Drawable& item : game->shell().stage().scene(0)) {
            if (const auto* picture = std::get_if<Picture>(&item.what)) content.insert(picture->art);
            if (const auto* words = std::get_if<Lettering>(&item.what))
                content.insert('"' + words->text + '"');
        }
        return content;
    }

    // What the next tick adds to the picture and takes from it.
    Texts nextTickChanges() {
        const Content before = content();
        game->tick();
        const Content after = content();
        Texts changes;
        for (const std::string& item : before) {
            if (!after.contains(item)) changes.push_back("- " + item);
        }
        for (const std::string& item : after) {
            if (!before.contains(item)) changes.push_back("+ " + item);
        }
        return changes;
    }

    void tapAndExpectItSettled(std::string_view path) {
        tap(path);
        EXPECT_TRUE(game->shell().stage().awaitsOneShot() || path == "spinBtn") << "no longer a case";
        EXPECT_THAT(nextTickChanges(), IsEmpty()) << path;
    }
};

TEST_F(FirstFrameTest, TheHomeBaseOpensWithItsBubbleBadgeAndChecklistRight) {
    startAfresh({Kind::mine});
    for (const Kind kind : kHomeKinds) state().home[kind].owned = true;
    game->wait(2h);
    game->tick(2);  // the clocks read the new time, and the spins it brought are given
    tapAndExpectItSettled("baseBtn1");
    EXPECT_TRUE(shown("mineCashBubble"));
    game->tick(60);
    tapAndExpectItSettled("checklistBtn");
    EXPECT_EQ(frame("missionBuyAll"), 2);
}

TEST_F(FirstFrameTest, TheDailyBonusOpensOnTheDayThatIsDue) {
    for (const bool climbed : {false, true}) {
        SCOPED_TRACE(climbed);
        startAfresh();
        state().claimedBonusDay.fill(climbed);
        game->wait(25h);
        game->openMenu();
        tapAndExpectItSettled("bonusBtn1");
        EXPECT_TRUE(game->canTap("claimBtn1"));
    }
}

TEST_F(FirstFrameTest, SettingsOpenWithTheSwitchesAsTheyStand) {
    for (const bool music : {false, true}) {
        SCOPED_TRACE(music ? "music on, sound off" : "music off, sound on");
        startAfresh();
        state().musicOn = music;
        state().soundOn = !music;
        game->openMenu();
        tapAndExpectItSettled("settingsBtn");
        // Frame 1 is on, and frame 2 off.
        EXPECT_EQ(frame("musicBtn"), music ? 1 : 2);
        EXPECT_EQ(frame("soundBtn"), music ? 2 : 1);
    }
}

TEST_F(FirstFrameTest, TheCommandRoomAndTheMapOpenInTheirRightMood) {
    startAfresh({Kind::infantry}, 10'000'000);
    game->goToBase();
    state().home[Kind::infantry].owned = false;
    tapAndExpectItSettled("comRmBtn");
    EXPECT_EQ(frame("noUnits"), 3);

    state().home[Kind::infantry].owned = true;
    game->press("buyAttackBtn");
    game->waitUntil([this] { return game->screen() == "worldMap"; }, "the map");
    EXPECT_THAT(nextTickChanges(), IsEmpty());
}

TEST_F(FirstFrameTest, ASpinShowsTheCountdownAtOnce) {
    startAfresh();
    game->rig(ReelOutcome::dud);
    tapAndExpectItSettled("spinBtn");
    EXPECT_EQ(text("txtSpinsCount"), "59:59");
}

}  // namespace
}  // namespace reelfront
