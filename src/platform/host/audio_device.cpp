#include "platform/host/audio_device.h"

#include <span>
#include <utility>

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <sched.h>

#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/base/log.h"

namespace motorhum {
namespace {

void Fill(void* mixer, Uint8* buffer, int bytes) {
  [[maybe_unused]] thread_local const bool real_time = AskForRealTime();
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

// Left to itself, ALSA prints eight lines at every try for a device that is not there.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool AskForRealTime() {
  constexpr sched_param kModest{.sched_priority = 10};  // below the sound server's
  return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &kModest) == 0;
}

AudioDevice::AudioDevice(AudioSystem& audio) : audio_(audio) {
  snd_lib_error_set_handler(IgnoreAlsaMessage);
  Poll();
}

AudioDevice::~AudioDevice() {
  Close();
  if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Poll(Clock::time_point now) {
  if (is_open() && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
    Close();
    ReportSilence("it went away");
  } else if (!is_open() && now >= next_try_) {
    next_try_ = now + kRetryPeriod;
    TryToOpen();
  }
}

void AudioDevice::TryToOpen() {
  // It stays started between tries: stopping it would hold up the frame for 100 ms.
  sdl_started_ = sdl_started_ || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!sdl_started_) return ReportSilence(SDL_GetError());

  // SDL converts for a device that has another format.
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::kChannels,
                             .samples = kBufferFrames,
                             .callback = Fill,
                             .userdata = &audio_.OpenOutput()};
  device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (!is_open()) {
    ReportSilence(SDL_GetError());
    return Close();
  }
  SDL_PauseAudioDevice(device_, SDL_FALSE);
  silence_reported_ = false;
  log::Debug("Sound goes to the {} driver", SDL_GetCurrentAudioDriver());
}

void AudioDevice::Close() {
  if (is_open()) SDL_CloseAudioDevice(std::exchange(device_, 0));  // waits for the callback
  audio_.CloseOutput();
}

void AudioDevice::ReportSilence(std::string_view reason) {
  if (std::exchange(silence_reported_, true)) return;
  log::Warning("no sound device: {}; silent until there is one", reason);
}

}  // namespace motorhum
