// The pieces that screens are laid out from. Each function adds one to `parent`, centred on `at`.
#pragma once

#include <string>
#include <string_view>

#include "stage/button.h"
#include "stage/shapes.h"
#include "ui/theme.h"

namespace reelfront::ui {

Node& picture(Node& parent, std::string_view art, Point at, float scale = 1);
// Art that stretches to any size: a panel, a card, a bar.
Node& frame(Node& parent, std::string_view art, Point at, Size size);
TextField& label(Node& parent, std::string_view text, const TextStyle& style, Point at,
                 std::string name = {});

// Gold is for a screen's one main action.
enum class Tone { gold, olive, steel, rust, cyan, dark };

struct ButtonLook {
    Size size;
    Tone tone = Tone::steel;
    std::string_view icon = {};
    std::string_view caption = {};
};

// Draws a button's face, without making it a button.
void buttonFace(Node& parent, const ButtonLook& look);
// A button with no look of its own yet. Its tap area is never smaller than a finger.
Button& tapArea(Node& parent, std::string name, Point at, Size size, int frames = 1);
Button& button(Node& parent, std::string name, Point at, const ButtonLook& look);

inline constexpr ButtonLook kCloseButton{{80, 80}, Tone::rust, "icon/close"};

// The steel bar along the foot of a screen, and the height at which its controls stand.
void footer(Node& parent);
inline constexpr float kFooterY = 1224;

// Springs into place when it comes on screen.
Pose popIn(Moment moment);

// The second tap of a double tap comes within this many ticks of the first, and lands on the screen that the
// first one opened. A control that spends or attacks waits this long once it is on screen.
inline constexpr int kDoubleTapTicks = 9;
inline bool settled(const Node& control) {
    return control.age() >= kDoubleTapTicks;
}

}  // namespace reelfront::ui
