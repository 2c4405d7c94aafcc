#include "platform/sdl/picture_cache.h"

#include <algorithm>

namespace reelfront::sdl {
namespace {

// How much art is kept on the mere chance that it is wanted again, in screens full.
constexpr float kSpareScreens = 2;
constexpr unsigned kMostWorkers = 3;

}  // namespace

PictureCache::PictureCache(const Assets& assets, SDL_Renderer& renderer, float pixelsPerUnit)
    : assets_(assets), renderer_(renderer), pixelsPerUnit_(pixelsPerUnit) {
    const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostWorkers);
    while (workers_.size() < workers)
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

PictureCache::Entry& PictureCache::touch(const Picture& picture) {
    Entry& entry = entries_[picture];
    if (!entry.job) entry.job = std::make_shared<Job>(picture);
    entry.lastUsed = frame_;
    return entry;
}

const Image& PictureCache::image(const Picture& picture) {
    Entry& entry = touch(picture);
    if (!entry.image) {
        run(*entry.job);
        entry.image.emplace(renderer_, *entry.job->raster);
        entry.job->raster->pixels.reset();
    }
    return *entry.image;
}

void PictureCache::hurry(const Scene& scene) {
    // The workers begin at the front of the scene, while the main thread draws from the back.
    for (const Drawable& item : scene) {
        const auto* picture = std::get_if<Picture>(&item.what);
        if (!picture) continue;
        if (const Entry& entry = touch(*picture); !entry.image) enqueue(entry, /*first=*/true);
    }
}

void PictureCache::expect(const Scene& scene) {
    for (auto& [picture, entry] : entries_) entry.expected = false;
    for (const Drawable& item : scene) {
        const auto* picture = std::get_if<Picture>(&item.what);
        if (!picture) continue;
        const bool known = entries_.contains(*picture);
        Entry& entry = touch(*picture);
        entry.expected = true;
        if (!known) enqueue(entry, /*first=*/false);
    }
    // A forecast that did not come true is dropped, so that the workers turn to the new one.
    std::erase_if(entries_, [](const auto& pair) { return !pair.second.expected && !pair.second.image; });
}

void PictureCache::enqueue(const Entry& entry, bool first) {
    const std::scoped_lock lock(queueMutex_);
    queue_.insert(first ? queue_.begin() : queue_.end(), entry.job);
    queueFilled_.notify_one();
}

void PictureCache::trim() {
    std::vector<decltype(entries_)::iterator> spare;
    for (auto place = entries_.begin(); place != entries_.end(); ++place) {
        if (!place->second.expected && place->second.lastUsed != frame_) spare.push_back(place);
    }
    std::ranges::sort(spare, std::greater{}, [](const auto& place) { return place->second.lastUsed; });

    float room = kSpareScreens * kCanvas.width * kCanvas.height * pixelsPerUnit_ * pixelsPerUnit_;
    for (const auto& place : spare) {
        const std::optional<Image>& image = place->second.image;
        if (image) room -= static_cast<float>(image->size.x * image->size.y);
        if (room < 0) entries_.erase(place);
    }
    ++frame_;
}

void PictureCache::run(Job& job) const {
    const std::scoped_lock lock(job.running);
    if (!job.raster) job.raster = rasterise(assets_, job.picture, pixelsPerUnit_);
}

void PictureCache::work(const std::stop_token& stop) {
    std::unique_lock lock(queueMutex_);
    while (queueFilled_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<Job> job = queue_.front().lock();
        queue_.pop_front();
        lock.unlock();
        try {
            if (job) run(*job);
        } catch (const std::exception&) {
            // The job stays undone. The main thread meets the same error, and reports it, if it needs the
            // art.
        }
        lock.lock();
    }
    SDL_TLSCleanup();  // SDL frees its error buffer only for threads of its own making
}

}  // namespace reelfront::sdl
