/*
 * Fills the rules page and the credits page from two tables of entries, both through
 * layOutEntries(), which stacks one card for each entry. To change a page's text, change its
 * table; to change the look of both pages, change the shared function.
 */
#include "hub/popups/manual.h"

#include <span>

#include "hub/economy.h"
#include "state/game_state.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

struct Entry {
    const char* icon;
    const char* title;
    // A string and not a pointer like the others, because several rules are joined together from
    // numbers at run time and the entry must own the result.
    std::string text;
};

// The rules that quote the game's figures are worded from them, so that a change of balance cannot make
// them lie.
const Entry kRules[] = {
    {"icon/room", "Spin",
     "Win cash, spins, attacks and thefts on the reel. You regain " + std::to_string(kSpinsPerHour) +
         " spins an hour, up to " + std::to_string(kFullSpins) + "."},
    {"icon/build", "Build", "Buildings unlock units. A mine pays every hour; a spy steals fortunes."},
    {"icon/attack", "Attack",
     "Your best unit fights. Infantry needs two wins per building; a nuke razes all."},
    {"icon/broken_shield", "Expect losses",
     "A strong base repels up to three attacks, and you lose the unit you sent."},
    {"icon/flag", "Conquer",
     "Destroy a whole base to take its territory and collect its cash. Take all " +
         std::to_string(kTerritories.size()) + " to win."},
    {"icon/clock", "Report daily",
     "A bonus waits every day. Each full day, raiders may take a piece of your base."},
};

const Entry kCredits[] = {
    {"icon/trophy", "Game, art and music", "The Reelfront developers"},
    {"icon/rules", "Type", "Bebas Neue by Ryoichi Tsunekawa and Play by Jonas Hecksher (Open Font License)"},
    {"icon/world", "Map and flags",
     "Natural Earth, through world-atlas, and iso-flags-png (both public domain)"},
    {"icon/music", "Instruments", "The FluidR3 sound font by Frank Wen, played by FluidSynth"},
    {"icon/settings", "Libraries", "SDL2 with SDL_image, SDL_ttf and SDL_mixer; JSON for Modern C++"},
};

// The span lets tables of different lengths share this code. top is the middle of the first card,
// and it moves down by 154 for each entry, which leaves a gap of 6 between cards 148 high. The six
// rules, starting at -438, put the last middle at -438 + 5 * 154 = 332.
void layOutEntries(Node& page, std::span<const Entry> entries, float top) {
    constexpr float kPitch = 154;
    for (const Entry& entry : entries) {
        Node& card = ui::frame(page, "ui/card", {0, top}, {616, kPitch - 6});
        ui::picture(card, entry.icon, {-248, 0}, 1.2f);
        ui::label(card, entry.title, theme::heading(38, theme::kGold).aligned(Align::left), {-188, -40});
        ui::label(card, entry.text, theme::sentence(24).aligned(Align::left).wrapped(470), {-188, 20});
        top += kPitch;
    }
}

}  // namespace

void layOutRules(Node& page) {
    layOutEntries(page, kRules, -438);
}

void layOutCredits(Node& page) {
    ui::picture(page, "title/logo", {0, -438}, 0.52f);
    // Starts 158 lower than the rules to make room for the logo. With five entries the last card
    // ends up at 336, close to where the rules end, so a sixth would reach 490.
    layOutEntries(page, kCredits, -280);
}

}  // namespace reelfront
