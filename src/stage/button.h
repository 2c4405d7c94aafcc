// What takes taps: a Button acts on them, a Barrier only keeps them from what lies beneath.
#pragma once

#include <functional>

#include "stage/clip.h"

namespace reelfront {

// A clip with a tap area around its origin. Its children are its look; it sinks while it is pressed.
class Button : public Clip {
public:
    Button(std::string name, Size size, int frames = 1);

    // A button has one handler of each kind, so binding again never makes a tap count twice.
    Button& onTap(Handler handler);
    Button& onPress(Handler handler);
    // Lets taps fall through unless `condition` holds.
    Button& enabledWhile(std::function<bool()> condition);
    // Also takes every tap that nothing above it wants, as a popup's backdrop does.
    Button& catchStrayTaps();

    Rect areaOnCanvas() const { return area_.moved(placeOnCanvas()); }
    // Whether a finger on the centre of its area would reach it, among all that `root` holds.
    bool reachableIn(Node& root) const { return root.hit(areaOnCanvas().centre()) == this; }

protected:
    bool takesTapAt(Point local) const override;

private:
    friend class Stage;

    Rect area_;
    Handler tap_;
    Handler press_;
    std::function<bool()> enabled_;
    bool catchesStrayTaps_ = false;
    bool pressed_ = false;
};

// Swallows the taps on an area, but for those on an opening in it.
class Barrier : public Node {
public:
    explicit Barrier(Rect area, Rect opening = {}) : area_(area), opening_(opening) {}

protected:
    bool takesTapAt(Point local) const override { return area_.contains(local) && !opening_.contains(local); }

private:
    Rect area_;
    Rect opening_;
};

}  // namespace reelfront
