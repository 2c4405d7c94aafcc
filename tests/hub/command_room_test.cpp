/*
 * Checks what entering the command room sets off: the pay for a victory and the end of the war.
 * Each test sets the run or the territories directly while in the base and then taps comRmBtn, so
 * that the entry finds them changed.
 */
#include "game_fixture.h"

namespace reelfront {
namespace {

using CommandRoomTest = GameTest;

TEST_F(CommandRoomTest, AVictoryPaysItsBonusOnceAndSavesIt) {
    startAfresh({}, 0);
    game->goToBase();
    run().justWon = true;
    const Effects back = tap("comRmBtn");
    EXPECT_THAT(back.sounds, ElementsAre("btndwnbSound", "coinsmedSound"));
    EXPECT_EQ(back.saves, 1);
    EXPECT_EQ(stored("cash"), "5000");
    EXPECT_FALSE(run().justWon);
    game->tick();
    EXPECT_EQ(text("cashTxt"), "$5,000");

    game->goToBase();
    // The first entry cleared justWon, so the second pays and saves nothing.
    EXPECT_EQ(tap("comRmBtn").saves, 0);
    EXPECT_EQ(state().cash, 5'000);
}

TEST_F(CommandRoomTest, TheWarIsOverOnlyWhenAll47AreConqueredAndItsRewardIsNeverOfferedTwice) {
    struct Case {
        int conquered;
        MissionStatus before;
        MissionStatus after;
    };
    const Case cases[] = {{46, MissionStatus::incomplete, MissionStatus::incomplete},
                          {47, MissionStatus::incomplete, MissionStatus::complete},
                          {47, MissionStatus::claimed, MissionStatus::claimed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conquered);
        startAfresh();
        game->goToBase();
        for (const Territory id : kTerritories) {
            // Conquers the first c.conquered territories by index; with 46, one is left.
            if (indexOf(id) < static_cast<std::size_t>(c.conquered))
                land(id).state = TerritoryState::conquered;
        }
        state().missions[Mission::world] = c.before;
        const bool over = c.conquered == 47;

        disk.saves = 0;
        EXPECT_EQ(tap("comRmBtn").saves, 0);
        // The entry itself saves nothing. The save comes with this tick, even when the reward was
        // already claimed and the status stays as it is.
        game->tick();
        EXPECT_EQ(frame("gameover"), over ? 2 : 1);
        EXPECT_TRUE(state().missions[Mission::world] == c.after);
        EXPECT_EQ(disk.saves, over ? 1 : 0);
        if (!over) continue;

        // stored gives JSON text, so the word is expected in quotes.
        EXPECT_EQ(stored("conqueredWorld"), '"' + std::string(wordFor(c.after)) + '"');
        EXPECT_THAT(tap("cancelBtn3").sounds, ElementsAre("btndwnbSound"));
        EXPECT_EQ(frame("gameover"), 1);
        game->goToBase();
        game->goToCommandRoom();
        EXPECT_EQ(frame("gameover"), 2) << "it comes back at every entry";
    }
}

TEST_F(CommandRoomTest, NothingStaleStandsAboveTheFinale) {
    // Looks at what is drawn, because noUnits stays on frame 3 under the finale and so its frame
    // can't tell whether the banner is hidden.
    const auto bannerDrawn = [this] {
        return std::ranges::any_of(game->shell().stage().scene(0), [](const Drawable& item) {
            const auto* words = std::get_if<Lettering>(&item.what);
            return words && words->text == "You have no units to attack with!";
        });
    };
    startAfresh();
    game->goToBase();
    for (const Territory id : kTerritories) land(id).state = TerritoryState::conquered;
    tap("comRmBtn");
    game->tick();
    ASSERT_EQ(frame("gameover"), 2);
    ASSERT_EQ(frame("noUnits"), 3);
    EXPECT_FALSE(bannerDrawn());

    tap("cancelBtn3");
    EXPECT_TRUE(bannerDrawn()) << "the reminder comes back once the finale is closed";
}

}  // namespace
}  // namespace reelfront
