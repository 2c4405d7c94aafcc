// The rewarded-video advertising service.
#pragma once

#include <string>
#include <vector>

namespace reelfront {

class Ads {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void onVideoEvent() = 0;  // a video has loaded
        virtual void onVideoFailedEvent() = 0;
        virtual void onVideoClosedEvent() = 0;
        virtual void onRewarded() = 0;  // it was watched to the end
    };

    virtual ~Ads() = default;

    virtual void setAdUnits(std::vector<std::string> units) = 0;
    virtual void setListener(Listener& listener) = 0;
    virtual bool videoReady() const = 0;
    virtual void loadVideo(const std::string& unit) = 0;
    virtual void showVideo() = 0;
};

}  // namespace reelfront
