/*
 * Checks what elapsed time does to the spins, the raids, the daily bonus and the mine. Each test
 * starts a fresh game, moves its time on with wait or with a restart through comeBackAfter, and
 * then compares the state, the texts on screen and, where it matters, the number of saves.
 */
#include "game_fixture.h"

namespace reelfront {
namespace {

using ClocksTest = GameTest;

// An hour brings five spins, up to 50: 44 becomes 49 after 1h, and 46 stops at 50 instead of 51.
// After 4h 30min, 12 gains 4 x 5 and becomes 32; the odd half hour is lost as the clock restarts
// at zero. A clock moved back five hours changes nothing.
TEST_F(ClocksTest, SpinsComeBackByTheWholeHour) {
    struct Case {
        int spins;
        Milliseconds elapsed;
        int after;
        bool restarts;
    };
    const Case cases[] = {{10, 1h - 1ms, 10, false},  {44, 1h, 49, true},       {46, 1h, 50, true},
                          {12, 4h + 30min, 32, true}, {0, 10h - 1ms, 45, true}, {0, 10h, 50, true},
                          {50, 9h, 50, true},         {50, 10h, 50, false},     {51, 2h, 51, false},
                          {10, -5h, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spins << " spins after " << c.elapsed.count());
        startAfresh();
        state().spins = c.spins;
        disk.saves = 0;
        game->wait(c.elapsed);
        // Three ticks with at most one save expected show that a refill isn't repeated on every
        // tick.
        game->tick(3);
        EXPECT_EQ(state().spins, c.after);
        EXPECT_EQ(state().clocks[ClockId::spins].timeDifference == 0, c.restarts);
        EXPECT_EQ(disk.saves, c.restarts ? 1 : 0);
        if (c.restarts) {
            EXPECT_EQ(text("spinsTxt"), std::to_string(c.after) + "/50");
        }
    }
}

// From 51 the first spin leaves a full 50 and the second 49. After 3h 10min the clock reads under
// an hour by the first spin, so the 49 waits a full hour. After 10h it still reads an hour or
// more, and 49 is made up to 50 again.
TEST_F(ClocksTest, SpinsSpentFromAboveAFullGaugeWaitForTheClock) {
    struct Case {
        int spins;
        Milliseconds away;
        bool refillsAtOnce;  // the second spin, down to 49, is made good on the next tick
    };
    for (const Case c : {Case{51, 3h + 10min, false}, {51, 10h, true}}) {
        SCOPED_TRACE(c.away.count());
        startAfresh();
        state().spins = c.spins;
        game->wait(c.away);
        game->tick(2);
        EXPECT_EQ(state().spins, c.spins) << "no refill above a full gauge";

        game->rig(ReelOutcome::cash100);
        game->spin();
        EXPECT_EQ(state().spins, 50);
        EXPECT_EQ(state().clocks[ClockId::spins].timeDifference < kHour, !c.refillsAtOnce);

        game->rig(ReelOutcome::cash100);
        game->spin();
        EXPECT_EQ(state().spins, c.refillsAtOnce ? 50 : 49);
        EXPECT_EQ(text("txtSpinsCount"), c.refillsAtOnce ? "--:--" : "59:59");
        if (c.refillsAtOnce) continue;
        game->wait(1h - 2s);
        game->tick();
        EXPECT_EQ(state().spins, 49);
        game->wait(2s);
        game->tick(2);
        EXPECT_EQ(state().spins, 50);
        EXPECT_EQ(text("spinsTxt"), "50/50");
    }
}

// The time left is cut to whole seconds: 61.5s into the hour leaves 58:58.5, shown as 58:58. At
// the start, and with the clock 90s back, it reads 59:59 instead of 60:00 or more.
TEST_F(ClocksTest, TheSpinCountdownIsAlwaysAValidTime) {
    const std::pair<Milliseconds, const char*> cases[] = {
        {0s, "59:59"}, {61'500ms, "58:58"}, {1h - 1ms, "00:00"}, {-90s, "59:59"}};
    for (const auto& [elapsed, countdown] : cases) {
        startAfresh();
        EXPECT_EQ(text("txtSpinsCount"), "--:--");
        state().spins = 3;
        game->wait(elapsed);
        game->tick();
        EXPECT_EQ(text("txtSpinsCount"), countdown);
    }
}

// Raids end early when no target is left: 72h with two things owned gives two. The nuke and the
// thief are no targets alone, as the 120h case shows, but go when the silo and the techcenter are
// lost, so two raids can take four things.
TEST_F(ClocksTest, RaidsTakeOneThingForEachDayAwayUpToFour) {
    using enum Kind;
    struct Case {
        Milliseconds away;
        std::vector<Kind> owned;
        KindSet left;
        int raids;
    };
    const Case cases[] = {
        {24h - 1ms, {guns, mine}, {guns, mine}, 0},
        {24h, {guns, aaguns}, {aaguns}, 1},
        {72h, {guns, mine}, {}, 2},
        {48h, {silo, nuke, techcenter, thief, mine}, {mine}, 2},
        {240h, {plane, tanks, infantry, airport, warfactory, barracks}, {warfactory, barracks}, 4},
        {48h, {warfactory, barracks, powerplant}, {powerplant}, 2},
        {120h, {nuke, thief}, {nuke, thief}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        startAfresh(c.owned);
        comeBackAfter(c.away);
        for (const Kind kind : kHomeKinds)
            EXPECT_EQ(state().owns(kind), c.left.contains(kind)) << wordFor(kind);
        // Each raid saves once. The 120h case shows the bonus with no save, so opening it writes
        // nothing.
        EXPECT_EQ(disk.saves, c.raids);
        EXPECT_EQ(frame("newspaper") > 1, c.raids > 0);
        EXPECT_EQ(state().clocks[ClockId::news].timeDifference == 0, c.raids > 0);
        EXPECT_EQ(frame("dailyBonus"), c.away >= 24h ? 2 : 1);
    }
}

TEST_F(ClocksTest, TheNewspaperLiesOverTheBonusAndTheBannerSeesTheLoss) {
    startAfresh({Kind::infantry});
    comeBackAfter(24h);
    EXPECT_THAT(game->sounds(), ElementsAre("btndwnbSound", "bonusSound"));
    EXPECT_FALSE(game->canTap("claimBtn1"));
    tap("button_2");
    EXPECT_TRUE(game->canTap("claimBtn1"));
    EXPECT_EQ(frame("noUnits"), 3);
}

// A long absence counts as one step: nine days before the third claim still give day 3. With claim
// % 7 + 1 the eighth claim is day 1 again, with no crosses.
TEST_F(ClocksTest, TheLadderPaysOneDayAtATimeAndStartsOver) {
    startAfresh({}, 0);
    const int pay[] = {10'000, 30'000, 50'000, 70'000, 100'000, 200'000, 500'000, 10'000};
    int total = 0;
    for (int claim = 0; claim < 8; ++claim) {
        const int day = claim % 7 + 1;
        SCOPED_TRACE(claim);
        comeBackAfter(claim == 2 ? 24h * 9 : 24h);
        for (int other = 1; other <= 7; ++other) {
            EXPECT_EQ(shown("claimBtn" + std::to_string(other)), other == day);
            EXPECT_EQ(shown("cross" + std::to_string(other)), other < day);
        }
        const Effects effects = tap("claimBtn" + std::to_string(day));
        EXPECT_THAT(effects.sounds, ElementsAre(day <= 3 ? "coinsmedSound" : "coinshiSound"));
        EXPECT_EQ(effects.saves, 1);
        EXPECT_EQ(stored("cash"), std::to_string(total += pay[claim]));
    }

    game->openMenu();
    tap("bonusBtn1");
    EXPECT_EQ(game->tappable().size(), 1u) << "only the close button, even before the popup's check has run";
    game->tick();
    EXPECT_EQ(game->tappable().size(), 1u);
}

// The countdown is five hours long. A millisecond short of the first hour, 240:00.001 is left,
// which reads 240:01. The claim doesn't restart it, so four hours later it ends and offers a
// second 2,000 without a new entry.
TEST_F(ClocksTest, TheMinePaysAfterAnHourOnEntryAndAgainWhenItsCountdownEnds) {
    startAfresh({Kind::mine}, 0);
    game->wait(1h - 1ms);
    game->goToBase();
    EXPECT_FALSE(shown("mineCashBubble"));
    EXPECT_EQ(text("txtMins2") + ':' + text("txtSecs2"), "240:01");

    game->wait(1ms);
    // Cash that is due is offered on entering the base, so leave and return.
    game->goToCommandRoom();
    game->goToBase();
    EXPECT_THAT(tap("claimCashBtn").sounds, ElementsAre("coinsmedSound"));
    EXPECT_EQ(stored("cash"), "2000");
    EXPECT_FALSE(game->canTap("claimCashBtn"));

    game->wait(4h - 1s);
    EXPECT_FALSE(game->canTap("claimCashBtn"));
    game->wait(1s);
    EXPECT_TRUE(state().mineCashReady);
    EXPECT_EQ(text("txtMins2") + ':' + text("txtSecs2"), "00:00");
    tap("claimCashBtn");
    EXPECT_EQ(text("cashTxt"), "$4,000");
}

// The clock keeps the six hours from before the purchase, so one second later a fresh entry
// already offers cash.
TEST_F(ClocksTest, BuyingTheMineRestartsItsCountdownButNotItsClock) {
    startAfresh({}, 200'000);
    game->wait(6h);
    game->buy(Kind::mine);
    EXPECT_EQ(text("txtMins2") + ':' + text("txtSecs2"), "299:59") << "its first reading, from the start";
    game->wait(1s);
    EXPECT_EQ(text("txtMins2") + ':' + text("txtSecs2"), "299:59");
    game->goToCommandRoom();
    game->goToBase();
    EXPECT_TRUE(game->canTap("claimCashBtn"));
}

}  // namespace
}  // namespace reelfront
