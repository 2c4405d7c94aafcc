/*
 * Takes a request for a rewarded video through to its payment. showRewardAds() plays a video that
 * is ready or asks for a load, and onVideoEvent() calls it again once that load is done. adsNum_
 * keeps the store that asked and so decides the ad unit, the grant and the notices used.
 * buyComplete() pays for a store item through the same pay().
 */
#include "app/rewards.h"

#include "app/game_container.h"
#include "build_settings.h"
#include "hub/base/home_base.h"
#include "hub/popups/shared_popups.h"
#include "hub/room/command_room.h"

namespace reelfront {
namespace {

const char* adUnitFor(AdRequest request) {
    if (settings::testMode) return settings::kTestAdUnit;
    return request == AdRequest::spinsStore ? settings::kSpinsAdUnit : settings::kCashAdUnit;
}

}  // namespace

Rewards::Rewards(GameContainer& game, Ads& ads) : game_(game), ads_(ads) {
    if (settings::testMode) {
        ads.setAdUnits({settings::kTestAdUnit});
    } else {
        ads.setAdUnits({settings::kCashAdUnit, settings::kSpinsAdUnit});
    }
    ads.setListener(*this);
}

void Rewards::showRewardAds(AdRequest request) {
    const Log& log = game_.platform().log;
    // Set before the video starts, since Main::handleDeactivate() closes the game when this is
    // false.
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
    game_.sounds().pauseMusic(true);
    // Goes round again with the stored request: videoReady() is now expected to be true, so the
    // video plays instead of loading.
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
    game_.platform().log.debug("Reward video watched!");
    // HouseAds reports the close after the reward, so endRequest() runs twice; it sets the same
    // values both times.
    endRequest();
    if (VideoNotices* store = notices()) store->adsLoading.close();
    game_.sounds().play(kClick);
    game_.sounds().play(Sound::buy);
    // Both the cash store and the war store are paid in cash.
    pay(adsNum_ == AdRequest::spinsStore ? kSpinsForVideo : kCashForVideo);
    game_.saveGame();

    if (adsNum_ != AdRequest::warStore) game_.popups().cashStore.close();
    if (auto* room = game_.showing<CommandRoom>()) room->nofunds2().close();
    if (auto* base = game_.showing<HomeBase>()) {
        base->warStore().noFunds().close();
        if (adsNum_ == AdRequest::warStore) base->warStore().close();
    }
}

void Rewards::buyComplete(const StoreItem& item) {
    game_.sounds().play(kClick);
    game_.sounds().play(Sound::buy);
    pay(item.grant);
    game_.saveGame();
    game_.popups().cashStore.close();
}

void Rewards::endRequest() {
    game_.sounds().pauseMusic(false);
    adsRunning_ = false;
}

void Rewards::pay(Grant grant) {
    if (grant.currency == Currency::cash) {
        game_.sounds().play(Sound::coinshi);
        // The balance changes before textup(), so that the screen's texts can show the new sum.
        game_.state().earn(grant.amount);
        game_.textup();

    } else {
        game_.sounds().play(Sound::gurgle);
        game_.state().addSpins(grant.amount);
        game_.spinup1();
    }
    game_.popups().celebrate(grant);
}

VideoNotices* Rewards::notices() {
    if (adsNum_ != AdRequest::warStore) return &game_.popups().cashStore.videoNotices();
    auto* base = game_.showing<HomeBase>();
    return base ? &base->warStore().videoNotices() : nullptr;
}

}  // namespace reelfront
