// Turns the name that a row gives to a field of the engine state block into the field itself.
#pragma once

#include <string_view>

#include "core/engine_state.h"

namespace motorhum {

// A fade flag or an idle's start volume. Both throw a CatalogueError for an unknown name.
int& IntField(EngineState& engine, std::string_view name);
float& DelayField(EngineState& engine, std::string_view name);

}  // namespace motorhum
