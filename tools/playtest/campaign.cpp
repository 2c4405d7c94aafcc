/*
 * Fights the war through the player's own controls, checking cash and ownership before each
 * purchase. Rebuilding and conquering share one helper that tops up the cash and buys only what is
 * missing, so both can be called again at any stage.
 */
#include "playtest/campaign.h"

namespace reelfront {
namespace {

constexpr std::int32_t kComfortableCash = 5'000'000;
// The largest base takes infantry 19 victories and 3 defeats.
constexpr int kMostAttacks = 22;

// In an order in which each is unlocked by those before it.
constexpr std::array kShoppingList{Kind::mine,       Kind::barracks, Kind::powerplant, Kind::warfactory,
                                   Kind::techcenter, Kind::airport,  Kind::silo,       Kind::infantry,
                                   Kind::thief,      Kind::guns,     Kind::aaguns};

void ensureOwned(Player& player, Kind kind) {
    // Tops up before the purchase, so that the price can be met.
    if (player.state().cash < kComfortableCash) player.fillWarChest();
    if (!player.state().owns(kind)) player.buy(kind);
}

}  // namespace

void rebuildBase(Player& player) {
    for (const Kind kind : kShoppingList) ensureOwned(player, kind);
    player.goToCommandRoom();
}

void conquer(Player& player, Territory territory, Kind weapon) {
    const std::string id(wordFor(territory));
    for (int attacks = 0; !player.state().territories[territory].conquered(); ++attacks) {
        if (attacks == kMostAttacks) throw std::runtime_error(id + " will not fall");
        // Checked before each attack, since the one before may have cost the weapon.
        ensureOwned(player, weapon);
        player.goToCommandRoom();
        player.attack(territory);
    }
    if (player.canTap("cancelBtn3")) player.press("cancelBtn3");
    player.press("worldBtn");
    // The button may lie outside the visible part of the map, so it is scrolled to first.
    player.scrollTo(id + "CashBtn");
    player.press(id + "CashBtn");
    player.press("menuBtnMap");
}

}  // namespace reelfront
