// Sound playback, by the names of the sound library.
#pragma once

#include <string_view>

namespace reelfront {

enum class Channel {
    effects,  // any number of sounds at once, each played to its end
    reel,     // one sound, which can be cut short
    music,    // one sound, looped
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(std::string_view sound, Channel channel) = 0;
    virtual void stop(Channel channel) = 0;
    // Volumes run from 0 to 1. The global one scales every channel's own.
    virtual void setVolume(Channel channel, float volume) = 0;
    virtual void setGlobalVolume(float volume) = 0;
};

}  // namespace reelfront
