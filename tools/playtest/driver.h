// Plays the real game without a window: the same screens, hit testing, drawing and save file. The playtest
// tool, the tests, the gallery and the benchmark all go through it.
#pragma once

#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "platform/file_store.h"
#include "platform/sdl/offscreen_canvas.h"
#include "playtest/fakes.h"

namespace reelfront {

struct DriverOptions {
    std::filesystem::path dataDir;
    Date now{Milliseconds(1'700'000'000'000)};
    std::uint64_t seed = 1;
    bool debug = false;
    std::ostream* log = &std::cerr;
    Disk* disk = nullptr;  // the real one, unless this is set
};

struct Look {
    bool shown = false;
    std::optional<int> frame;
    std::optional<std::string> label;
    std::optional<std::string> text;
};

struct Control {
    std::string path;
    Rect area;
};

class Driver {
public:
    // The title screen is set up, and no tick has run. Throws StoreError.
    explicit Driver(const DriverOptions& options);

    virtual ~Driver() = default;

    // Virtual, like touch(), so that the benchmark can draw and time each step.
    virtual void tick();
    void tick(int ticks);
    void wait(Milliseconds time);
    void queueRandom(double uniform) { random_.queued.push_back(uniform); }

    // Taps the centre of a control, if a finger would reach it there.
    bool tap(std::string_view path);
    virtual void touch(Point point);
    bool canTap(std::string_view path);
    std::vector<Control> tappable();

    // Both throw std::invalid_argument for a field that there is not, or a value that it cannot hold.
    StoreValue get(const std::string& field) const;
    void set(const std::string& field, StoreValue value);

    std::string screen();
    Look look(std::string_view path);
    // The effects played since this was last called.
    std::vector<std::string> sounds();
    void shot(const std::filesystem::path& file);

    Main& shell() { return shell_; }
    GameState& state() { return shell_.game().state(); }
    const Clock& clock() const { return clock_; }
    RecordingAudio& audio() { return audio_; }
    RecordingDevice& device() { return device_; }

private:
    const Field& field(const std::string& name) const;
    Button* reachable(std::string_view path);
    std::string pathTo(const Node& node);

    Log log_;
    Disk realDisk_;
    FileStore store_;
    ManualClock clock_;
    LoadedRandom random_;
    RecordingAudio audio_;
    RecordingDevice device_;
    Main shell_{{store_, clock_, random_, audio_, device_, device_, log_}};
    std::map<std::string, Field> fields_;
    std::optional<sdl::OffscreenCanvas> canvas_;
};

}  // namespace reelfront
