#include "platform/sdl/mixer.h"

#include <SDL_mixer.h>

#include <map>

#include "platform/sdl/handles.h"
#include "platform/sdl/system.h"

namespace reelfront::sdl {
namespace {

constexpr int kSampleRate = 44100;
// 46 ms: a click still lands within about a tick of its tap, and the sound thread wakes half as often as it
// would with 1,024, which shows in what a screen at rest costs.
constexpr int kBufferSamples = 2048;
constexpr int kVoices = 16;
constexpr int kReelVoice = 0;  // the others carry effects
constexpr int kAnyVoice = -1;
constexpr int kMusicLoops = 99'999;

}  // namespace

struct Mixer::Device {
    Device() {
        const QuietProbe quiet;
        // The mixer runs at the files' own rate, whatever the device's, so that the music loops without a
        // click.
        open = audio.started() &&
               Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples, nullptr, 0) == 0;
        if (!open) return;
        Mix_AllocateChannels(kVoices);
        Mix_ReserveChannels(kReelVoice + 1);
    }

    ~Device() {
        effects.clear();
        music.reset();
        if (open) Mix_CloseAudio();
        Mix_Quit();
    }

    void applyVolumes() {
        const auto level = [this](Channel channel) {
            return static_cast<int>(volumes[channel] * globalVolume * MIX_MAX_VOLUME);
        };
        Mix_Volume(kAnyVoice, level(Channel::effects));
        Mix_Volume(kReelVoice, level(Channel::reel));
        Mix_VolumeMusic(level(Channel::music));
    }

    Subsystem audio{SDL_INIT_AUDIO};
    bool open = false;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
    Handle<Mix_Music, Mix_FreeMusic> music;
    std::map<Channel, float> volumes{{Channel::effects, 1}, {Channel::reel, 1}, {Channel::music, 1}};
    float globalVolume = 1;
};

Mixer::Mixer(const Assets& assets, const Log& log)
    : assets_(assets), log_(log), device_(std::make_unique<Device>()) {
    if (device_->open) return;
    log.warn("no sound device (", SDL_GetError(), "); playing without sound");
    device_.reset();
}

Mixer::~Mixer() = default;

// A sound that will not decode is no reason to stop a handler halfway, so it is only reported.
void Mixer::play(std::string_view sound, Channel channel) {
    if (!device_) return;
    const std::string file = "sound/" + std::string(sound) + ".ogg";
    try {
        if (channel == Channel::music) {
            device_->music.reset(Mix_LoadMUSType_RW(assets_.open(file), MUS_OGG, /*freesrc=*/1));
            if (!device_->music) assets_.reportBroken(file);
            Mix_PlayMusic(device_->music.get(), kMusicLoops);
            return;
        }
        auto& effect = device_->effects[file];
        if (!effect) effect.reset(Mix_LoadWAV_RW(assets_.open(file), /*freesrc=*/1));
        if (!effect) assets_.reportBroken(file);
        Mix_PlayChannel(channel == Channel::reel ? kReelVoice : kAnyVoice, effect.get(), 0);
    } catch (const std::runtime_error& error) {
        log_.warn(error.what());
    }
}

void Mixer::stop(Channel channel) {
    if (!device_) return;
    if (channel == Channel::music) Mix_HaltMusic();
    if (channel == Channel::reel) Mix_HaltChannel(kReelVoice);
}

void Mixer::setVolume(Channel channel, float volume) {
    if (!device_) return;
    device_->volumes[channel] = volume;
    device_->applyVolumes();
}

void Mixer::setGlobalVolume(float volume) {
    if (!device_) return;
    device_->globalVolume = volume;
    device_->applyVolumes();
}

}  // namespace reelfront::sdl
