// Plays the mixer on the system's default sound device, whenever there is one. Without one the app
// runs on, silent. Main thread only; the mixing itself happens on SDL's audio thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace motorhum {

class AudioSystem;

// Puts the calling thread ahead of all ordinary ones, if the user may. The nice value that SDL asks
// for is not enough: among busy cores such a thread still wakes whole buffers late.
bool AskForRealTime();

class AudioDevice {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int kBufferFrames = 256;
  static constexpr std::chrono::seconds kRetryPeriod{2};

  explicit AudioDevice(AudioSystem& audio);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Notices a device that has gone, and now and then looks for one. Call it every frame.
  void Poll(Clock::time_point now = Clock::now());

  bool is_open() const { return device_ != 0; }

 private:
  void TryToOpen();
  void Close();
  void ReportSilence(std::string_view reason);

  AudioSystem& audio_;
  std::uint32_t device_ = 0;
  Clock::time_point next_try_;
  bool sdl_started_ = false;
  bool silence_reported_ = false;
};

}  // namespace motorhum
