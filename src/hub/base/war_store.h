// The war store on the home base. Closed, it is the bar along the foot of the screen; open, it shows the
// buildings or the units, on two pages each.
#pragma once

#include "hub/base/war_store_items.h"
#include "hub/hub.h"
#include "hub/popups/video_notices.h"
#include "ui/compound.h"
#include "ui/popup.h"

namespace reelfront {

class WarStorePanel;

class WarStore : public Popup {
public:
    WarStore(Hub& hub, Compound& compound);

    // Draws what opening either page would need, so that its art can be made ready beforehand.
    static void foresee(const GameState& state, const Painter& painter);

    // Straight to the upper page of the units, with no run and no sound.
    void showUnits();

    Popup& noFunds() { return noFunds_; }
    VideoNotices& videoNotices() { return videoNotices_; }

protected:
    void enteredFrame(int previous) override;

private:
    struct Section;

    void layOutBar();
    void layOutSection(const Section& section);
    void layOutNoFunds();

    void goComRoomSpin();
    void openShop();
    void openShop2();
    void closeShop();
    void buy(const WarItem& item);
    void goStoreFunds();

    Hub& hub_;
    Compound& compound_;
    std::vector<WarStorePanel*> panels_;
    Popup& noFunds_ = add<Popup>("noFunds");
    VideoNotices videoNotices_{*this};
};

}  // namespace reelfront
