// Turns art into pixels at the window's scale.
#pragma once

#include "platform/canvas.h"
#include "platform/sdl/assets.h"
#include "platform/sdl/handles.h"

namespace reelfront::sdl {

struct Raster {
    Surface pixels;  // cut down to what is not transparent; null if that is nothing
    Point anchor;    // the pixel that is put on the drawing's place
    bool opaque = false;
};

// Safe to call from any thread.
Raster rasterise(const Assets& assets, const Picture& picture, float pixelsPerUnit);

// A Raster, ready for the renderer.
struct Image {
    Image() = default;
    Image(SDL_Renderer& renderer, const Raster& raster);

    Texture texture;
    SDL_Point size{};
    Point anchor;
    bool opaque = false;
};

}  // namespace reelfront::sdl
