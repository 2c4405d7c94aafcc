// The art, sounds, fonts and flags, which the build puts in a folder beside the executable.
#pragma once

#include <string>

struct SDL_RWops;

namespace reelfront::sdl {

class Assets {
public:
    Assets();

    // Throws unless every file that the game was built with is there. Better now than in mid-battle.
    static Assets verified();

    // The caller closes the stream. Both throw if the file is missing.
    SDL_RWops* open(const std::string& name) const;
    std::string read(const std::string& name) const;

    // Throws an error that names the file and says how to get it back.
    [[noreturn]] void reportBroken(const std::string& name) const;

private:
    std::string folder_;
};

}  // namespace reelfront::sdl
