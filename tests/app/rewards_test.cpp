/*
 * Asks for video rewards through the game's own buttons and checks what reaches the player's cash,
 * spins and stored save. askFor starts a request from one of three places, the supply set on the
 * ads beforehand decides whether a video comes, and ticking the game carries it to its end. Fresh
 * games here begin with 50 spins and the cash passed to startAfresh, so a paid video shows as
 * 1,000,000 more cash or 50 more spins. The last test buys the larger packs, which pay without a
 * video.
 */
#include "game_fixture.h"

namespace reelfront {
namespace {

using Supply = HouseAds::Supply;

class RewardsTest : public GameTest {
protected:
    // The war store is reached by browsing to the mine. The other two requests tap their plus
    // button straight away, so the game must already be on a screen that has it.
    void askFor(AdRequest request) {
        if (request == AdRequest::warStore) {
            game->browseTo(Kind::mine);
            tap("buyMine");
            tap("watchAd");
        } else {
            tap(request == AdRequest::cashStore ? "plusCashBtn" : "plusSpinsBtn");
            tap(request == AdRequest::cashStore ? "buyCashBtn1" : "buySpinBtn1");
        }
    }
    bool adsRunning() { return game->shell().game().adsRunning(); }
};

TEST_F(RewardsTest, EveryRequestEndsAndOnlyAWatchedVideoPays) {
    struct Case {
        Supply supply;
        bool closedEarly;
        bool pays;
    };
    for (const AdRequest request : {AdRequest::cashStore, AdRequest::spinsStore, AdRequest::warStore}) {
        // A video that has to load may still be closed before its end, and that is the one case
        // here that plays but pays nothing.
        for (const Case c : {Case{Supply::ready, false, true},
                             {Supply::loads, false, true},
                             {Supply::loads, true, false},
                             {Supply::fails, false, false}}) {
            SCOPED_TRACE(testing::Message()
                         << "request " << indexOf(request) << ", supply " << indexOf(c.supply));
            // Cash and spins share one store clip, so a spins request is watched on cashStore too.
            const std::string store = request == AdRequest::warStore ? "warStore" : "cashStore";
            startAfresh({}, 0);
            game->shell().ads().setSupply(c.supply);
            askFor(request);
            EXPECT_EQ(frame(store + ".adsLoading"), c.supply == Supply::ready ? 1 : 2);

            game->tick(29);
            EXPECT_EQ(frame(store + ".adsLoading"), 1);
            EXPECT_EQ(frame(store + ".noVideo") > 1, c.supply == Supply::fails);
            // A failed war store request shows its notice in its own store and leaves the cash
            // store's at rest on frame 1.
            if (request == AdRequest::warStore) {
                EXPECT_EQ(frame("cashStore.noVideo"), 1);
            }
            EXPECT_EQ(game->canTap("closeVideoBtn"), c.supply != Supply::fails);
            EXPECT_EQ(game->audio().audible(Channel::music), c.supply != Supply::loads);
            if (c.closedEarly) tap("closeVideoBtn");

            // Long enough for a video that nobody closes to run out, so the endings meet here: no
            // ad running and the music back.
            game->tick(150);
            EXPECT_FALSE(adsRunning());
            EXPECT_TRUE(game->audio().audible(Channel::music));
            EXPECT_EQ(state().cash, c.pays && request != AdRequest::spinsStore ? 1'000'000 : 0);
            EXPECT_EQ(state().spins, c.pays && request == AdRequest::spinsStore ? 100 : 50);
            // Frame 1 is the closed store. Payment closes it, while a failed or abandoned video
            // leaves it open for another try.
            EXPECT_EQ(frame(store) == 1, c.pays);
            if (c.pays) {
                EXPECT_EQ(stored("cash"), std::to_string(state().cash));
                EXPECT_FALSE(request == AdRequest::warStore && shown("watchAd"));
            }
        }
    }
}

TEST_F(RewardsTest, EachVideoPaysWhatTheLatestRequestAskedFor) {
    startAfresh({}, 0);
    game->shell().ads().setSupply(Supply::ready);
    const auto watch = [this](AdRequest request) {
        askFor(request);
        game->waitUntil([this] { return !adsRunning(); }, "the video to end");
    };
    watch(AdRequest::cashStore);
    watch(AdRequest::spinsStore);
    EXPECT_EQ(state().cash, 1'000'000);
    EXPECT_EQ(state().spins, 100);

    // Back to zero, so that the war store's payment reads as exactly 1,000,000 and cannot be
    // mistaken for the first one.
    state().cash = 0;
    watch(AdRequest::warStore);
    EXPECT_EQ(state().cash, 1'000'000);
    EXPECT_EQ(state().spins, 100);
    EXPECT_EQ(frame("warStore"), 1);

    // Closed early, it pays nothing, and leaving saves and quits again.
    game->goToCommandRoom();
    askFor(AdRequest::spinsStore);
    tap("closeVideoBtn");
    EXPECT_FALSE(adsRunning());
    EXPECT_EQ(state().spins, 100);
    game->shell().handleKeys(Key::back);
    EXPECT_TRUE(game->shell().hasQuit());
    EXPECT_EQ(stored("spins"), "100");
}

// With the music switched off in the settings, the end of a video must not turn it on. The store
// is still open after the early close, so the second request needs just its item button. The
// window closing then saves the 7 the player had, without the reward of the unfinished video.
TEST_F(RewardsTest, AVideoHoldsOffBackAndTheBackgroundButNotTheWindowClosing) {
    startAfresh({}, 7);
    state().musicOn = false;
    askFor(AdRequest::cashStore);
    tap("closeVideoBtn");
    EXPECT_FALSE(game->audio().audible(Channel::music));

    tap("buyCashBtn1");
    game->shell().handleKeys(Key::back);
    game->shell().handleDeactivate();
    EXPECT_FALSE(game->shell().hasQuit());
    EXPECT_EQ(disk.saves, 0);
    game->shell().handleClose();
    EXPECT_TRUE(game->shell().hasQuit());
    EXPECT_EQ(stored("cash"), "7");
}

TEST_F(RewardsTest, ItemsGrantTheirAmountsUpToTheLimit) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"buyCashBtn2", "$5,000,000", "50/50"},  {"buyCashBtn3", "$15,000,000", "50/50"},
        {"buyCashBtn4", "$40,000,000", "50/50"}, {"buySpinBtn2", "$0", "200/50"},
        {"buySpinBtn3", "$0", "350/50"},         {"buySpinBtn4", "$0", "800/50"}};
    // The spins add to the starting 50: 150 more make 200, 300 make 350 and 750 make 800, while
    // the 50 after the slash stays.
    for (const auto& [button, cash, spins] : cases) {
        const bool forSpins = std::string_view(button).starts_with("buySpin");
        startAfresh({}, 0);
        tap("plusCashBtn");
        if (forSpins) tap("spinsBtn");
        const Effects effects = tap(button);
        EXPECT_THAT(effects.sounds,
                    ElementsAre("btndwnbSound", "buySound", forSpins ? "gurgleSound" : "coinshiSound"));
        EXPECT_EQ(effects.saves, 1);
        EXPECT_EQ(text("cashTxt"), cash);
        EXPECT_EQ(text("spinsTxt"), spins);
        EXPECT_EQ(frame("cashStore"), 1);
    }

    // Both stand 47 below the largest signed 32-bit number, so the packs would overflow a plain
    // addition. The totals must stop at 2,147,483,647 instead.
    state().cash = state().spins = 2'147'483'600;
    for (const std::string_view id : {"pack3", "spin3"}) {
        game->shell().game().buyComplete(*std::ranges::find(kStoreItems, id, &StoreItem::id));
    }
    EXPECT_EQ(stored("cash"), "2147483647");
    EXPECT_EQ(stored("spins"), "2147483647");
}

}  // namespace
}  // namespace reelfront
