/*
 * Moves a clip along its frames. Every change of frame goes through jump(), which checks the
 * frame, calls the enteredFrame hook and then runs the frame's script; advance() uses it for the
 * step that a tick brings.
 */
#include "stage/clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace reelfront {

void Clip::setLabel(std::string_view label, int first, int last) {
    labels_.push_back({std::string(label), first, last});
}

std::optional<std::string> Clip::label() const {
    // Where labelled runs overlap, the one added first wins.
    for (const Label& label : labels_) {
        if (frame_ >= label.first && frame_ <= label.last) return label.name;
    }
    return std::nullopt;
}

Node& Clip::during(int first, int last) {
    return add().shownWhile([this, first, last] { return frame_ >= first && frame_ <= last; });
}

void Clip::nextFrame() {
    // Stops even at the last frame, where no jump follows to do it.
    stop();
    if (frame_ < frames_) gotoAndStop(frame_ + 1);
}

void Clip::prevFrame() {
    stop();
    if (frame_ > 1) gotoAndStop(frame_ - 1);
}

int Clip::firstFrameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels_, label, &Label::name);
    if (found == labels_.end()) throw std::out_of_range(name() + " has no label " + std::string(label));
    return found->first;
}

void Clip::jump(int frame, bool playOn) {
    if (frame < 1 || frame > frames_)
        throw std::out_of_range(name() + " has no frame " + std::to_string(frame));
    // Set ahead of the hook and the script, so that either can stop the clip or send it elsewhere
    // and have the last word.
    playing_ = playOn;
    // A clip that is moved during a tick stays there for that tick, so a child keeps step with its parent.
    dueToAdvance_ = false;
    enteredFrame(std::exchange(frame_, frame));
    if (const auto script = scripts_.find(frame); script != scripts_.end()) script->second();
}

void Clip::advance() {
    if (!dueToAdvance_ || !playing_) return;
    if (frame_ < frames_) {
        gotoAndPlay(frame_ + 1);
    } else {
        gotoAndStop(1);
    }
}

}  // namespace reelfront
