#include "app/rewards.h"

#include "build_settings.h"
#include "hub/command_room.h"
#include "hub/home_base.h"
#include "hub/shared_popups.h"

namespace reelfront {
namespace {

const char* adUnitFor(AdRequest request) {
    if (settings::testMode) return settings::kTestAdUnit;
    return request == AdRequest::spinsStore ? settings::kSpinsAdUnit : settings::kCashAdUnit;
}

}  // namespace

Rewards::Rewards(Hub& hub, Ads& ads) : hub_(hub), ads_(ads) {
    if (settings::testMode) {
        ads.setAdUnits({settings::kTestAdUnit});
    } else {
        ads.setAdUnits({settings::kCashAdUnit, settings::kSpinsAdUnit});
    }
    ads.setListener(*this);
}

void Rewards::showRewardAds(AdRequest request) {
    const Log& log = hub_.platform().log;
    adsRunning_ = true;
    adsNum_ = request;
    log.debug(request == AdRequest::spinsStore ? "Reward Ads for Spin" : "Reward Ads for Cash");
    if (ads_.videoReady()) {
        ads_.showVideo();
        log.debug("Video Ready");
        return;
    }
    if (VideoNotices* store = notices()) store->adsLoading.open();
    ads_.loadVideo(adUnitFor(request));
}

void Rewards::onVideoEvent() {
    hub_.sounds().pauseMusic(true);
    showRewardAds(adsNum_);
    if (VideoNotices* store = notices()) store->adsLoading.close();
}

void Rewards::onVideoFailedEvent() {
    endRequest();
    if (VideoNotices* store = notices()) store->reportNoVideo();
}

void Rewards::onVideoClosedEvent() {
    endRequest();
}

void Rewards::onRewarded() {
    hub_.platform().log.debug("Reward video watched!");
    endRequest();
    if (VideoNotices* store = notices()) store->adsLoading.close();
    hub_.play(kClick);
    hub_.play(Sound::buy);
    pay(adsNum_ == AdRequest::spinsStore ? kSpinsForVideo : kCashForVideo);
    hub_.saveGame();

    if (adsNum_ != AdRequest::warStore) hub_.popups().cashStore.close();
    if (auto* room = hub_.showing<CommandRoom>()) room->nofunds2().close();
    if (auto* base = hub_.showing<HomeBase>()) {
        base->warStore().noFunds().close();
        if (adsNum_ == AdRequest::warStore) base->warStore().close();
    }
}

void Rewards::buyComplete(std::string_view item) {
    hub_.play(kClick);
    hub_.play(Sound::buy);
    const auto* known = std::ranges::find(kStoreItems, item, &StoreItem::id);
    if (known != kStoreItems.end()) pay(known->grant);
    hub_.saveGame();
    hub_.popups().cashStore.close();
}

void Rewards::endRequest() {
    hub_.sounds().pauseMusic(false);
    adsRunning_ = false;
}

void Rewards::pay(Grant grant) {
    if (grant.currency == Currency::cash) {
        hub_.play(Sound::coinshi);
        hub_.state().earn(grant.amount);
        hub_.textup();
        hub_.popups().windfall.gotoAndPlay(2);
    } else {
        hub_.play(Sound::gurgle);
        hub_.state().addSpins(grant.amount);
        hub_.spinup1();
        hub_.popups().refill.gotoAndPlay(2);
    }
}

VideoNotices* Rewards::notices() {
    if (adsNum_ != AdRequest::warStore) return &hub_.popups().cashStore.videoNotices();
    auto* base = hub_.showing<HomeBase>();
    return base ? &base->warStore().videoNotices() : nullptr;
}

}  // namespace reelfront
