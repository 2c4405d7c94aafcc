// The popups that can open over more than one screen. They live for the whole run.
#pragma once

#include "hub/popups/cash_store.h"
#include "hub/popups/daily_bonus_popup.h"
#include "hub/popups/game_over_popup.h"
#include "hub/popups/menu.h"
#include "hub/popups/newspaper.h"
#include "hub/popups/settings.h"

#include "ui/prize_banner.h"
#include "ui/showers.h"

namespace reelfront {

struct SharedPopups {
    SharedPopups(Hub& hub, Node& layer);

    void closeAll();
    // For what a popup pays as it closes.
    void celebrate(Grant grant);
    // How far the banner of the last celebration stands, from 0 to 1.
    float celebrating(Moment moment) const { return prize_.standing(moment); }
    // Sends that banner on its way out.
    void endCelebration() { prize_.withdraw(); }

    Menu& menu;
    Settings& mysettings;
    DailyBonusPopup& dailyBonus;
    Newspaper& newspaper;
    CashStore& cashStore;
    GameOverPopup& gameover;

private:
    ShowerClip& coins_;
    ShowerClip& tokens_;
    PrizeBanner& prize_;
};

}  // namespace reelfront
