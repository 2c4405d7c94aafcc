// Measures the game's speed and memory, and prints each figure beside its target. `./run bench` starts it on
// a private display, with SDL's software renderer at 720 x 1280.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/app.h"
#include "platform/process.h"

#include "gallery/tour.h"
#include "playtest/campaign.h"
#include "playtest/scratch_folder.h"

namespace reelfront {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a run can't distort a figure.
double millisecondsOf(auto action) {
    const auto start = steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

// Takes the samples by value, so sorting leaves the caller's order alone. The rank is rounded to
// the nearest sample with no interpolation: of 9 samples at 0.5 it is index 4, the middle one, and
// of 300 it is index 150, the upper of the two in the middle. With no samples, at() throws for the
// shares used here.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5));
}

// The first two fields of statm are the total and the resident size, both counted in pages. With
// pages of 4096 bytes, 2560 resident pages make 10 MiB.
double residentMiB() {
    double size = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A value equal to its target still passes. A miss is only printed and does not change the exit
// status of the program.
void report(const std::string& figure, double value, double target, const char* unit) {
    std::printf("%-52s %7.2f %-3s  at most %6.2f  %s\n", figure.c_str(), value, unit, target,
                value <= target ? "ok" : "MISSED");
    std::fflush(stdout);
}

// For yardsticks, which have no target of their own.
void note(const std::string& figure, double value, const char* unit) {
    std::printf("%-52s %7.2f %s\n", figure.c_str(), value, unit);
}

// Launch

// From the start of a program to its first line of output.
double launch(const fs::path& program, const char* argument) {
    FILE* child = nullptr;
    // exec replaces the shell that popen starts, so no extra process stays between the two
    // programs. The quotes keep a path with spaces in one piece.
    const std::string command = "exec '" + program.string() + "' " + argument;
    // fgetc blocks until the child writes its first byte, which ends the timing. Shutdown is left
    // out, as pclose waits for the child only afterwards, and that also keeps one run from
    // overlapping the next.
    const double time = millisecondsOf([&] {
        child = ::popen(command.c_str(), "r");
        if (!child || std::fgetc(child) == EOF) throw std::runtime_error("cannot run " + command);
    });
    ::pclose(child);
    return time;
}

// The child's side of the launch measurement. It steps the loop until step() first returns true
// and then prints the line that launch() waits for. The flush is needed because output to a pipe
// is buffered.
void showTitleOnce(const fs::path& folder) {
    const ScratchFolder data(folder);
    App app({data.path()});
    while (!app.loop().step()) continue;
    std::puts("shown");
    std::fflush(stdout);
}

void measureLaunch(const fs::path& folder) {
    std::vector<double> bare;
    std::vector<double> game;
    // The two programs take turns, so a slow spell of the machine weighs on both medians alike.
    for (int run = 0; run < 9; ++run) {
        bare.push_back(launch(folder / "bare_window", ""));
        // Starts this same program again in its title mode. Both programs must therefore lie in
        // the folder passed in.
        game.push_back(launch(folder / "bench", "title"));
    }
    note("a bare window with sound, median", percentile(bare, 0.5), "ms");
    // The target moves with the machine: if the bare window takes 40 ms, the game may take 120.
    report("launch to the title, median", percentile(game, 0.5), 3 * percentile(bare, 0.5), "ms");
}

// Saving

void bareSave(const fs::path& folder, const std::string& bytes) {
    // Writes a draft, syncs it and renames it over the last one, so the yardstick pays for the
    // same disk work as a careful save. The sync has to come before the rename, or the new name
    // could stand for bytes that are not yet on the disk.
    const fs::path draft = folder / "bare.tmp";
    const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (::write(file.get(), bytes.data(), bytes.size()) < 0 || ::fsync(file.get()) != 0)
        throwDiskError("write", draft);
    fs::rename(draft, folder / "bare");
}

void measureSave(const fs::path& folder) {
    const ScratchFolder data(folder);
    Player player({data.path()});
    // Gives the store real content. The yardstick then writes the very bytes of that file, so both
    // sides handle about the same amount of data.
    player.playTutorial();
    std::ifstream file(data.path() / (std::string(kStoreName) + ".json"));
    const std::string bytes(std::istreambuf_iterator<char>(file), {});

    std::vector<double> bare;
    std::vector<double> game;
    for (int run = 0; run < 300; ++run) {
        bare.push_back(millisecondsOf([&] { bareSave(data.path(), bytes); }));
        // Unlike WatchedPlayer, this player never asks for writeSavesLater, so that the write
        // itself falls within the measured time.
        game.push_back(millisecondsOf([&] { player.shell().game().saveGame(); }));
    }
    note("a bare write, sync and rename, median", percentile(bare, 0.5), "ms");
    report("a save point, median", percentile(game, 0.5), 3 * percentile(bare, 0.5), "ms");
}

// At rest, in the real main loop

void runFor(App& app, steady_clock::duration time) {
    // The time is checked between steps, so the last step may run a little past the end.
    for (const auto end = steady_clock::now() + time; steady_clock::now() < end;) app.loop().step();
}

double processorPercent(App& app) {
    constexpr auto kSpan = 8s;
    // Three seconds to settle, so that the work of opening or changing a screen is not counted as
    // rest.
    runFor(app, 3s);
    // std::clock counts the processor time of the whole process, not time passed. If it grows by
    // 0.16 s over the 8 s, the result is 2 percent.
    const std::clock_t start = std::clock();
    runFor(app, kSpan);
    return 100 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC /
           static_cast<double>(kSpan.count());
}

void measureRest(const fs::path& folder) {
    const ScratchFolder data(folder);
    // A temporary player finishes the tutorial and is gone before the app opens the same folder,
    // so the start button leads on to the command room. It gets the real time, to agree with the
    // clock the app runs on.
    Player({data.path(), SystemClock().now()}).playTutorial();

    App app({data.path()});
    report("processor at rest, title", processorPercent(app), 2, "%");
    report("memory on the title", residentMiB(), 48, "MiB");
    // The cast to a reference throws if the control is not a button, and main reports that as a
    // failure.
    const Point start = dynamic_cast<Button&>(*app.shell().stage().find("startbtn")).areaOnCanvas().centre();
    app.shell().handlePress(start);
    app.shell().handleRelease(start);
    report("processor at rest, command room with its countdown", processorPercent(app), 2, "%");
}

// In play

// Draws in a real window after every tick and tap, as the main loop would.
class WatchedPlayer : public Player {
public:
    explicit WatchedPlayer(const fs::path& data) : Player({data}) {
        mixer_.play("sndtrack", Channel::music);
        shell().game().writeSavesLater();  // as the real window does
    }

    using Player::tick;

    // Times one tick together with its picture, if one is due. The pending save and the sounds are
    // handled after the timing. An overrun makes the sleep negative, and it then returns at once.
    // This override would hide the tick that takes a count, which touch needs, but for the using
    // declaration above.
    void tick() override {
        const std::string before = screen();
        const double time = millisecondsOf([this] {
            Player::tick();
            if (++ticks_ % ticksPerPicture == 0) presenter_.present(0);
        });
        shell().game().writePendingSave();
        playSounds();
        // Ticks are kept only under a named activity, and one that changes the screen is left out,
        // so a costly change does not pass for an ordinary frame.
        if (!activity.empty() && screen() == before) frames[activity].push_back(time);
        // Ticks keep their real pace, since art is made ready in the time between them.
        if (paced)
            std::this_thread::sleep_for(FramePacer::kPeriod -
                                        std::chrono::duration<double, std::milli>(time));
    }

    // The reaction ticks come before the timing starts. The measured part runs from the touch to
    // the finished picture, and calls Player::tick by its full name to avoid the pacing and
    // bookkeeping of the override.
    void touch(Point point) override {
        if (paced) tick(kReactionTicks);
        const std::string before = screen();
        const double time = millisecondsOf([&] {
            Player::touch(point);
            if (shell().stage().awaitsOneShot()) Player::tick();
            presenter_.present(0);
        });
        shell().game().writePendingSave();
        playSounds();
        const std::string kind = screen() == before ? "within " + before : before + " to " + screen();
        // A kind seen for the first time starts at 0, so its first time is always taken.
        taps[kind] = std::max(taps[kind], time);
    }

    std::map<std::string, std::vector<double>> frames;
    std::map<std::string, double> taps;  // the slowest of each kind
    // Names the list that ticks are filed under; while it is empty nothing is recorded.
    std::string activity;
    bool paced = true;
    int ticksPerPicture = 1;

private:
    static constexpr int kReactionTicks = 9;  // a quick player looks for 0.3 s before each tap

    void playSounds() {
        // Takes the list and leaves an empty one behind, so each effect is played only once.
        for (const std::string& sound : std::exchange(audio().effects, {}))
            mixer_.play(sound, Channel::effects);
    }

    // Members are built in this order and destroyed in reverse: the window and the mixer need the
    // assets, and the presenter draws on the window's canvas.
    Log log_{std::cerr, false};
    sdl::Assets assets_;
    sdl::Window window_{assets_};
    sdl::Mixer mixer_{assets_, log_};
    Presenter presenter_{shell(), window_.canvas()};
    int ticks_ = 0;
};

// Plays the scenes to be timed. The activity is set just before the part that counts and emptied
// after it, so the ways between scenes add nothing to the frame times. Taps are recorded
// throughout, whatever the activity.
void playBusiestScreens(WatchedPlayer& player) {
    player.playTutorial();
    player.fillWarChest();
    player.activity = "reel";
    for (const ReelOutcome outcome : {ReelOutcome::cash100k, ReelOutcome::cash50k, ReelOutcome::threeSpins}) {
        player.rig(outcome);
        player.spin();
    }
    player.activity = "";
    player.press("worldBtn");
    for (int lap = 0; lap < 3; ++lap) {
        // The four arrows lead back to the first view, so every lap can start with the same one.
        for (const char* arrow : {"goEastBtn", "goEastBtn2", "goWestBtn2", "goWestbtn"}) {
            player.activity = "";
            player.press(arrow);
            player.activity = "map scroll";
            player.waitUntil([&] { return player.screen() != "scrolling"; }, "the map");
        }
    }
    player.activity = "";
    player.press("menuBtnMap");
    rebuildBase(player);

    // The strongest bases: one that repels the attack, and one that has no shield.
    for (const Kind weapon : {Kind::infantry, Kind::tanks, Kind::plane, Kind::nuke}) {
        for (const Territory territory : {Territory::usa, Territory::uae}) {
            // Asked before every battle, so a weapon that did not survive the last one is bought
            // again.
            if (!player.state().owns(weapon)) player.buy(weapon);
            player.goToCommandRoom();
            player.buyAttack();
            player.enterBase(territory);
            player.activity = std::string(wordFor(weapon)) + " battle";
            player.fightFirstTarget();
            // Keeps the ticks that follow the nuke's attack under the same activity, so they are
            // judged too.
            if (weapon == Kind::nuke) player.tick(70);
            player.activity = "";
            player.returnFromBattle();
        }
    }
    player.rig(ReelOutcome::steal);
    player.spin();
    player.press("bagBtn");
    player.press("continStlBtn");
}

void measurePlay(const fs::path& folder) {
    const ScratchFolder data(folder);
    WatchedPlayer player(data.path());
    playBusiestScreens(player);
    for (const auto& [activity, times] : player.frames) {
        // Leaves out about the slowest hundredth: of 1000 ticks, index 989 is taken and the ten
        // above it are ignored. Taps are judged by their slowest instead.
        report("tick and draw, 99th percentile: " + activity, percentile(times, 0.99), 16, "ms");
    }
    for (const auto& [kind, time] : player.taps) report("tap to picture, slowest: " + kind, time, 50, "ms");
}

void measureMemory(const fs::path& folder) {
    const ScratchFolder data(folder);
    WatchedPlayer player(data.path());
    // Only memory counts here, so the player neither sleeps nor waits before a tap, and draws just
    // every fifth picture to save time.
    player.paced = false;
    player.ticksPerPicture = 5;
    double most = 0;
    takeTour(player, [&](const Sight&) { most = std::max(most, residentMiB()); });
    report("memory over every screen and popup, most", most, 96, "MiB");

    // The tour ends in a new game.
    for (const char* control : kTutorialTaps) player.press(control);
    player.press("closeMenuBtn");
    rebuildBase(player);
    player.ticksPerPicture = 20;
    std::vector<double> readings;
    // One reading after each conquest, in order, so the two halves of the list are the early and
    // late parts of one campaign.
    for (const Territory territory : kTerritories) {
        conquer(player, territory, Kind::tanks);
        readings.push_back(residentMiB());
    }
    // With an odd number of readings the middle one belongs to the second half.
    const auto middle = readings.begin() + std::ssize(readings) / 2;
    const double firstHalf = *std::max_element(readings.begin(), middle);
    const double secondHalf = *std::max_element(middle, readings.end());
    note("memory in the first half of a campaign, most", firstHalf, "MiB");
    report("memory in its second half, most", secondHalf, 96, "MiB");
    // A leak shows as growth; the margin is for the allocator's own ups and downs.
    report("memory growth from the first half to the second", secondHalf - firstHalf, 1, "MiB");
}

}  // namespace
}  // namespace reelfront

// Each measurement is a process of its own, so that none finds memory or art left by another.
int main(int argc, char* argv[]) {
    using namespace reelfront;
    // The title entry is meant for the launch measurement, which starts it as a child, so the
    // usage line does not mention it.
    const std::map<std::string, void (*)(const fs::path&)> measurements{
        {"launch", measureLaunch}, {"save", measureSave},     {"rest", measureRest},
        {"play", measurePlay},     {"memory", measureMemory}, {"title", showTitleOnce}};
    prepareProcess();
    try {
        if (argc != 2 || !measurements.contains(argv[1]))
            throw std::invalid_argument("usage: bench launch|save|rest|play|memory");
        // The folder of this program is where bare_window is found and where the scratch folders
        // are made.
        measurements.at(argv[1])(fs::absolute(argv[0]).parent_path());
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
