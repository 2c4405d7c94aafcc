// The cash and spins store: two pages, each with a rewarded video and three items.
#pragma once

#include "hub/hub.h"
#include "hub/popups/grants.h"
#include "hub/popups/video_notices.h"
#include "ui/popup.h"

namespace reelfront {

class CashStore : public Popup {
public:
    explicit CashStore(Hub& hub);

    // For the plus buttons: a click and the opening run, unless the reel is turning.
    void slideIn(Currency currency);
    // Straight to the page.
    void showPage(Currency currency);

    VideoNotices& videoNotices() { return videoNotices_; }

private:
    struct Page;

    void layOut(const Page& page);
    void closeShop();

    Hub& hub_;
    VideoNotices videoNotices_{*this};
};

}  // namespace reelfront
