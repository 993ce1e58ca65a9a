// Ints and floats by key. They live in memory, and in an SQLite file too once one is opened. A key
// holds one kind of value: read as the other kind, it counts as absent. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace motorhum {

class PreferenceFile;

using PreferenceValues = std::map<std::string, std::variant<int, float>, std::less<>>;

class Preferences {
 public:
  Preferences();
  ~Preferences();

  // Loads the file, and stores later changes in it. A damaged file is moved aside and a new one
  // begun; one that cannot be written leaves the values in memory. Either gets one warning.
  void Open(const std::filesystem::path& file);

  int GetInt(std::string_view key, int absent = 0) const { return Get(key, absent); }
  float GetFloat(std::string_view key, float absent = 0) const { return Get(key, absent); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }

  // Stores the frame's changes as one transaction. It writes only the keys that changed, so that a
  // second running copy keeps its own.
  void Commit();

 private:
  template <typename T>
  T Get(std::string_view key, T absent) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : absent;
  }
  void Set(std::string_view key, std::variant<int, float> value);

  PreferenceValues values_;
  PreferenceValues unsaved_;
  std::unique_ptr<PreferenceFile> file_;
};

}  // namespace motorhum
