// Rewarded videos and store grants: asks the advertising service for a video, and pays what has been earned.
#pragma once

#include <string_view>

#include "hub/grants.h"
#include "hub/hub.h"
#include "hub/video_notices.h"
#include "platform/ads.h"

namespace reelfront {

class Rewards : private Ads::Listener {
public:
    Rewards(Hub& hub, Ads& ads);

    void showRewardAds(AdRequest request);
    void buyComplete(std::string_view item);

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

    Hub& hub_;
    Ads& ads_;
    AdRequest adsNum_ = AdRequest::cashStore;
    bool adsRunning_ = false;
};

}  // namespace reelfront
