/*
 * Holds the price list of the war store and the rules for buying from it. An item names the things
 * it needs; whatIsMissing() compares them with what the player owns, isLocked() is built on that
 * answer, and purchase() takes the cash and marks the item as owned. Nothing here draws or saves:
 * the caller does both after a purchase.
 */
#include "hub/base/war_store_items.h"

#include <algorithm>

#include "hub/economy.h"
#include "state/numbers.h"

namespace reelfront {

using enum Kind;

namespace {

// Worded from the sums themselves, so that a change of balance cannot make the store lie.
const std::string kMinePurpose = "Digs up " + formatCash(kMineIncome) + " for you to collect every hour.";
// Quotes the largest sum in kLoot. Both strings must stay above the shelves, which read them while
// being initialised, and that happens in order of definition.
const std::string kSpyPurpose =
    "Robs up to " + formatCash(std::ranges::max(kLoot)) + " when the reel lands on Steal.";

}  // namespace

// clang-format off
const WarShelf kBuildingsForSale{{
    {mine,       200'000, {},           "buyMine",       "checkMine",       "",
     kMinePurpose},
    {barracks,   100'000, {},           "buyBarracks",   "checkBarracks",   "",
     "Trains infantry and, with a tech center, spies."},
    {powerplant, 200'000, {},           "buyPowerplant", "checkPowerplant", "",
     "Powers the war factory and the tech center."},
    {warfactory, 200'000, {powerplant}, "buyWarfactory", "checkWarfactory", "warLock",
     "Builds tanks, guns and anti-air guns."},
    {techcenter, 300'000, {powerplant}, "buyTechcenter", "checkTechcenter", "techLock",
     "Unlocks the airport, the missile silo and the spy."},
    {airport,    300'000, {techcenter}, "buyAirport",    "checkAirport",    "airLock",
     "Gives your plane a runway to take off from."},
    {silo,       500'000, {techcenter}, "buySilo",       "checkSilo",       "siloLock",
     "Holds and launches the nuke."},
}};

// Every need listed must be met: the thief stays locked until the player has both the barracks and
// the tech center. Only direct needs are given, so the nuke names the silo and leaves the tech
// center to the silo's own entry.
const WarShelf kUnitsForSale{{
    {infantry,     1'000, {barracks},             "buyInfantry", "checkInfantry", "infantryLock",
     "Cheap attackers. They need two wins to level a building."},
    {thief,        5'000, {barracks, techcenter}, "buySpy",      "checkSpy",      "spyLock",
     kSpyPurpose},
    {tanks,       50'000, {warfactory},           "buyTanks",    "checkTanks",    "tanksLock",
     "Destroy any target in one hit. Stopped by guns and tanks."},
    {guns,        50'000, {warfactory},           "buyGun",      "checkGuns",     "gunLock",
     "Take the first blow when raiders hit your base."},
    {aaguns,     100'000, {warfactory},           "buyAAgun",    "checkAAguns",   "aaLock",
     "Take the next blow in a raid, sparing costlier units."},
    {plane,      500'000, {airport},              "buyPlane",    "checkPlane",    "planeLock",
     "Destroys any target. Only anti-air guns can stop it."},
    {nuke,     1'000'000, {silo},                 "buyNuke",     "checkNuke",     "nukeLock",
     "Razes a whole base, once. Nothing can stop it."},
}};
// clang-format on

const WarItem& warItem(Kind kind) {
    // The kind must be on the shelf picked here, since the result of the search is used without a
    // test for the end.
    return *std::ranges::find(kStructures.contains(kind) ? kBuildingsForSale : kUnitsForSale, kind,
                              &WarItem::kind);
}

// Ownership and cash decide this, not locks. For tanks at 50'000, an owner with 30'000 is told
// they are too dear and one with 60'000 that they are already owned; neither pays. Without tanks,
// 60'000 buys them and leaves 10'000.
Purchase purchase(GameState& state, const WarItem& item) {
    if (state.owns(item.kind)) return state.cash < item.price ? Purchase::tooDear : Purchase::alreadyOwned;
    if (!state.pay(item.price)) return Purchase::tooDear;
    // Reached only once the price has been paid, so a failed purchase leaves the home as it was.
    state.home[item.kind].owned = true;
    return Purchase::made;
}

bool isLocked(const GameState& state, const WarItem& item) {
    // Owning a thing lifts its lock, except that the war factory is locked whenever it has no power.
    if (state.owns(item.kind) && item.kind != warfactory) return false;
    // The lock and its wording come from the same test, so a locked item has something to tell the
    // player.
    return !whatIsMissing(state, item).empty();
}

// Gives an empty text when nothing is lacking. The first missing kind is led in by "Needs" and
// each later one by "and", in the order of kHomeKinds and not that of the item's list.
std::string whatIsMissing(const GameState& state, const WarItem& item) {
    std::string text;
    for (const Kind kind : kHomeKinds) {
        // Ownership is what counts: a damaged building still meets the need.
        if (!item.needs.contains(kind) || state.owns(kind)) continue;
        text += text.empty() ? "Needs " : " and ";
        text += displayName(kind);
    }
    return text;
}

}  // namespace reelfront
