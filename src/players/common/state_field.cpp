/*
 * Finds a field of an engine state block by its text name and returns a reference into the
 * caller's own block, so that a write through it changes that block.
 */
#include "players/common/state_field.h"

#include <utility>

#include <fmt/core.h>

#include "players/catalogue/catalogue.h"

namespace motorhum {
namespace {

// Pointers to members hold no block of their own, so one table serves whichever state block is
// passed in. A row can name an int field only once it is listed here.
constexpr std::pair<std::string_view, int EngineState::*> kIntFields[] = {
    {"idlingvol", &EngineState::idlingvol},
    {"idlingvolsport", &EngineState::idlingvolsport},
    {"idlingvolStock", &EngineState::idlingvolStock},
    {"idlingvolAft1", &EngineState::idlingvolAft1},
    {"idlingvolStockTit", &EngineState::idlingvolStockTit},
    {"idlingvolRoush", &EngineState::idlingvolRoush},
    {"idlingvolBorla1", &EngineState::idlingvolBorla1},
    {"idlingvolGT350", &EngineState::idlingvolGT350},
    {"idlingvolInterior", &EngineState::idlingvolInterior},
    {"ifadeinidling", &EngineState::ifadeinidling},
    {"ifadeoutidling", &EngineState::ifadeoutidling},
    {"ifadeinnfsr", &EngineState::ifadeinnfsr},
    {"ifadeoutnfsr", &EngineState::ifadeoutnfsr},
    {"ifadeoutsli", &EngineState::ifadeoutsli},
    {"ifadeoutfsi1", &EngineState::ifadeoutfsi1},
    {"ifadeoutblip", &EngineState::ifadeoutblip},
    {"ifadeoutblipc", &EngineState::ifadeoutblipc},
};

}  // namespace

// Names must match exactly, case included: "idlingvolstock" would throw where "idlingvolStock" is
// found. The reference lasts no longer than `engine` does.
int& IntField(EngineState& engine, std::string_view name) {
  for (const auto& [known, field] : kIntFields) {
    if (known == name) return engine.*field;
  }
  throw CatalogueError(fmt::format("the state block has no flag or volume \"{}\"", name));
}

// The delays are floats, so they cannot stand in the table of int members.
float& DelayField(EngineState& engine, std::string_view name) {
  if (name == "dtpop") return engine.dtpop;
  if (name == "dtcrackle") return engine.dtcrackle;
  throw CatalogueError(fmt::format("the state block has no delay \"{}\"", name));
}

}  // namespace motorhum
