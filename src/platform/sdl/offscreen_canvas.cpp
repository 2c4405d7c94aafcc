/*
 * Draws scenes with SDL's software renderer into a surface in memory, which can then be saved as a
 * PNG or sampled by pixel. A RendererCanvas does the drawing, and savePng() and colorAt() read the
 * surface beneath it.
 */
#include "platform/sdl/offscreen_canvas.h"

#include <SDL_image.h>

#include "platform/sdl/renderer_canvas.h"

namespace reelfront::sdl {

// The order of the members matters: the renderer draws into the surface, and the canvas uses the
// assets and the renderer. They are built in this order and destroyed in reverse.
struct OffscreenCanvas::Inner {
    Inner(int width, int height)
        : surface(checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                          "make room for a picture")) {}

    Assets assets;
    Surface surface;
    Renderer renderer{checked(SDL_CreateSoftwareRenderer(surface.get()), "start the software renderer")};
    RendererCanvas canvas{assets, *renderer};
};

OffscreenCanvas::OffscreenCanvas(Size pixels)
    : inner_(std::make_unique<Inner>(static_cast<int>(pixels.width), static_cast<int>(pixels.height))) {}

OffscreenCanvas::~OffscreenCanvas() = default;

void OffscreenCanvas::show(const Scene& scene) {
    inner_->canvas.show(scene);
}

void OffscreenCanvas::prepare(const Scene& scene) {
    inner_->canvas.prepare(scene);
}

void OffscreenCanvas::savePng(const std::filesystem::path& file) const {
    const Surface rgb(SDL_ConvertSurfaceFormat(inner_->surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb || IMG_SavePNG(rgb.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

Color OffscreenCanvas::colorAt(int x, int y) const {
    const SDL_Surface& surface = *inner_->surface;
    // The pitch is in bytes and a pixel takes four. Nothing checks the range, so x and y must lie
    // inside the surface.
    return Color::rgb(static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x]);
}

}  // namespace reelfront::sdl
