// A node with a timeline: numbered frames, some labelled, some with a script. A clip starts at rest on frame
// 1, advances one frame a tick while it plays, and comes to rest on frame 1 when it plays past its last.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/node.h"

namespace reelfront {

class Clip : public Node {
public:
    Clip(std::string name, int frames) : Node(std::move(name)), frames_(frames) {}

    int frame() const { return frame_; }
    int frames() const { return frames_; }
    bool playing() const { return playing_; }
    // The frame, plus the fraction of the way to the next one while it plays.
    float playhead(Moment moment) const { return static_cast<float>(frame_) + (playing_ ? moment.blend : 0); }

    void setLabel(std::string_view label, int frame) { setLabel(label, frame, frame); }
    // Labels a run of frames; a jump to the label lands on the first.
    void setLabel(std::string_view label, int first, int last);
    std::optional<std::string> label() const;

    // A script runs at once at every entry to its frame, by playing or by a jump, also from the same frame.
    void onFrame(int frame, Handler script) { scripts_[frame] = std::move(script); }

    // Adds a group whose children are on screen on these frames only.
    Node& during(int first, int last);
    Node& during(int frame) { return during(frame, frame); }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // A jump to a frame or label that the clip lacks throws std::out_of_range.
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(std::string_view label) { gotoAndStop(firstFrameOf(label)); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(firstFrameOf(label)); }
    // One frame on or back, and stop. At either end nothing is entered.
    void nextFrame();
    void prevFrame();

protected:
    // Called at every entry to a frame, ahead of its script.
    virtual void enteredFrame(int /*previous*/) {}

private:
    friend class Stage;

    struct Label {
        std::string name;
        int first;
        int last;
    };

    Clip* asClip() override { return this; }
    int firstFrameOf(std::string_view label) const;
    void jump(int frame, bool playOn);
    void advance();

    int frames_;
    int frame_ = 1;
    bool playing_ = false;
    bool dueToAdvance_ = false;
    std::vector<Label> labels_;
    std::map<int, Handler> scripts_;
};

}  // namespace reelfront
