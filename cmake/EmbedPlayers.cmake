# Run as a script: writes OUTPUT, a source file that holds the JSON files of DIR as text.
file(GLOB files RELATIVE ${DIR} ${DIR}/*.json)
set(entries "")
foreach(name IN LISTS files)
  file(READ ${DIR}/${name} text)
  string(APPEND entries "      {\"data/players/${name}\", R\"json(${text})json\"},\n")
endforeach()

file(WRITE ${OUTPUT} "// Made by cmake/EmbedPlayers.cmake.
#include \"players/catalogue/catalogue.h\"

std::span<const motorhum::CatalogueFile> motorhum::Catalogue::BuiltInFiles() {
  static constexpr CatalogueFile kFiles[] = {
${entries}  };
  return kFiles;
}
")
