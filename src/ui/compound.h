// A base as the player sees it, ours or the enemy's: a terrain with a plot for each kind of building.
#pragma once

#include <optional>
#include <string_view>

#include "stage/clip.h"
#include "state/game_state.h"

namespace reelfront {

enum class Side { ours, enemy };

// The values are a slot's frame numbers.
enum class SlotLook { empty = 1, intact, damaged, ruins };

// None for a condition that we do not know.
std::optional<SlotLook> lookOf(const Building& building);

Picture buildingPicture(Kind kind, Side side, SlotLook look, float scale = 1);

// The middle of a kind's plot, at ground level.
Point plotOf(Kind kind);

// From the middle of a plot to the corners of its lawn, where the roads between the plots begin. Whatever
// stands on the plot keeps inside them.
inline constexpr Point kKerb{160, 80};

// "Guns", "AAguns": a kind as it is spelled inside the names of display objects.
std::string nameStem(Kind kind);

class BuildingSlot : public Clip {
public:
    BuildingSlot(Kind kind, Side side);

    void show(SlotLook look) { gotoAndStop(static_cast<int>(look)); }
    // Shows it intact, rising out of a cloud of dust.
    void build();

protected:
    void paint(const Painter& painter, Moment moment) const override;

private:
    Kind kind_;
    Side side_;
    std::optional<int> builtAt_;
};

class Compound : public Node {
public:
    // With no climate it is the player's own.
    explicit Compound(std::optional<Climate> enemyClimate = std::nullopt);

    BuildingSlot& slot(Kind kind) { return *slots_[kind]; }

private:
    EnumArray<Kind, BuildingSlot*, kBaseKinds.size()> slots_;
};

}  // namespace reelfront
