/*
 * Turns the text of a script into cues in order of time, or throws at the first line that it
 * cannot read. ParseScript() cuts the text into lines and wraps each in a Words, which drops the
 * comment and the outer blanks. ReadCue() then takes the time and the verb, and ReadArguments()
 * what that verb needs. Each read uses up the front of the line, so the calls must follow the
 * order in which the words are written.
 */
#include "replay/script.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <utility>

#include <fmt/core.h>

namespace motorhum {
namespace {

// With \r among the blanks, lines that end in \r\n read the same as those that end in \n.
constexpr std::string_view kBlanks = " \t\r";
constexpr double kLatestTime = 1e6;
constexpr float kLongestHitch = 600;
constexpr float kFarthest = 1e6F;
constexpr FingerId kLastFinger = 9;

// Takes one line apart, a word at a time.
class Words {
 public:
  // A # cuts the line wherever it stands, so no name can contain one. On a line of blanks
  // find_last_not_of() gives npos, and adding 1 wraps to 0, which leaves nothing. Take(0) then
  // drops the leading blanks.
  Words(std::string_view text, int line) : rest_(text.substr(0, text.find('#'))), line_(line) {
    rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
    Take(0);
  }

  bool empty() const { return rest_.empty(); }

  std::string_view Word(std::string_view what) {
    if (empty()) Fail(what, "the end of the line");
    return Take(rest_.find_first_of(kBlanks));
  }

  // Takes names with spaces in them. On an empty line Word() is called only for its error.
  std::string_view Rest(std::string_view what) { return empty() ? Word(what) : Take(rest_.size()); }

  template <typename T>
  T Number(std::string_view what, T low, T high) {
    // The whole word must be used up: 1.5s fails because parsing stops at the s. A nan parses, but
    // fails both comparisons and so is out of range.
    const std::string_view word = Word(what);
    T number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    const bool in_range = number >= low && number <= high;
    if (error != std::errc() || end != word.end() || !in_range) Fail(what, Quoted(word));
    return number;
  }

  template <typename T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
    // Built before the word is read, because Word() needs it too if the line has ended.
    std::string what = "one of";
    for (const auto& choice : choices) what += fmt::format(" {}", choice.first);
    const std::string_view word = Word(what);
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
    }
    Fail(what, Quoted(word));
  }

  void End() const {
    if (!empty()) Fail("the end of the line", Quoted(rest_));
  }

 private:
  static std::string Quoted(std::string_view word) { return fmt::format("\"{}\"", word); }

  // Expects no leading blanks and leaves none: from "tap Start", Take(3) returns "tap" and leaves
  // "Start". After the last word the search gives npos, and min() turns that into the whole
  // length.
  std::string_view Take(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks, taken.size()), rest_.size()));
    return taken;
  }

  [[noreturn]] void Fail(std::string_view expected, std::string_view found) const {
    throw ScriptError(line_, fmt::format("expected {}, found {}", expected, found));
  }

  std::string_view rest_;
  int line_;
};

void ReadArguments(Words& words, Cue& cue) {
  switch (cue.verb) {
    case Verb::kScene:
    case Verb::kShot:
      cue.name = words.Rest("a name");
      break;
    case Verb::kTap:
    case Verb::kPress:
      cue.name = words.Word("a widget");
      break;
    case Verb::kSlide:
      cue.name = words.Word("a slider");
      cue.value = words.Number("a value", -kFarthest, kFarthest);
      break;
    case Verb::kHitch:
      cue.value = words.Number("a delay in seconds", 0.F, kLongestHitch);
      break;
    case Verb::kTouch:
      cue.finger = words.Number<FingerId>("a finger from 0 to 9", 0, kLastFinger);
      cue.point.x = words.Number("an x", -kFarthest, kFarthest);
      cue.point.y = words.Number("a y", -kFarthest, kFarthest);
      break;
    case Verb::kKey:
      cue.key = words.OneOf<Key>({{"space", Key::kSpace},
                                  {"left", Key::kLeft},
                                  {"right", Key::kRight},
                                  {"up", Key::kUp},
                                  {"down", Key::kDown}});
      cue.down = words.OneOf<bool>({{"down", true}, {"up", false}});
      break;
    case Verb::kLift:
    case Verb::kEnd:
      break;
  }
  // Refuses leftovers for every verb. A widget's name is a single word, so `tap Start Button`
  // fails here at "Button".
  words.End();
}

Cue ReadCue(Words& words, int line) {
  Cue cue{.line = line, .time = words.Number("a time in seconds", 0.0, kLatestTime)};
  cue.verb = words.OneOf<Verb>({{"scene", Verb::kScene},
                                {"tap", Verb::kTap},
                                {"press", Verb::kPress},
                                {"slide", Verb::kSlide},
                                {"hitch", Verb::kHitch},
                                {"lift", Verb::kLift},
                                {"touch", Verb::kTouch},
                                {"key", Verb::kKey},
                                {"shot", Verb::kShot},
                                {"end", Verb::kEnd}});
  ReadArguments(words, cue);
  return cue;
}

}  // namespace

ScriptError::ScriptError(int line, std::string_view reason)
    : runtime_error(fmt::format("line {}: {}", line, reason)) {}

std::vector<Cue> ParseScript(std::string_view text) {
  std::vector<Cue> cues;
  for (int line = 1; !text.empty(); ++line) {
    // Includes the newline: 7 for "0 lift\n2 end". With no newline left, npos gives way to size -
    // 1, and the length is all that remains.
    const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
    Words words(text.substr(0, text.find('\n')), line);
    text.remove_prefix(length);
    if (words.empty()) continue;

    Cue cue = ReadCue(words, line);
    // Equal times are allowed, and such cues keep the order in which they were written. Play()
    // only moves forward, so an earlier time could not be honoured.
    if (!cues.empty() && cue.time < cues.back().time) {
      throw ScriptError(line, fmt::format("its time is before that of line {}", cues.back().line));
    }
    cues.push_back(std::move(cue));
  }
  return cues;
}

}  // namespace motorhum
