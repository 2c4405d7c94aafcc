// The game container's timeline. Every screen is a frame of it, and the world map scrolls by playing the
// frames between its three views.
#pragma once

#include <array>
#include <string_view>

namespace reelfront {

// The values are frame numbers.
enum class ScreenId {
    title = 1,
    comroom = 2,
    base = 3,
    startAttack = 4,
    worldMap = 6,  // the America view
    africa = 16,
    asia = 25,
    battlefield = 44,
    startSteal = 45,
    practiceBase = 46,
};

constexpr int frameOf(ScreenId screen) {
    return static_cast<int>(screen);
}

struct ScrollRun {
    std::string_view label;
    int first;
    int last;  // the view it leads to, or else a frame that jumps there
    ScreenId from;
    ScreenId to;
};

inline constexpr ScrollRun kAmericaToAfrica{"AfricaLR", 7, 16, ScreenId::worldMap, ScreenId::africa};
inline constexpr ScrollRun kAfricaToAsia{"AsiaLR", 17, 25, ScreenId::africa, ScreenId::asia};
inline constexpr ScrollRun kAsiaToAfrica{"AfricaRL", 26, 34, ScreenId::asia, ScreenId::africa};
// Its last frame is also the one before the battlefield, which is how that screen's back button finds the
// map.
inline constexpr ScrollRun kAfricaToAmerica{"AmericaRL", 35, 43, ScreenId::africa, ScreenId::worldMap};

inline constexpr std::array kScrollRuns{kAmericaToAfrica, kAfricaToAsia, kAsiaToAfrica, kAfricaToAmerica};

}  // namespace reelfront
