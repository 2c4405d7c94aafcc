// The application shell. It holds the stage with the game on it, and answers the phone's lifecycle.
#pragma once

#include <exception>
#include <string>

#include "app/game_container.h"
#include "app/house_ads.h"
#include "platform/input.h"

namespace reelfront {

class Main : public InputListener {
public:
    // The one shell of the run, for code that the system calls with no context.
    static inline Main* instance = nullptr;

    explicit Main(const Platform& platform);
    ~Main() override { instance = nullptr; }

    void handlePress(Point point) override;
    void handleRelease(Point point) override;
    void handleKeys(Key key) override;
    void handleActivate() override;
    void handleDeactivate() override;
    void handleClose() override;

    // The last resort, for an error that escaped a handler: that handler may have left the record half
    // changed, so the game quits without saving it again. A save point taken before the error is still
    // written. Returns the line to tell the player.
    std::string quitAfterFault(const std::exception& error);

    // Once it is true, the game has been saved for the last time.
    bool hasQuit() const { return quit_; }

    Stage& stage() { return stage_; }
    GameContainer& game() { return main_; }
    HouseAds& ads() { return ads_; }

private:
    Display& display_;
    Stage stage_;
    HouseAds& ads_;
    GameContainer& main_;
    bool quit_ = false;
};

}  // namespace reelfront
