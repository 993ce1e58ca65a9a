#include "platform/prefs/preference_file.h"

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/file_errors.h"

namespace motorhum {
namespace {

constexpr int kBusyMilliseconds = 1000;

std::string_view Text(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text != nullptr ? text : "";
}

// Why this user may not make or write `file`, as an errno; 0 where nothing stands in the way.
int WriteError(const std::filesystem::path& file) {
  struct stat own {};
  if (stat(file.c_str(), &own) == 0) {
    if (S_ISDIR(own.st_mode)) return EISDIR;
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 ? errno : 0;
  }
  if (errno != ENOENT) return errno;
  // A missing file is made in the first folder above it that is there, with the folders between.
  std::error_code ignored;
  std::filesystem::path folder = file.parent_path();
  while (folder.has_relative_path() && !std::filesystem::exists(folder, ignored)) {
    folder = folder.parent_path();
  }
  return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 ? errno : 0;
}

// Why SQLite could neither open nor write `file`, in a user's words, where SQLite says only that it
// could not; SQLite's errno is of no use, since where it may not make the file it tries to read it.
std::optional<std::string> CannotWrite(int status, const std::filesystem::path& file) {
  if (status != SQLITE_CANTOPEN && status != SQLITE_READONLY) return std::nullopt;
  const int error = WriteError(file);
  if (error == 0) return std::nullopt;
  return "it cannot be written: " + FileErrorInWords(error);
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& path, PreferenceValues& values)
    : path_(std::filesystem::absolute(path)) {
  std::error_code ignored;  // opening the file tells the same story
  std::filesystem::create_directories(path_.parent_path(), ignored);
  sqlite3* database = nullptr;
  const int status = sqlite3_open(path_.c_str(), &database);
  database_.reset(database);
  Check(status);

  WaitWhenBusy(true);
  CheckIntegrity();
  Check(Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)"));
  Read(values);
  UseWriteAheadLog();
  WaitWhenBusy(false);
}

std::filesystem::path PreferenceFile::MoveAside(const std::filesystem::path& path) {
  std::string aside = path.string() + ".damaged";
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = fmt::format("{}.damaged-{}", path.string(), n);
  }
  std::filesystem::rename(path, aside);
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::error_code absent;
    std::filesystem::rename(path.string() + suffix, aside + suffix, absent);
  }
  return aside;
}

bool PreferenceFile::TryWrite(const PreferenceValues& values) {
  const int status = Execute("BEGIN IMMEDIATE");
  if (status == SQLITE_BUSY) return false;
  Check(status);
  const Statement write = Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
  for (const auto& [key, value] : values) {
    Check(sqlite3_bind_text(write.get(), 1, key.c_str(), -1, SQLITE_STATIC));
    const int* whole = std::get_if<int>(&value);
    Check(whole != nullptr ? sqlite3_bind_int(write.get(), 2, *whole)
                           : sqlite3_bind_double(write.get(), 2, std::get<float>(value)));
    Check(sqlite3_step(write.get()));
    Check(sqlite3_reset(write.get()));
  }
  Check(Execute("COMMIT"));
  return true;
}

void PreferenceFile::WaitWhenBusy(bool wait) {
  sqlite3_busy_timeout(database_.get(), wait ? kBusyMilliseconds : 0);
}

void PreferenceFile::CheckIntegrity() {
  // Closing a file folds its log into it, and a damaged one must stay as it was found.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const Statement check = Prepare("PRAGMA quick_check(1)");
  Check(sqlite3_step(check.get()));
  if (Text(check.get(), 0) != "ok") throw Damaged(sqlite3_errstr(SQLITE_CORRUPT));
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PreferenceFile::Read(PreferenceValues& values) {
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  PreferenceValues stored;
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    const std::string key(Text(rows.get(), 0));
    const int type = sqlite3_column_type(rows.get(), 1);
    if (type == SQLITE_INTEGER) stored[key] = sqlite3_column_int(rows.get(), 1);
    if (type == SQLITE_FLOAT)
      stored[key] = static_cast<float>(sqlite3_column_double(rows.get(), 1));
  }
  values.merge(stored);
}

// With a write-ahead log a commit survives a kill, yet does not wait for the disk.
void PreferenceFile::UseWriteAheadLog() {
  // Two copies that start together collide here, and SQLite does not wait; the other one sets it.
  const int status = Execute("PRAGMA journal_mode = WAL");
  if (status != SQLITE_BUSY) Check(status);
  Check(Execute("PRAGMA synchronous = NORMAL"));
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

int PreferenceFile::Execute(const char* sql) {
  return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int PreferenceFile::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
  const char* reason = sqlite3_errmsg(database_.get());
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw Damaged(reason);
  if (const auto why = CannotWrite(status, path_)) {
    throw std::runtime_error(*why);
  }
  throw std::runtime_error(reason);
}

void PreferenceFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

void PreferenceFile::Close::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

}  // namespace motorhum
