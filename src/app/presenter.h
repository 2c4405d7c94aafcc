// Puts the game's picture on a canvas, and only when there is a new one worth showing.
#pragma once

#include "app/shell.h"
#include "platform/canvas.h"

namespace reelfront {

class Presenter {
public:
    Presenter(Main& shell, Canvas& canvas) : shell_(shell), canvas_(canvas) {}

    // Returns whether it drew. While a one-shot check is pending the last picture stays up, since the new one
    // is not final.
    bool present(float blend);
    // The next picture is drawn even if nothing in it has changed.
    void invalidate() { shown_.clear(); }

private:
    Main& shell_;
    Canvas& canvas_;
    Scene shown_;
    int screensForecast_ = 0;
};

}  // namespace reelfront
