// A flag: one frame for each territory, labelled with its id.
#pragma once

#include "stage/clip.h"
#include "state/territory_table.h"

namespace reelfront {

// Keeps no territory of its own: the current frame is the record of which flag shows.
class FlagClip : public Clip {
public:
    FlagClip(std::string name, float scale) : Clip(std::move(name), kTerritories.size()), scale_(scale) {
        // Frames count from 1 and territories from 0, so greenland is frame 1; territory() takes
        // the same step back.
        for (const Territory id : kTerritories) setLabel(wordFor(id), static_cast<int>(indexOf(id)) + 1);
    }

    void show(Territory territory) { gotoAndStop(wordFor(territory)); }
    Territory territory() const { return static_cast<Territory>(frame() - 1); }

protected:
    void paint(const Painter& painter, Moment) const override {
        painter.picture({std::string(infoOf(territory()).flag), scale_});
    }

private:
    float scale_;
};

}  // namespace reelfront
