// Files that are written whole or not at all.
#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string_view>

namespace motorhum {

// For a `write` below: the errno of the write that failed, or that of an I/O error where it left
// none. Clear errno before the writing begins.
inline int FailedWrite() { return errno != 0 ? errno : EIO; }

// Writes `file` through `write`, which writes to the path it is given and returns 0, or the errno
// of the write that failed. It is given a new file beside `file`, which takes its place only once
// it is written in full; else it is removed, and a file that was there is left as it was. The new
// file takes the old one's mode, and its group where this user may give it that group; another
// hard link to the old file keeps the old contents. A link to a file has that file replaced. A file
// that this user may not write is refused, and one that may be written, in a folder where nothing
// can be made beside it, is written where it is. What is no file of its own, such as /dev/null, a
// fifo, a link to either, or a link through /proc such as /dev/stdout, is written to where it is.
// Throws std::runtime_error, naming `file`, when it cannot be written.
void WriteWhole(const std::filesystem::path& file,
                const std::function<int(const std::filesystem::path& to)>& write);

// Before `file` is written: throws std::runtime_error for an empty name, and, where `extension` is
// not empty, for the name of a file, or of nothing yet, that does not end in it in any case. What
// is no file of its own, as above, takes it whatever its name. `what` is such as "the picture", and
// `kind` such as "a PNG".
void CheckOutputName(const std::filesystem::path& file, std::string_view what,
                     std::string_view kind = {}, std::string_view extension = {});

}  // namespace motorhum
