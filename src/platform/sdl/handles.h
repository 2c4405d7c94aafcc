// Owning pointers for SDL's objects, and the error that its failures become.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace reelfront::sdl {

template <auto Destroy>
struct Deleter {
    void operator()(auto* handle) const { Destroy(handle); }
};

template <class T, auto Destroy>
using Handle = std::unique_ptr<T, Deleter<Destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

template <class T>
T* checked(T* handle, const std::string& action) {
    if (!handle) throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
    return handle;
}

// Transparent, in the pixel format that SDL blends fastest.
inline Surface blankSurface(int width, int height) {
    return Surface(checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                           "make room for a picture"));
}

}  // namespace reelfront::sdl
