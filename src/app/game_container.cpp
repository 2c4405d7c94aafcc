/*
 * Runs the game as a timeline. writeTimeline() ties scripts to the screens' frames, goTo() moves
 * to a frame, and the script puts its screen up through enter(), which also retires the old one.
 * goRecruiting() and returnWithLoot() use the new screen straight after goTo(), so they count on
 * its script having run by then. Saving has two steps: saveGame() records the state, and
 * writePendingSave() takes that record to the device, at once or when called later.
 */
#include "app/game_container.h"

#include <utility>

#include "battlefield/battlefield.h"
#include "hub/base/home_base.h"
#include "hub/room/attack_intro.h"
#include "hub/room/command_room.h"
#include "hub/theft/steal_screen.h"
#include "hub/title/title_screen.h"
#include "world/world_map.h"

namespace reelfront {

GameContainer::GameContainer(Stage& stage, const Platform& platform, Ads& ads)
    : Clip("main", frameOf(ScreenId::practiceBase)),
      stage_(stage),
      platform_(platform),
      rewards_(*this, ads) {
    // Both bounds are strict, so popups are hidden on the title and the battlefield themselves.
    popupLayer_.shownWhile(
        [this] { return frame() > frameOf(ScreenId::title) && frame() < frameOf(ScreenId::battlefield); });
    // The scripts must exist before goTo(), because the title's script creates the first screen
    // and screen_ is null until then.
    writeTimeline();
    goTo(ScreenId::title);
}

void GameContainer::writeTimeline() {
    const auto screenAt = [this](ScreenId screen, std::string_view label, Handler script) {
        if (!label.empty()) setLabel(label, frameOf(screen));
        onFrame(frameOf(screen), std::move(script));
    };
    for (const ScrollRun& run : kScrollRuns) {
        setLabel(run.label, run.first, run.last - 1);
        // A run that ends on its target's own frame needs no jump, since that frame has its own
        // script.
        if (run.last != frameOf(run.to)) onFrame(run.last, [this, &run] { goTo(run.to); });
    }
    screenAt(ScreenId::title, "", [this] { enterTitle(); });
    screenAt(ScreenId::comroom, "comroom", [this] { enterCommandRoom(); });
    screenAt(ScreenId::base, "base", [this] { enter<HomeBase>(); });
    screenAt(ScreenId::startAttack, "startAttack", [this] { enter<AttackIntro>(); });
    screenAt(ScreenId::worldMap, "worldMap", [this] { enterWorldMap(); });
    // Africa and Asia build no screen: the one already up stays and the playhead stops.
    screenAt(ScreenId::africa, "AfricaC", [this] { stop(); });
    screenAt(ScreenId::asia, "", [this] { stop(); });
    screenAt(ScreenId::battlefield, "battlefield", [this] { enter<Battlefield>(run_.targetedCountry); });
    screenAt(ScreenId::startSteal, "startSteal", [this] { enter<StealScreen>(); });
    screenAt(ScreenId::practiceBase, "MEXland", [this] { enter<PracticeBase>(); });
}

template <class T, class... Args>
T& GameContainer::enter(Args&&... args) {
    T& next = screenLayer_.add<T>(*this, std::forward<Args>(args)...);
    // After the first screen the countdowns live inside the old one, and must move out before
    // discard() or the timers would go with it.
    countdowns_.moveTo(next.carried());
    if (Screen* left = std::exchange(screen_, &next)) {
        left->leave();
        stage_.discard(*left);
    }
    ++screensEntered_;
    if (!popupLayer_.shown()) popups_.closeAll();
    spinsTimer_.setVisible(std::is_base_of_v<MachineRoom, T>);
    // Last, so that setUp() finds this screen current and the old one already left.
    next.setUp();
    return next;
}

void GameContainer::enterTitle() {
    // The screen is built before the load has run, so it gets a function to ask rather than a
    // value.
    enter<TitleScreen>([this] { return savedGame_.loaded(); });
    // The load comes first, so that everything after it sees the loaded game.
    nextTick("SOvaluesCheck", [this] { savedGame_.load(); });
    everyTick("timerGo", [this] {
        readClock(ClockId::bonus);
        if (debugPanel_) debugPanel_->refresh(state_);
    });
    everyTick("newsTimerGo", [this] { readClock(ClockId::news); });
    everyTick("mineTimerGo", [this] { readClock(ClockId::mine); });
    nextTick("playMusic", [this] { sounds_.playMusic(); });
    platform_.log.debug("tutorialComplete? ", state_.tutorialComplete);
}

// These handlers are the container's, not the room's: a new player is off to the base before they run.
void GameContainer::enterCommandRoom() {
    const WallClock& spinClock = state_.clocks[ClockId::spins];
    platform_.log.debug("tutorialComplete? ", state_.tutorialComplete);
    platform_.log.debug("initialDate4SpinsTimestamp: ", spinClock.initialTimestamp);
    platform_.log.debug("newDate4SpinsTimestamp:", spinClock.newTimestamp);
    platform_.log.debug("timeDifference4Spins: ", spinClock.timeDifference);

    nextTick("gameoverCheck", [this] { popups_.gameover.gameoverCheck(); });
    nextTick("tutCheck1", [this] { tutorial_.tutCheck1(); });
    everyTick("checkSpins2give", [this] { spinsTimer_.checkSpins2give(); });
    everyTick("spinTimerGo", [this] { spinsTimer_.spinTimerGo(); });
    everyTick("nounitsCheck", [this] { nounitsCheck(); });
    enter<CommandRoom>();
}

void GameContainer::enterWorldMap() {
    // Coming back to this frame from another continent keeps the map that is up and takes it to
    // America again.
    WorldMap* map = showing<WorldMap>();
    (map ? *map : enter<WorldMap>()).enterAmerica();
}

void GameContainer::readClock(ClockId id) {
    state_.clocks[id].read(platform_.clock);
    state_.clocks[id].updateCountdown();
}

// Tries on every tick until the command room is showing.
void GameContainer::nounitsCheck() {
    if (auto* room = showing<CommandRoom>()) {
        room->noUnits().nounitsCheck();
        unregister("nounitsCheck");
    } else {
        platform_.log.debug("Code Error (efec89)");
    }
}

void GameContainer::saveGame() {
    if (debugPanel_) debugPanel_->refresh(state_);
    // Should the record throw half-way, the store holds no save point that could be written.
    savePending_ = false;
    // When record() returns false nothing is written and no sign appears.
    savePending_ = savedGame_.record();
    if (!writesLater_) writePendingSave();
}

void GameContainer::writePendingSave() {
    // The flag is cleared before the write, so a failed write is not repeated on the next loop
    // step but waits for the next save point.
    if (!std::exchange(savePending_, false)) return;
    try {
        savedGame_.write();
        saved_.report(true);
    } catch (const Unsynced& error) {
        // Saved, but not yet safe from a power cut: the player hears of it as of a failed save.
        platform_.log.warn("the game was saved, but not made safe: ", error.what());
        saved_.report(false);
    } catch (const StoreError& error) {
        platform_.log.warn("the game was not saved: ", error.what());
        saved_.report(false);
    }
}

void GameContainer::clearGame() {
    savedGame_.clear();
    // Otherwise refundUnfoughtAttack() would pay the old game's attack into the new one.
    run_.attackPaid = 0;
    platform_.log.debug("cleared");
    saveGame();
}

void GameContainer::resetGame() {
    sounds_.setMuted(false);
    sounds_.play(kClick);
    sounds_.play(Sound::bonus2);
    // Clearing comes before goTo(), so that the base is built from the fresh record, and the
    // tutorial starts once it is up.
    clearGame();
    cleared_.gotoAndPlay(2);
    popups_.closeAll();
    goTo(ScreenId::base);
    sounds_.restartMusic();
    tutorial_.begin();
}

void GameContainer::spinup1() {
    if (auto* room = showing<MachineRoom>()) room->spinbubble().spinup1();
}

void GameContainer::offerMineCash() {
    if (auto* base = showing<HomeBase>()) base->mineCashBubble().offer();
}

void GameContainer::goRecruiting() {
    goTo(ScreenId::base);
    showing<HomeBase>()->warStore().showUnits();
}

void GameContainer::returnWithLoot() {
    goTo(ScreenId::comroom);
    showing<CommandRoom>()->coins().start(ShowerSize::lot);
}

void GameContainer::tutorialStep() {
    if (!state_.tutorialComplete) tutorial_.nextFrame();
}

}  // namespace reelfront
