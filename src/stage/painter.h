// Adds drawings to a scene, in the coordinates of whoever is painting.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace reelfront {

class Painter {
public:
    explicit Painter(Scene& scene) : scene_(&scene) {}

    // A painter whose origin, size, angle and opacity are changed by `pose`.
    Painter posed(const Pose& pose) const;
    // A painter that draws nothing outside `area`.
    Painter clipped(const Rect& area) const;

    void picture(Picture picture, const Pose& pose = {}) const;
    void text(std::string text, const TextStyle& style, const Pose& pose = {}) const;
    void fill(const Rect& area, Color color) const;

private:
    Rect onCanvas(const Rect& area) const;
    void add(decltype(Drawable::what) what) const;

    Scene* scene_;
    Pose pose_;
    Rect clip_ = kCanvas;
};

}  // namespace reelfront
