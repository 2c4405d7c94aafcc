// The root of the display tree. It runs the ticks, routes presses to buttons and describes the picture.
#pragma once

#include <memory>
#include <vector>

#include "stage/button.h"
#include "stage/node.h"

namespace reelfront {

class Stage : public Node {
public:
    // Runs the handlers that were registered before this tick, parents ahead of children, and then advances
    // the clips that were playing. What is hidden stands still, so closed popups cost nothing.
    void tick();
    // Whether a one-shot handler is waiting, in which case the picture is about to change.
    bool awaitsOneShot() const;

    // A tap is a press and a release on the same button.
    void press(Point point);
    void release(Point point);
    // Every button that a finger can reach now.
    std::vector<Button*> reachableButtons();

    // Takes a node off the stage at once, with its handlers, but destroys it only when the running tap or
    // tick is over: it may be the very node whose handler is asking.
    void discard(Node& node);

    Scene scene(float blend) const;

private:
    static void beginTick(Node& node, std::vector<Node*>& listeners, std::vector<Clip*>& clips);
    static bool hasOneShot(const Node& node);
    void runHandlers(Node& node);
    Button* liftFinger();

    Button* pressed_ = nullptr;
    std::vector<std::unique_ptr<Node>> discarded_;
};

}  // namespace reelfront
