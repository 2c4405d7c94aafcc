#include "ui/sounds.h"

namespace reelfront {

void Sounds::playMusic() {
    // The mute comes first, or the sound device could catch the opening notes.
    if (!state_.soundOn) setMuted(true);
    if (state_.musicOn) restartMusic();
}

void Sounds::pauseMusic(bool paused) {
    if (paused) {
        audio_.setVolume(Channel::music, 0);
    } else if (state_.musicOn && startMusic_) {
        restartMusic();
    } else if (state_.musicOn) {
        audio_.setVolume(Channel::music, 1);
    }
}

void Sounds::restartMusic() {
    audio_.stop(Channel::music);
    audio_.setVolume(Channel::music, 1);
    audio_.play("sndtrack", Channel::music);
    startMusic_ = false;
}

}  // namespace reelfront
