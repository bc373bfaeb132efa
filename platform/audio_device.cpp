// Opening and closing the shared output through SDL and SDL_mixer.
#include "platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/mix_bus.h"
#include "platform/sdl_start.h"

namespace platform {

namespace {

// Mixing buffer in sample frames: about 23 ms, short enough for a shot to sound with the click.
constexpr int kMixFrames = 1024;

int claims = 0;  // UI thread only

bool OpenShared() {
  if (!InitSdlSubSystem(SDL_INIT_AUDIO)) return false;
  // No format changes allowed: SDL converts for the hardware, and the game always mixes in the
  // format the header names.
  if (Mix_OpenAudioDevice(kAudioFrequency, AUDIO_S16SYS, kAudioChannels, kMixFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kReservedChannels + kContactChannels);
  Mix_ReserveChannels(kReservedChannels);
  Mix_GroupChannels(kReservedChannels, kReservedChannels + kContactChannels - 1, kContactGroup);
  InstallMixBus(kReservedChannels + kContactChannels);
  return true;
}

}  // namespace

bool InitSdlSubSystem(uint32_t flags) {
  // The window handles quitting; SDL must not take over the terminal's signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(flags) == 0;
}

bool AudioDevice::Open() {
  if (open_) return true;
  if (claims == 0 && !OpenShared()) return false;
  ++claims;
  open_ = true;
  return true;
}

void AudioDevice::Close() {
  if (!open_) return;
  open_ = false;
  if (--claims > 0) return;
  RemoveMixBus();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
