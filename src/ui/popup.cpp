/*
 * Builds popups in layers: a notice fills a dialog, and a dialog is a panel over a backdrop.
 * Except for the backdrop, each function returns a node for the caller to fill.
 */
#include "ui/popup.h"

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront::ui {

void backdrop(Node& parent, Color shade) {
    parent.add<Barrier>(kCanvas).add<Drawing>([shade](const Painter& painter, Moment moment) {
        painter.fill(kCanvas, shade.faded(mix(0.5f, 1, progress(moment.age, 0, 4))));
    });
}

Node& panel(Node& parent, std::string_view title, Point at, Size size, Mood mood) {
    // Keeps at least 80 free on either side of the ribbon: a panel 500 wide gets one of 340.
    const float ribbonWidth = std::min(460.f, size.width - 160);
    Node& panel = parent.add<Barrier>(Rect::around({}, size)).at(at);
    frame(panel, "ui/panel", {}, size);
    const Point top{0, -size.height / 2 + 10};
    frame(panel, mood == Mood::alarm ? "ui/ribbon_rust" : "ui/ribbon", top, {ribbonWidth, 88});
    label(panel, title, theme::heading(52).fitted(ribbonWidth - 120), top - Point{0, 2});
    return panel;
}

Node& dialog(Node& parent, std::string_view title, Size size, Mood mood) {
    backdrop(parent);
    return panel(parent, title, theme::kCentre + Point{0, 20}, size, mood).moving(popIn);
}

Node& notice(Node& parent, const Notice& notice) {
    // One row of buttons gives 610, two give 720. The contents are placed from the top edge, so a
    // second row only adds room below.
    const float height = 500 + kNextRow.y * static_cast<float>(notice.buttonRows);
    const float top = -height / 2;
    Node& box = dialog(parent, notice.title, {620, height}, notice.mood);
    box.add<Sprite>(notice.art).at({0, top + 180});
    label(box, notice.message, theme::sentence(30).wrapped(530), {0, top + 366});
    return box.add().at({0, top + 514});
}

}  // namespace reelfront::ui
