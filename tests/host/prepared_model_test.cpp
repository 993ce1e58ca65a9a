#include "platform/render/prepared_model.h"

#include <memory>
#include <string_view>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/render/gl_context.h"
#include "support/small_model.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

// A packed file keeps a lamp's metres in its node's scale, and its vertices in the units of its
// integers: the glare goes by the metres. The small model's triangle is 2 by 2 in its node's units,
// and each node holds one.
TEST(PreparedModels, FindTheLampsOfANodeInTheModelsMetresWhateverItsScale) {
  const struct {
    std::string_view scale;
    bool glares;
  } cases[] = {
      {"[0.1, 0.1, 0.1]", true},
      {"[0.1, 0.1, 3]", true},   // deep, but the triangle lies flat across z
      {"[1, 1, 1]", false},      // 2 m across: a strip of light, and no lamp
      {"[0.1, 0.1, 0]", false},  // flattened: no halo could face along its z
  };
  const TempFolder folder;
  const GlContext context;
  for (const auto& [scale, glares] : cases) {
    SCOPED_TRACE(scale);
    const std::string bytes =
        SmallGlb({{R"("name": "body")",
                   R"("name": "lamp", "emissiveFactor": [1, 1, 1],
             "extensions": {"KHR_materials_emissive_strength": {"emissiveStrength": 5}})"},
                  {R"("translation": [0, 1, 0])",
                   fmt::format(R"("translation": [0, 1, 0], "scale": {})", scale)}});
    const auto model = std::make_shared<const Model>(ReadModel(folder.Write("lamp.glb", bytes)));
    const PreparedModel prepared(PosedModel::AtRest(model));
    ASSERT_EQ(prepared.parts().size(), 2);
    for (const PreparedModel::Part& part : prepared.parts()) {
      const Mat4& to_model = model->nodes.at(part.node).to_model;
      ASSERT_EQ(part.lamps.size(), glares ? 1 : 0) << part.node;
      if (!glares) continue;
      const PreparedModel::Lamp& lamp = part.lamps[0];
      EXPECT_NEAR(lamp.area, 0.02F, 1e-6F);
      // The triangle's middle, a third of the way up from its base.
      const Vec3 middle = to_model * Vec4{0, -1.F / 3, 0, 1};
      const Vec3 placed = to_model * Vec4{lamp.position, 1};
      const Vec3 facing = glm::mat3{to_model} * lamp.facing;
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(placed[i], middle[i], 1e-5F) << i;
        EXPECT_NEAR(facing[i], Vec3(0, 0, 1)[i], 1e-5F) << i;
      }
    }
  }
}

}  // namespace
}  // namespace motorhum
