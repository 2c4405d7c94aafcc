// The game's colours, type and sizes.
#pragma once

#include "platform/canvas.h"

namespace reelfront::theme {

inline constexpr Color kNight = Color::rgb(0x101B26);

inline constexpr Color kCream = Color::rgb(0xF6F1E3);
inline constexpr Color kMist = Color::rgb(0xD3E0E9);
inline constexpr Color kGold = Color::rgb(0xFFC53D);
inline constexpr Color kCyan = Color::rgb(0x45D4E8);
inline constexpr Color kLeaf = Color::rgb(0xB7DC7C);
inline constexpr Color kEmber = Color::rgb(0xFF9078);
inline constexpr Color kOlive = Color::rgb(0x6B8E3A);
inline constexpr Color kDarkOlive = Color::rgb(0x3C5420);
inline constexpr Color kDarkRust = Color::rgb(0x8E2C1E);

// What a popup lays over the screen.
inline constexpr Color kDim = kNight.faded(0.72f);

inline constexpr float kFinger = 96;  // the least width and height of a tap area
inline constexpr Point kCentre = kCanvas.centre();

// Capitals with a dark outline: readable on anything.
constexpr TextStyle heading(float size, Color color = kCream) {
    return {.face = Face::heading, .size = size, .color = color, .outline = kNight};
}

// Capitals without an outline, for gold and paper.
constexpr TextStyle stamped(float size, Color color = kNight) {
    return {.face = Face::heading, .size = size, .color = color};
}

constexpr TextStyle sentence(float size, Color color = kCream) {
    return {.face = Face::body, .size = size, .color = color};
}

constexpr TextStyle bold(float size, Color color = kCream) {
    return {.face = Face::bodyBold, .size = size, .color = color};
}

// Figures with a dark outline.
constexpr TextStyle figures(float size, Color color = kCream) {
    return {.face = Face::bodyBold, .size = size, .color = color, .outline = kNight};
}

}  // namespace reelfront::theme
