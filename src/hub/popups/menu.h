// The menu, a drawer that slides in from the right.
#pragma once

#include "hub/hub.h"
#include "ui/popup.h"

namespace reelfront {

class Menu : public Popup {
public:
    explicit Menu(Hub& hub);

    void openMenu();

private:
    float slide(Moment moment) const;
    void follow(const char* link) const;

    Hub& hub_;
};

// The button that opens it.
void addMenuButton(Node& parent, Hub& hub);

}  // namespace reelfront
