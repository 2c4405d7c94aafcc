// The popups that can open over more than one screen. They live for the whole run.
#pragma once

#include "hub/cash_store.h"
#include "hub/daily_bonus_popup.h"
#include "hub/game_over_popup.h"
#include "hub/menu.h"
#include "hub/newspaper.h"
#include "hub/settings.h"
#include "hub/spin_gauge.h"
#include "ui/showers.h"

namespace reelfront {

struct SharedPopups {
    SharedPopups(Hub& hub, Node& layer)
        : menu(layer.add<Menu>(hub)),
          mysettings(layer.add<Settings>(hub)),
          dailyBonus(layer.add<DailyBonusPopup>(hub)),
          newspaper(layer.add<Newspaper>(hub)),
          cashStore(layer.add<CashStore>(hub)),
          gameover(layer.add<GameOverPopup>(hub)),
          windfall(ui::cashShower(layer, "windfall")),
          refill(layer.add<ShowerClip>(
              "refill", 28, Shower{Treasure::spinTokens, 20, 300, theme::kCentre, SpinGauge::kPlace})) {}

    Menu& menu;
    Settings& mysettings;
    DailyBonusPopup& dailyBonus;
    Newspaper& newspaper;
    CashStore& cashStore;
    GameOverPopup& gameover;
    // For the cash and the spins that a popup pays as it closes.
    ShowerClip& windfall;
    ShowerClip& refill;
};

}  // namespace reelfront
