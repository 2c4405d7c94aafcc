// Writes a picture of every sight of the tour into a folder.
#include <iostream>

#include "gallery/tour.h"
#include "playtest/scratch_folder.h"

// The folder is made if need be, and pictures already there under the same names are written anew.
int main(int argc, char* argv[]) {
    using namespace reelfront;
    try {
        if (argc != 2) throw std::invalid_argument("usage: take_pictures FOLDER");
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);

        // Declared before the player, so it is destroyed after it and the save folder outlives the
        // player that uses it.
        const ScratchFolder data;
        Player player({data.path()});
        int pictures = 0;
        takeTour(player, [&](const Sight& sight) {
            player.shot(folder / (sight.name + ".png"));
            ++pictures;
        });
        std::cout << pictures << " pictures are in " << folder.string() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return 1;
    }
}
