// What a replay notes of each frame, and the files that it writes.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace motorhum {

struct TraceRow {
  struct Engine {
    int itrate = 0;
    int rpm1 = 0;
    int gear = 0;
    int set = 0;
    float throttle = 0;

    bool operator==(const Engine&) const = default;
  };

  double time = 0;  // when the frame began; the rest is as the frame left it
  std::string scene;
  std::optional<Engine> engine;  // in a scene that has one
  std::vector<std::string> playing;

  bool operator==(const TraceRow&) const = default;
};

// Both write the file whole or leave what was there. They throw std::runtime_error, naming the
// file, when it cannot be written in full.
void WriteTrace(std::span<const TraceRow> rows, const std::filesystem::path& file);
void WriteWav(std::span<const float> stereo, const std::filesystem::path& file);

}  // namespace motorhum
