// The two brief signs that can show on any screen: that the game was saved, and that it was reset.
#pragma once

#include "stage/clip.h"

namespace reelfront {

class SaveIndicator : public Clip {
public:
    SaveIndicator();

    void report(bool succeeded);
    std::optional<std::string> text() const override { return succeeded_ ? "Saved" : "Not saved"; }

protected:
    void paint(const Painter& painter, Moment moment) const override;

private:
    bool succeeded_ = true;
};

class ResetIndicator : public Clip {
public:
    ResetIndicator();
};

}  // namespace reelfront
