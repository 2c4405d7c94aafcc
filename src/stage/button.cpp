/*
 * Builds a button from a clip: the constructor adds the press motion, the setters store what Stage
 * calls on a press or tap, and takesTapAt answers the hit search.
 */
#include "stage/button.h"

namespace reelfront {
namespace {

constexpr float kPressedScale = 0.94f;

}  // namespace

Button::Button(std::string name, Size size, int frames)
    : Clip(std::move(name), frames), area_(Rect::around({}, size)) {
    // Evaluated at each draw, so flipping pressed_ is enough. Calling moving() on a button
    // replaces this effect.
    moving([this](Moment) { return Pose{.scale = pressed_ ? kPressedScale : 1}; });
}

Button& Button::onTap(Handler handler) {
    tap_ = std::move(handler);
    return *this;
}

Button& Button::onPress(Handler handler) {
    press_ = std::move(handler);
    return *this;
}

Button& Button::enabledWhile(std::function<bool()> condition) {
    enabled_ = std::move(condition);
    return *this;
}

Button& Button::catchStrayTaps() {
    catchesStrayTaps_ = true;
    return *this;
}

// Without a condition the button counts as enabled.
bool Button::takesTapAt(Point local) const {
    return (catchesStrayTaps_ || area_.contains(local)) && (!enabled_ || enabled_());
}

}  // namespace reelfront
