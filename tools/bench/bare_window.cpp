// The yardstick for the launch: the least that SDL needs to show a window with sound open. It prints a line
// once its one empty picture is up.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("bare", 0, 0, 720, 1280, 0), -1, 0);
    if (!renderer || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("shown");
    std::fflush(stdout);
    SDL_Quit();
    return 0;
}
