/*
 * Drives the tree by ticks and touches. A tick first walks the visible nodes, ageing them and
 * noting which handlers and playing clips are due, then runs the handlers and at last advances the
 * clips. Handlers may rearrange the tree meanwhile: discarded nodes are held in discarded_ until
 * the work is done, so the plain pointers gathered at the start stay valid.
 */
#include "stage/stage.h"

#include <algorithm>
#include <utility>

namespace reelfront {
namespace {

void collectShownButtons(Node& node, std::vector<Button*>& buttons) {
    if (!node.shown()) return;
    if (auto* button = dynamic_cast<Button*>(&node)) buttons.push_back(button);
    for (const auto& child : node.children()) collectShownButtons(*child, buttons);
}

}  // namespace

void Stage::tick() {
    std::vector<Node*> listeners;
    std::vector<Clip*> clips;
    beginTick(*this, listeners, clips);
    for (Node* node : listeners) runHandlers(*node);
    for (Clip* clip : clips) {
        // A handler may have discarded the clip since it was listed.
        if (clip->isWithin(*this)) clip->advance();
    }
    discarded_.clear();
}

void Stage::beginTick(Node& node, std::vector<Node*>& listeners, std::vector<Clip*>& clips) {
    if (!node.visible()) {
        node.resetAge();
        return;
    }
    ++node.age_;
    // Handlers registered later in this tick keep due false and so wait for the next.
    for (TickHandler& handler : node.handlers_) handler.due = true;
    if (!node.handlers_.empty()) listeners.push_back(&node);
    if (Clip* clip = node.asClip(); clip && clip->playing_) {
        clip->dueToAdvance_ = true;
        clips.push_back(clip);
    }
    for (const auto& child : node.children_) beginTick(*child, listeners, clips);
}

void Stage::runHandlers(Node& node) {
    // Looked up afresh each time, since a handler may register and unregister others.
    while (node.isWithin(*this)) {
        const auto next = std::ranges::find_if(node.handlers_, &TickHandler::due);
        if (next == node.handlers_.end()) return;
        next->due = false;
        // Copied, because the handler may change the very list that holds it.
        const Handler run = next->run;
        // Erased before it runs, so a one-shot can register itself again under the same name.
        if (next->once) node.handlers_.erase(next);
        run();
    }
}

bool Stage::awaitsOneShot() const {
    return hasOneShot(*this);
}

bool Stage::hasOneShot(const Node& node) {
    // Hidden nodes run no handlers, so their one-shots are not waited for.
    if (!node.visible()) return false;
    return std::ranges::any_of(node.handlers_, &TickHandler::once) ||
           std::ranges::any_of(node.children_, [](const auto& child) { return hasOneShot(*child); });
}

void Stage::press(Point point) {
    // A second press without a release drops the first one, and no tap comes of it.
    liftFinger();
    // Null when nothing was hit, and also when the hit node, such as a Barrier, is not a Button.
    pressed_ = dynamic_cast<Button*>(hit(point));
    if (!pressed_) return;
    pressed_->pressed_ = true;
    if (pressed_->press_) pressed_->press_();
    discarded_.clear();
}

void Stage::release(Point point) {
    Button* button = liftFinger();
    // Counts as a tap only if the finger lifts over the button it went down on and that button
    // still takes taps.
    if (button && button->tap_ && hit(point) == button) button->tap_();
    discarded_.clear();
}

Button* Stage::liftFinger() {
    if (pressed_) pressed_->pressed_ = false;
    return std::exchange(pressed_, nullptr);
}

std::vector<Button*> Stage::reachableButtons() {
    std::vector<Button*> buttons;
    collectShownButtons(*this, buttons);
    std::erase_if(buttons, [this](const Button* button) { return !button->reachableIn(*this); });
    return buttons;
}

void Stage::discard(Node& node) {
    // Lets go of the button now, or pressed_ would dangle once discarded_ is cleared.
    if (pressed_ && pressed_->isWithin(node)) liftFinger();
    discarded_.push_back(node.detach());
}

Scene Stage::scene(float blend) const {
    Scene scene;
    draw(Painter(scene), blend);
    return scene;
}

}  // namespace reelfront
