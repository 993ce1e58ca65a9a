// A world with synthetic clips, whose sound is rendered frame by frame or as a device would ask.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/scene/world.h"

namespace motorhum {

inline constexpr int kFrame = kSampleRate / kFramesPerSecond;

inline Clip Level(float level, Samples length = kSampleRate) {
  return Clip(std::vector<float>(length, level));
}

inline Clip Sine(double hertz, float amplitude) {
  std::vector<float> samples(kSampleRate);
  for (int i = 0; i < kSampleRate; ++i) {
    samples[i] = amplitude * std::sin(2 * std::numbers::pi * hertz * ToSeconds(i));
  }
  return Clip(std::move(samples));
}

// One second that rises from 0 to 0.5, so that a sample tells where in the clip it came from.
inline Clip Ruler() {
  std::vector<float> samples(kSampleRate);
  for (int i = 0; i < kSampleRate; ++i) samples[i] = 0.5 * ToSeconds(i);
  return Clip(std::move(samples));
}
inline Samples RulerPosition(float sample) { return ToSamples(2 * sample); }

struct AudioRig {
  AudioSource& Add(Clip clip, bool loop = false) {
    const std::string name = std::to_string(world.audio().sources().size());
    world.audio().clips().Register(name, std::move(clip));
    return world.AddObject(name).Add<AudioSource>(name, loop);
  }

  void Render(Samples count) {
    std::vector<float> buffer(count * Mixer::kChannels);
    mixer.Render(buffer);
    for (Samples i = 0; i < count; ++i) {
      left.push_back(buffer[2 * i]);
      right.push_back(buffer[2 * i + 1]);
    }
  }

  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      world.Step();
      Render(kFrame);
    }
  }

  // The first sample from `from` on at which the left channel is above `level`.
  Samples FirstAbove(float level, Samples from = 0) const {
    return std::find_if(left.begin() + from, left.end(), [&](float x) { return x > level; }) -
           left.begin();
  }

  double Decibels(double from_seconds, double to_seconds) const {
    double energy = 0;
    for (Samples i = ToSamples(from_seconds); i < ToSamples(to_seconds); ++i) {
      energy += double{left.at(i)} * left.at(i);
    }
    return 10 * std::log10(energy / ToSamples(to_seconds - from_seconds));
  }

  double clock() { return world.audio().clock(); }

  World world;
  Mixer& mixer = world.audio().OpenOutput();
  std::vector<float> left;
  std::vector<float> right;
};

}  // namespace motorhum
