/*
 * Converts shape files to .glb files in parallel, one asynchronous task per name, then prints a
 * triangle count for each in the order of the names.
 */
#include "assets/shapes/make_models.h"

#include <algorithm>
#include <future>

#include <fmt/core.h>

#include "assets/shapes/glb_writer.h"
#include "assets/shapes/shape_file.h"

namespace motorhum::shapes {

void MakeModels(const std::filesystem::path& shapes, const std::filesystem::path& out,
                std::vector<std::string> names) {
  if (names.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator{shapes}) {
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the output repeatable.
    std::ranges::sort(names);
  }
  std::filesystem::create_directories(out);

  std::vector<std::future<std::size_t>> triangles;
  triangles.reserve(names.size());
  for (const std::string& name : names) {
    // The paths are captured by reference: futures from std::async wait in their destructors, so
    // no task outlives this call even when get() below rethrows an error.
    triangles.push_back(std::async(std::launch::async, [&shapes, &out, name] {
      const Design design = ReadShapeFile(shapes / (name + ".json"));
      WriteGlb(design, out / (name + ".glb"));
      return design.root.Flatten().triangles.size();
    }));
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    fmt::print("{}.glb: {} triangles\n", names[i], triangles[i].get());
  }
}

}  // namespace motorhum::shapes
