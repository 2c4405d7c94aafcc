// The tutorial overlay: a page of advice over whatever screen is showing. The game's own handlers turn its
// pages. While the control that a page points at can be tapped, the page lets no other tap through; when it
// cannot, the page blocks nothing, so the player can neither stray nor be trapped.
#pragma once

#include "hub/hub.h"
#include "stage/button.h"

namespace reelfront {

// The pages that the game speaks of by name, so that a page more or less moves none of them.
enum class TutorialPage {
    none,
    spin,     // at the reel, which the war store's way out leads to
    drill,    // the first battle's choice of target, from which the tutorial can be skipped
    debrief,  // after the first battle, which readies the practice base for another
};

class Tutorial : public Clip {
public:
    // `beneath` holds everything that the overlay lies over.
    Tutorial(Hub& hub, Node& beneath);

    void begin();
    void turnTo(TutorialPage page);
    // Opens the first page for a player who has not yet acted on it.
    void tutCheck1();

protected:
    void paint(const Painter& painter, Moment moment) const override;
    bool takesTapAt(Point point) const override;

private:
    void layOutPage(int page);
    const Button* pointedAt() const;
    void preparePracticeBase();
    void tutFin();

    Hub& hub_;
    Node& beneath_;
};

}  // namespace reelfront
