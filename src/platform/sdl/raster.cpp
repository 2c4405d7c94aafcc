/*
 * Turns a picture's art into pixels in memory, and those pixels into a texture. rasterise() loads
 * an SVG or a PNG at its final scale, stretches it if asked, trims the transparent margin and
 * notes whether the rest is opaque. It needs no renderer, so it can run on a worker thread; the
 * Image constructor does need one, and uploads what rasterise() returned.
 */
#include "platform/sdl/raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

namespace reelfront::sdl {
namespace {

constexpr Uint32 kAlphaMask = 0xFF000000;

// Works only for surfaces of four bytes a pixel. The pitch may include padding, which the span
// leaves out.
std::span<Uint32> rowOf(const SDL_Surface& surface, int y) {
    auto* start = static_cast<Uint32*>(surface.pixels) + std::ptrdiff_t{y} * (surface.pitch / 4);
    return {start, static_cast<std::size_t>(surface.w)};
}

// Never less than 1, so art scaled down to 0.3 of a pixel still gets a surface, and the halving in
// loadPng() has a floor.
int wholePixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

// Takes the first match in the whole text, so the root element has to carry the attribute. The
// leading space keeps "width" from matching "stroke-width". strtof stops at a unit, so "120px"
// gives 120; a missing attribute gives 0.
float attribute(const std::string& svg, const std::string& name) {
    const std::string opening = " " + name + "=\"";
    const std::size_t start = svg.find(opening);
    return start == std::string::npos ? 0 : std::strtof(svg.c_str() + start + opening.size(), nullptr);
}

Surface loadSvg(const Assets& assets, const std::string& file, float scale) {
    const std::string svg = assets.read(file);
    const int width = wholePixels(attribute(svg, "width") * scale);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) assets.reportBroken(file);
    // Height 0 lets the width decide, keeping the proportions. The stream reads straight from svg,
    // which must live until the stream is closed.
    Surface surface(IMG_LoadSizedSVG_RW(stream, width, 0));
    SDL_RWclose(stream);
    if (!surface) assets.reportBroken(file);
    // Rounding inside the rasteriser can add an empty column, which would show as a seam between panels.
    surface->w = std::min(surface->w, width);
    return surface;
}

Surface loadPng(const Assets& assets, const std::string& file, float scale) {
    Surface surface(IMG_Load_RW(assets.open(file), /*freesrc=*/1));
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) assets.reportBroken(file);

    const int width = wholePixels(static_cast<float>(surface->w) * scale);
    const int height = wholePixels(static_cast<float>(surface->h) * scale);
    // Linear filtering skips pixels when it shrinks by more than half, so go there in steps.
    while (surface->w != width || surface->h != height) {
        // A width of 400 bound for 90 goes 200, 100, 90. Growing takes one step, since the target
        // is then the larger of the two.
        Surface next = blankSurface(std::max(width, surface->w / 2), std::max(height, surface->h / 2));
        SDL_SoftStretchLinear(surface.get(), nullptr, next.get(), nullptr);
        surface = std::move(next);
    }
    return surface;
}

// Where a frame of length `from`, stretched to `to`, takes its pixel number `i` from.
int sourceOf(int i, int from, int to) {
    // Both ends are copied as they are and only the middle gives way. From 10 to 16, pixels 0 to 4
    // stay, 5 to 11 all take pixel 5, and 12 to 15 take 6 to 9. From 10 to 6, the sources are 0,
    // 1, 2, 7, 8, 9.
    if (i < std::min(from, to) / 2) return i;
    return std::max(i - (to - from), std::min(from, to) / 2);
}

Surface stretch(const SDL_Surface& frame, int width, int height) {
    Surface result(checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, frame.format->format),
                           "make room for a picture"));
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) columns[static_cast<std::size_t>(x)] = sourceOf(x, frame.w, width);
    // A popup's frame is mostly its middle row again, which is copied whole rather than pixel by pixel.
    int copiedRow = -1;
    for (int y = 0; y < height; ++y) {
        const int sourceRow = sourceOf(y, frame.h, height);
        const auto target = rowOf(*result, y);
        // sourceOf() never goes backwards, so rows with the same source are neighbours and the row
        // just above already holds the result.
        if (sourceRow == copiedRow) {
            std::ranges::copy(rowOf(*result, y - 1), target.begin());
            continue;
        }
        const Uint32* source = rowOf(frame, sourceRow).data();
        for (std::size_t x = 0; x < target.size(); ++x) target[x] = source[columns[x]];
        copiedRow = sourceRow;
    }
    return result;
}

SDL_Rect inkedBounds(const SDL_Surface& surface) {
    const auto inked = [](Uint32 pixel) { return (pixel & kAlphaMask) != 0; };
    // Starts empty, and SDL's union of an empty rectangle with a line is the line itself. A wholly
    // transparent surface therefore leaves it empty.
    SDL_Rect bounds{};
    for (int y = 0; y < surface.h; ++y) {
        const auto row = rowOf(surface, y);
        const auto first = std::ranges::find_if(row, inked);
        if (first == row.end()) continue;
        // The base of the reverse iterator is one past the last inked pixel, so the difference
        // below is the full width.
        const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
        const SDL_Rect line{static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1};
        SDL_UnionRect(&bounds, &line, &bounds);
    }
    return bounds;
}

// A backdrop's last row is only partly covered at most scales, and does not count.
bool isOpaque(const SDL_Surface& surface) {
    constexpr Uint32 kNearlySolid = 0xC0000000;
    for (int y = 0; y + 1 < surface.h; ++y) {
        // Alpha is the top byte, so comparing whole pixels compares alpha first: 0xBFFFFFFF fails
        // and 0xC0000000 passes, whatever the colour.
        if (std::ranges::min(rowOf(surface, y)) < kNearlySolid) return false;
    }
    return surface.h > 1;
}

}  // namespace

Raster rasterise(const Assets& assets, const Picture& picture, float pixelsPerUnit) {
    const float scale = picture.scale * pixelsPerUnit;
    Surface full = picture.art.starts_with("flags/") ? loadPng(assets, picture.art + ".png", scale)
                                                     : loadSvg(assets, "art/" + picture.art + ".svg", scale);
    // A zero size means no stretching. The target is in canvas units and is not multiplied by the
    // picture's scale, which sets only how large the frame's corners come out.
    if (picture.stretch != Size{}) {
        // In the renderer's format while it is small, so that the stretched frame needs no copy.
        full.reset(
            checked(SDL_ConvertSurfaceFormat(full.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert a picture"));
        full = stretch(*full, wholePixels(picture.stretch.width * pixelsPerUnit),
                       wholePixels(picture.stretch.height * pixelsPerUnit));
    }

    const SDL_Rect inked = inkedBounds(*full);
    // Nothing visible: the raster has no pixels, and the Image made from it gets no texture.
    if (SDL_RectEmpty(&inked)) return {};
    // The anchor is the centre of the untrimmed picture, measured from the trimmed corner. With a
    // width of 100 and ink from column 30 it is 50 - 30 = 20; with ink from column 60 it is -10,
    // outside the pixels.
    Raster raster{nullptr,
                  {static_cast<float>(full->w) / 2 - static_cast<float>(inked.x),
                   static_cast<float>(full->h) / 2 - static_cast<float>(inked.y)}};
    const SDL_Rect whole{0, 0, full->w, full->h};
    if (SDL_RectEquals(&inked, &whole) && full->format->format == SDL_PIXELFORMAT_ARGB8888) {
        raster.pixels = std::move(full);
    } else {
        raster.pixels = blankSurface(inked.w, inked.h);
        // Starts at the first inked pixel but steps by the full picture's pitch, so each row skips
        // the trimmed margins.
        SDL_ConvertPixels(inked.w, inked.h, full->format->format, rowOf(*full, inked.y).data() + inked.x,
                          full->pitch, SDL_PIXELFORMAT_ARGB8888, raster.pixels->pixels, raster.pixels->pitch);
    }
    // Judged after trimming, so a transparent margin does not stop a solid picture from counting
    // as opaque.
    raster.opaque = isOpaque(*raster.pixels);
    return raster;
}

Image::Image(SDL_Renderer& renderer, const Raster& raster) : anchor(raster.anchor), opaque(raster.opaque) {
    if (!raster.pixels) return;
    size = {raster.pixels->w, raster.pixels->h};
    // Both formats keep colour in the same bits, so the same pixels serve for either. RGB888
    // ignores the alpha byte, and nearly solid pixels are drawn solid.
    const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    // Streaming, because the software renderer would otherwise run-length encode every opaque texture.
    texture.reset(checked(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STREAMING, size.x, size.y),
                          "make a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, raster.pixels->pixels, raster.pixels->pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
}

}  // namespace reelfront::sdl
