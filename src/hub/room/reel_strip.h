// The reel as it is seen: the strip of symbols in the machine's window, the bulbs around it, and the three
// lamps that tell whether the player can attack, defend and steal.
#pragma once

#include <functional>

#include "hub/room/reel_symbols.h"
#include "stage/clip.h"

namespace reelfront {

inline constexpr Point kReelCentre{360, 570};

struct StripPose {
    float place = 0;  // which symbol is on the pay line; the fraction is on the way to the next
    float swell = 1;  // of that symbol
    enum class Lights { off, chasing, flashing } lights = Lights::off;
};

// How far past its symbol the strip swings, this many ticks after the reel has stopped.
float bounceAfterStop(float ticks);

class ReelStrip : public Node {
public:
    ReelStrip(const GameState& state, std::function<StripPose(Moment)> pose);

    void paintEverySymbol(const Painter& painter) const;

    // The caption, sum and stamp of the symbol on the pay line, which the strip leaves out for as long as
    // `lifted` holds, so that they can be painted over a shower.
    void liftWordsWhile(std::function<bool()> lifted) { wordsLifted_ = std::move(lifted); }
    void paintWords(const Painter& painter, Moment moment) const;
    // How far, from 0 to 1, the symbols fade out of the window, which is bare and dimmed at 1: so that a
    // prize that the reel did not pay is not read as the symbol on its pay line.
    void fadeSymbolsBy(std::function<float(Moment)> fade) { fade_ = std::move(fade); }

protected:
    void paint(const Painter& painter, Moment moment) const override;

private:
    Clip& addLamp(std::string name, const std::string& art, std::string_view says, float x, bool lit);
    // Runs `paintCell` with each cell in sight, and with it posed for its symbol; `onLine` for the one
    // nearest the pay line.
    using CellPainter =
        std::function<void(const Painter& cell, const Painter& symbol, ReelOutcome outcome, bool onLine)>;
    void eachCell(const Painter& painter, Moment moment, const CellPainter& paintCell) const;
    bool greyed(ReelOutcome outcome) const;
    void paintArt(const Painter& painter, ReelOutcome outcome) const;
    void paintWordsOf(const Painter& painter, ReelOutcome outcome) const;

    std::function<StripPose(Moment)> pose_;
    Node& lampPanel_;
    Clip& noAttack_;
    Clip& noThief_;
    std::function<bool()> wordsLifted_;
    std::function<float(Moment)> fade_;
};

}  // namespace reelfront
