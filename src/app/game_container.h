// The one object that holds the game for the whole run: the record, the current screen, and whatever spans
// screens. Its frames are the screens (see ui/timeline.h), and each one's script sets that screen up.
#pragma once

#include <utility>

#include "app/debug_panel.h"
#include "app/indicators.h"
#include "app/rewards.h"
#include "hub/base/mine_countdown.h"
#include "hub/hub.h"
#include "hub/popups/shared_popups.h"
#include "hub/room/spins_timer.h"
#include "hub/tutorial/tutorial.h"
#include "stage/stage.h"
#include "state/saved_game.h"

namespace reelfront {

class GameContainer : public Clip, public Hub {
public:
    GameContainer(Stage& stage, const Platform& platform, Ads& ads);

    GameState& state() override { return state_; }
    RunState& run() override { return run_; }
    Sounds& sounds() override { return sounds_; }
    Clip& timeline() override { return *this; }
    const Platform& platform() override { return platform_; }
    SharedPopups& popups() override { return popups_; }
    Tutorial& tutorial() override { return tutorial_; }

    void saveGame() override;
    // From now on a save point records the game at once but leaves the device to writePendingSave(), so
    // that the real window can put the picture of a tap on screen before it waits for the disk.
    void writeSavesLater() { writesLater_ = true; }
    void writePendingSave();
    // Leaving the game is no choice to give up an attack that was paid for and not yet fought.
    void refundUnfoughtAttack() { state_.earn(std::exchange(run_.attackPaid, 0)); }
    void clearGame() override;
    void resetGame() override;

    void textup() override { screen_->textup(); }
    void spinup1() override;
    void tutorialStep() override;
    void openCashStore1() override { popups_.cashStore.slideIn(Currency::cash); }
    void restartMineCountdown() override { mineTimer0_.restart(); }
    void offerMineCash() override;
    void goRecruiting() override;
    void returnWithLoot() override;
    void showRewardAds(AdRequest request) override { rewards_.showRewardAds(request); }
    void buyComplete(const StoreItem& item) override { rewards_.buyComplete(item); }

    Screen& screen() { return *screen_; }
    // The screen, if it is a T.
    template <class T>
    T* showing() {
        return dynamic_cast<T*>(screen_);
    }

    bool adsRunning() const { return rewards_.adsRunning(); }
    void fireTimers() { mineTimer0_.poll(); }
    // Counts the screens that have been entered, so that a watcher can tell when there is a new one.
    int screensEntered() const { return screensEntered_; }

private:
    void writeTimeline();
    template <class T, class... Args>
    T& enter(Args&&... args);
    void enterTitle();
    void enterCommandRoom();
    void enterWorldMap();

    void readClock(ClockId id);
    void nounitsCheck();

    Stage& stage_;
    Platform platform_;
    GameState state_;
    RunState run_;
    SavedGame savedGame_{state_, platform_.store, platform_.clock};
    Sounds sounds_{platform_.audio, state_};
    Rewards rewards_;

    // Display objects, back to front.
    Node& beneathTutorial_ = add();
    Node& screenLayer_ = beneathTutorial_.add();
    Node& popupLayer_ = beneathTutorial_.add();
    Node& countdowns_ = screenLayer_.add();  // moves into each new screen
    SpinsTimer& spinsTimer_ = countdowns_.add<SpinsTimer>(*this);
    MineCountdown& mineTimer0_ = countdowns_.add<MineCountdown>(*this);
    SharedPopups popups_{*this, popupLayer_};
    Tutorial& tutorial_ = add<Tutorial>(*this, beneathTutorial_);
    SaveIndicator& saved_ = add<SaveIndicator>();
    ResetIndicator& cleared_ = add<ResetIndicator>();
    DebugPanel* debugPanel_ = platform_.log.debugging() ? &add<DebugPanel>() : nullptr;

    Screen* screen_ = nullptr;
    int screensEntered_ = 0;
    bool writesLater_ = false;
    bool savePending_ = false;
};

}  // namespace reelfront
