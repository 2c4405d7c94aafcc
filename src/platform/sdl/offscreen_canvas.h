// A canvas in memory, for screenshots. It needs no display.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/canvas.h"

namespace reelfront::sdl {

class OffscreenCanvas : public Canvas {
public:
    explicit OffscreenCanvas(Size pixels = kCanvas.size());
    ~OffscreenCanvas() override;

    void show(const Scene& scene) override;
    void prepare(const Scene& scene) override;

    // Both tell of the scene last shown.
    void savePng(const std::filesystem::path& file) const;
    Color colorAt(int x, int y) const;

private:
    struct Inner;
    std::unique_ptr<Inner> inner_;
};

}  // namespace reelfront::sdl
