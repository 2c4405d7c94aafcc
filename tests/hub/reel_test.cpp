/*
 * Spins the reel with outcomes fixed in advance, by game->rig or a queued random number, and
 * checks what it pays, what is drawn and when the controls answer again. A spin has two ends: the
 * reel's sound stops when the symbol is reached, and run().spinning falls at that moment or some
 * ticks later, when the payout has been shown. The helpers wait for one or the other, and the
 * drawing checks search the scene for lettering and pictures. The later tests follow a spin into
 * the attack and theft screens.
 */
#include "game_fixture.h"
#include "hub/popups/daily_bonus.h"

namespace reelfront {
namespace {

class ReelTest : public GameTest {
protected:
    // Returns the ticks from the tap to the stop.
    int spinUntilItStops() {
        // The reel's sound stands for its turning. The cap of 200 ticks ends the wait for a reel
        // that never stops.
        tap("spinBtn");
        int ticks = 0;
        for (; game->audio().audible(Channel::reel) && ticks < 200; ++ticks) game->tick();
        return ticks;
    }
    void spinAndSettle(ReelOutcome outcome) {
        // The outcome has to be queued before the tap, as the spin draws it on the way. The second
        // loop waits out the lock, which can outlast the reel's sound.
        game->rig(outcome);
        spinUntilItStops();
        for (int ticks = 0; run().spinning && ticks < 100; ++ticks) game->tick();
    }
    // Midway to the next tick, as on screen.
    bool drawn(const std::string& words) {
        const Scene scene = game->shell().stage().scene(0.5f);
        return std::ranges::any_of(scene, [&words](const Drawable& item) {
            const auto* lettering = std::get_if<Lettering>(&item.what);
            return lettering && lettering->text == words;
        });
    }
    // Any symbol of the strip, its art or its words, on the pay line or beside it.
    bool reelShowsASymbol() {
        const Scene scene = game->shell().stage().scene(0.5f);
        return std::ranges::any_of(scene, [](const Drawable& item) {
            const auto* picture = std::get_if<Picture>(&item.what);
            const auto* lettering = std::get_if<Lettering>(&item.what);
            return (picture && picture->art.starts_with("reel/")) ||
                   (lettering && std::ranges::any_of(kStrip, [lettering](ReelOutcome outcome) {
                        const ReelSymbol& symbol = kReelSymbols[outcome];
                        // A symbol without a caption is lettered with its amount of cash, so that
                        // text is compared instead.
                        return lettering->text == (symbol.caption.empty() ? formatCash(symbol.cash)
                                                                          : std::string(symbol.caption));
                    }));
        });
    }
};

TEST_F(ReelTest, EachDrawStopsOnItsSymbolAndPays) {
    struct Case {
        double uniform;
        int frame;
        int cash;
        int spins;
        const char* sound;
        int ticksLocked;
    };
    // The numbers 0.055 and 0.056 lie on either side of a border between two outcomes, as do 0.944
    // and 0.945. A fresh game holds 50 spins and a spin costs one, so 49 remain, or 52 where the
    // symbol gives three.
    const Case cases[] = {
        {0.055, 2, 10'000, 49, "coinsmedSound", 18}, {0.056, 5, 100, 49, "coinsloSound", 19},
        {0.22, 8, 0, 52, "gurgleSound", 16},         {0.33, 11, 100'000, 49, "coinshiSound", 19},
        {0.55, 17, 500, 49, "coinsloSound", 19},     {0.66, 20, 2'500, 49, "coinsmedSound", 18},
        {0.77, 23, 1'000, 49, "coinsloSound", 19},   {0.944, 26, 0, 49, "zeroSound", 0},
        {0.945, 29, 50'000, 49, "coinshiSound", 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        startAfresh({}, 0);
        game->queueRandom(c.uniform);
        // The first draw comes only at the end of the first lap.
        EXPECT_EQ(spinUntilItStops(), 30 + c.frame - 2);
        // Frame 2 is reached after 30 + 2 - 2 = 30 ticks, and frame 29 after 57.
        EXPECT_EQ(frame("wheel"), c.frame);
        EXPECT_THAT(game->sounds(), ElementsAre("rollendSound", c.sound));
        EXPECT_EQ(stored("cash"), std::to_string(c.cash));
        EXPECT_EQ(stored("spins"), std::to_string(c.spins));
        EXPECT_EQ(text("spinsTxt"), std::to_string(c.spins) + "/50");
        EXPECT_EQ(frame("spinbubble"), c.spins >= 50 ? 1 : 2);
        // The winnings are already stored while the purse still shows the old sum. Its text has
        // caught up by the time the lock falls.
        EXPECT_EQ(text("cashTxt"), "$0");

        int locked = 0;
        // The dud's lock is off as soon as the reel stops, so it counts 0 here; the other outcomes
        // hold theirs for 16 to 19 ticks.
        for (; run().spinning && locked < 100; ++locked) game->tick();
        EXPECT_EQ(locked, c.ticksLocked);
        EXPECT_EQ(frame("spinBlocker"), 1);
        EXPECT_EQ(text("cashTxt"), formatCash(c.cash));
    }
}

// Coins and tokens fly behind what the reel has paid, and the words are drawn once.
TEST_F(ReelTest, WhatTheReelPaidReadsOverItsShower) {
    // startAfresh gives no thief here, so the steal pays cash in its place and has two lines to
    // draw.
    const std::pair<ReelOutcome, std::vector<std::string>> cases[] = {
        {ReelOutcome::steal, {"$2,500", "Cash instead"}},
        {ReelOutcome::cash100k, {"$100,000"}},
        {ReelOutcome::threeSpins, {"3 spins"}},
    };
    for (const auto& [outcome, words] : cases) {
        SCOPED_TRACE(wordFor(outcome));
        startAfresh({}, 0);
        game->rig(outcome);
        spinUntilItStops();
        game->tick(6);
        const Scene scene = game->shell().stage().scene(0.5f);
        std::ptrdiff_t lastPiece = -1;
        // The scene is listed in drawing order, so a higher index lies on top. The last flying
        // piece is therefore the one that each word has to beat.
        for (std::size_t at = 0; at < scene.size(); ++at) {
            const auto* picture = std::get_if<Picture>(&scene[at].what);
            if (picture && (picture->art.starts_with("fx/coin") || picture->art == "fx/spin_token")) {
                lastPiece = static_cast<std::ptrdiff_t>(at);
            }
        }
        // With no piece in the scene lastPiece stays at -1, and then any word would pass the
        // comparison below.
        ASSERT_GT(lastPiece, 0) << "no shower in flight";
        for (const std::string& word : words) {
            std::vector<std::ptrdiff_t> drawnAt;
            for (std::size_t at = 0; at < scene.size(); ++at) {
                const auto* lettering = std::get_if<Lettering>(&scene[at].what);
                if (lettering && lettering->text == word) drawnAt.push_back(static_cast<std::ptrdiff_t>(at));
            }
            ASSERT_EQ(drawnAt.size(), 1u) << word;
            EXPECT_GT(drawnAt[0], lastPiece) << word;
        }
    }
}

// The banner outlasts the spin's lock, but not the next spin: its winnings are not the next one's.
TEST_F(ReelTest, ANewSpinSendsTheLastOnesBannerAway) {
    const auto bannerShown = [this] {
        const Scene scene = game->shell().stage().scene(0.5f);
        return std::ranges::any_of(scene, [](const Drawable& item) {
            const auto* lettering = std::get_if<Lettering>(&item.what);
            return lettering && lettering->text == "Jackpot! $100,000";
        });
    };
    startAfresh({}, 0);
    game->rig(ReelOutcome::cash100k);
    spinUntilItStops();
    for (int ticks = 0; run().spinning && ticks < 100; ++ticks) game->tick();
    ASSERT_TRUE(bannerShown()) << "the banner stands when SPIN lights up again";
    game->rig(ReelOutcome::dud);
    tap("spinBtn");
    game->tick(6);
    EXPECT_FALSE(bannerShown());
}

// A store, a video or the daily bonus pays under a banner of its own, which must not be read as the reel's.
TEST_F(ReelTest, AGrantsBannerStandsOverABareWindow) {
    const std::pair<std::string, std::function<void()>> grants[] = {
        {"+150 spins",
         [this] {
             tap("plusSpinsBtn");
             tap("buySpinBtn2");
         }},
        {"+$1,000,000",
         [this] {
             // Needs an ad in supply, then waits until adsRunning is false, so that the ticks
             // below count from the end of the video.
             game->shell().ads().setSupply(HouseAds::Supply::ready);
             tap("plusCashBtn");
             tap("buyCashBtn1");
             game->waitUntil([this] { return !game->shell().game().adsRunning(); }, "the video");
         }},
        {"+" + formatCash(kBonusLadder[0].cash),
         [this] {
             game->wait(24h);
             game->openMenu();
             tap("bonusBtn1");
             game->tick(20);
             tap("claimBtn1");
         }},
    };
    for (const auto& [banner, grant] : grants) {
        SCOPED_TRACE(banner);
        startAfresh({}, 0);
        // A dud comes first, so that the reel stands still with a symbol in its window and no
        // winnings to announce.
        spinAndSettle(ReelOutcome::dud);
        ASSERT_TRUE(reelShowsASymbol());
        grant();
        game->tick(3);
        // Three ticks have passed at the first check. The banner must stand at each check from
        // tick 3 to tick 40; the last pass adds tick 41, and after ten more, at 51, it must be
        // gone.
        for (int tick = 3; tick <= 40; ++tick, game->tick()) {
            SCOPED_TRACE(tick);
            ASSERT_TRUE(drawn(banner));
            EXPECT_FALSE(reelShowsASymbol());
        }
        game->tick(10);
        EXPECT_FALSE(drawn(banner));
        EXPECT_TRUE(drawn("Dud")) << "the reel is back as it was";
    }
}

// Nor does a grant's banner stand over a spin, which turns in sight.
TEST_F(ReelTest, ANewSpinSendsAGrantsBannerAway) {
    startAfresh({}, 0);
    tap("plusSpinsBtn");
    tap("buySpinBtn2");
    // The test above finds this banner still up at tick 40. Here only 16 ticks pass in all, so it
    // is the spin that sends it away.
    game->tick(10);
    ASSERT_TRUE(drawn("+150 spins"));
    game->rig(ReelOutcome::dud);
    tap("spinBtn");
    game->tick(6);
    EXPECT_FALSE(drawn("+150 spins"));
    EXPECT_TRUE(reelShowsASymbol());
}

// The call-out under the purse names the last payout, so it is gone before the next one shows.
TEST_F(ReelTest, ANewSpinSendsTheLastOnesCashCallOutAway) {
    startAfresh({}, 0);
    spinAndSettle(ReelOutcome::cash500);
    ASSERT_TRUE(drawn("+$500"));
    game->rig(ReelOutcome::threeSpins);
    tap("spinBtn");
    for (int ticks = 0; game->audio().audible(Channel::reel) && ticks < 200; ++ticks) game->tick();
    EXPECT_TRUE(drawn("+3 spins"));
    EXPECT_FALSE(drawn("+$500"));
}

TEST_F(ReelTest, DefendCostsALapAndAttackComesTwiceWithoutADraw) {
    startAfresh({}, 0);
    for (const ReelOutcome outcome : {ReelOutcome::defend, ReelOutcome::attack, ReelOutcome::cash100})
        game->rig(outcome);
    // The shortest spin to a drawn symbol takes 30 ticks, so this one turned for 29 more.
    EXPECT_EQ(spinUntilItStops(), 30 + 29);
    game->tick(20);
    EXPECT_EQ(spinUntilItStops(), 12);
    EXPECT_EQ(state().cash, 20'000);
    game->tick(20);
    game->spin();
    // The purse goes from 20,000 to 20,100, so cash100 was still in the queue for the third spin:
    // the second one had used no draw.
    EXPECT_EQ(state().cash, 20'100);
}

TEST_F(ReelTest, AttackAndStealLeaveTheRoomUnlockedWhenTheUnitIsOwned) {
    // Infantry and the nuke open the attack. Guns leave the player in the command room, though
    // they do set noDefend to frame 1, as infantry does.
    const std::tuple<Kind, ReelOutcome, const char*> cases[] = {
        {Kind::infantry, ReelOutcome::attack, "startAttack"},
        {Kind::nuke, ReelOutcome::attack, "startAttack"},
        {Kind::guns, ReelOutcome::attack, "comroom"},
        {Kind::thief, ReelOutcome::steal, "startSteal"}};
    for (const auto& [kind, outcome, screen] : cases) {
        startAfresh({kind});
        EXPECT_EQ(frame("noThief"), kind == Kind::thief ? 1 : 2);
        EXPECT_EQ(frame("noDefend"), kind == Kind::infantry || kind == Kind::guns ? 1 : 2);
        game->rig(outcome);
        game->spin();
        EXPECT_EQ(game->screen(), screen);
    }
}

TEST_F(ReelTest, WhileItTurnsOnlyTheSpinButtonAnswersAndOnlyWithASave) {
    startAfresh();
    EXPECT_THAT(tap("spinBtn").sounds, ElementsAre("btnupSound", "rollstartSound"));
    ASSERT_EQ(game->tappable().size(), 1u);
    const Effects again = tap("spinBtn");
    // The second tap is silent and costs nothing, since the count went from 50 to 49 with the
    // first, yet it still saves.
    EXPECT_THAT(again.sounds, IsEmpty());
    EXPECT_EQ(again.saves, 1);
    EXPECT_EQ(state().spins, 49);
}

TEST_F(ReelTest, WithNoSpinsTheNoticeLeadsToTheSpinsPage) {
    startAfresh();
    state().spins = 0;
    EXPECT_EQ(tap("spinBtn").saves, 1);
    EXPECT_EQ(state().spins, 0);
    EXPECT_EQ(frame("spinbubble"), 51);
    tap("nospins2.yesBtn");
    EXPECT_EQ(label("cashStore"), "spinsItems");
    EXPECT_EQ(frame("nospins2"), 1);
}

TEST_F(ReelTest, AVictoryOrATheftShowerDoesNotUnlockATurningReel) {
    for (const bool theft : {false, true}) {
        SCOPED_TRACE(theft ? "theft" : "victory");
        startAfresh({Kind::thief}, 0);
        if (theft) {
            game->rig(ReelOutcome::steal);
            game->spin();
            tap("stealFriendBtn");
            tap("bagBtn");
            tap("continStlBtn");
        } else {
            game->goToBase();
            run().justWon = true;
            game->goToCommandRoom();
        }
        ASSERT_GT(frame("coins"), 1);
        // Read only now, because the theft has by then used a spin and paid its loot.
        const std::int32_t spins = state().spins;
        const std::int32_t cash = state().cash;
        game->rig(ReelOutcome::cash50k);
        game->press("spinBtn");
        // The shower runs out while the reel still turns: 25 ticks have passed, and a spin to a
        // drawn symbol takes at least 30.
        game->tick(25);
        ASSERT_EQ(frame("coins"), 1);
        // If the end of the shower had lifted the lock, this would start another spin, and the
        // count would be two lower instead of one.
        game->spin();
        EXPECT_EQ(state().spins, spins - 1);
        EXPECT_EQ(state().cash, cash + 50'000);
    }
}

TEST_F(ReelTest, LeavingTheRoomInMidSpinTakesTheLockDown) {
    startAfresh();
    game->press("spinBtn");
    // The reset comes while the reel is turning. A lock left on would keep the controls of the new
    // game from answering.
    game->shell().game().resetGame();
    EXPECT_FALSE(run().spinning);
    EXPECT_FALSE(game->audio().audible(Channel::reel));
}

TEST_F(ReelTest, ATheftPaysItsLootOnce) {
    const std::tuple<double, int, const char*> cases[] = {
        {0.07, 5'000, "got5k"},     {0.08, 10'000, "got10k"},  {0.3, 25'000, "got25k"},
        {0.4, 50'000, "got50k"},    {0.6, 75'000, "got75k"},   {0.7, 100'000, "got100k"},
        {0.92, 200'000, "got200k"}, {0.93, 300'000, "got300k"}};
    for (const auto& [uniform, loot, page] : cases) {
        startAfresh({Kind::thief}, 0);
        game->rig(ReelOutcome::steal);
        game->spin();
        // Queued only after the spin, which must not use it up. The pairs 0.07 and 0.08, and 0.92
        // and 0.93, show borders between one loot and the next.
        game->queueRandom(uniform);
        tap("stealFriendBtn");
        EXPECT_THAT(tap("bagBtn").sounds, ElementsAre("bonusSound"));
        game->tick(40);  // the intro ends, and would open the bag again
        EXPECT_FALSE(game->tap("stealFriendBtn"));
        EXPECT_EQ(label("stealer"), page);
        EXPECT_EQ(stored("cash"), std::to_string(loot));
        EXPECT_EQ(text("cashTxt"), formatCash(loot));
        EXPECT_THAT(tap("continStlBtn").sounds, ElementsAre("coinshiSound"));
        EXPECT_EQ(label("coins"), "lot");
    }
}

TEST_F(ReelTest, ATheftOpensItsBagByItselfAndCanBeGivenUp) {
    startAfresh({Kind::thief}, 0);
    game->rig(ReelOutcome::steal);
    game->spin();
    EXPECT_FALSE(shown("spinsTimer"));
    tap("canceStealBtn");
    // Asking to cancel does not hold up the intro, so the stealer still reaches frame 2 by itself.
    game->tick(29);
    EXPECT_EQ(frame("stealer"), 2);
    tap("stealBtn1b");
    tap("canceStealBtn");
    // It is this second button that gives the theft up. Doing so makes no save and leaves the cash
    // at 0.
    EXPECT_EQ(tap("cancelAttackBtn").saves, 0);
    EXPECT_EQ(game->screen(), "comroom");
    EXPECT_EQ(state().cash, 0);
    EXPECT_TRUE(shown("spinsTimer"));
}

}  // namespace
}  // namespace reelfront
