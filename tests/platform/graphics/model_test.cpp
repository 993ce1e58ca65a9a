#include "platform/graphics/model.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/graphics/model_instance.h"
#include "platform/graphics/model_library.h"
#include "platform/scene/world.h"
#include "support/log_lines.h"
#include "support/small_model.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Models : public testing::Test {
 protected:
  Model Read(const std::string& bytes) { return ReadModel(folder_.Write("model.glb", bytes)); }

  TempFolder folder_;
  AssetPaths paths_{.made = folder_ / "made", .user = folder_ / "user"};
  LogLines log_;
};

TEST_F(Models, ComeWithTheirTreeAndWithNormalsWhereTheFileHasNone) {
  const Model model = Read(SmallGlb());
  ASSERT_EQ(model.nodes.size(), 2);
  EXPECT_EQ(Vec3{model.FindNode("handle")->to_model[3]}, Vec3(2, 1, 0));
  EXPECT_EQ(model.bounds.max, Vec3(3, 2, 0));
  EXPECT_EQ(model.nodes[0].primitives.at(0).vertices.at(0).normal, Vec3(0, 0, 1));
}

TEST_F(Models, AreRefusedWithTheReasonWhenAnIndexOrASizeIsWrong) {
  struct Damage {
    std::string_view from, to, reason;
  };
  const Damage damages[] = {
      {R"("scene": 0)", R"("scene": 3)", "no scene 3"},
      {R"("nodes": [0])", R"("nodes": [])", "no triangles"},
      {R"("children": [1])", R"("children": [7])", "no node 7"},
      {R"("children": [1])", R"("children": [0])", "twice"},
      {R"("mesh": 0)", R"("mesh": -5)", "no mesh -5"},
      {R"("material": 0)", R"("material": 1)", "no material 1"},
      {R"("material": 0)", R"("mode": 1)", "not a list of triangles"},
      {R"("POSITION": 0)", R"("POSITION": 9)", "no accessor 9"},
      {R"("POSITION": 0)", R"("POSITION": 1)", "wrong type"},
      {R"("POSITION": 0)", R"("NORMAL": 0)", "no positions"},
      {R"("bufferView": 0)", R"("bufferView": 2)", "no buffer view 2"},
      {R"("count": 3)", R"("count": 4)", "past its buffer view"},
      {R"("count": 3)", R"("count": 4611686018427387905)", "past its buffer view"},
      {R"("count": 3})", R"("count": 2})", "no whole triangles"},
      {R"("count": 3})", R"("count": 3, "byteOffset": 2})", "no vertex 3"},
      {R"("byteOffset": 0)", R"("byteOffset": 4)", "out of range"},
      {R"("byteLength": 40)", R"("byteLength": 400)", "past its buffer"},
      {R"("buffer": 0)", R"("buffer": 1)", "no buffer 1"},
      {"[0, 1, 0]", "[0, 1]", "2 numbers"},
      {R"("metallicFactor": 0)", R"("baseColorTexture": {"index": 0})", "no texture 0"},
      {R"("scene": 0)", R"("images": [{"bufferView": 0, "mimeType": "image/png"}])", "damaged"},
      {R"("byteLength": 48)", R"("byteLength": 48, "uri": "model.glb")",
       "must hold its own buffer"},
  };
  for (const Damage& damage : damages) {
    EXPECT_THAT([&] { Read(SmallGlb(damage.from, damage.to)); },
                ThrowsMessage<ModelError>(HasSubstr(damage.reason)))
        << damage.to;
  }
}

TEST_F(Models, AreRefusedWhereverTheFileIsCutShort) {
  const std::string whole = SmallGlb();
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Read(whole.substr(0, size)), ModelError) << size;
  }
}

TEST_F(Models, AreRefusedWhenTheyRequireAnExtensionThatTheReaderLacks) {
  constexpr std::string_view kAsset = R"("asset": {"version": "2.0"})";
  const std::pair<std::string, std::string_view> cases[] = {
      {R"("extensionsRequired": ["KHR_draco_mesh_compression"])",
       "it needs the glTF extension KHR_draco_mesh_compression, which this app cannot read"},
      {R"("extensionsRequired": ["EXT_meshopt_compression", "KHR_mesh_quantization", "X"])",
       "the glTF extensions EXT_meshopt_compression, X, which"},
      {R"("extensionsRequired": ["KHR_mesh_quantization", "KHR_materials_clearcoat"])", ""},
      {R"("extensionsUsed": ["EXT_meshopt_compression"], "extensionsRequired": [7])", ""},
  };
  for (const auto& [members, reason] : cases) {
    const std::string bytes = SmallGlb(kAsset, fmt::format("{}, {}", kAsset, members));
    if (reason.empty()) {
      EXPECT_NO_THROW(Read(bytes)) << members;
    } else {
      EXPECT_THAT([&] { Read(bytes); }, ThrowsMessage<ModelError>(HasSubstr(reason))) << members;
    }
  }
}

TEST_F(Models, AreUsedWhateverTheyLackAndWarnedOfItOnceAFile) {
  folder_.Write("made/models/car.glb", SmallGlb());
  folder_.Write("user/models/car.glb", SmallGlb("door", "hatch"));
  ModelLibrary library(paths_);
  library.InspectWith([](std::string_view name, const Model& model) {
    return model.FindNode("door") ? "" : fmt::format("{} has no door", name);
  });
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_TRUE(library.Load("car")->FindNode("hatch"));
    for (int i = 0; i < 20; ++i) library.Load(std::to_string(i));  // lets it go
  }
  EXPECT_THAT(log_.warnings, testing::Contains(HasSubstr("car.glb")).Times(1));
  EXPECT_THAT(log_.warnings, testing::Contains(HasSubstr("user/models/car.glb: car has no door")));
}

TEST_F(Models, OfTheUserComeFirstAndADamagedOneIsWarnedOfOnce) {
  folder_.Write("made/models/good.glb", SmallGlb());
  folder_.Write("made/models/bad.glb", SmallGlb());
  folder_.Write("user/models/good.glb", SmallGlb("door", "hatch"));
  folder_.Write("user/models/bad.glb", "");
  ModelLibrary library(paths_);
  EXPECT_TRUE(library.Load("good")->FindNode("hatch"));
  EXPECT_TRUE(library.Load("bad")->FindNode("door"));
  EXPECT_EQ(library.Load("bad"), library.Load("bad"));
  EXPECT_THAT(log_.warnings,
              ElementsAre(AllOf(HasSubstr("user/models/bad.glb"), HasSubstr("empty"))));
}

TEST_F(Models, ThatAreRefusedSayWhyInPlainWordsAndTheMadeOneIsDrawn) {
  const std::string whole = SmallGlb();
  std::string unsized = whole.substr(0, whole.size() - 4);
  unsized.replace(8, 4, std::string{static_cast<char>(unsized.size()), 0, 0, 0});
  std::string first_version = whole;
  first_version[4] = 1;
  std::string seventh_version = whole;
  seventh_version[4] = 7;
  std::string no_version = whole;
  no_version.replace(4, 4, "xxxx");
  constexpr std::string_view kBuffer = R"("byteLength": 48)";
  const std::string garbled = SmallGlb(R"("asset")", R"(#"asset")");
  std::uint32_t json_length = 0;
  garbled.copy(reinterpret_cast<char*>(&json_length), 4, 12);
  std::string not_json = whole;
  not_json.replace(16, 4, "JSOX");
  std::string not_binary = whole;
  not_binary.replace(not_binary.find(std::string("BIN\0", 4)), 4, "BIX ");
  const std::pair<std::string, std::string> cases[] = {
      {garbled, fmt::format("its JSON is damaged (at byte 5 of {})", json_length)},
      {SmallGlb(R"("metallicFactor": 0)", R"("metallicFactor": 1e999)"),
       "its JSON holds a number that is out of range"},
      {"PK\3\4 a zip archive, say", "it is not a .glb model, which begins with the letters glTF"},
      {std::string(kSmallModel), "it is glTF text (.gltf), and only binary glTF (.glb) is read"},
      {whole.substr(0, 16), "it is damaged: it ends inside its header"},
      {whole.substr(0, 3), "it is damaged: it ends inside its header"},
      {not_json, "it is damaged: it does not begin with JSON"},
      {not_binary, "it is damaged (Invalid type for chunk1 data)"},
      {SmallGlb(R"("asset": {"version": "2.0"}, )", ""),
       "it does not say which version of glTF it is"},
      {SmallGlb(R"("componentType": 5126, )", ""),
       "it breaks the rules of glTF ('componentType' property is missing in Accessor)"},
      {whole.substr(0, whole.size() - 4),
       fmt::format("it is damaged: it ends after {} of the {} bytes that its header gives",
                   whole.size() - 4, whole.size())},
      {unsized, "it is damaged: its binary chunk runs past the end of the file"},
      {SmallGlb(kBuffer, R"("byteLength": 48, "uri": "door.bin")"),
       "a .glb must hold its own buffer, but buffer 0 is in door.bin"},
      {SmallGlb(R"("scene": 0)", R"("images": [{"uri": "paint.png"}])"),
       "a .glb must hold its own images, but image 0 is in paint.png"},
      {SmallGlb(R"("version": "2.0")", R"("version": "1.0")"),
       "it is glTF 1.0, and only glTF 2.0 is read"},
      {first_version, "it is glTF 1.0, and only glTF 2.0 is read"},
      {seventh_version, "it is damaged: its header gives version 7, which no glTF has"},
      {no_version, "it is damaged: its header gives version 2021161080, which no glTF has"},
      {SmallGlb(R"("translation": [0, 1, 0])", R"("translation": [0, 1e20, 0])"),
       "the number 10^20 is out of range"},
  };
  ModelLibrary library(paths_);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    log_.warnings.clear();
    const std::string name = fmt::format("car{}", i);
    folder_.Write("made/models/" + name + ".glb", whole);
    const auto file = folder_.Write("user/models/" + name + ".glb", cases[i].first);
    EXPECT_TRUE(library.Load(name)->FindNode("door")) << cases[i].second;
    EXPECT_THAT(log_.warnings,
                ElementsAre(file.string() + ": " + cases[i].second + "; using the made model"));
  }

  log_.warnings.clear();
  folder_.Write("made/models/bus.glb", "");
  const auto file = folder_.Write("user/models/bus.glb", first_version);
  EXPECT_TRUE(library.Load("bus")->nodes.empty());
  EXPECT_THAT(
      log_.warnings,
      ElementsAre(HasSubstr(file.string() + ": it is glTF 1.0, and only glTF 2.0 is read; "
                                            "it will not be drawn"),
                  HasSubstr("made/models/bus.glb: the file is empty; it will not be drawn")));
}

// A model exported in centimetres is drawn around the camera, which sees only its dark inside.
TEST_F(Models, FarFromTheSizeOfTheMadeOneAreDrawnWithAWarning) {
  folder_.Write("made/models/car.glb",
                SmallGlb());  // 4 m from the door's left to the handle's right
  const struct {
    std::string_view scale;
    float drawn;          // across, at its largest
    std::string warning;  // after the file's name; none where the size is near enough
  } cases[] = {
      {"100", 400,
       "it is 400 m across at its largest, and the made model 4 m; a model is measured "
       "in metres, so it will be drawn far too large; using it all the same"},
      {"1000", 4000,
       "it is 4000 m across at its largest, and the made model 4 m; a model is measured "
       "in metres, so it will be drawn far too large; using it all the same"},
      {"0.01", 0.04F,
       "it is 0.04 m across at its largest, and the made model 4 m; a model is "
       "measured in metres, so it will be drawn far too small; using it all the same"},
      {"3.9", 15.6F, ""},
      {"0.3", 1.2F, ""},
  };
  for (const auto& [scale, drawn, warning] : cases) {
    log_.warnings.clear();
    const auto file = folder_.Write(
        "user/models/car.glb",
        SmallGlb(R"("translation": [0, 1, 0])",
                 fmt::format(R"("translation": [0, 1, 0], "scale": [{0}, {0}, {0}])", scale)));
    ModelLibrary library(paths_);
    EXPECT_FLOAT_EQ(library.Load("car")->bounds.size().x, drawn) << scale;
    std::vector<std::string> expected;
    if (!warning.empty()) expected.push_back(file.string() + ": " + warning);
    EXPECT_EQ(log_.warnings, expected) << scale;
  }
}

TEST_F(Models, ThatNothingUsesAreLetGoButNotWarnedOfAgain) {
  ModelLibrary library(paths_);
  const std::weak_ptr<const Model> missing = library.Load("missing");
  for (int i = 0; i < 20; ++i) library.Load(std::to_string(i));
  EXPECT_TRUE(missing.expired());
  log_.warnings.clear();
  EXPECT_TRUE(library.Load("missing")->nodes.empty());
  EXPECT_THAT(log_.warnings, ElementsAre());
}

TEST_F(Models, ArePaintedAndHiddenInstanceByInstance) {
  folder_.Write("made/models/car.glb", SmallGlb());
  World world({.assets = paths_});
  auto& first = world.AddObject("first").Add<ModelInstance>("car");
  auto& second = world.AddObject("second").Add<ModelInstance>("car");
  first.MaterialNamed("body").SetFloat("_Metallic", 0.8F);
  first.NodeNamed("door").Hide();
  second.NodeNamed("no-such-node").Hide();

  EXPECT_EQ(first.NodeNamed("handle").Get<MeshRenderer>()->material().metallic, 0.8F);
  EXPECT_EQ(second.Pose().materials[0].metallic, 0);
  EXPECT_TRUE(first.Pose().ShownPoints().empty());
  EXPECT_EQ(second.Pose().ShownPoints().size(), 6);
}

}  // namespace
}  // namespace motorhum
