/*
 * Lays out the cash and spins pages on one timeline and moves between them by frame. slideIn()
 * plays a page's opening run up to its resting frame, while showPage() jumps straight there, as
 * the tab buttons do. layOut() builds both pages from a Page record. Offers pass their request or
 * item on to the hub, and no balance is changed here.
 */
#include "hub/popups/cash_store.h"

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

// The cash run ends on its own resting frame, 6. The spins run ends on 11 and then jumps to 12, so
// each page is drawn for one unbroken range: 2 to 6 and 7 to 12.
constexpr int kCashRun = 2;
constexpr int kCashPage = 6;
constexpr int kSpinsRun = 7;
constexpr int kSpinsRunEnd = 11;
constexpr int kSpinsPage = 12;

constexpr Size kPanel{680, 990};
constexpr Size kCard{302, 372};

// Places count from 0 and fill a grid of two by two, while button names count from 1. Place 2 goes
// to the left column of the lower row, at (-156, 142), and its cash button is named "buyCashBtn3".
Button& addOffer(Node& page, std::string name, int place, std::string_view art, Grant grant,
                 const ui::ButtonLook& look) {
    const bool cash = grant.currency == Currency::cash;
    Node& card = ui::frame(page, "ui/card", {place % 2 == 0 ? -156.f : 156, place < 2 ? -240.f : 142}, kCard);
    ui::picture(card, art, {0, -80}, 1.2f);
    ui::label(card, describe(grant), theme::figures(36, cash ? theme::kGold : theme::kCyan), {0, 46});
    return ui::button(card, std::move(name) + std::to_string(place + 1), {0, 126}, look);
}

}  // namespace

struct CashStore::Page {
    Currency currency;
    int firstFrame;
    int restingFrame;
    const char* title;
    const char* closeButton;
    const char* offerButtons;
    AdRequest request;
    Grant video;
    const char* tabButton;
    ui::ButtonLook tabLook;
};

CashStore::CashStore(Hub& hub) : Popup("cashStore", kSpinsPage), hub_(hub) {
    setLabel("cashItems1", kCashPage);
    setLabel("spinUp", kSpinsRun, kSpinsRunEnd);
    setLabel("spinsItems", kSpinsPage);
    onFrame(kCashPage, [this] { stop(); });
    onFrame(kSpinsRunEnd, [this] { gotoAndStop("spinsItems"); });

    Node& opened = during(kCashRun, kSpinsPage);
    ui::backdrop(opened);
    ui::tapArea(opened, "closeShopBkgr2", {360, 1228}, {720, 96}).catchStrayTaps().onTap([this] {
        closeShop();
    });
    layOut({.currency = Currency::cash,
            .firstFrame = kCashRun,
            .restingFrame = kCashPage,
            .title = "Cash depot",
            .closeButton = "closeShopBtn5",
            .offerButtons = "buyCashBtn",
            .request = AdRequest::cashStore,
            .video = kCashForVideo,
            .tabButton = "spinsBtn",
            .tabLook = {{340, 96}, ui::Tone::steel, "fx/spin_token", "Get spins"}});
    layOut({.currency = Currency::spins,
            .firstFrame = kSpinsRun,
            .restingFrame = kSpinsPage,
            .title = "Spin depot",
            .closeButton = "closeShopBtn6",
            .offerButtons = "buySpinBtn",
            .request = AdRequest::spinsStore,
            .video = kSpinsForVideo,
            .tabButton = "cashBtn",
            .tabLook = {{340, 96}, ui::Tone::steel, "icon/cash", "Get cash"}});
    // Added last, so that it lies over both pages while a run plays and keeps moving buttons from
    // being tapped.
    add<Barrier>(kCanvas).shownWhile([this] { return playing(); });
}

// The Page is a temporary of the constructor, so the closures copy what they need from it and must
// not hold a reference to it.
void CashStore::layOut(const Page& page) {
    Node& box = ui::panel(during(page.firstFrame, page.restingFrame), page.title, {360, 670}, kPanel);
    box.moving([this, start = static_cast<float>(page.firstFrame)](Moment moment) {
        // The box rises from 700 to 0 over five frames: from 1 to 6 for cash, from 6 to 11 for
        // spins. A jump to the resting frame starts past the slide, so the box is already in
        // place.
        return Pose{.at = {0, mix(700, 0, easeOut(progress(playhead(moment), start - 1, start + 4)))}};
    });

    addOffer(box, page.offerButtons, 0, "store/video", page.video,
             {{260, 88}, ui::Tone::gold, {}, "Watch video"})
        .onTap([this, request = page.request] { hub_.showRewardAds(request); });
    // The video has place 0 and the items follow. Three items of a currency fill the grid; a
    // fourth would get place 4, which has the same position as place 2.
    int place = 1;
    for (const StoreItem& item : kStoreItems) {
        if (item.grant.currency != page.currency) continue;
        addOffer(box, page.offerButtons, place++, "store/" + std::string(item.id), item.grant,
                 {{260, 88}, ui::Tone::olive, {}, "Take"})
            .onTap([this, &item] { hub_.buyComplete(item); });
    }

    const Currency other = page.currency == Currency::cash ? Currency::spins : Currency::cash;
    ui::button(box, page.tabButton, {0, 404}, page.tabLook).onTap([this, other] {
        hub_.play(kClick);
        showPage(other);
    });
    ui::button(box, page.closeButton, ui::closeCorner(kPanel), ui::kCloseButton).onTap([this] {
        closeShop();
    });
}

void CashStore::slideIn(Currency currency) {
    if (hub_.run().spinning) return;
    hub_.play(kClick);
    gotoAndPlay(currency == Currency::cash ? kCashRun : kSpinsRun);
}

void CashStore::showPage(Currency currency) {
    gotoAndStop(currency == Currency::cash ? kCashPage : kSpinsPage);
}

void CashStore::closeShop() {
    hub_.play(kClick);
    close();
}

}  // namespace reelfront
