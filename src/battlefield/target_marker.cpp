#include "battlefield/target_marker.h"

#include "ui/compound.h"
#include "ui/widgets.h"

namespace reelfront {

std::string markerName(Kind kind) {
    if (kind == Kind::guns) return "guntarget";
    if (kind == Kind::aaguns) return "aaguntarget";
    return std::string(wordFor(kind)) + "target";
}

TargetMarker::TargetMarker(Kind kind) : Button(markerName(kind), {190, 170}, 2) {
    at(plotOf(kind) + Point{0, -16});
    enabledWhile([this] { return frame() == 2 && ui::settled(*this); });
    Node& look = during(2).moving(ui::popIn);
    const std::string_view name = displayName(kind);
    ui::frame(look, "ui/well", {0, 62}, {44 + 10 * static_cast<float>(name.size()), 40});
    ui::label(look, name, theme::stamped(27, theme::kCream), {0, 62});
    ui::picture(look, "battle/target", {0, 8}, 0.86f);
}

}  // namespace reelfront
