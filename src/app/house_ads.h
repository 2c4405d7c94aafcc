// Our own advertising service. It needs no network: its one video is a trailer made from the game's art, and
// both the loading and the video are paced by the stage's ticks.
#pragma once

#include "platform/ads.h"
#include "stage/clip.h"

namespace reelfront {

class HouseAds : public Node, public Ads {
public:
    // How requests are met. The game itself always uses `loads`.
    enum class Supply { ready, loads, fails };

    HouseAds();

    void setSupply(Supply supply) { supply_ = supply; }

    void setAdUnits(std::vector<std::string> units) override { units_ = std::move(units); }
    void setListener(Listener& listener) override { listener_ = &listener; }
    bool videoReady() const override { return loaded_ || supply_ == Supply::ready; }
    void loadVideo(const std::string& unit) override;
    void showVideo() override;

private:
    void finishLoading();
    void finishVideo(bool watched);

    Clip& loading_;
    Clip& video_;
    Listener* listener_ = nullptr;
    std::vector<std::string> units_;
    Supply supply_ = Supply::loads;
    bool loadWillFail_ = false;
    bool loaded_ = false;
};

}  // namespace reelfront
