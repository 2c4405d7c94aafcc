// Rewarded videos and store grants: asks the advertising service for a video, and pays what has been earned.
#pragma once

#include "hub/hub.h"
#include "hub/popups/grants.h"
#include "hub/popups/video_notices.h"
#include "platform/ads.h"

namespace reelfront {

class GameContainer;

class Rewards : private Ads::Listener {
public:
    Rewards(GameContainer& game, Ads& ads);

    void showRewardAds(AdRequest request);
    void buyComplete(const StoreItem& item);

    // From a request until its video has failed, been closed or paid.
    bool adsRunning() const { return adsRunning_; }

private:
    void onVideoEvent() override;
    void onVideoFailedEvent() override;
    void onVideoClosedEvent() override;
    void onRewarded() override;

    void endRequest();
    void pay(Grant grant);
    // Those of the store that asked; null if its screen has been left.
    VideoNotices* notices();

    GameContainer& game_;
    Ads& ads_;
    AdRequest adsNum_ = AdRequest::cashStore;
    bool adsRunning_ = false;
};

}  // namespace reelfront
