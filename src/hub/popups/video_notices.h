// What a store shows about the video it asked for: that it is loading, or that there is none.
#pragma once

#include "ui/popup.h"

namespace reelfront {

struct VideoNotices {
    explicit VideoNotices(Node& store);

    void reportNoVideo();

    Popup& adsLoading;
    Popup& noVideo;
};

}  // namespace reelfront
