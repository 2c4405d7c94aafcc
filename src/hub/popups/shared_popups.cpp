/*
 * Creates the shared popups, two showers and a prize banner on one layer, and closes them together
 * or plays a shower with the banner for a grant.
 */
#include "hub/popups/shared_popups.h"

namespace reelfront {
namespace {

constexpr Shower kRefill{Treasure::spinTokens, 20, 300, theme::kCentre, kSpinGaugePlace};

}  // namespace

// Members initialise in the order of their declaration, so coins_ must stay ahead of tokens_,
// which takes its frame count from it.
SharedPopups::SharedPopups(Hub& hub, Node& layer)
    : menu(layer.add<Menu>(hub)),
      mysettings(layer.add<Settings>(hub)),
      dailyBonus(layer.add<DailyBonusPopup>(hub)),
      newspaper(layer.add<Newspaper>(hub)),
      cashStore(layer.add<CashStore>(hub)),
      gameover(layer.add<GameOverPopup>(hub)),
      coins_(ui::cashShower(layer, "windfall")),
      tokens_(layer.add<ShowerClip>("refill", coins_.frames(), kRefill)),
      prize_(layer.add<PrizeBanner>()) {}

void SharedPopups::closeAll() {
    // Sending Settings to frame 1 would not close its reset question.
    mysettings.dismiss();
    const std::initializer_list<Clip*> others{&menu,     &dailyBonus, &newspaper, &cashStore,
                                              &gameover, &coins_,     &tokens_,   &prize_};
    for (Clip* clip : others) clip->gotoAndStop(1);
}

void SharedPopups::celebrate(Grant grant) {
    (grant.currency == Currency::cash ? coins_ : tokens_).gotoAndPlay(2);
    prize_.announce(describe(grant));
}

}  // namespace reelfront
