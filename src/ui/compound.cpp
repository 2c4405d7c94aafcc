/*
 * Draws a base as a ground picture with a slot on each plot. A slot keeps its look as its frame
 * number: showing a look jumps to that frame, and painting turns the frame back into a look and
 * then into a picture name. Only a slot told to build remembers when, which drives its rise and
 * its dust.
 */
#include "ui/compound.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

// These match the gaps between the roads in the ground pictures.
constexpr EnumArray<Kind, Point, kBaseKinds.size()> kPlots{{{
    {360, 1090},  // guns
    {160, 990},   // infantry
    {560, 990},   // tanks
    {560, 590},   // airport
    {560, 790},   // plane
    {360, 890},   // aaguns
    {360, 690},   // warfactory
    {160, 790},   // barracks
    {360, 490},   // powerplant
    {560, 390},   // techcenter
    {160, 590},   // mine
    {360, 290},   // silo
    {160, 390},   // nuke
}}};

constexpr Point kPictureOverPlot{0, -60};
// Read by the position of the climate in its enumeration, so the order here must follow that one.
constexpr std::array kEnemyGround{"base/ground/grass", "base/ground/sand", "base/ground/snow"};

void paintBuildingDust(const Painter& painter, float t) {
    constexpr int kPuffs = 10;
    for (int puff = 0; puff < kPuffs; ++puff) {
        const Point way = direction(360.f / kPuffs * static_cast<float>(puff));
        const float reach = mix(70, 140, easeOut(t));
        // Halving the height flattens the ring into an ellipse on the ground, and the last term
        // lifts the puffs as they fade.
        painter.picture({"battle/dust"}, {.at = {way.x * reach, way.y * reach / 2 - 20 * t},
                                          .scale = mix(0.6f, 1, scatter(puff, 0)),
                                          .opacity = 1 - easeIn(t)});
    }
}

}  // namespace

// Ownership comes first: a plot that is not owned looks empty whatever its condition says.
std::optional<SlotLook> lookOf(const Building& building) {
    if (!building.owned) return SlotLook::empty;
    if (building.condition == BuildingState::full) return SlotLook::intact;
    if (building.condition == BuildingState::damaged) return SlotLook::damaged;
    if (building.condition == BuildingState::destroyed) return SlotLook::ruins;
    return std::nullopt;
}

// Both sides share the empty lots; otherwise a damaged enemy silo, for example, gives
// "base/enemy/silo_damaged".
Picture buildingPicture(Kind kind, Side side, SlotLook look, float scale) {
    const std::string name(wordFor(kind));
    if (look == SlotLook::empty) return {"base/lot/" + name, scale};
    const char* folder = side == Side::ours ? "base/ours/" : "base/enemy/";
    const char* suffix = look == SlotLook::intact    ? "_intact"
                         : look == SlotLook::damaged ? "_damaged"
                                                     : "_ruins";
    return {folder + name + suffix, scale};
}

Point plotOf(Kind kind) {
    return kPlots[kind];
}

std::string nameStem(Kind kind) {
    if (kind == Kind::aaguns) return "AAguns";
    std::string stem(wordFor(kind));
    stem[0] = static_cast<char>(std::toupper(stem[0]));
    return stem;
}

BuildingSlot::BuildingSlot(Kind kind, Side side)
    : Clip("scene" + nameStem(kind), 4), kind_(kind), side_(side) {
    at(plotOf(kind));
}

void BuildingSlot::build() {
    show(SlotLook::intact);
    builtAt_ = age();
}

void BuildingSlot::paint(const Painter& painter, Moment moment) const {
    // A slot that was never told to build counts as finished, so it stands at full size without
    // dust.
    const float built = builtAt_ ? progress(moment.age - static_cast<float>(*builtAt_), 0, 18) : 1;
    // The rise takes the first 0.6 of the 18 ticks, and the dust goes on to the end.
    painter.posed({.scale = mix(0.4f, 1, overshoot(progress(built, 0, 0.6f)))})
        .picture(buildingPicture(kind_, side_, static_cast<SlotLook>(frame())), {.at = kPictureOverPlot});
    if (built < 1) paintBuildingDust(painter, built);
}

Compound::Compound(std::optional<Climate> enemyClimate) {
    ui::picture(*this, enemyClimate ? kEnemyGround[indexOf(*enemyClimate)] : "base/ground/home",
                theme::kCentre);
    auto backToFront = kBaseKinds;
    // Later slots paint over earlier ones, so the silo at 290 comes first and the guns at 1090
    // last. The stable sort keeps plots of equal height, such as infantry and tanks, in the order
    // of the enumeration.
    std::ranges::stable_sort(backToFront, {}, [](Kind kind) { return plotOf(kind).y; });
    for (const Kind kind : backToFront)
        slots_[kind] = &add<BuildingSlot>(kind, enemyClimate ? Side::enemy : Side::ours);
}

}  // namespace reelfront
