// The game's window: its canvas, and the fingers, keys and lifecycle events that come in through it.
#pragma once

#include <chrono>
#include <memory>

#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/sdl/assets.h"

namespace reelfront::sdl {

class Window : public Display {
public:
    // Throws if there is no display to open it on.
    explicit Window(const Assets& assets);
    ~Window() override;

    void keepAwake() override;

    Canvas& canvas();
    // The time between two pictures of the display that the window is on.
    std::chrono::nanoseconds framePeriod() const;

    // Waits up to `timeout` for something to happen, and passes on all that has. Returns true if the window
    // must be drawn again even though the game's picture is the same.
    bool pumpEvents(InputListener& listener, std::chrono::nanoseconds timeout);

private:
    struct Inner;
    std::unique_ptr<Inner> inner_;
};

}  // namespace reelfront::sdl
