// The platform without a device: a clock that stands still, dice that can be loaded, and sound and links that
// are only written down.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace reelfront {

class ManualClock : public Clock {
public:
    explicit ManualClock(Date start) : now_(start) {}

    Date now() const override { return now_; }
    Milliseconds uptime() const override { return uptime_; }

    // Going back is the player setting the date, which the steady clock does not notice.
    void move(Milliseconds by) {
        now_ += by;
        uptime_ += std::max(by, Milliseconds(0));
    }

private:
    Date now_;
    Milliseconds uptime_{0};
};

class LoadedRandom : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    double uniform() override {
        if (queued.empty()) return SeededRandom::uniform();
        const double next = queued.front();
        queued.pop_front();
        return next;
    }

    std::deque<double> queued;
};

class RecordingAudio : public Audio {
public:
    void play(std::string_view sound, Channel channel) override {
        running_[channel] = true;
        if (channel == Channel::music) {
            ++musicStarts;
        } else {
            effects.emplace_back(sound);
        }
    }
    void stop(Channel channel) override { running_[channel] = false; }
    void setVolume(Channel channel, float volume) override { silenced_[channel] = volume == 0; }
    void setGlobalVolume(float volume) override { muted = volume == 0; }

    bool audible(Channel channel) { return running_[channel] && !silenced_[channel] && !muted; }

    std::vector<std::string> effects;
    int musicStarts = 0;
    bool muted = false;

private:
    std::map<Channel, bool> running_;
    std::map<Channel, bool> silenced_;
};

class RecordingDevice : public Browser, public Display {
public:
    void keepAwake() override { awake = true; }

    std::vector<std::string> links;
    bool awake = false;

private:
    bool open(const std::string& url) override {
        links.push_back(url);
        return true;
    }
};

}  // namespace reelfront
