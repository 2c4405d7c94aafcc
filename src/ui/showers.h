// Fountains of coins and tokens, and the glory behind a prize.
#pragma once

#include "stage/clip.h"
#include "ui/theme.h"

namespace reelfront {

// Where spin tokens fly to: the middle of the gauge in the command room.
inline constexpr Point kSpinGaugePlace{325, 896};

enum class Treasure { coins, coinsAndNotes, spinTokens };

// Pieces burst out of `from`, then gather in `to`.
struct Shower {
    Treasure treasure;
    int pieces;
    float reach;
    Point from;
    Point to;
};

// `t` runs from 0 to 1 over the shower.
void paintShower(const Painter& painter, const Shower& shower, float t);

// A clip that shows one shower each time it is played from frame 2.
class ShowerClip : public Clip {
public:
    ShowerClip(std::string name, int frames, const Shower& shower)
        : Clip(std::move(name), frames), shower_(shower) {}

protected:
    void paint(const Painter& painter, Moment moment) const override;

private:
    Shower shower_;
};

namespace ui {

// Coins that fly from the middle of the screen into the cash bar.
ShowerClip& cashShower(Node& parent, std::string name);

// Golden rays and a ring of sparkles, which open out and then stand still.
Node& glory(Node& parent, Point at, float scale = 1);

}  // namespace ui
}  // namespace reelfront
