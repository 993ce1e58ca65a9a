/*
 * Shows short notes when a press comes at the wrong moment, and records the Mustang body choice
 * when it does not. Each note is shown by a routine that waits and then hides it. The engine state
 * or menu flags are read afresh at each press.
 */
#include "controls/older_notes.h"

#include "platform/base/log.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

struct ExhaustNoteRow {
  std::string_view name;
  std::string_view controller;
};

constexpr ExhaustNoteRow kExhaustNotes[] = {
    {"CB400ExhaustOptions", "AudioEngineI4"},
    {"CantChangeExhaustNoteSTriple", "AudioEngineSTriple"},
    {"Jawa2sExhaustOptions", "AudioEngineJawa2s"},
    {"Ninja250ExhaustOptions", "AudioEngineNinja250"},
    {"ZX10RExhaustOptions", "AudioEngine"},
};

bool Runs(const EngineState& engine) { return engine.istartfromtouch == StartRequest::kRunning; }

// A coroutine holds the note by reference across the wait, so the note must outlive it.
Routine ShowFor(Object& note, double seconds) {
  note.Show();
  co_await Seconds{seconds};
  note.Hide();
}

}  // namespace

CantChangeExhaustNote::CantChangeExhaustNote(Object& object, std::string_view member, RunState& run,
                                             Object& note)
    : Behaviour(object),
      engine_(run.Engine(MemberRow(kExhaustNotes, member).controller)),
      note_(note) {}

void CantChangeExhaustNote::ExhaustCantChangeNote() {
  // With the engine in any state but kRunning, the press shows nothing.
  if (Runs(engine_)) StartRoutine("ExhaustCantChangeNoteoff", ShowFor(note_, 2));
}

MustangVehicleOptions::MustangVehicleOptions(Object& object, RunState& run, const MenuItems& items,
                                             Object& Cantchangecarwhileengineon)
    : VehicleOptions(object, "MustangVehicleOptions", run, items),
      note_(Cantchangecarwhileengineon) {}

void MustangVehicleOptions::GT350Activate() {
  if (!Refuses()) run_.menus.iMustang = 350;
}

void MustangVehicleOptions::GT500Activate() {
  if (Refuses()) return;
  log::Debug("Mustang GT500 Activat");
  run_.menus.iMustang = 500;
}

// More than a query: a refusal also puts the note up for 3 seconds, so call it once per press and
// before iMustang is written.
bool MustangVehicleOptions::Refuses() {
  if (!Runs(run_.Engine("AudioEngineMustang"))) return false;
  StartRoutine("CarcantbestartedNoteOff", ShowFor(note_, 3));
  return true;
}

void CustomizeGT350OffNote::CustomizeforGT350OffNoteOn() {
  // Logged before the test, so it appears even when no note follows.
  log::Debug("1: Vehic eNo={}", flags_.iMustangVehicle);
  if (flags_.iMustangVehicle != 1) return;
  log::Debug("2");
  StartRoutine("CustomizeforGT350OffNote1Off", ShowFor(note_, 2));
}

}  // namespace motorhum
