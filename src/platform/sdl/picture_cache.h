// Keeps rasterised art within a memory budget. Art that will be wanted soon is rasterised on worker threads,
// since one backdrop takes longer than a tap may; a worker touches nothing but its own job.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/sdl/raster.h"

namespace reelfront::sdl {

class PictureCache {
public:
    PictureCache(const Assets& assets, SDL_Renderer& renderer, float pixelsPerUnit);

    // Good until the next trim().
    const Image& image(const Picture& picture);
    // Has the workers start at once on art that this scene needs and that is missing.
    void hurry(const Scene& scene);
    // Has this scene's art made ready in the background, and kept until another scene is expected.
    void expect(const Scene& scene);
    // Ends a frame, dropping the oldest of the art that is neither on screen nor expected, if there is much.
    void trim();

private:
    // Run by whichever thread gets to it first.
    struct Job {
        explicit Job(Picture wanted) : picture(std::move(wanted)) {}

        Picture picture;
        std::mutex running;
        std::optional<Raster> raster;
    };
    struct Entry {
        std::shared_ptr<Job> job;
        std::optional<Image> image;
        long lastUsed = 0;
        bool expected = false;
    };

    Entry& touch(const Picture& picture);
    void enqueue(const Entry& entry, bool first);
    void run(Job& job) const;
    void work(const std::stop_token& stop);

    const Assets& assets_;
    SDL_Renderer& renderer_;
    float pixelsPerUnit_;
    std::map<Picture, Entry> entries_;
    long frame_ = 0;

    std::mutex queueMutex_;
    std::condition_variable_any queueFilled_;
    std::deque<std::weak_ptr<Job>> queue_;
    std::vector<std::jthread> workers_;  // last, so that they stop before the rest is destroyed
};

}  // namespace reelfront::sdl
