// What the player and the system do to the app.
#pragma once

#include "platform/geometry.h"

namespace reelfront {

enum class Key { back, other };

class InputListener {
public:
    virtual ~InputListener() = default;

    virtual void handlePress(Point point) = 0;
    virtual void handleRelease(Point point) = 0;
    virtual void handleKeys(Key key) = 0;
    virtual void handleActivate() = 0;
    virtual void handleDeactivate() = 0;  // sent to the background
    virtual void handleClose() = 0;       // the window was closed, or the process told to end
};

}  // namespace reelfront
