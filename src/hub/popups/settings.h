// The settings popup: the two switches and the reset, and as further pages the rules and the credits.
#pragma once

#include "hub/hub.h"
#include "stage/button.h"
#include "ui/popup.h"

namespace reelfront {

class Settings : public Popup {
public:
    explicit Settings(Hub& hub);

    // Opened from the menu on a further page.
    void showRules();
    void showCredits();
    // Closes it together with its reset question.
    void dismiss();

private:
    Node& addPage(int frame, std::string_view title, Size size);
    void layOutSwitches(Node& page);
    void layOutResetQuestion();

    void soundsCheck();
    void setMusic(bool on);
    void setSound(bool on);
    void resetGameAsk();
    void resetGameCancel();
    void closeSettings();

    Hub& hub_;
    Clip* musicBtn_ = nullptr;
    Clip* soundBtn_ = nullptr;
    Popup* resetConfirm_ = nullptr;
};

}  // namespace reelfront
