/*
 * Runs the clipboard as a popup whose frames are its pages, opened by a button that stands on the
 * base's scenery. missionsCheck() changes the game state by completing missions and lights the
 * badge, while missionsCheck2() only copies each mission's status into the look of its entry. A
 * claim goes through claimReward(), which decides whether to pay, and only then come the save, the
 * new look and the coins. The war reward is kept apart from the missions and hangs on a flag of
 * the current run.
 */
#include "world/mission_list.h"

#include <algorithm>

#include "ui/showers.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

// The list starts at 2 because frame 1 is the closed popup, which is where a step back from the
// list leads.
enum Page { kList = 2, kWarReward };
enum EntryLook { kOpen = 1, kWaiting, kClaimed };
enum BadgeLook { kUnlit = 1, kLit };

constexpr Size kEntry{570, 100};

void paintProgress(const Painter& painter, MissionProgress progress) {
    constexpr Rect kTrack = Rect::around({0, 22}, {130, 14});
    Rect done = kTrack;
    // Both counts are cast first, since dividing whole numbers would give 0 until the last one is
    // done. With 3 of 4 done the bar is 97.5 of 130 wide.
    done.width *= static_cast<float>(progress.done) / static_cast<float>(progress.needed);
    painter.text(std::to_string(progress.done) + " / " + std::to_string(progress.needed),
                 theme::bold(28, theme::kNight), {.at = {0, -12}});
    // Painted from back to front: a border 2 wider on each side, the empty track, then the part
    // done.
    painter.fill(kTrack.grown(2), theme::kDarkOlive);
    painter.fill(kTrack, theme::kCream);
    painter.fill(done, theme::kOlive);
}

}  // namespace

// The badge is a child of the button, so checklistBtn_ must stay declared ahead of clipboard1_:
// members are initialised in the order of their declaration.
MissionList::MissionList(Game& game, Node& scenery)
    : Popup("missionList", kWarReward),
      game_(game),
      scenery_(scenery),
      checklistBtn_(
          ui::button(scenery, "checklistBtn", {64, 170}, {{96, 96}, ui::Tone::steel, "icon/checklist"})),
      clipboard1_(checklistBtn_.add<Clip>("clipboard1", kLit)) {
    // One step forward each time: from closed to the list, and from the list to the war reward.
    checklistBtn_.onTap([this] { nextFrame(); });
    // Before the first missionsCheck() the badge goes by rewardAwaits(), so it need not appear a
    // moment late. After that its frame alone decides.
    ui::picture(clipboard1_, "ui/alert", {40, -36}).moving(ui::popIn).shownWhile([this] {
        return clipboard1_.frame() == kLit || (!checked_ && rewardAwaits());
    });
    // The entries take their looks at once, so that the list opens right, and again on the next tick, after
    // the base's own check has completed what it found accomplished.
    onFrame(kList, [this] {
        missionsCheck2();
        nextTick("missionsCheck2", [this] { missionsCheck2(); });
    });

    Node& opened = during(kList, kWarReward);
    ui::backdrop(opened);
    Node& board = ui::picture(opened, "popup/clipboard", {360, 740}).moving(ui::popIn);
    ui::button(board, "closeChecklistBtn", {296, -462}, ui::kCloseButton).onTap([this] { closeChecklist(); });

    // The board spans both pages and each page has its own test, so the paper stays where it is
    // when the page turns.
    Node& list = board.add().shownWhile([this] { return frame() == kList; });
    ui::label(list, "Missions", theme::stamped(64), {0, -366});
    float y = -270;
    // Entries stand 110 apart, so the seven of them run from -270 to 390.
    for (const MissionInfo& mission : kMissions) {
        layOutEntry(list, mission, y);
        y += kEntry.height + 10;
    }
    Node& hint = ui::frame(during(kList), "ui/bubble", {306, 172}, {350, 76});
    hint.shownWhile([this] { return !game_.run().claimedTeam; });
    ui::picture(hint, "icon/arrow_left", {-132, 0}, 0.7f);
    ui::label(hint, "Get your war reward", theme::stamped(36), {28, 0});

    layOutWarReward(board.add().shownWhile([this] { return frame() == kWarReward; }));
    // Hung on the popup itself and not on the opened pages, because getCashReward() closes the
    // popup just after starting the shower.
    coins2_ = &ui::cashShower(*this, "coins2");
}

void MissionList::layOutEntry(Node& page, const MissionInfo& mission, float y) {
    Button& entry = ui::tapArea(page, std::string(mission.entryName), {0, y}, kEntry, kClaimed);
    // The tap keeps a reference to the mission, so layOutEntry() must be given one that outlives
    // the list. The rows of kMissions last as long as the program.
    entry.onTap([this, &mission] { claimBonus(mission); });
    entries_[mission.id] = &entry;

    ui::frame(entry, "ui/paper_card", {}, kEntry);
    // The world mission has a region as well, so it has to be told apart by its id.
    const char* icon = !mission.region                ? "icon/build"
                       : mission.id == Mission::world ? "icon/world"
                                                      : "icon/flag";
    ui::picture(entry, icon, {-240, 0}, 0.9f);
    ui::label(entry, mission.title, theme::stamped(34).aligned(Align::left).fitted(306), {-196, -18});
    ui::label(entry, formatCash(mission.reward), theme::bold(26, theme::kDarkOlive).aligned(Align::left),
              {-196, 22});

    const Point status{198, 0};
    // Progress is worked out anew at each painting, so an open entry needs no update when the
    // state changes.
    entry.during(kOpen).at(status).add<Drawing>([this, id = mission.id](const Painter& painter, Moment) {
        paintProgress(painter, progressOf(game_.state(), id));
    });
    // Only a face: the whole entry takes the tap, in every look, and claimReward() turns down
    // those with nothing waiting.
    ui::buttonFace(entry.during(kWaiting).at(status), {{150, 76}, ui::Tone::gold, {}, "Claim"});
    ui::picture(entry.during(kClaimed), "ui/stamp", status, 0.75f).moving(ui::popIn);
}

void MissionList::layOutWarReward(Node& page) {
    // Button and receipt stand in the same place and are shown by opposite tests of this flag.
    const auto claimed = [this] { return game_.run().claimedTeam; };
    ui::label(page, "War reward", theme::stamped(64), {0, -366});
    ui::glory(page, {0, -110});
    ui::picture(page, "reel/cash5", {0, -120}, 2.2f);
    ui::label(page, formatCash(kWarRewardCash), theme::figures(76, theme::kGold), {0, 110});
    ui::label(page, "High Command thanks you for your service.",
              theme::sentence(30, theme::kNight).wrapped(440), {0, 212});
    ui::button(page, "claimWarBtn", {0, 350}, {{320, 104}, ui::Tone::gold, {}, "Claim"})
        .onTap([this] { getCashReward(); })
        .shownWhile(std::not_fn(claimed));

    Node& receipt = page.add().at({0, 350}).shownWhile(claimed);
    ui::picture(receipt, "ui/stamp", {-100, 0});
    ui::label(receipt, "Claimed", theme::stamped(60, theme::kDarkOlive), {56, 0});
}

void MissionList::enteredFrame(int previous) {
    Popup::enteredFrame(previous);
    // The button turns the pages, so it rides above the open list.
    checklistBtn_.moveTo(isOpen() ? *this : scenery_);
}

void MissionList::missionsCheck() {
    GameState& state = game_.state();
    for (const MissionInfo& mission : kMissions) {
        // Completing comes before the test below, so a mission accomplished just now lights the
        // badge in the same pass.
        completeIfAccomplished(state, mission.id);
        if (state.missions[mission.id] == MissionStatus::complete) clipboard1_.gotoAndStop(kLit);
    }
    checked_ = true;
}

// Foretells what missionsCheck() will find without changing the state: a mission counts if it is
// complete, or if it is incomplete and would become complete. Claimed ones do not count.
bool MissionList::rewardAwaits() const {
    return std::ranges::any_of(kMissions, [this](const MissionInfo& mission) {
        const auto& status = game_.state().missions[mission.id];
        return status == MissionStatus::complete ||
               (status == MissionStatus::incomplete && isAccomplished(game_.state(), mission.id));
    });
}

// An incomplete mission is passed over, so its entry stays on the frame with the progress bar.
void MissionList::missionsCheck2() {
    for (const MissionInfo& mission : kMissions) {
        const auto& status = game_.state().missions[mission.id];
        if (status == MissionStatus::complete) entries_[mission.id]->gotoAndStop(kWaiting);
        if (status == MissionStatus::claimed) entries_[mission.id]->gotoAndStop(kClaimed);
    }
}

void MissionList::claimBonus(const MissionInfo& mission) {
    if (!claimReward(game_.state(), mission)) return;
    game_.textup();
    game_.play(Sound::coinshi);
    game_.saveGame();
    entries_[mission.id]->gotoAndStop(kClaimed);
    clipboard1_.gotoAndStop(kUnlit);
    coins2_->gotoAndPlay(2);
}

void MissionList::closeChecklist() {
    game_.play(kClick);
    game_.tutorialStep();
    // One step back, not a full close: from the war reward this returns to the list, and from the
    // list it closes the clipboard.
    prevFrame();
}

void MissionList::getCashReward() {
    game_.state().earn(kWarRewardCash);
    // Swaps the claim button for the receipt and takes away the hint beside the list. As the popup
    // closes below, the receipt is seen when the page is next opened.
    game_.run().claimedTeam = true;
    game_.textup();
    coins2_->gotoAndPlay(2);
    close();
}

}  // namespace reelfront
