// The set that each scene with sound sets opens on, for the tests that leave a scene and come back
// in the same run: most open on the same set every visit, and a few on the one last chosen.
#pragma once

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string_view>

namespace motorhum {

struct OpeningSet {
  std::string_view scene;
  int first;   // the set of its first visit in a run
  bool keeps;  // a later visit opens on the set that the last one left
};

inline constexpr OpeningSet kOpeningSets[] = {
    {"MotorhumScene-ZX10", 0, false},
    {"MotorhumScene-ZX10Classic", 0, false},
    {"MotorhumScene-ZX10Split", 0, true},
    {"MotorhumScene-Drag", 0, false},
    {"MotorhumScene-ZX25", 0, false},
    {"MotorhumScene-H2", 0, false},
    // The Akra is the Speed Triple's own exhaust.
    {"MotorhumScene-STriple", 1, false},
    {"MotorhumScene-STripleClassic", 1, false},
    {"MotorhumScene-CB400", 0, false},
    {"MotorhumScene-CB400Classic", 0, false},
    {"MotorhumScene-Ninja250", 0, false},
    {"MotorhumScene-Ninja250Classic", 0, false},
    {"MotorhumScene-Jawa", 0, false},
    {"MotorhumScene-JawaClassic", 0, false},
    {"MotorhumScene-Vespa", 0, false},
    {"MotorhumScene-VespaClassic", 0, false},
    {"MotorhumScene-GTRR35", 0, false},
    {"MotorhumScene-GTRR35Classic", 0, false},
    {"MotorhumScene-Aventador", 0, false},
    {"MotorhumScene-Supra", 0, false},
    {"MotorhumScene-Ferrari488", 0, false},
    {"MotorhumScene-Hellcat", 0, false},
    {"MotorhumScene-Mustang", 0, false},
    {"MotorhumScene-MustangClassic", 0, false},
    {"MotorhumScene-GTRR34", 0, true},
    {"MotorhumScene-GTRR34Classic", 0, true},
    {"MotorhumScene-CorvetteZR1", 0, false},
    {"MotorhumScene-CorvetteZR1Classic", 0, false},
};

inline void PrintTo(const OpeningSet& row, std::ostream* out) { *out << row.scene; }

// Null for a scene that has no row.
inline const OpeningSet* OpeningSetOf(std::string_view scene) {
  const auto* row = std::ranges::find(kOpeningSets, scene, &OpeningSet::scene);
  return row == std::end(kOpeningSets) ? nullptr : row;
}

}  // namespace motorhum
