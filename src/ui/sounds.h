// The game's effects and its one soundtrack.
#pragma once

#include "platform/audio.h"
#include "state/game_state.h"

namespace reelfront {

enum class Sound {
    // clang-format off
    rollstart, rollend, zero, bonus, btndwn, btndwnb, btnup, coinslo, coinsmed, coinshi, gurgle, construction,
    unitready, scroll, buy, insufficient, bonus2,
    // clang-format on
};

template <>
inline constexpr auto kWords<Sound> = wordList("rollstartSnd", "rollendSnd", "zeroSnd", "bonusSnd",
                                               "btndwnSnd", "btndwnbSnd", "btnupSnd", "coinsloSnd",
                                               "coinsmedSnd", "coinshiSnd", "gurgleSnd", "constructionSnd",
                                               "unitreadySnd", "scrollSnd", "buySnd", "insufficientSnd",
                                               "bonus2Snd");

// `btndwn` is a deeper click that the library holds in reserve; no button plays it.
inline constexpr Sound kClick = Sound::btndwnb;

class Sounds {
public:
    Sounds(Audio& audio, const GameState& state) : audio_(audio), state_(state) {}

    void play(Sound sound) { audio_.play(wordFor(sound), Channel::effects); }
    void startRoll() { audio_.play(wordFor(Sound::rollstart), Channel::reel); }
    void stopRoll() { audio_.stop(Channel::reel); }

    // Applies the two saved switches, once the game has been loaded.
    void playMusic();
    // Paused music runs on unheard. It comes back only while the music switch is on.
    void pauseMusic(bool paused);
    void restartMusic();
    // Silences effects and music alike.
    void setMuted(bool muted) { audio_.setGlobalVolume(muted ? 0 : 1); }

private:
    Audio& audio_;
    const GameState& state_;
    bool startMusic_ = true;  // the soundtrack has yet to be started in this run
};

}  // namespace reelfront
