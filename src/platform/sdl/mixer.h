// Sound through SDL_mixer. Without a sound device it warns once and then plays nothing.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/sdl/assets.h"

namespace reelfront::sdl {

class Mixer : public Audio {
public:
    Mixer(const Assets& assets, const Log& log);
    ~Mixer() override;

    void play(std::string_view sound, Channel channel) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, float volume) override;
    void setGlobalVolume(float volume) override;

private:
    struct Device;

    const Assets& assets_;
    const Log& log_;
    std::unique_ptr<Device> device_;  // null when the game runs silent
};

}  // namespace reelfront::sdl
