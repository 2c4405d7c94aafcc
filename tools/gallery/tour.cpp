/*
 * Plays the game from its title screen through to a reset and hands each sight to the visitor as
 * it comes up. The chapters run in a fixed order, each going on from the screen, ownership, cash
 * and territories that the one before it left behind. Pictures are taken either after the game has
 * settled or in mid-motion at chosen ticks. Between taps the chapters write straight into the
 * GameState shared with the player, and often leave a screen and return to it before the picture.
 */
#include "gallery/tour.h"

#include <limits>
#include <utility>

#include "battlefield/target_marker.h"
#include "battles/damage.h"

namespace reelfront {
namespace {

using namespace std::chrono_literals;

class Tour {
public:
    Tour(Player& player, const Visitor& visit) : player_(player), visit_(visit) {}

    void take() {
        tutorial();
        menus();
        reel();
        stores();
        homeBase();
        theft();
        worldMap("new");
        battles();
        conquests();
    }

private:
    // Lets everything settle first.
    void see(const std::string& sight) {
        player_.tick(50);
        visit_({sight});
    }

    // The closer is simply the button pressed next and need not close anything: soundBtn.mute_btn
    // mutes the sound, and recruitBtn leads on to the store that the next sight shows.
    void see(const char* opener, const std::string& sight, const char* closer) {
        player_.press(opener);
        see(sight);
        player_.press(closer);
    }

    // At each of these ticks from now.
    void film(const std::string& sight, std::initializer_list<int> ticks) {
        int now = 0;
        for (const int tick : ticks) {
            // Turns ticks counted from the start into steps: {4, 20, 39} runs 4, then 16, then 19.
            // The list must rise, or a step would be negative.
            player_.tick(tick - std::exchange(now, tick));
            // Three digits keep the pictures in order by name: tick 4 becomes 1004 and then 004.
            // This holds for ticks below 1000.
            visit_({sight + "-" + std::to_string(1000 + tick).substr(1), /*inMotion=*/true});
        }
    }

    void own(Kind kind, bool owned) { state_.home[kind].owned = owned; }

    void tutorial() {
        see("title");
        player_.press("startbtn");
        for (const char* control : kTutorialTaps) {
            const auto page = [this] { return "tutorial-" + twoDigits(*player_.look("tutorial").frame); };
            // On these two pages, if the control cannot be tapped yet, there is time for an extra
            // picture in mid-motion. page() looks afresh at each call, so the names follow the
            // tutorial as it moves on.
            if (!player_.canTap(control) && (page() == "tutorial-08" || page() == "tutorial-11")) {
                player_.tick(page() == "tutorial-08" ? 12 : 60);
                visit_({page(), /*inMotion=*/true});
            }
            player_.waitUntil([&] { return player_.canTap(control); }, control);
            see(page() + "-" + control);
            player_.press(control);
        }
        see("menu");
        player_.press("closeMenuBtn");
        see("room");
    }

    void menus() {
        player_.openMenu();
        see("rulesBtn", "rules", "backBtnSet");
        player_.openMenu();
        see("creditsBtn", "credits", "backBtnSet");
        player_.openMenu();
        see("settingsBtn", "settings", "soundBtn.mute_btn");
        see("resetBtn1", "settings-reset", "cancelBtn2");
        player_.press("musicBtn.mute_btn");
        see("settings-muted");
        // Both are switched on again before reel(), which waits for the reel channel to stop being
        // audible. A silenced channel would pass that test at once.
        player_.press("musicBtn.play_btn");
        player_.press("soundBtn.play_btn");
        player_.press("backBtnSet");

        player_.openMenu();
        see("bonusBtn1", "bonus-waiting", "closeBonusBtn");
        // Each round moves the clock on by a day and claims that day's bonus, so the button
        // numbers keep step with the clock. All days are claimed, but only day 3 and the last are
        // pictured.
        for (int day = 1; day <= kBonusDays; ++day) {
            player_.wait(24h);
            player_.openMenu();
            player_.press("bonusBtn1");
            if (day == 3 || day == kBonusDays) see("bonus-day" + std::to_string(day));
            player_.press("claimBtn" + std::to_string(day));
        }
        film("bonus-claimed", {10});
        player_.tick(30);
        player_.shell().game().popups().newspaper.reportRaid();
        see("newspaper");
        player_.press("button_2");
    }

    void reel() {
        player_.rig(ReelOutcome::cash100k);
        player_.press("spinBtn");
        film("reel-jackpot", {4, 20, 39, 44, 48, 53, 62});
        for (const ReelOutcome outcome :
             {ReelOutcome::cash500, ReelOutcome::threeSpins, ReelOutcome::steal, ReelOutcome::dud}) {
            player_.rig(outcome);
            player_.press("spinBtn");
            // The end of the reel's sound marks the moment to count from, however long the spin
            // takes. The picture follows 8 ticks later.
            player_.waitUntil([this] { return !player_.audio().audible(Channel::reel); }, "the reel");
            film("reel-outcome" + std::to_string(indexOf(outcome)), {8});
            player_.tick(20);
        }
    }

    void stores() {
        // No spins and little cash set up the notices: spinBtn leads to notice-no-spins here, and
        // buyAttackBtn to notice-no-cash further down.
        state_.spins = 0;
        state_.cash = 40'000;
        player_.shell().game().textup();
        see("spinBtn", "notice-no-spins", "yesBtn");
        see("store-spins");
        player_.press("cashBtn");
        see("store-cash");
        player_.shell().ads().setSupply(HouseAds::Supply::fails);
        player_.press("buyCashBtn1");
        film("video-failing", {8, 30});
        // Put back before the next purchase, or the second film would show a failing video as
        // well.
        player_.shell().ads().setSupply(HouseAds::Supply::loads);
        player_.press("spinsBtn");
        player_.tick(60);
        player_.press("buySpinBtn1");
        film("video", {36, 82, 118, 128, 150, 180});
        see("buyAttackBtn", "notice-no-cash", "noBtn");

        own(Kind::infantry, false);
        player_.goToBase();
        player_.goToCommandRoom();
        see("room-no-units");
        see("buyAttackBtn", "notice-no-units", "recruitBtn");
        see("war-store-units1");
        see("scrollBtn2", "war-store-units2", "closeShopBtn4");
        player_.press("buildshopBtn");
        see("war-store-buildings1");
        see("buyMine", "war-store-no-funds", "noBtn");
        see("scrollBtn1", "war-store-buildings2", "closeShopBtn2");
    }

    // Leaves the base and comes back, so that the screen is entered anew after fields were written
    // straight into the state.
    void revisitBase() {
        player_.goToCommandRoom();
        player_.goToBase();
    }

    void homeBase() {
        for (const Kind kind : kHomeKinds) own(kind, false);
        revisitBase();
        see("base-empty");
        player_.fillWarChest();
        player_.tick(50);
        player_.buy(Kind::powerplant);
        film("base-building", {5});
        for (const Kind kind : kHomeKinds) own(kind, true);
        // The countdown starts afresh before the 75 minutes pass, so the wait is measured from a
        // known moment when claimCashBtn is pressed below.
        player_.shell().game().restartMineCountdown();
        player_.wait(75min);
        revisitBase();
        see("base-intact");
        see("checklistBtn", "missions", "checklistBtn");
        see("missions-war-reward");
        player_.press("claimWarBtn");
        player_.press("checklistBtn");
        see("missionBuyAll", "missions-claimed", "checklistBtn");
        see("missions-war-reward-claimed");
        player_.press("closeChecklistBtn");
        player_.press("closeChecklistBtn");
        player_.press("claimCashBtn");
        film("base-mine-claimed", {6, 20});

        // Too little for a repair, so that fixBtn2 leads to repair-no-cash.
        state_.cash = 100;
        for (Building& building : state_.home) building.condition = BuildingState::damaged;
        revisitBase();
        see("base-damaged");
        see("fixSilo.fixBtn", "repair", "fixBtn2");
        see("repair-no-cash");
        player_.press("nofunds3.noBtn");
        player_.press("closeRepairBtn");
        for (Building& building : state_.home) building.condition = BuildingState::destroyed;
        revisitBase();
        see("base-ruins");
        // Made whole again because the later chapters go on with this same base.
        for (Building& building : state_.home) building.condition = BuildingState::full;
        // 2,147,483,647 is the largest figure that 32 bits can hold. It is there for one picture
        // and is lowered before the theft and the battles.
        state_.cash = std::numeric_limits<std::int32_t>::max();
        player_.goToCommandRoom();
        see("room-richest");
        state_.cash = 20'000'000;
    }

    void theft() {
        player_.rig(ReelOutcome::steal);
        player_.spin();
        film("theft", {10, 22, 60});
        see("canceStealBtn", "theft-give-up", "stealBtn1b");
        see("bagBtn", "theft-loot", "continStlBtn");
    }

    // The name keeps the two visits apart: "new" gives map-new-america before the battles, and
    // "half" gives map-half-america once every second territory has fallen.
    void worldMap(const std::string& name) {
        player_.press("worldBtn");
        see("map-" + name + "-america");
        player_.press("goEastBtn");
        see("map-" + name + "-africa");
        see("goEastBtn2", "map-" + name + "-asia", "menuBtnMap");
    }

    // Nothing here forces the "won" or "lost" in a name. It comes out of the game itself, so
    // another weapon, territory or target can make the name untrue.
    void battle(const std::string& name, Kind weapon, Territory territory, Kind target,
                std::initializer_list<int> ticks) {
        // Takes away the attack units other than the weapon and leaves the rest of the base owned.
        // A stronger unit left over would fight in the weapon's place.
        for (const Kind kind : kHomeKinds) own(kind, kind == weapon || !kAttackUnits.contains(kind));
        player_.buyAttack();
        player_.enterBase(territory);
        player_.press(markerName(target));
        film("battle-" + name, ticks);
        player_.tick(60);
        see("battle-" + name + "-result");
        player_.returnFromBattle();
    }

    void battles() {
        player_.press("buyAttackBtn");
        film("attack-intro", {16});
        see("map-choosing");
        see("usaPin", "enemy-grass", "backTargetBtn");
        see("greenlandPin", "enemy-snow", "backTargetBtn");
        for (Building& building : state_.territories[Territory::iran].buildings)
            building.condition = BuildingState::damaged;
        player_.enterBase(Territory::iran);
        see("enemy-sand-damaged");
        player_.press("backTargetBtn");
        // The open choice is called off first, because battle() buys an attack of its own.
        player_.press("cancelAttackBtn");

        battle("infantry-won", Kind::infantry, Territory::uae, Kind::warfactory, {22, 60, 94, 106});
        film("victory-bonus", {10});
        battle("infantry-lost", Kind::infantry, Territory::usa, Kind::mine, {50, 80});
        battle("tanks-won", Kind::tanks, Territory::alaska, Kind::airport, {14, 41, 60, 85});
        battle("tanks-lost", Kind::tanks, Territory::france, Kind::guns, {42, 58, 72});
        battle("plane-won", Kind::plane, Territory::thailand, Kind::powerplant, {14, 50, 60, 72});
        battle("plane-lost", Kind::plane, Territory::china, Kind::techcenter, {56, 68, 82, 96});
        battle("nuke", Kind::nuke, Territory::japan, Kind::aaguns, {12, 16, 20, 30, 44, 50, 58, 84});
    }

    // Writes both the buildings and the state, so that the base agrees with the map.
    void conquer(Territory id) {
        for (const Kind kind : kBaseKinds) destroy(state_.territories[id], kind);
        state_.territories[id].state = TerritoryState::conquered;
    }

    void conquests() {
        for (const Territory id : kTerritories) {
            // Mixes the states on one map: index 0 is conquered with its cash collected, 1 is at
            // war, 2 is conquered with its cash still waiting, and 3 keeps its state. The war
            // indices are odd, so they never undo a conquest.
            if (indexOf(id) % 2 == 0) conquer(id);
            if (indexOf(id) % 6 == 1) state_.territories[id].state = TerritoryState::war;
            state_.territories[id].cashCollected = indexOf(id) % 4 == 0;
        }
        worldMap("half");
        player_.press("worldBtn");
        player_.press("canadaCashBtn");
        film("map-cash-claimed", {6, 16});
        player_.tick(40);
        player_.press("menuBtnMap");
        // With the last territories fallen, the way back to the command room shows game-over. This
        // comes at the very end because resetBtn3 starts the reset.
        for (const Territory id : kTerritories) conquer(id);
        player_.goToBase();
        see("comRmBtn", "game-over", "resetBtn3");
        film("reset", {10});
    }

    Player& player_;
    const Visitor& visit_;
    // Bound through player_, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    GameState& state_ = player_.state();
};

}  // namespace

void takeTour(Player& player, const Visitor& visit) {
    // The Tour holds references only and is gone when this statement ends, so the visitor need not
    // outlive the call.
    Tour(player, visit).take();
}

}  // namespace reelfront
