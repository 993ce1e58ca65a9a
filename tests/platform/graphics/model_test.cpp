/*
 * Builds small .glb files in memory, many of them by swapping pieces of the text of one sound
 * model, and checks what ReadModel and ModelLibrary make of them. Tests of the reader write the
 * bytes into a temporary folder, read them back and look at the Model or at the message of the
 * ModelError. Tests of the library lay files under made/models and user/models, load them by name
 * and compare the warnings that the fixture gathers, which are cleared between cases where each is
 * compared alone. The last test goes on to instances in a World.
 */
#include "platform/graphics/model.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include "platform/graphics/model_instance.h"
#include "platform/graphics/model_library.h"
#include "platform/scene/world.h"
#include "support/log_lines.h"
#include "support/permissions_hold.h"
#include "support/small_model.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Five corners that zigzag along x, from (0, 0, 0) to (2, 0, 0), as a triangle strip; and a sixth
// that is infinite.
std::string ZigzagGlb(std::string_view from = "", std::string_view to = "") {
  // The view and the buffer hold 72 bytes, which is 18 floats, or six corners of 12 bytes. The
  // count of 5 leaves the infinite corner unread; an edit of the count to 6 brings it in with no
  // length to change.
  constexpr std::string_view kZigzag = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "mode": 5}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 5, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 72}], "buffers": [{"byteLength": 72}]})";
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  return GlbOf(
      Edited(std::string(kZigzag), {{from, to}}),
      BytesOf(std::array<float, 18>{0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 2, 0, 0, kInfinite, 0, 0}));
}

// The small model with a texture of one red pixel, after which `texture` follows in the
// material's baseColorTexture. Each corner's x and y are its first texture coordinates, and its y
// and z its second.
std::string TexturedGlb(std::string_view texture) {
  const std::string png = RedPng(1, 1);
  // Views 2 and 3, behind the two that the small model has. View 2 lies over the 36 bytes of the
  // corners' positions again, in steps of 12, so that pairs of floats can be read out of them.
  // View 3 is the PNG, which starts at byte 48, where the small model's own buffer ends.
  const std::string views = fmt::format(
      R"("byteLength": 8}}, {{"buffer": 0, "byteLength": 36, "byteStride": 12}},
         {{"buffer": 0, "byteOffset": 48, "byteLength": {}}}])",
      png.size());
  const std::string image = fmt::format(
      R"("byteLength": {}}}], "images": [{{"bufferView": 3, "mimeType": "image/png"}}],
         "textures": [{{"source": 0}}])",
      48 + png.size());
  const std::string material =
      fmt::format(R"("metallicFactor": 0, "baseColorTexture": {{"index": 0{}}})", texture);
  // Accessors 2 and 3 are added here, and both read view 2. Accessor 3 starts 4 bytes later, so it
  // sees y and z; its last pair ends at byte 4 + 2 * 12 + 8 = 36, just within the view. The
  // buffer's length has to grow with the PNG, or view 3 would run past it.
  return GlbOf(Edited(std::string(kSmallModel),
                      {{R"("POSITION": 0})", R"("POSITION": 0, "TEXCOORD_0": 2, "TEXCOORD_1": 3})"},
                       {R"("count": 3}],)",
                        R"("count": 3},
                  {"bufferView": 2, "componentType": 5126, "count": 3, "type": "VEC2"},
                  {"bufferView": 2, "byteOffset": 4, "componentType": 5126, "count": 3,
                   "type": "VEC2"}],)"},
                       {R"("byteLength": 8}])", views},
                       {R"("byteLength": 48}])", image},
                       {R"("metallicFactor": 0)", material}}),
               SmallBuffer() + png);
}

class Models : public testing::Test {
 protected:
  Model Read(const std::string& bytes) { return ReadModel(folder_.Write("model.glb", bytes)); }

  TempFolder folder_;
  // Members are made in the order of their declaration, so folder_ must stay above paths_, which
  // takes both its paths from it.
  AssetPaths paths_{.made = folder_ / "made", .user = folder_ / "user"};
  LogLines log_;
};

TEST_F(Models, ComeWithTheirTreeAndWithNormalsWhereTheFileHasNone) {
  const Model model = Read(SmallGlb());
  ASSERT_EQ(model.nodes.size(), 2);
  // The handle hangs from the door, so the door's (0, 1, 0) and its own (2, 0, 0) add up to (2, 1,
  // 0). The corners reach x = 1 and y = 1, which puts the handle's furthest at (3, 2, 0). They run
  // counter-clockwise, (-1, -1), (1, -1), (0, 1), so the normal that is worked out points along
  // +z.
  EXPECT_EQ(Vec3{model.FindNode("handle")->to_model[3]}, Vec3(2, 1, 0));
  EXPECT_EQ(model.bounds.max, Vec3(3, 2, 0));
  EXPECT_EQ(model.nodes[0].primitives.at(0).vertices.at(0).normal, Vec3(0, 0, 1));
}

TEST_F(Models, AreRefusedWithTheReasonWhenAnIndexOrASizeIsWrong) {
  struct Damage {
    std::string_view from, to, reason;
  };
  // Some rows rest on their numbers. 4611686018427387905 is 2^62 + 1, and at 12 bytes a corner the
  // size wraps round in 64 bits to 12, which would seem to fit the view. Moving the positions by 4
  // bytes makes the last corner take in the four bytes after the 36 that the corners fill, and
  // those are a NaN. A node that is its own child has to be refused as met twice, since a walk
  // down the tree would not end.
  const Damage damages[] = {
      {R"("scene": 0)", R"("scene": 3)", "no scene 3"},
      {R"("nodes": [0])", R"("nodes": [])", "no triangles"},
      {R"("children": [1])", R"("children": [7])", "no node 7"},
      {R"("children": [1])", R"("children": [0])", "twice"},
      {R"("mesh": 0)", R"("mesh": -5)", "no mesh -5"},
      {R"("material": 0)", R"("material": 1)", "no material 1"},
      {R"("material": 0)", R"("mode": 7)", "mesh 0 is drawn in mode 7, which glTF does not have"},
      {R"("material": 0)", R"("mode": -1)", "mode -1, which"},
      {R"("POSITION": 0)", R"("POSITION": 9)", "no accessor 9"},
      {R"("POSITION": 0)", R"("POSITION": 1)", "wrong type"},
      {R"("POSITION": 0)", R"("NORMAL": 0)", "no positions"},
      {R"("bufferView": 0)", R"("bufferView": 2)", "no buffer view 2"},
      {R"("count": 3)", R"("count": 4)", "past its buffer view"},
      {R"("count": 3)", R"("count": 4611686018427387905)", "past its buffer view"},
      {R"("count": 3})", R"("count": 2})", "no whole triangles"},
      {R"("count": 3})", R"("count": 3, "byteOffset": 2})", "no vertex 3"},
      {R"("byteOffset": 0)", R"("byteOffset": 4)",
       "the POSITION of vertex 2 of mesh 0 is not a number (NaN)"},
      {R"("byteLength": 40)", R"("byteLength": 400)", "past its buffer"},
      {R"("buffer": 0)", R"("buffer": 1)", "no buffer 1"},
      {"[0, 1, 0]", "[0, 1]", "2 numbers"},
      {R"("metallicFactor": 0)", R"("baseColorFactor": [1, 1, 1, 2e6])",
       R"(the baseColorFactor of material "body" is 2000000, and a number)"},
      {R"("name": "body")", R"("emissiveFactor": [0, -3e6, 0])",
       "the emissiveFactor of material 0 is -3000000, and a number"},
      {R"("name": "body")",
       R"("extensions": {"KHR_materials_clearcoat": {"clearcoatFactor": 1e7}})",
       "the clearcoatFactor of material 0 is 10000000, and a number"},
      {R"("translation": [2, 0, 0])",
       R"("matrix": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1e9, 0, 0, 0, 0, 1])",
       R"(the matrix of node "handle" is 10^9, and a number)"},
      {R"("metallicFactor": 0)", R"("baseColorTexture": {"index": 0})", "no texture 0"},
      {R"("scene": 0)", R"("images": [{"bufferView": 0, "mimeType": "image/png"}])",
       "image 0 is damaged"},
      {R"("scene": 0)", R"("images": [{"name": "paint", "bufferView": 0}])",
       R"(image "paint" is damaged)"},
      {R"("byteLength": 48)", R"("byteLength": 48, "uri": "model.glb")",
       "must hold its own buffer"},
  };
  for (const Damage& damage : damages) {
    EXPECT_THAT([&] { Read(SmallGlb(damage.from, damage.to)); },
                ThrowsMessage<ModelError>(HasSubstr(damage.reason)))
        << damage.to;
  }
}

TEST_F(Models, PutTheirTextureWhereItsTransformSays) {
  // The texture coordinates as the file gives them, before a transform: set 0 is x and y, set 1 is
  // y and z. The two differ at all three corners, so reading the wrong set shows.
  constexpr std::array<Vec2, 3> kCornersXY{{{-1, -1}, {1, -1}, {0, 1}}};
  constexpr std::array<Vec2, 3> kCornersYZ{{{-1, 0}, {-1, 0}, {1, 0}}};
  // A quarter turn takes (u, v) to (v, -u), so the first corner (-1, -1) goes to (-1, 1). In the
  // row with all three steps it is scaled to (-2, -1), turned to (-1, 2) and moved by 10 to (9,
  // 2).
  const std::string quarter_turn = fmt::format("{}", std::numbers::pi / 2);
  const struct {
    std::string transform;  // empty for none
    std::string_view texture = "";
    std::array<Vec2, 3> drawn;
  } cases[] = {
      {"", "", kCornersXY},
      {R"("offset": [0.5, 0.25])", "", {{{-0.5F, -0.75F}, {1.5F, -0.75F}, {0.5F, 1.25F}}}},
      {R"("scale": [2, 3])", "", {{{-2, -3}, {2, -3}, {0, 3}}}},
      {R"("rotation": )" + quarter_turn, "", {{{-1, 1}, {-1, -1}, {1, 0}}}},
      // Scaled first, then turned, then moved.
      {R"("offset": [10, 0], "scale": [2, 1], "rotation": )" + quarter_turn,
       "",
       {{{9, 2}, {9, -2}, {11, 0}}}},
      {"", R"(, "texCoord": 1)", kCornersYZ},
      {R"("texCoord": 1)", "", kCornersYZ},
      {R"("texCoord": 0)", R"(, "texCoord": 1)", kCornersXY},
  };
  // The last three rows settle which set of coordinates counts: the texture's own texCoord holds
  // unless the transform names one, which then wins, even where it names set 0.
  for (const auto& [transform, texture, drawn] : cases) {
    const std::string extension =
        transform.empty()
            ? ""
            : fmt::format(R"(, "extensions": {{"KHR_texture_transform": {{{}}}}})", transform);
    const Model model = Read(TexturedGlb(fmt::format("{}{}", texture, extension)));
    ASSERT_TRUE(model.materials.at(0).main_texture) << transform;
    const auto& vertices = model.nodes.at(0).primitives.at(0).vertices;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_NEAR(vertices.at(i).uv.x, drawn[i].x, 1e-6) << transform << texture << i;
      EXPECT_NEAR(vertices.at(i).uv.y, drawn[i].y, 1e-6) << transform << texture << i;
    }
  }

  // A faulty member of the transform refuses the whole model instead of being passed over as if
  // there were no transform.
  const std::pair<std::string_view, std::string_view> refused[] = {
      {R"("scale": [2, "x"])",
       R"(the scale of the texture of material "body" is not a list of numbers)"},
      {R"("offset": [2])", "1 numbers are given where 2 belong"},
      {R"("offset": 2)",
       R"(the offset of the texture of material "body" is not a list of numbers)"},
      {R"("rotation": 1e7)",
       R"(the rotation of the texture of material "body" is 10000000, and a number)"},
  };
  for (const auto& [transform, reason] : refused) {
    const std::string bytes = TexturedGlb(
        fmt::format(R"(, "extensions": {{"KHR_texture_transform": {{{}}}}})", transform));
    EXPECT_THAT([&] { Read(bytes); }, ThrowsMessage<ModelError>(HasSubstr(reason))) << transform;
  }
}

// The small model, whose material glows by a texture, edited.
std::string GlowingByTexture(std::initializer_list<Edit> edits) {
  // The caller's edits come second, so they are matched against the text that already has the
  // glowing texture. That texture's source is image 0, the red pixel handed to WithImages.
  std::string json =
      Edited(std::string(kSmallModel),
             {{R"("name": "body")", R"("name": "body", "emissiveTexture": {"index": 0})"},
              {R"("scene": 0)", R"("scene": 0, "textures": [{"source": 0}])"}});
  return WithImages(Edited(std::move(json), edits), {RedPng(1, 1)});
}

// Base64, as a data: address holds its bytes.
std::string Base64(std::string_view bytes) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // Three bytes make a group of 24 bits, and a group makes four digits of 6 bits. Bytes missing at
  // the end count as 0. The letter M alone, 0x4D, gives the group 0x4D0000 and the text TQ==.
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      // The cast matters for bytes of 0x80 and up, such as the first of a PNG: where char is
      // signed, the sign would spread over the bits of the bytes before it.
      group = group << 8 | (at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      // With one or two bytes left, one digit more than that carries bits and the rest is padding:
      // for one byte, places 0 and 1 pass the test and places 2 and 3 become '='.
      text += at + i <= bytes.size() ? kDigits[group >> (18 - 6 * i) & 63] : '=';
    }
  }
  return text;
}

TEST_F(Models, ReadTheirImagesFromTheBufferOrFromADataAddressUpToTheLargest) {
  // A side of 8192 pixels is still taken; the row with 8193 in the test of refusals further down
  // holds the other side of this limit.
  const struct {
    std::string_view case_name;
    std::string bytes;
    Size size;
  } cases[] = {
      {"in the buffer", WithImages(std::string(kSmallModel), {RedPng(2, 3)}), {2, 3}},
      {"the largest", WithImages(std::string(kSmallModel), {RedPng(8192, 1)}), {8192, 1}},
      {"in a data: address",
       SmallGlb(R"("scene": 0)",
                fmt::format(R"("scene": 0, "images": [{{"uri": "data:image/png;base64,{}"}}])",
                            Base64(RedPng(2, 3)))),
       {2, 3}},
  };
  for (const auto& [case_name, bytes, size] : cases) {
    SCOPED_TRACE(case_name);
    const Model model = Read(bytes);
    ASSERT_EQ(model.images.size(), 1);
    const Bitmap& bitmap = *model.images[0].bitmap;
    EXPECT_EQ(bitmap.size, size);
    EXPECT_THAT(std::vector(bitmap.pixels.begin(), bitmap.pixels.begin() + 4),
                ElementsAre(255, 0, 0, 255));
  }
}

// Every other triangle of a strip runs the other way round, so each is turned to face as the first.
TEST_F(Models, ThatAreStripsOrFansOfTrianglesAreDrawnAsTheirTriangles) {
  // Five corners give three triangles either way: a strip moves on by one corner each time, and a
  // fan keeps corner 0 in all of them. A single corner makes no triangle, which leaves the indices
  // empty but does not refuse the model.
  const std::pair<Edit, std::vector<std::uint32_t>> cases[] = {
      {{}, {0, 1, 2, 1, 3, 2, 2, 3, 4}},
      {{R"("mode": 5)", R"("mode": 6)"}, {0, 1, 2, 0, 2, 3, 0, 3, 4}},
      {{R"("count": 5)", R"("count": 1)"}, {}},
  };
  for (const auto& [edit, corners] : cases) {
    const Model model = Read(ZigzagGlb(edit.from, edit.to));
    EXPECT_EQ(model.nodes.at(0).primitives.at(0).indices, corners) << edit.to;
  }
  const Model strip = Read(ZigzagGlb());
  for (const Model::Vertex& vertex : strip.nodes[0].primitives[0].vertices) {
    // The first triangle, (0, 0, 0), (0, 1, 0), (1, 0, 0), faces -z. Neighbouring triangles share
    // corners and so their normals, and one left unturned would face +z and spoil them.
    EXPECT_EQ(vertex.normal, Vec3(0, 0, -1));
  }
}

TEST_F(Models, AreRefusedWhereverTheFileIsCutShort) {
  const std::string whole = SmallGlb();
  // Each length from nothing to one byte short of the whole is tried, so the cut falls in the
  // header, in the JSON and in the buffer. An exception of another type than ModelError fails the
  // test too.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Read(whole.substr(0, size)), ModelError) << size;
  }
}

TEST_F(Models, AreRefusedWhenTheyRequireAnExtensionThatTheReaderLacks) {
  constexpr std::string_view kAsset = R"("asset": {"version": "2.0"})";
  // A model is refused for an extension that it requires and the reader does not know. In the row
  // of three, the quantization is known and so stays out of the message. A name that is merely
  // used, or an entry that is no text, such as 7, does not stop the reading. An empty reason marks
  // a model that must be read.
  const std::pair<std::string, std::string_view> cases[] = {
      {R"("extensionsRequired": ["KHR_draco_mesh_compression"])",
       "it needs the glTF extension KHR_draco_mesh_compression, which this app cannot read"},
      {R"("extensionsRequired": ["EXT_meshopt_compression", "KHR_mesh_quantization", "X"])",
       "the glTF extensions EXT_meshopt_compression, X, which"},
      {R"("extensionsRequired": ["KHR_mesh_quantization", "KHR_materials_clearcoat"])", ""},
      {R"("extensionsRequired": ["KHR_texture_transform"])", ""},
      {R"("extensionsUsed": ["EXT_meshopt_compression"], "extensionsRequired": [7])", ""},
  };
  for (const auto& [members, reason] : cases) {
    // The asset member is swapped for itself with more text behind it, which adds members at the
    // top level of the JSON.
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
  // The inspector returns its complaint, or an empty text for none. The made car does have a door,
  // so a complaint shows that the user's car was the one inspected.
  library.InspectWith([](std::string_view name, const Model& model) {
    return model.FindNode("door") ? "" : fmt::format("{} has no door", name);
  });
  // The other loads push the car out, so the second visit has to read its file anew. The warning
  // must still come just once, which means that the library remembers it for longer than the
  // model.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_TRUE(library.Load("car")->FindNode("hatch"));
    for (int i = 0; i < 20; ++i) library.Load(std::to_string(i));  // lets it go
  }
  EXPECT_THAT(log_.warnings, testing::Contains(HasSubstr("car.glb")).Times(1));
  EXPECT_THAT(log_.warnings, testing::Contains(HasSubstr("user/models/car.glb: car has no door")));
}

// Whatever the case of its ending; of two, the first in the order of the paths, unless it is
// damaged.
TEST_F(Models, AreReadFromTheUsersFileWhateverTheCaseOfItsEnding) {
  folder_.Write("made/models/car.glb", SmallGlb());
  folder_.Write("user/models/car.GLB", SmallGlb("door", "hatch"));
  EXPECT_TRUE(ModelLibrary(paths_).Load("car")->FindNode("hatch"));

  // Capitals sort before small letters, so car.GLB is tried first. Finding the boot shows that the
  // search goes on to the user's second file before it falls back to the made model, whose node is
  // called door.
  folder_.Write("user/models/car.GLB", "damaged");
  folder_.Write("user/models/car.glb", SmallGlb("door", "boot"));
  EXPECT_TRUE(ModelLibrary(paths_).Load("car")->FindNode("boot"));
  EXPECT_THAT(log_.warnings, testing::Contains(HasSubstr("user/models/car.GLB: ")));
}

TEST_F(Models, ThatHoldWhatIsNotDrawnAreDrawnWithOneWarningThatNamesIt) {
  // The end of a primitive. Putting a second one behind it leaves the mesh its triangles, so the
  // model is drawn and warned of rather than refused.
  constexpr std::string_view kTriangles = R"("material": 0})";
  constexpr std::string_view kAsset = R"("asset": {"version": "2.0"})";
  const auto used = [&](std::string_view extensions) {
    return SmallGlb(kAsset, fmt::format(R"({}, "extensionsUsed": [{}])", kAsset, extensions));
  };
  // A mesh or material is called by its name, or by its number where it has none. In the row with
  // Dots, a mesh put in front moves the old one from 0 to 1, so a node has to be pointed at 1 to
  // keep its triangles. An empty warning means that the log must stay empty, as for the long list
  // of extensions.
  const std::pair<std::string, std::string_view> cases[] = {
      {SmallGlb({{R"([{"primitives")", R"([{"name": "Cube", "primitives")"},
                 {kTriangles, R"("material": 0}, {"attributes": {"POSITION": 0}, "mode": 1})"}}),
       R"(mesh "Cube" holds lines, which are not drawn; only triangles are)"},
      {SmallGlb(kTriangles, R"("material": 0}, {"attributes": {"POSITION": 0}, "mode": 3})"),
       "mesh 0 holds lines, which are not drawn; only triangles are"},
      {SmallGlb({{kTriangles, R"("material": 0}, {"attributes": {"POSITION": 0}, "mode": 2})"},
                 {R"("meshes": [)",
                  R"("meshes": [{"name": "Dots", "primitives": [{"attributes": {"POSITION": 0},
                                 "mode": 0}]}, )"},
                 {R"("mesh": 0, "translation")", R"("mesh": 1, "translation")"}}),
       R"(the meshes 1, "Dots" hold points and lines, which are not drawn; only triangles are)"},
      {used(R"("KHR_materials_transmission", "KHR_texture_transform", "KHR_materials_sheen")"),
       "it uses the glTF extensions KHR_materials_transmission, KHR_materials_sheen, which this "
       "app does not read, so it may not look as it should"},
      {used(R"("KHR_lights_punctual")"),
       "it uses the glTF extension KHR_lights_punctual, which this app does not read, so it may "
       "not look as it should"},
      {used(R"("KHR_mesh_quantization", "KHR_texture_transform", "KHR_materials_clearcoat",
               "KHR_materials_emissive_strength", "EXT_meshopt_compression",
               "KHR_draco_mesh_compression", "KHR_meshopt_compression", "EXT_texture_webp",
               "EXT_texture_avif", "KHR_texture_basisu", "KHR_materials_variants",
               "KHR_animation_pointer", "KHR_xmp_json_ld")"),
       ""},
      {GlowingByTexture({}),
       R"(material "body" glows by a texture, which is not drawn, so it glows in one flat colour)"},
      {GlowingByTexture({{R"("metallicFactor": 0}})",
                          R"("metallicFactor": 0}}, {"emissiveTexture": {"index": 0}})"}}),
       R"(the materials "body", 1 glow by a texture, which is not drawn, so each glows in one )"
       "flat colour"},
  };
  folder_.Write("made/models/car.glb", SmallGlb());
  for (const auto& [bytes, warning] : cases) {
    log_.warnings.clear();
    const auto file = folder_.Write("user/models/car.glb", bytes);
    // Each row needs a new library: the rows write over one and the same file, and a library does
    // not repeat its warning about a file.
    ModelLibrary library(paths_);
    for (int visit = 0; visit < 2; ++visit) {
      EXPECT_FALSE(library.Load("car")->nodes.at(0).primitives.empty()) << warning;
      for (int i = 0; i < 6; ++i) library.Load(fmt::format("gone{}", i));  // lets it go
    }
    // Lines about the names that were loaded to push the car out are dropped, so that the rest can
    // be compared whole: one line after two visits, or none.
    std::erase_if(log_.warnings,
                  [](const std::string& line) { return line.find("gone") != std::string::npos; });
    std::vector<std::string> expected;
    if (!warning.empty()) expected.push_back(fmt::format("{}: {}", file.string(), warning));
    EXPECT_EQ(log_.warnings, expected);
  }
}

TEST_F(Models, OfTheUserComeFirstAndADamagedOneIsWarnedOfOnce) {
  folder_.Write("made/models/good.glb", SmallGlb());
  folder_.Write("made/models/bad.glb", SmallGlb());
  folder_.Write("user/models/good.glb", SmallGlb("door", "hatch"));
  folder_.Write("user/models/bad.glb", "");
  ModelLibrary library(paths_);
  EXPECT_TRUE(library.Load("good")->FindNode("hatch"));
  EXPECT_TRUE(library.Load("bad")->FindNode("door"));
  // Both calls give the same pointer, so what was found in place of the damaged file is kept and
  // shared. There is one warning for all three loads of this name.
  EXPECT_EQ(library.Load("bad"), library.Load("bad"));
  EXPECT_THAT(log_.warnings,
              ElementsAre(AllOf(HasSubstr("user/models/bad.glb"), HasSubstr("empty"))));
}

TEST_F(Models, ThatAreRefusedSayWhyInPlainWordsAndTheMadeOneIsDrawn) {
  const std::string whole = SmallGlb();
  std::string unsized = whole.substr(0, whole.size() - 4);
  unsized.replace(8, 4, std::string{static_cast<char>(unsized.size()), 0, 0, 0});
  std::string first_version = whole;
  // Byte 4 is the lowest byte of the header's version, right after the letters glTF, so 1 here and
  // 7 below become the whole version.
  first_version[4] = 1;
  std::string seventh_version = whole;
  seventh_version[4] = 7;
  std::string no_version = whole;
  // Four letters x are the bytes 0x78787878, which is the 2021161080 in the message.
  no_version.replace(4, 4, "xxxx");
  constexpr std::string_view kBuffer = R"("byteLength": 48)";
  const std::string garbled = SmallGlb(R"("asset")", R"(#"asset")");
  std::uint32_t json_length = 0;
  // The length of the JSON chunk stands at byte 12, right after the header. Taking it from the
  // file keeps the expected message right when the small model's text changes.
  garbled.copy(reinterpret_cast<char*>(&json_length), 4, 12);
  std::string not_json = whole;
  not_json.replace(16, 4, "JSOX");
  std::string emptied_short =
      GlbOf(R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 0}], "scenes": [{}]})", "");
  // 20 is the 12 bytes of the header and the 8 that begin the first chunk, so by its own header
  // this file ends before its JSON.
  emptied_short.replace(8, 4, BytesOf(std::uint32_t{20}));
  std::string not_binary = whole;
  not_binary.replace(not_binary.find(std::string("BIN\0", 4)), 4, "BIX ");
  // Numbers that are each within the limit can still pass it together. A door scaled by 1e6 puts
  // the handle, 2 to its side, at 2000000, and 1e6 times 1.5 is a scale of 1500000; the message
  // then names the node with those above it. The reasons are whole texts here, since the log line
  // is compared in full.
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
      {SmallGlb(R"("version": "2.0")", R"("version": "")"),
       "it does not say which version of glTF it is: its version is empty"},
      {SmallGlb(R"("translation": [0, 1, 0])", R"("translation": [0, 1e20, 0])"),
       "the translation of node \"door\" is 10^20, and a number in a model lies between "
       "-1000000 and 1000000"},
      {SmallGlb(R"("translation": [0, 1, 0])", R"("scale": [1e6, 1, 1])"),
       "the position of node \"handle\" in the model (with the nodes above it) is 2000000, and a "
       "number in a model lies between -1000000 and 1000000"},
      {SmallGlb({{R"("translation": [0, 1, 0])", R"("scale": [1, 1e6, 1])"},
                 {R"("translation": [2, 0, 0])", R"("scale": [1, 1.5, 1])"}}),
       "the scale of node \"handle\" in the model (with the nodes above it) is 1500000, and a "
       "number in a model lies between -1000000 and 1000000"},
      {SmallGlb(R"("metallicFactor": 0)", R"("metallicFactor": 2e6)"),
       "the metallicFactor of material \"body\" is 2000000, and a number in a model lies between "
       "-1000000 and 1000000"},
      {ZigzagGlb(R"("count": 5)", R"("count": 6)"),
       "the POSITION of vertex 5 of mesh 0 is infinite"},
      {SmallGlb(R"("material": 0)", R"("mode": 1)"),
       "it holds only lines, and only triangles are drawn"},
      {SmallGlb(R"("material": 0)", R"("mode": 0)"),
       "it holds only points, and only triangles are drawn"},
      {WithImages(std::string(kSmallModel), {RedPng(8193, 1)}),
       "image 0 is 8193 by 1 pixels, and an image may be at most 8192 pixels a side"},
      {WithImages(std::string(kSmallModel), {RedPng(2, 9000)}, R"(, "name": "paint")"),
       R"(image "paint" is 2 by 9000 pixels, and an image may be at most 8192 pixels a side)"},
      {SmallGlb(R"("type": "VEC3"})",
                R"("type": "VEC3", "sparse": {"count": 1, "values": {"bufferView": 0},
                   "indices": {"bufferView": 1, "componentType": 5123}}})"),
       "accessor 0 (the POSITION of mesh 0) is sparse, which this app does not read: export the "
       "model without sparse accessors, so that each value is stored in full"},
      {SmallGlb(R"("type": "SCALAR", "count": 3})",
                R"("type": "SCALAR", "count": 3, "sparse": {"count": 1, "values": {"bufferView": 1},
                   "indices": {"bufferView": 1, "componentType": 5123}}})"),
       "accessor 1 (the indices of mesh 0) is sparse, which this app does not read: export the "
       "model without sparse accessors, so that each value is stored in full"},
      // As a packing tool writes a model that it has emptied: a binary chunk of no bytes.
      {GlbOf(R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 0}], "scenes": [{}]})",
             ""),
       "it holds nothing to draw: its buffer is empty"},
      {GlbOf(R"({"asset": {"version": "2.0"}, "scenes": [{}]})", ""),
       "it holds nothing to draw: it has no triangles"},
      {emptied_short, "it is damaged (Invalid glTF binary)"},
  };
  ModelLibrary library(paths_);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    log_.warnings.clear();
    // One library serves all the rows, so each row gets a name of its own: a name loaded before
    // could be answered with the model already held, without a look at the new file.
    const std::string name = fmt::format("car{}", i);
    folder_.Write("made/models/" + name + ".glb", whole);
    const auto file = folder_.Write("user/models/" + name + ".glb", cases[i].first);
    EXPECT_TRUE(library.Load(name)->FindNode("door")) << cases[i].second;
    EXPECT_THAT(log_.warnings,
                ElementsAre(file.string() + ": " + cases[i].second + "; using the made model"));
  }

  log_.warnings.clear();
  // With both files unfit, the user's is warned of first and the made one after it, and Load gives
  // a model without nodes, not a null pointer.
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
TEST_F(Models, ThatCannotBeReadGiveTheSystemsReason) {
  namespace fs = std::filesystem;
  const fs::path locked = folder_.Write("locked.glb", SmallGlb());
  // Without the right to pass through the folder, a user other than its owner would be refused the
  // absent file for lack of permission, and not be told that it is missing.
  fs::permissions(folder_.path(), fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::add);
  fs::permissions(locked, fs::perms::none);
  std::vector<std::pair<fs::path, std::string_view>> cases = {
      {folder_.path(), "the file cannot be read: it is a folder"},
      {folder_ / "absent.glb", "the file cannot be read: no such file or directory"},
      {locked, "the file cannot be read: permission is denied"},
  };
  // Its size is a page, whatever it holds.
  if (const fs::path shorter = "/sys/devices/system/cpu/online"; fs::exists(shorter)) {
    // Reading ends well before the size that the system gives, which looks to the reader like a
    // file cut down in the meantime, so no second process is needed to bring this about. The row
    // is left out where the system has no such path.
    cases.emplace_back(shorter, "the file cannot be read: it grew shorter while it was read");
  }
  // Root can read a file whatever its mode, so the locked file counts on this guard. It comes
  // after the files and their modes are set up, and lasts until the rows are through.
  const PermissionsHold permissions_hold;
  for (const auto& [file, reason] : cases) {
    EXPECT_THAT([&path = file] { ReadModel(path); },
                ThrowsMessage<ModelError>(testing::StrEq(reason)));
  }
}

TEST_F(Models, FarFromTheSizeOfTheMadeOneAreDrawnWithAWarning) {
  folder_.Write("made/models/car.glb",
                SmallGlb());  // 4 m from the door's left to the handle's right
  // The scale is set on the door, from which the handle hangs, so the full 4 m grow by it: 4 * 100
  // = 400. The rows pin the limits down loosely: 3.9 and 0.3 times the made size pass without a
  // word, while 100 and 0.01 times are warned of.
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
  // A weak pointer does not keep the model alive, so it tells whether the library still does. A
  // name without a file gives an empty model here, not a null pointer.
  const std::weak_ptr<const Model> missing = library.Load("missing");
  for (int i = 0; i < 20; ++i) library.Load(std::to_string(i));
  EXPECT_TRUE(missing.expired());
  // Clearing the log leaves what the second load adds, which must be nothing, although the model
  // was let go and has to be made again.
  log_.warnings.clear();
  EXPECT_TRUE(library.Load("missing")->nodes.empty());
  EXPECT_THAT(log_.warnings, ElementsAre());
}

TEST_F(Models, ArePaintedAndHiddenInstanceByInstance) {
  folder_.Write("made/models/car.glb", SmallGlb());
  World world({.assets = paths_});
  auto& first = world.AddObject("first").Add<ModelInstance>("car");
  auto& second = world.AddObject("second").Add<ModelInstance>("car");
  // The handle has the same material, body, so within the first instance it shows 0.8 too, while
  // the second instance keeps the 0 of the file.
  first.MaterialNamed("body").SetFloat("_Metallic", 0.8F);
  first.NodeNamed("door").Hide();
  // Hiding a node that does not exist changes nothing: the second instance still shows 6 points,
  // three corners for each of its two nodes.
  second.NodeNamed("no-such-node").Hide();

  EXPECT_EQ(first.NodeNamed("handle").Get<MeshRenderer>()->material().metallic, 0.8F);
  EXPECT_EQ(second.Pose().materials[0].metallic, 0);
  // The handle goes with the door that it hangs from, so no point of the first instance is left.
  EXPECT_TRUE(first.Pose().ShownPoints().empty());
  EXPECT_EQ(second.Pose().ShownPoints().size(), 6);
}

}  // namespace
}  // namespace motorhum
