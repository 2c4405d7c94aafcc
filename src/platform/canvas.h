// Drawing. The game describes each picture as a Scene, a plain list that can be compared with the last one,
// and a Canvas puts it on a surface.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace reelfront {

// A piece of art, placed by its centre.
struct Picture {
    std::string art;  // "icon/cash" is assets/art/icon/cash.svg; "flags/us" is assets/flags/us.png
    float scale = 1;  // the size it is rasterised at, so that it stays sharp
    Size stretch{};   // if set, the art is a frame whose middle row and column are repeated to this size

    auto operator<=>(const Picture&) const = default;
};

enum class Face { heading, body, bodyBold };
enum class Align { left, centre, right };

struct TextStyle {
    Face face = Face::body;
    float size = 24;
    Color color{};
    Color outline{};  // none while transparent
    Align align = Align::centre;
    float width = 0;     // if set, the most room a line may take
    bool wraps = false;  // a text wider than `width` breaks into lines, or else shrinks to fit

    constexpr TextStyle aligned(Align side) const { return {face, size, color, outline, side, width, wraps}; }
    constexpr TextStyle fitted(float room) const { return {face, size, color, outline, align, room, false}; }
    constexpr TextStyle wrapped(float room) const { return {face, size, color, outline, align, room, true}; }
    auto operator<=>(const TextStyle&) const = default;
};

// Words, centred vertically on their place and aligned to it horizontally.
struct Lettering {
    std::string text;
    TextStyle style;

    auto operator<=>(const Lettering&) const = default;
};

// A flat rectangle, in canvas units.
struct Fill {
    Rect area;
    Color color;

    bool operator==(const Fill&) const = default;
};

// Where and how something is drawn, relative to whatever holds it.
struct Pose {
    Point at{};
    float scale = 1;
    float turn = 0;  // degrees, clockwise
    float opacity = 1;
    bool mirrored = false;

    bool operator==(const Pose&) const = default;
};

struct Drawable {
    std::variant<Picture, Lettering, Fill> what;
    Pose pose;
    Rect clip;

    bool operator==(const Drawable&) const = default;
};

// Back to front.
using Scene = std::vector<Drawable>;

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void show(const Scene& scene) = 0;
    // A hint that this scene is likely to be shown soon, so that its art can be made ready ahead of the tap.
    virtual void prepare(const Scene& scene) = 0;
};

}  // namespace reelfront
