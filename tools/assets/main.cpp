// motorhum-assets makes the clips and the models that the app ships with, says what a recording of
// one's own must be, and checks a folder of them.
#include "assets/making/commands.h"
#include "assets/own_files/commands.h"

int main(int argc, char** argv) {
  using namespace motorhum::assets;
  return RunCommands(
      argc, argv, "motorhum-assets",
      "Says what each recording of your own must be, and checks a folder of your own recordings "
      "and models as the app reads it; also makes Motorhum's own clips and models",
      {AddCheckCommand, AddClipsCommand, AddListCommand, AddModelsCommand});
}
