/*
 * Builds the small pieces of a screen as child nodes of the parent passed in, so that a screen is
 * laid out by nesting calls. A button has two layers: tapArea() makes the part that takes taps,
 * and buttonFace() draws frame, icon and caption into whatever node it is given. button() puts the
 * second inside the first.
 */
#include "ui/widgets.h"

#include <algorithm>
#include <array>

#include "stage/easing.h"
#include "state/vocabulary.h"

namespace reelfront::ui {
namespace {

// In the order of Tone, whose index picks the art. A new tone needs its art at the same place
// here.
constexpr std::array kButtonArt{"ui/button_gold", "ui/button_olive", "ui/button_steel",
                                "ui/button_rust", "ui/button_cyan",  "ui/button_dark"};
constexpr float kIconSize = 72;
constexpr float kLip = 4;  // a button's face is this much above its centre

}  // namespace

Node& picture(Node& parent, std::string_view art, Point at, float scale) {
    return parent.add<Sprite>(Picture{std::string(art), scale}).at(at);
}

Node& frame(Node& parent, std::string_view art, Point at, Size size) {
    return parent.add<Sprite>(Picture{std::string(art), 1, size}).at(at);
}

TextField& label(Node& parent, std::string_view text, const TextStyle& style, Point at, std::string name) {
    auto& field = parent.add<TextField>(std::move(name), std::string(text), style);
    field.at(at);
    return field;
}

void buttonFace(Node& parent, const ButtonLook& look) {
    const auto [width, height] = look.size;
    frame(parent, kButtonArt[indexOf(look.tone)], {}, look.size);

    // The icon keeps 26 of the height free. The close button, 80 high and without a caption, gets
    // min(72, 54) = 54, so its icon is drawn at 0.75.
    const float iconWidth =
        look.icon.empty() ? 0 : std::min(look.caption.empty() ? kIconSize : 62, height - 26);
    if (!look.icon.empty()) {
        const float x = look.caption.empty() ? 0 : -width / 2 + 14 + iconWidth / 2;
        picture(parent, look.icon, {x, -kLip}, iconWidth / kIconSize);
    }
    const float size = height >= 110 ? 60 : height >= 90 ? 44 : 36;
    const bool bright = look.tone == Tone::gold || look.tone == Tone::cyan;
    const TextStyle style = bright ? theme::stamped(size) : theme::heading(size);
    // The caption makes room for the icon on its left. On a face of 264 by 96 with an icon of 62,
    // the text is fitted to 160 and centred at 33.
    label(parent, look.caption, style.fitted(width - iconWidth - 42),
          {look.icon.empty() ? 0 : iconWidth / 2 + 2, -kLip});
}

Button& tapArea(Node& parent, std::string name, Point at, Size size, int frames) {
    // Each side is raised on its own, while button() still draws the face at the size asked for.
    // An 80 by 80 button thus takes taps over 96 by 96.
    const Size area{std::max(size.width, theme::kFinger), std::max(size.height, theme::kFinger)};
    auto& button = parent.add<Button>(std::move(name), area, frames);
    button.at(at);
    return button;
}

Button& button(Node& parent, std::string name, Point at, const ButtonLook& look) {
    Button& button = tapArea(parent, std::move(name), at, look.size);
    buttonFace(button, look);
    return button;
}

void footer(Node& parent) {
    frame(parent, "ui/bar", {theme::kCentre.x, 1246}, {800, 170});
}

Pose popIn(Moment moment) {
    return {.scale = mix(0.86f, 1, overshoot(progress(moment.age, 0, 6)))};
}

}  // namespace reelfront::ui
