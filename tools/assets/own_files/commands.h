// The commands of motorhum-assets that are for a user's own files: what each recording must be,
// and a check of a folder of them. Both build the app's scenes, which the making does not need.
#pragma once

#include <CLI/CLI.hpp>

#include "assets/making/commands.h"

namespace motorhum::assets {

void AddListCommand(CLI::App& app, Options& options);
// Fails, with no message of its own, if the app would warn of anything in the folder.
void AddCheckCommand(CLI::App& app, Options& options);

}  // namespace motorhum::assets
