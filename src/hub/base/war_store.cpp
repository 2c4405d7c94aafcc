/*
 * Runs the store as one long clip: frame 1 is the bar, and two sections of equal length follow,
 * one for buildings and one for units. Buttons send the playhead to a labelled run or page, frame
 * handlers stop it on the page at the end of each run, and the panel's place is worked out from
 * the playhead. A tap on an item goes through buy(), which changes the state, updates the base,
 * saves and closes the store. A sum that is too high opens the no-cash notice over the open page.
 */
#include "hub/base/war_store.h"

#include "hub/base/war_store_panel.h"
#include "hub/popups/shared_popups.h"
#include "hub/tutorial/tutorial.h"
#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

// Each section has the same frames, counted from its first: a run that slides it in, its upper page, a run
// that scrolls down, its lower page, and a run that scrolls back.
constexpr int kUpperPage = 7;
constexpr int kLowerPage = 16;
// The last frame of a section, counted from its first as 0, so a section takes 25 frames.
constexpr int kSectionEnd = 24;

constexpr int kBuildingsStart = 2;
// With buildings on frames 2 to 26, the units begin on frame 27 and end on frame 51, the last of
// the clip.
constexpr int kUnitsStart = kBuildingsStart + kSectionEnd + 1;

constexpr Size kPanel{690, 1100};
constexpr Point kPanelAt{360, 726};
constexpr float kCardsInView = 4;
// Seven items less the four in view leaves three, the number of cards that a scroll has to travel.
constexpr float kCardsHidden = std::tuple_size_v<WarShelf> - kCardsInView;
constexpr Rect kShelfWindow{-320, -484, 640, kCardsInView* WarStorePanel::kPitch};
constexpr float kButtonsY = 466;

}  // namespace

// What differs between the two sections; layOutSection() supplies the rest. The names double as
// frame labels, so a tab's page must match the label of the other section's upper page.
struct WarStore::Section {
    struct Page {
        const char* label;
        const char* closeButton;
        const char* scrollButton;
        const char* scrollRun;  // the label of the run to the other page
    };
    // The way to the other section.
    struct Tab {
        const char* button;
        const char* icon;
        const char* caption;
        const char* page;
    };

    int start;
    const WarShelf& shelf;
    const char* title;
    Page upper;
    Page lower;
    Tab tab;
};

WarStore::WarStore(Hub& hub, Compound& compound)
    : Popup("warStore", kUnitsStart + kSectionEnd), hub_(hub), compound_(compound) {
    // The slide-in of the units, frames 27 to 33. openShop2() plays it by this label, while
    // openShop() starts the buildings by frame number.
    setLabel("upUnits", kUnitsStart, kUnitsStart + kUpperPage - 1);
    layOutBar();
    ui::backdrop(during(kBuildingsStart, frames()));
    layOutSection(
        {.start = kBuildingsStart,
         .shelf = kBuildingsForSale,
         .title = "Buildings",
         .upper = {.label = "bldgs1",
                   .closeButton = "closeShopBtn",
                   .scrollButton = "scrollBtn1",
                   .scrollRun = "scrollBldgs"},
         .lower = {.label = "bldgs2",
                   .closeButton = "closeShopBtn2",
                   .scrollButton = "scrollupBtn1",
                   .scrollRun = "scrollback"},
         .tab = {.button = "unitsBtn", .icon = "icon/recruit", .caption = "Units", .page = "units"}});
    layOutSection(
        {.start = kUnitsStart,
         .shelf = kUnitsForSale,
         .title = "Units",
         .upper = {.label = "units",
                   .closeButton = "closeShopBtn3",
                   .scrollButton = "scrollBtn2",
                   .scrollRun = "scrollUnits"},
         .lower = {.label = "units2",
                   .closeButton = "closeShopBtn4",
                   .scrollButton = "scrollupBtn2",
                   .scrollRun = "scrollback2"},
         .tab = {.button = "bldgsBtn", .icon = "icon/build", .caption = "Buildings", .page = "bldgs1"}});
    // Covers the whole canvas during each run, so that no button of a moving panel takes a tap. It
    // is added after the sections in order to lie over them.
    add<Barrier>(kCanvas).shownWhile([this] { return playing(); });
    layOutNoFunds();
}

// Draws into throwaway nodes, so no store has to exist yet. The panels get an empty handler
// because nothing here can be tapped.
void WarStore::foresee(const GameState& state, const Painter& painter) {
    Node frame;
    ui::panel(frame, "Buildings", kPanelAt, kPanel);
    ui::panel(frame, "Units", kPanelAt, kPanel);
    frame.draw(painter, 0);
    for (const WarShelf* shelf : {&kBuildingsForSale, &kUnitsForSale})
        WarStorePanel(state, *shelf, {}).draw(painter, 0);
}

// Laid out for frame 1 alone, so the bar gives way as soon as either section begins.
void WarStore::layOutBar() {
    Node& bar = during(1);
    ui::footer(bar);
    ui::button(bar, "comRmBtn", {126, ui::kFooterY}, {{232, 96}, ui::Tone::steel, "icon/room", "Command"})
        .onTap([this] { goComRoomSpin(); });
    ui::button(bar, "buildshopBtn", {360, ui::kFooterY}, {{216, 96}, ui::Tone::gold, "icon/build", "Build"})
        .onTap([this] { openShop(); });
    ui::button(bar, "recruitshopBtn", {594, ui::kFooterY},
               {{232, 96}, ui::Tone::olive, "icon/recruit", "Recruit"})
        .onTap([this] { openShop2(); });
}

// For the buildings, which start on frame 2, the upper page is frame 9, the lower is 18 and the
// end is 26; scrolling down takes frames 10 to 17 and scrolling back 19 to 26. The section passed
// in is a temporary, so the handlers copy the numbers and string pointers they need and must not
// capture the section itself.
void WarStore::layOutSection(const Section& section) {
    const int upper = section.start + kUpperPage;
    const int lower = section.start + kLowerPage;
    const int end = section.start + kSectionEnd;
    setLabel(section.upper.label, upper);
    setLabel(section.upper.scrollRun, upper + 1, lower - 1);
    setLabel(section.lower.label, lower);
    setLabel(section.lower.scrollRun, lower + 1, end);
    // Each run ends by jumping to its page and stopping there. Without these handlers the playhead
    // would run on through the page into the next run.
    onFrame(upper - 1, [this, upper] { gotoAndStop(upper); });
    onFrame(lower - 1, [this, lower] { gotoAndStop(lower); });
    onFrame(end, [this, upper] { gotoAndStop(upper); });

    // The playhead counted from the section's first frame, so that both sections can share the
    // same timings.
    const auto timeOf = [this, start = section.start](Moment moment) {
        return playhead(moment) - static_cast<float>(start);
    };
    Node& box =
        ui::panel(during(section.start, end), section.title, kPanelAt, kPanel)
            .moving([timeOf](Moment moment) {
                // The panel rises from 900 below its place. Progress is counted from -1, so the
                // first frame already shows it on its way, and it arrives at 6, one frame ahead of
                // the upper page.
                return Pose{.at = {0, mix(900, 0, easeOut(progress(timeOf(moment), -1, kUpperPage - 1)))}};
            });
    auto& panel =
        box.add()
            .clippedTo(kShelfWindow)
            .add<WarStorePanel>(hub_.state(), section.shelf, [this](const WarItem& item) { buy(item); });
    // Down is complete at 15 and back at 24. On the upper page both are 0; on the lower page only
    // down is 1, which lifts the shelf by three cards; at the end both are 1 and cancel out, so
    // the jump from there to the upper page is not seen.
    panel.at({0, kShelfWindow.y + WarStorePanel::kPitch / 2}).moving([timeOf](Moment moment) {
        const float down = easeInOut(progress(timeOf(moment), kUpperPage, kLowerPage - 1));
        const float back = easeInOut(progress(timeOf(moment), kLowerPage, kSectionEnd));
        return Pose{.at = {0, (back - down) * kCardsHidden * WarStorePanel::kPitch}};
    });
    // Kept so that enteredFrame() can refresh the cards; the node tree owns the panel.
    panels_.push_back(&panel);

    // Makes a handler for one run. It holds only the label's pointer, which is to a string literal
    // and so outlives the section.
    const auto scrollBy = [this](const char* run) {
        return [this, run] {
            hub_.play(Sound::scroll);
            gotoAndPlay(run);
        };
    };
    // These buttons stay through the slide-in and the scroll down, and give way on reaching the
    // lower page. The other set then stays until the scroll back has ended.
    Node& top = box.add().shownWhile([this, lower] { return frame() < lower; });
    ui::button(top, section.upper.closeButton, ui::closeCorner(kPanel), ui::kCloseButton).onTap([this] {
        closeShop();
    });
    ui::button(top, section.upper.scrollButton, {156, kButtonsY},
               {{290, 96}, ui::Tone::cyan, "icon/arrow_down", "More"})
        .onPress(scrollBy(section.upper.scrollRun));
    ui::button(top, section.tab.button, {-156, kButtonsY},
               {{290, 96}, ui::Tone::steel, section.tab.icon, section.tab.caption})
        .onTap([this, page = section.tab.page] {
            hub_.play(kClick);
            gotoAndStop(page);
        });

    Node& bottom = box.add().shownWhile([this, lower] { return frame() >= lower; });
    ui::button(bottom, section.lower.closeButton, ui::closeCorner(kPanel), ui::kCloseButton).onTap([this] {
        closeShop();
    });
    ui::button(bottom, section.lower.scrollButton, {0, kButtonsY},
               {{602, 96}, ui::Tone::cyan, "icon/arrow_up", "Back to the top"})
        .onPress(scrollBy(section.lower.scrollRun));
}

// The notice fills the second frame of its popup. The sum on the video button comes from the
// reward itself, so the two agree.
void WarStore::layOutNoFunds() {
    const std::string offer = "Watch a video: +" + formatCash(kCashForVideo.amount);
    Node& row = ui::notice(noFunds_.during(2), {"Not enough cash",
                                                {"popup/no_cash", 1.1f},
                                                "The war chest can't cover that, Commander. Top it up?",
                                                ui::Mood::alarm,
                                                /*buttonRows=*/2});
    ui::button(row, "watchAd", {}, {ui::kWideButton, ui::Tone::gold, "icon/video", offer}).onTap([this] {
        hub_.showRewardAds(AdRequest::warStore);
    });
    ui::button(row, "noBtn", ui::kLeftButton + ui::kNextRow,
               {ui::kHalfButton, ui::Tone::steel, {}, "Not now"})
        .onTap([this] {
            hub_.play(kClick);
            noFunds_.close();
        });
    ui::button(row, "yesBtn", ui::kRightButton + ui::kNextRow,
               {ui::kHalfButton, ui::Tone::olive, {}, "Get cash"})
        .onTap([this] { goStoreFunds(); });
}

// Refreshing on each frame entered means that a purchase, or cash gained while only the bar was
// up, shows as soon as the store opens again.
void WarStore::enteredFrame(int previous) {
    Popup::enteredFrame(previous);
    for (WarStorePanel* panel : panels_) panel->refresh();
}

void WarStore::goComRoomSpin() {
    hub_.play(kClick);
    if (!hub_.state().tutorialComplete) hub_.tutorial().turnTo(TutorialPage::spin);
    hub_.goTo(ScreenId::comroom);
}

void WarStore::showUnits() {
    gotoAndStop(kUnitsStart + kUpperPage);
}

// The tutorial's flag is set ahead of the save at the end, so that it reaches the file.
void WarStore::openShop() {
    hub_.play(kClick);
    if (!hub_.state().tutorialComplete) hub_.state().tutorialStarted = true;
    hub_.tutorialStep();
    gotoAndPlay(kBuildingsStart);
    hub_.saveGame();
}

void WarStore::openShop2() {
    hub_.play(kClick);
    hub_.tutorialStep();
    gotoAndPlay("upUnits");
}

// Closes the notice as well, or it could be left standing over the bar.
void WarStore::closeShop() {
    hub_.play(kClick);
    noFunds_.close();
    close();
}

// Three outcomes: too dear opens the notice and leaves the store open, already owned does nothing
// beyond the click, and made goes on to the rest. The save comes after all the changes, so the
// file holds the item, its price and what the tutorial and countdown made of it together.
void WarStore::buy(const WarItem& item) {
    hub_.play(kClick);
    const Purchase outcome = purchase(hub_.state(), item);
    if (outcome == Purchase::tooDear) {
        noFunds_.open();
        hub_.play(Sound::insufficient);
    }
    if (outcome != Purchase::made) return;

    hub_.play(Sound::buy);
    hub_.play(kStructures.contains(item.kind) ? Sound::construction : Sound::unitready);
    // The thief has no plot on the base, so there is nothing to build for it.
    if (item.kind != Kind::thief) compound_.slot(item.kind).build();
    if (item.kind == Kind::barracks || item.kind == Kind::infantry) hub_.tutorialStep();
    // A new mine starts with the full count, whatever the countdown stood at before.
    if (item.kind == Kind::mine) hub_.restartMineCountdown();
    hub_.textup();
    hub_.saveGame();
    close();
}

// Only the notice closes. The store keeps its page, so the player comes back to the item that was
// too dear.
void WarStore::goStoreFunds() {
    hub_.play(kClick);
    hub_.popups().cashStore.showPage(Currency::cash);
    noFunds_.close();
}

}  // namespace reelfront
