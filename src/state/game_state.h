// The record of the whole saved game, and beside it the values that last for one run only. Fields start out
// unset; the load or a new game fills them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "state/kinds.h"
#include "state/numbers.h"
#include "state/territory_table.h"
#include "state/wall_clock.h"
#include "state/word.h"

namespace reelfront {

inline constexpr int kFullSpins = 50;
inline constexpr int kBonusDays = 7;

struct Building {
    bool owned = false;
    Word<BuildingState> condition;
};

struct EnemyBase {
    std::int32_t shield = 0;  // how many more attacks it can repel
    EnumArray<Kind, Building, kBaseKinds.size()> buildings;

    bool hasAny(KindSet kinds) const {
        return std::ranges::any_of(kBaseKinds,
                                   [&](Kind k) { return kinds.contains(k) && buildings[k].owned; });
    }
};

struct TerritoryRecord : EnemyBase {
    Word<TerritoryState> state;
    bool cashCollected = false;

    bool conquered() const { return state == TerritoryState::conquered; }
};

struct GameState {
    EnumArray<ClockId, WallClock> clocks;
    std::int32_t cash = 0;
    std::int32_t spins = 0;
    std::array<bool, kBonusDays> claimedBonusDay{};
    bool dailyBonusAvailable = false;
    bool tutorialComplete = false;
    bool tutorialStarted = false;
    bool mineCashReady = false;
    EnumArray<Mission, Word<MissionStatus>> missions;
    EnumArray<Kind, Building> home;
    bool soundOn = false;
    bool musicOn = false;
    bool practiceConquered = false;
    EnemyBase practice;  // saved under the prefix MEX
    EnumArray<Territory, TerritoryRecord> territories;

    void earn(std::int32_t amount) { cash = saturatingAdd(cash, amount); }
    void addSpins(std::int32_t amount) { spins = saturatingAdd(spins, amount); }
    // Takes the price only if there is enough.
    [[nodiscard]] bool pay(std::int32_t price) {
        if (cash < price) return false;
        cash -= price;
        return true;
    }

    bool owns(Kind kind) const { return home[kind].owned; }
    bool ownsAny(KindSet kinds) const {
        return std::ranges::any_of(kHomeKinds, [&](Kind kind) { return kinds.contains(kind) && owns(kind); });
    }
};

// Neither the load nor a new game touches these.
struct RunState {
    bool spinning = false;
    bool choosingTerritory = false;
    std::optional<Kind> targeted;
    std::optional<Territory> targetedCountry;
    bool justWon = false;         // the victory bonus is still to be paid
    std::int32_t attackPaid = 0;  // the price of a bought attack that has not been fought yet
    Word<CurrentScreen> currentScreen = CurrentScreen::neither;
    bool peaceActive = false;
    bool joinedTeam = false;
    bool claimedTeam = false;  // the war reward has been paid
    bool loggedinNow = true;
    bool wasAttacked = false;
    bool revolted = false;
    EnumArray<Territory, std::int32_t> conquestCash = conquestAmounts();
};

}  // namespace reelfront
