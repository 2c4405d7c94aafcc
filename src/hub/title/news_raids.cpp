/*
 * Works out how many raids an absence has earned, and carries them out one loss at a time.
 */
#include "hub/title/news_raids.h"

namespace reelfront {
namespace {

constexpr int kMostRaids = 4;

// The first kind owned in this order is taken; a thief is not listed, so it is never the pick.
constexpr std::array kRaidOrder{Kind::guns,     Kind::aaguns,     Kind::silo,       Kind::plane,
                                Kind::tanks,    Kind::infantry,   Kind::airport,    Kind::warfactory,
                                Kind::barracks, Kind::powerplant, Kind::techcenter, Kind::mine};

}  // namespace

int raidsDue(const GameState& state) {
    const double away = state.clocks[ClockId::news].timeDifference;
    // 2.7 days give 2 raids and 9 days give 4. The cap comes before the cast, so a huge reading
    // cannot overflow the int.
    return away >= kDay ? static_cast<int>(std::min<double>(away / kDay, kMostRaids)) : 0;
}

bool raidHomeBase(GameState& state) {
    const auto* taken = std::ranges::find_if(kRaidOrder, [&](Kind kind) { return state.owns(kind); });
    if (taken == kRaidOrder.end()) return false;
    state.home[*taken].owned = false;
    // One raid can thus cost two things.
    if (const auto dependant = fallsWith(*taken, Loss::raid)) state.home[*dependant].owned = false;
    return true;
}

}  // namespace reelfront
