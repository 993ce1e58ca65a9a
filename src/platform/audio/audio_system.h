// The main thread's side of the sound: the audio clock, the listener, the clips, and the hand-over
// of each frame to the mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/clip_library.h"
#include "platform/audio/samples.h"
#include "platform/base/asset_paths.h"

namespace motorhum {

class AudioSource;
class Mixer;

class AudioSystem {
 public:
  explicit AudioSystem(AssetPaths paths);
  ~AudioSystem();

  // The audio clock, in seconds and in samples. It stands still for the length of a frame.
  double clock() const { return ToSeconds(now_); }
  Samples now() const { return now_; }

  float listener_volume() const { return listener_volume_; }
  void set_listener_volume(float volume);

  ClipLibrary& clips() { return clips_; }
  // In the order they were made.
  std::span<const AudioSource* const> sources() const { return sources_; }

  // Hands the frame to the mixer as one batch, and moves the clock on by its length.
  void EndFrame(double seconds);

  // Moves the clock over time that passed without frames, as the sound played on through it.
  void Skip(double seconds) { now_ += ToSamples(seconds); }

  // Nothing is mixed, or queued, unless an output is open. Whoever opens one calls the mixer's
  // Render(), from any one thread, and stops doing so before closing it.
  Mixer& OpenOutput();
  void CloseOutput();

 private:
  friend class AudioSource;

  void Add(const AudioSource& source) { sources_.push_back(&source); }
  void Remove(const AudioSource& source) { std::erase(sources_, &source); }
  std::uint64_t NewPlaybackId() { return ++last_playback_id_; }
  void Submit();

  ClipLibrary clips_;
  std::vector<const AudioSource*> sources_;
  std::unique_ptr<Mixer> mixer_;
  Samples now_ = 0;
  float listener_volume_ = 1;
  std::uint64_t last_playback_id_ = 0;
};

}  // namespace motorhum
