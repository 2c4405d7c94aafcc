/*
 * Drives six ways into the cash store from a fresh game with no cash, then switches its page and
 * closes it. A table row gives the button, the steps that bring it up and how the page arrives,
 * and one loop runs the same checks on all rows.
 */
#include "game_fixture.h"

namespace reelfront {
namespace {

using enum Kind;
using CashStoreTest = GameTest;

TEST_F(CashStoreTest, EveryWayInLeadsToItsPageAndEitherPageClosesOnTheBackground) {
    struct Case {
        const char* wayIn;
        std::function<void()> reach;  // brings the way in up, from the command room
        bool clicks;
        const char* page;
        bool slidesIn;  // or is there at once
    };
    const Case cases[] = {
        {"plusCashBtn", [] {}, true, "cashItems1", true},
        {"plusSpinsBtn", [] {}, true, "spinsItems", true},
        {"nofunds2.yesBtn", [this] { game->press("buyAttackBtn"); }, true, "cashItems1", false},
        {"nospins2.yesBtn",
         [this] {
             state().spins = 0;
             game->press("spinBtn");
         },
         true, "spinsItems", false},
        {"nofunds3.yesBtn",
         [this] {
             game->goToBase();
             game->press("fixBtn");
             game->press("fixBtn2");
         },
         false, "cashItems1", false},
        {"noFunds.yesBtn",
         [this] {
             game->browseTo(mine);
             game->press("buyMine");
         },
         true, "cashItems1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wayIn);
        startAfresh({tanks, silo}, 0);
        // The damage gives fixBtn something to repair, and with no cash the repair ends in the
        // nofunds3 notice.
        state().home[silo].condition = BuildingState::damaged;
        c.reach();
        // Noted before the tap, to compare once the cash store has closed; empty when there is no
        // war store.
        const std::string warStorePage = exists("warStore") ? label("warStore") : "";

        EXPECT_EQ(tap(c.wayIn).sounds, c.clicks ? Texts{"btndwnbSound"} : Texts{});
        // Straight after the tap, only a page that doesn't slide in has its final label.
        EXPECT_EQ(label("cashStore") == c.page, !c.slidesIn);
        game->tick(12);
        EXPECT_EQ(label("cashStore"), c.page);
        for (const char* notice : {"nofunds2", "nospins2", "nofunds3", "noFunds"}) {
            // Asking frame about a missing notice would fail the test, hence the check.
            if (exists(notice)) {
                EXPECT_EQ(frame(notice), 1) << notice;
            }
        }

        const bool onCash = std::string_view(c.page) == "cashItems1";
        EXPECT_THAT(tap(onCash ? "spinsBtn" : "cashBtn").sounds, ElementsAre("btndwnbSound"));
        EXPECT_EQ(label("cashStore"), onCash ? "spinsItems" : "cashItems1");
        game->sounds();
        // This point near the corner hits the background, which closes the store.
        game->touch({5, 5});
        EXPECT_EQ(frame("cashStore"), 1);
        EXPECT_THAT(game->sounds(), ElementsAre("btndwnbSound"));
        if (!warStorePage.empty()) {
            EXPECT_EQ(label("warStore"), warStorePage) << "the war store stays open";
        }
    }
}

}  // namespace
}  // namespace reelfront
