// Draws scenes with an SDL renderer, scaled to its output and letterboxed.
#pragma once

#include <optional>

#include "platform/canvas.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/typesetter.h"

namespace reelfront::sdl {

class RendererCanvas : public Canvas {
public:
    RendererCanvas(const Assets& assets, SDL_Renderer& renderer);

    void show(const Scene& scene) override;
    void prepare(const Scene& scene) override;

    // From the renderer's pixels to canvas units.
    Point toCanvas(Point pixel) const;
    // When the output changes size the old textures are stretched to fit, until they are redone.
    bool isSharp() const { return texturesPerUnit_ == pixelsPerUnit_; }
    void redoTextures();

private:
    void fitOutput();

    SDL_Rect toPixels(const Rect& area) const;
    void draw(const Picture& picture, const Pose& pose);
    void draw(const Lettering& lettering, const Pose& pose);
    void draw(const Fill& fill, const Pose& pose);
    void draw(const Image& image, const Pose& pose);

    const Assets& assets_;
    SDL_Renderer& renderer_;
    float pixelsPerUnit_ = 0;
    float texturesPerUnit_ = 0;
    Point corner_;  // of the canvas, in pixels
    std::optional<PictureCache> pictures_;
    std::optional<Typesetter> texts_;
    Scene expected_;
};

}  // namespace reelfront::sdl
