/*
 * Fits a canvas of fixed proportions into whatever output the renderer has, and paints a scene on
 * it item by item, later ones over earlier ones. Each show() measures the output first, because
 * the scale and corner it sets are behind every conversion between units and pixels. Pictures and
 * texts come from two caches built for one scale; when the output's scale moves away from theirs,
 * drawing makes up the ratio until redoTextures() replaces both.
 */
#include "platform/sdl/renderer_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace reelfront::sdl {
namespace {

constexpr Color kLetterbox = Color::rgb(0x101B26);

// Halves go up on both sides of zero (-1.5 gives -1, 1.5 gives 2), so rounding does not change
// direction where coordinates turn negative.
int pixel(float coordinate) {
    return static_cast<int>(std::floor(coordinate + 0.5f));
}

void setColor(SDL_Renderer& renderer, Color color) {
    SDL_SetRenderDrawBlendMode(&renderer, color.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, color.red, color.green, color.blue, color.alpha);
}

}  // namespace

RendererCanvas::RendererCanvas(const Assets& assets, SDL_Renderer& renderer)
    : assets_(assets), renderer_(renderer) {
    // Now, or the threads that rasterise would race to do it.
    IMG_Init(IMG_INIT_PNG);
    // This has to come first: the caches are built for pixelsPerUnit_, which is still 0 here.
    fitOutput();
    redoTextures();
}

void RendererCanvas::fitOutput() {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(&renderer_, &outputWidth, &outputHeight);
    const Point output{static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    // A whole number of pixels across, so that backdrops laid side by side meet exactly.
    const float width = std::floor(std::min(output.x, output.y * kCanvas.width / kCanvas.height));
    // The floor of one pixel keeps the scale above zero, since toCanvas() divides by it. For a
    // canvas twice as high as wide, an output of 1000 by 1001 gives a width of 500 and a corner at
    // (250, 0).
    const float scale = std::max(width, 1.f) / kCanvas.width;
    corner_ = {std::floor((output.x - width) / 2), std::floor((output.y - kCanvas.height * scale) / 2)};
    pixelsPerUnit_ = scale;
}

void RendererCanvas::redoTextures() {
    texturesPerUnit_ = pixelsPerUnit_;
    pictures_.emplace(assets_, renderer_, pixelsPerUnit_);
    texts_.emplace(assets_, renderer_, pixelsPerUnit_);
    // A new cache knows nothing of the scene last given to prepare(), so it is told again.
    pictures_->expect(expected_);
}

void RendererCanvas::prepare(const Scene& scene) {
    expected_ = scene;
    pictures_->expect(expected_);
}

void RendererCanvas::show(const Scene& scene) {
    fitOutput();
    pictures_->hurry(scene);

    SDL_RenderSetClipRect(&renderer_, nullptr);
    setColor(renderer_, kLetterbox);
    SDL_RenderClear(&renderer_);
    for (const Drawable& item : scene) {
        const SDL_Rect clip = toPixels(item.clip);
        // Skipping here also means that a hidden text is not typeset, or marked as used, on this
        // item's account.
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(&renderer_, &clip);
        std::visit([&](const auto& what) { draw(what, item.pose); }, item.what);
    }
    SDL_RenderPresent(&renderer_);

    pictures_->trim();
    texts_->trim();
}

// Uses the fit of the last fitOutput(). Points in the letterbox come out beyond the canvas; they
// are not clamped.
Point RendererCanvas::toCanvas(Point pixel) const {
    return (pixel - corner_) * (1 / pixelsPerUnit_);
}

// Rounds the edges and subtracts, rather than rounding the size, so that areas sharing an edge
// meet. At 1.5 pixels per unit from corner 0, units 0 to 3 and 3 to 6 become pixels 0 to 5 and 5
// to 9.
SDL_Rect RendererCanvas::toPixels(const Rect& area) const {
    const Point from = corner_ + Point{area.x, area.y} * pixelsPerUnit_;
    const Point to = corner_ + Point{area.right(), area.bottom()} * pixelsPerUnit_;
    return {pixel(from.x), pixel(from.y), pixel(to.x) - pixel(from.x), pixel(to.y) - pixel(from.y)};
}

void RendererCanvas::draw(const Picture& picture, const Pose& pose) {
    draw(pictures_->image(picture), pose);
}

void RendererCanvas::draw(const Lettering& lettering, const Pose& pose) {
    draw(texts_->image(lettering), pose);
}

// Of the pose only the opacity counts; the area is already in canvas units.
void RendererCanvas::draw(const Fill& fill, const Pose& pose) {
    const SDL_Rect area = toPixels(fill.area);
    setColor(renderer_, fill.color.faded(pose.opacity));
    SDL_RenderFillRect(&renderer_, &area);
}

void RendererCanvas::draw(const Image& image, const Pose& pose) {
    SDL_Texture* texture = image.texture.get();
    if (!texture) return;
    // Textures made at 2 pixels per unit and shown at 3 are stretched by 1.5, on top of the pose's
    // own scale.
    const float scale = pose.scale * (pixelsPerUnit_ / texturesPerUnit_);
    const Point size{static_cast<float>(image.size.x), static_cast<float>(image.size.y)};
    // Mirroring moves the anchor too: 30 pixels from the left of a 100-pixel image becomes 70.
    const Point anchor =
        Point{pose.mirrored ? size.x - image.anchor.x : image.anchor.x, image.anchor.y} * scale;
    const Point corner = corner_ + pose.at * pixelsPerUnit_ - anchor;
    const SDL_Rect target{pixel(corner.x), pixel(corner.y), pixel(size.x * scale), pixel(size.y * scale)};
    if (SDL_RectEmpty(&target)) return;

    const auto alpha = static_cast<Uint8>(pixel(std::min(pose.opacity, 1.f) * 255));
    // Items can share a cached texture, so its alpha and blend mode are set anew for each draw.
    // Without blending the alpha would have no effect, hence the test for 255.
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, image.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (pose.turn == 0 && !pose.mirrored) {
        SDL_RenderCopy(&renderer_, texture, nullptr, &target);
    } else {
        // The pivot is relative to the target's corner, so the image turns about its anchor, which
        // stays at the pose's place.
        const SDL_Point pivot{pixel(anchor.x), pixel(anchor.y)};
        SDL_RenderCopyEx(&renderer_, texture, nullptr, &target, pose.turn, &pivot,
                         pose.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

}  // namespace reelfront::sdl
