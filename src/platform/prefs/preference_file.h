// The SQLite file behind the preferences. Failures are std::runtime_errors that give the reason.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/prefs/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace motorhum {

class PreferenceFile {
 public:
  struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
  };

  // Opens or creates the file, and reads it into `values`, even where it cannot be written.
  PreferenceFile(const std::filesystem::path& path, PreferenceValues& values);

  // Renames the file and its journals to a name that is free, and returns that name.
  static std::filesystem::path MoveAside(const std::filesystem::path& path);

  // Writes all of the values or none. False when another running copy is writing just now.
  bool TryWrite(const PreferenceValues& values);
  void WaitWhenBusy(bool wait);

  const std::filesystem::path& path() const { return path_; }

 private:
  struct Close {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Close>;

  void CheckIntegrity();
  void Read(PreferenceValues& values);
  void UseWriteAheadLog();
  Statement Prepare(const char* sql);
  int Execute(const char* sql);
  int Check(int status) const;

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, Close> database_;
};

}  // namespace motorhum
