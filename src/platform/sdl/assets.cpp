/*
 * Finds the assets under one folder, worked out at construction, and opens or reads them by
 * relative name. Each failure ends in reportBroken(), which throws, so callers of open() need not
 * test for null. verified() goes through the built-in list once before it hands out the object.
 */
#include "platform/sdl/assets.h"

#include "asset_list.h"
#include "platform/sdl/handles.h"

namespace reelfront::sdl {

Assets::Assets() {
    // Phones have no base path; there a relative name is looked up inside the app's package.
    const Handle<char, SDL_free> base(SDL_GetBasePath());
    if (base) folder_ = std::string(base.get()) + "assets/";
}

Assets Assets::verified() {
    const Assets assets;
    for (const char* name : kAssetList) {
        SDL_RWops* stream = assets.open(name);
        // A file of no bytes still opens, so open() alone would let it pass.
        const bool empty = SDL_RWsize(stream) == 0;
        // Closed before the report, since the throw would leak it.
        SDL_RWclose(stream);
        if (empty) assets.reportBroken(name);
    }
    return assets;
}

SDL_RWops* Assets::open(const std::string& name) const {
    SDL_RWops* stream = SDL_RWFromFile((folder_ + name).c_str(), "rb");
    if (!stream) reportBroken(name);
    return stream;
}

std::string Assets::read(const std::string& name) const {
    std::size_t size = 0;
    const Handle<void, SDL_free> bytes(SDL_LoadFile_RW(open(name), &size, /*freesrc=*/1));
    if (!bytes) reportBroken(name);
    return {static_cast<const char*>(bytes.get()), size};
}

void Assets::reportBroken(const std::string& name) const {
    throw std::runtime_error("the asset " + folder_ + name +
                             " is missing or unreadable; run ./run build to restore it");
}

}  // namespace reelfront::sdl
