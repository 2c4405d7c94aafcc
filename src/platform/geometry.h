// Points, rectangles and colours, in the units of the 720 x 1280 canvas.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace reelfront {

// Plain arithmetic, with nothing clamped to the canvas. Equality is exact on floats, so two points
// reached by different sums may differ in the last bit.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    // Orders by width, then by height, and supplies == as well. A NaN compares as unordered, so it
    // has no place in a size that is used as a sort key.
    auto operator<=>(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    // Negative sizes count as empty too, which is how intersection() reports that two rectangles
    // do not meet.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so a point on the border between two adjoining
    // rectangles belongs to just one of them.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    // Rectangles that are apart give a negative size: spans 0 to 10 and 20 to 30 give left 20 and
    // width 10 - 20 = -10. Check empty() before using the result.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    // The casts keep the low byte of each shift, so bits above the lowest 24 are ignored:
    // 0x12FF8000 gives 255, 128, 0.
    static constexpr Color rgb(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), 255};
    }
    constexpr Color faded(float opacity) const {
        return {red, green, blue, static_cast<std::uint8_t>(alpha * std::clamp(opacity, 0.f, 1.f))};
    }
    auto operator<=>(const Color&) const = default;
};

inline constexpr Rect kCanvas{0, 0, 720, 1280};

}  // namespace reelfront
