// Offers a new game once all 47 territories have been conquered.
#pragma once

#include "hub/hub.h"
#include "ui/popup.h"

namespace reelfront {

class GameOverPopup : public Popup {
public:
    explicit GameOverPopup(Hub& hub);

    void gameoverCheck();

private:
    void gameoverContinue();

    Hub& hub_;
};

}  // namespace reelfront
