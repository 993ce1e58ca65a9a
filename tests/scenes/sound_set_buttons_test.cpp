// Which button selects each sound set, as docs/recordings.md tells it to a user who records one:
// `motorhum-assets list` gives a set by its number, and the app shows only the buttons.
#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/drive.h"
#include "support/opening_sets.h"

namespace motorhum {
namespace {

// By set number, the labels of the buttons that select it.
using SetButtons = std::map<int, std::set<std::string>>;

// The words on a button, without its icon.
std::string LabelOf(const Button& button) {
  std::string label;
  button.object().ForEach<Text>([&label](const Text& text) {
    if (text.style.font == Font::kIcons) return;
    label += (label.empty() ? "" : " ") + text.text;
  });
  return label;
}

// Presses of a scene's buttons, each in a visit of its own and all in one run, where every visit
// opens on the set that the first one did; see BeginOnTheFirstSet for the scenes that keep a set.
class Visits {
 public:
  explicit Visits(std::string scene)
      : scene_(std::move(scene)), drive_(std::make_unique<Drive>(scene_)) {
    const OpeningSet* row = OpeningSetOf(scene_);
    keeps_ = row != nullptr && row->keeps;
    if (has_engine()) first_set_ = drive_->probe().sound_set();
    for (const Button* button : Buttons()) labels_.push_back(LabelOf(*button));
  }

  bool has_engine() { return drive_->app().run().probe != nullptr; }
  int first_set() const { return first_set_; }
  const std::vector<std::string>& labels() const { return labels_; }

  // The set that the scene plays after these presses, by the buttons' places in it; nothing if one
  // of them left it. With `any_start`, the visit may begin on the set that the last one left.
  std::optional<int> SetAfter(std::initializer_list<std::size_t> presses, bool any_start = false) {
    drive_->Open(scene_);
    if (!any_start) BeginOnTheFirstSet();
    for (const std::size_t button : presses) {
      Buttons().at(button)->Press();
      drive_->Step();
      if (drive_->world().scenes().current() != scene_) return std::nullopt;
    }
    return drive_->probe().sound_set();
  }

 private:
  // A scene that keeps the last visit's set needs a fresh run for the visit to begin on the first.
  // Any other scene that opens on another set is at fault, and the fresh run keeps that one fault
  // out of the reading of every button after it.
  void BeginOnTheFirstSet() {
    const int opened = drive_->probe().sound_set();
    if (opened == first_set_) return;
    if (!keeps_) {
      ADD_FAILURE() << scene_ << " opened on set " << opened
                    << ", which its last visit left, and not on set " << first_set_;
    }
    drive_ = std::make_unique<Drive>(scene_);
  }

  // In the order in which the scene holds them, which is the same on every visit.
  std::vector<Button*> Buttons() {
    std::vector<Button*> buttons;
    drive_->world().root().ForEach<Button>([&](Button& button) { buttons.push_back(&button); });
    return buttons;
  }

  std::string scene_;
  std::unique_ptr<Drive> drive_;
  bool keeps_ = false;
  int first_set_ = 0;
  std::vector<std::string> labels_;
};

// The buttons that select a set, found by pressing every button of the scene with the engine off.
// One that selects the set that the scene opens on shows as such only after another has left it.
SetButtons FindSetButtons(const std::string& scene) {
  Visits visits(scene);
  if (!visits.has_engine()) return {};
  SetButtons found;
  std::vector<std::size_t> others;
  std::optional<std::size_t> leaver;
  for (std::size_t button = 0; button < visits.labels().size(); ++button) {
    const std::optional<int> set = visits.SetAfter({button});
    if (!set) continue;
    if (*set == visits.first_set()) {
      others.push_back(button);
    } else {
      found[*set].insert(visits.labels()[button]);
      leaver = leaver.value_or(button);
    }
  }
  if (!leaver) return {};
  for (const std::size_t button : others) {
    // After the leaver the set is not the first one, whatever the last visit left.
    if (visits.SetAfter({*leaver, button}, /*any_start=*/true) == visits.first_set()) {
      found[visits.first_set()].insert(visits.labels()[button]);
    }
  }
  return found;
}

// The cells of a row of a table, without the spaces about them.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream line(row.substr(1));
  for (std::string cell; std::getline(line, cell, '|');) {
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
  }
  return cells;
}

// What a cell lists between commas.
std::vector<std::string> Items(const std::string& cell) {
  std::vector<std::string> items;
  std::stringstream list(cell);
  for (std::string item; std::getline(list >> std::ws, item, ',');) items.push_back(item);
  return items;
}

// Read off the table of docs/recordings.md whose head is | Scenes | Set 0 | Set 1 | ...: a row
// lists its scenes, and under each set the labels of its buttons.
std::map<std::string, SetButtons> DocumentedSetButtons() {
  std::ifstream file(MOTORHUM_DOCS_DIR "/recordings.md");
  std::map<std::string, SetButtons> documented;
  std::vector<int> sets;
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with('|')) {
      sets.clear();
      continue;
    }
    const std::vector<std::string> cells = Cells(line);
    if (cells.front() == "Scenes" && cells.size() > 1 && cells[1] == "Set 0") {
      for (std::size_t i = 1; i < cells.size(); ++i) sets.push_back(std::stoi(cells[i].substr(4)));
      continue;
    }
    if (sets.empty() || cells.front().starts_with("---")) continue;
    for (std::string scene : Items(cells.front())) {
      std::erase(scene, '`');
      for (std::size_t i = 1; i < cells.size() && i <= sets.size(); ++i) {
        for (const std::string& label : Items(cells[i])) {
          documented[scene][sets[i - 1]].insert(label);
        }
      }
    }
  }
  return documented;
}

TEST(SoundSetButtons, AreEachNamedInTheRecordingsDocWithTheSetThatTheySelect) {
  const std::map<std::string, SetButtons> documented = DocumentedSetButtons();
  ASSERT_FALSE(documented.empty()) << "docs/recordings.md has no table of the sets' buttons";
  App app;
  const SceneManager& scenes = app.world().scenes();
  for (const std::string& scene : scenes.Names()) {
    const auto row = documented.find(scene);
    const SetButtons found = FindSetButtons(scene);
    EXPECT_EQ(row == documented.end() ? SetButtons{} : row->second, found) << scene;
    if (found.size() > 1) {
      EXPECT_NE(OpeningSetOf(scene), nullptr)
          << scene << " has sets, but no row of support/opening_sets.h says which it opens on";
    }
  }
  for (const auto& [scene, buttons] : documented) {
    EXPECT_TRUE(scenes.Has(scene)) << scene << " is in the table, but not in the app";
  }
}

}  // namespace
}  // namespace motorhum
