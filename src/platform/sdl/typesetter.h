// Turns lettering into pixels at the window's scale: line breaks, shrinking to fit, and outlines.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/raster.h"

namespace reelfront::sdl {

class Typesetter {
public:
    Typesetter(const Assets& assets, SDL_Renderer& renderer, float pixelsPerUnit);
    ~Typesetter();

    // Good until the next trim().
    const Image& image(const Lettering& lettering);
    // Ends a frame, dropping the texts it did not use once there are many.
    void trim();

private:
    class Font;
    struct Entry {
        Image image;
        bool used = true;
    };

    Font& font(Face face, int pixels, int outline);
    int sizeToFit(const Lettering& lettering);
    Raster typeset(const Lettering& lettering);

    const Assets& assets_;
    SDL_Renderer& renderer_;
    float pixelsPerUnit_;
    std::map<Face, std::string> fontFiles_;
    std::map<std::tuple<Face, int, int>, std::unique_ptr<Font>> fonts_;
    std::map<Lettering, Entry> entries_;
};

}  // namespace reelfront::sdl
