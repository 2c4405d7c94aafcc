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

protected:
    void paint(const Painter& painter, Moment moment) const override;

private:
    Clip& addLamp(std::string name, const std::string& art, std::string_view says, float x, bool lit);
    void paintSymbol(const Painter& painter, ReelOutcome outcome) const;

    std::function<StripPose(Moment)> pose_;
    Node& lampPanel_;
    Clip& noAttack_;
    Clip& noThief_;
};

}  // namespace reelfront
