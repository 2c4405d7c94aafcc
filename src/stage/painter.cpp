/*
 * Combines nested poses and clips into canvas terms and appends drawings to a scene. posed() and
 * clipped() return changed copies and leave the original as it was, so siblings do not affect each
 * other; the copies share one scene, which must outlive them.
 */
#include "stage/painter.h"

#include "stage/easing.h"

namespace reelfront {

Painter Painter::posed(const Pose& pose) const {
    const float side = pose_.mirrored ? -1 : 1;
    // The outer pose acts on the inner offset: at scale 2 and mirrored, (5, 0) becomes (-10, 0).
    Point offset = Point{pose.at.x * side, pose.at.y} * pose_.scale;
    // Rotates by summing along the turned axes; at a turn of 90, (10, 0) becomes about (0, 10).
    if (pose_.turn != 0) offset = direction(pose_.turn) * offset.x + direction(pose_.turn + 90) * offset.y;

    Painter inner = *this;
    inner.pose_ = {.at = pose_.at + offset,
                   .scale = pose_.scale * pose.scale,
                   .turn = pose_.turn + pose.turn * side,
                   .opacity = pose_.opacity * pose.opacity,
                   .mirrored = pose_.mirrored != pose.mirrored};
    return inner;
}

Painter Painter::clipped(const Rect& area) const {
    Painter inner = *this;
    // Intersecting means a nested clip can shrink the visible area but not widen it.
    inner.clip_ = clip_.intersection(onCanvas(area));
    return inner;
}

void Painter::picture(Picture picture, const Pose& pose) const {
    posed(pose).add(std::move(picture));
}

void Painter::text(std::string text, const TextStyle& style, const Pose& pose) const {
    if (!text.empty()) posed(pose).add(Lettering{std::move(text), style});
}

void Painter::fill(const Rect& area, Color color) const {
    if (!area.empty() && color.alpha > 0) add(Fill{onCanvas(area), color});
}

Rect Painter::onCanvas(const Rect& area) const {
    const float scale = pose_.scale;
    return Rect{area.x * scale, area.y * scale, area.width * scale, area.height * scale}.moved(pose_.at);
}

void Painter::add(decltype(Drawable::what) what) const {
    // What could not be seen is left out of the scene.
    if (pose_.opacity > 0 && pose_.scale > 0 && !clip_.empty()) {
        scene_->push_back({std::move(what), pose_, clip_});
    }
}

}  // namespace reelfront
