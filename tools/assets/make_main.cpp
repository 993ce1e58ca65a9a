// motorhum-make-assets is what the build runs to make the clips and the models: motorhum-assets
// without the commands for a user's own files, which build the scenes and so would have the making
// wait until the whole app is compiled.
#include "assets/making/commands.h"

int main(int argc, char** argv) {
  using namespace motorhum::assets;
  return RunCommands(argc, argv, "motorhum-make-assets", "Makes Motorhum's clips and models",
                     {AddClipsCommand, AddModelsCommand});
}
