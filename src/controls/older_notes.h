// The older menus' notes, which come and go without a fade. Of two presses close together, the
// first one's wait hides the note.
#pragma once

#include <string_view>

#include "controls/older_menus.h"

namespace motorhum {

// It only informs: the engine's controller does the refusing.
class CantChangeExhaustNote : public Behaviour {
 public:
  // `member`, such as "CB400ExhaustOptions", decides whose engine it watches.
  CantChangeExhaustNote(Object& object, std::string_view member, RunState& run, Object& note);

  void ExhaustCantChangeNote();

 private:
  const EngineState& engine_;
  Object& note_;
};

// It only records the choice of body, which the engine's controller carries out.
class MustangVehicleOptions : public VehicleOptions {
 public:
  MustangVehicleOptions(Object& object, RunState& run, const MenuItems& items,
                        Object& Cantchangecarwhileengineon);

  void GT350Activate();
  void GT500Activate();

 private:
  bool Refuses();

  Object& note_;
};

class CustomizeGT350OffNote : public Behaviour {
 public:
  CustomizeGT350OffNote(Object& object, const RunState& run, Object& note)
      : Behaviour(object), flags_(run.menus), note_(note) {}

  // Only while the drop-down of the bodies is open.
  void CustomizeforGT350OffNoteOn();
  void CustomizeforGT350OffNoteOff() { note_.Hide(); }

 private:
  const MenuFlags& flags_;
  Object& note_;
};

}  // namespace motorhum
