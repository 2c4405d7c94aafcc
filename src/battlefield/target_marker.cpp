#include "battlefield/target_marker.h"

#include "ui/compound.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

// On the front edge of the plot, where it hides little of the building.
constexpr Point kPlateOverPlot{0, 48};
constexpr float kPlateHeight = 40;
constexpr float kReticleRoom = 36;

// Near enough for capitals: a long text has more narrow letters and spaces.
float plateWidth(std::string_view text) {
    const float letters = static_cast<float>(text.size());
    return letters > 14 ? 40 + 8.5f * letters : 40 + 10 * letters;
}

}  // namespace

std::string markerName(Kind kind) {
    if (kind == Kind::guns) return "guntarget";
    if (kind == Kind::aaguns) return "aaguntarget";
    return std::string(wordFor(kind)) + "target";
}

// The whole building takes the tap; the plate shows where.
TargetMarker::TargetMarker(Kind kind) : Button(markerName(kind), {190, 170}, 2) {
    constexpr Point kTapOverPlot{0, -16};
    at(plotOf(kind) + kTapOverPlot);
    enabledWhile([this] { return frame() == 2 && ui::settled(*this); });
    Node& look = during(2).moving(ui::popIn);
    const std::string_view name = displayName(kind);
    const Point plate = kPlateOverPlot - kTapOverPlot;
    const float width = plateWidth(name) + kReticleRoom;
    ui::frame(look, "ui/well", plate, {width, kPlateHeight});
    ui::label(look, name, theme::stamped(27, theme::kCream), plate + Point{kReticleRoom / 2, 0});
    ui::picture(look, "battle/target", plate + Point{(kReticleRoom - width) / 2 + 8, 0}, 0.56f);
}

NukeTag::NukeTag() : Clip("nukeTag", 2) {
    at(plotOf(Kind::nuke));
    constexpr std::string_view kText = "Nuke: hit the silo";
    Node& look = during(2).moving(ui::popIn);
    ui::frame(look, "ui/well", kPlateOverPlot, {plateWidth(kText), kPlateHeight});
    ui::label(look, kText, theme::stamped(27, theme::kMist), kPlateOverPlot);
}

}  // namespace reelfront
