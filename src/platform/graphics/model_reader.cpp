// ReadModel. The glTF library parses the file but trusts its indices and sizes, so every one of
// them is checked here before it is followed.
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numeric>
#include <span>
#include <utility>

#include <fmt/core.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <tiny_gltf.h>

#include "platform/base/file_errors.h"
#include "platform/base/plain_numbers.h"
#include "platform/graphics/model.h"

namespace motorhum {
namespace {

namespace gltf = tinygltf;

constexpr int kDeepestNode = 256;
constexpr int kDeepestJson = 64;
constexpr int kLargestImage = 8192;
constexpr float kLargestNumber = 1e6F;  // so that products of numbers stay finite too

constexpr const char* kTextureTransform = "KHR_texture_transform";

// Those that a file may require. Quantized attributes are read like any other integers.
constexpr std::string_view kReadableExtensions[] = {"KHR_materials_clearcoat",
                                                    "KHR_materials_emissive_strength",
                                                    "KHR_mesh_quantization", kTextureTransform};

// Those that change nothing that is drawn when a file uses them without requiring them: what they
// compress is there uncompressed too, or what they add is not drawn.
constexpr std::string_view kHarmlessExtensions[] = {
    "EXT_meshopt_compression", "KHR_draco_mesh_compression", "KHR_meshopt_compression",
    "EXT_texture_webp",        "EXT_texture_avif",           "KHR_texture_basisu",
    "KHR_materials_variants",  "KHR_animation_pointer",      "KHR_xmp_json_ld"};

template <typename... Args>
void Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) {
  if (!holds) throw ModelError(fmt::format(reason, std::forward<Args>(args)...));
}

template <typename T>
const T& At(const std::vector<T>& items, int index, std::string_view what) {
  Require(index >= 0 && index < std::ssize(items), "there is no {} {}", what, index);
  return items[index];
}

// `where` says what the number is, such as `the scale of node "door"`.
template <typename... Args>
float Checked(double number, fmt::format_string<Args...> where, Args&&... args) {
  if (std::abs(number) <= kLargestNumber) return static_cast<float>(number);
  const std::string what = fmt::format(where, std::forward<Args>(args)...);
  Require(!std::isnan(number), "{} is not a number (NaN)", what);
  Require(std::isfinite(number), "{} is infinite", what);
  const std::string largest = Rounded(kLargestNumber);
  throw ModelError(fmt::format("{} is {}, and a number in a model lies between -{} and {}", what,
                               Rounded(number), largest, largest));
}

// `"door"`, or `3` for one without a name.
std::string Label(std::size_t index, const std::string& name) {
  return name.empty() ? std::to_string(index) : fmt::format("\"{}\"", name);
}

// `node "door"`, or `node 3`.
std::string Named(std::string_view kind, std::size_t index, const std::string& name) {
  return fmt::format("{} {}", kind, Label(index, name));
}

// `absent` stands in for a list that the file leaves out; `what` is what the list is.
template <int N>
glm::vec<N, float> ToVector(const std::vector<double>& numbers, glm::vec<N, float> absent,
                            std::string_view what) {
  if (numbers.empty()) return absent;
  Require(numbers.size() == N, "{} numbers are given where {} belong", numbers.size(), N);
  for (int i = 0; i < N; ++i) absent[i] = Checked(numbers[i], "{}", what);
  return absent;
}

// The library recurses as deep as the JSON goes.
void CheckNesting(std::span<const unsigned char> json) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const unsigned char c = json[i];
    if (c == '\\') ++i;
    if (c == '"') in_string = !in_string;
    if (in_string) continue;
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    Require(depth <= kDeepestJson, "its JSON is nested too deeply");
  }
}

// What the library would fail on later with a reason that misleads: damaged JSON, in its parser's
// own terms; another version of glTF, as if it held no scene; a file beside it, as if it were a
// fault of the program; and an extension, as if a compressed buffer were the wrong length. A file
// that requires an extension is not drawn right without it.
void CheckDocument(std::span<const unsigned char> json) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json.begin(), json.end());
  } catch (const nlohmann::json::parse_error& error) {
    throw ModelError(
        fmt::format("its JSON is damaged (at byte {} of {})", error.byte, json.size()));
  } catch (const nlohmann::json::out_of_range&) {
    throw ModelError("its JSON holds a number that is out of range");
  }
  if (!document.is_object()) return;
  if (const auto asset = document.find("asset"); asset != document.end()) {
    const auto version = asset->find("version");
    if (version != asset->end() && version->is_string()) {
      const auto& number = version->get_ref<const std::string&>();
      Require(!number.empty(), "it does not say which version of glTF it is: its version is empty");
      Require(number.starts_with("2."), "it is glTF {}, and only glTF 2.0 is read", number);
    }
  }
  constexpr struct {
    const char *key, *one, *own;
  } kHeld[] = {{"buffers", "buffer", "buffer"}, {"images", "image", "images"}};
  for (const auto& [key, one, own] : kHeld) {
    const auto items = document.find(key);
    if (items == document.end() || !items->is_array()) continue;
    for (std::size_t i = 0; i < items->size(); ++i) {
      const auto& item = (*items)[i];
      const auto uri = item.find("uri");
      if (uri == item.end() || !uri->is_string()) continue;
      const auto& place = uri->get_ref<const std::string&>();
      Require(place.starts_with("data:"), "a .glb must hold its own {}, but {} {} is in {}", own,
              one, i, place);
    }
  }
  const auto required = document.find("extensionsRequired");
  if (required == document.end() || !required->is_array()) return;
  std::vector<std::string> lacking;
  for (const auto& extension : *required) {
    if (!extension.is_string()) continue;
    const auto& name = extension.get_ref<const std::string&>();
    if (std::ranges::find(kReadableExtensions, name) == std::end(kReadableExtensions)) {
      lacking.push_back(name);
    }
  }
  Require(lacking.empty(), "it needs the glTF extension{} {}, which this app cannot read",
          lacking.size() > 1 ? "s" : "", fmt::join(lacking, ", "));
}

std::uint32_t WordAt(std::span<const unsigned char> bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, &bytes[at], sizeof value);
  return value;
}

// The library forgets the second chunk's header when it checks that chunk's length, and says of a
// file that was cut off only that a length is wrong. It also refuses a binary chunk that holds
// nothing, as a tool writes of an emptied model, as if it were cut short. Returns how many bytes it
// is to read: the binary chunk is left off when it is empty.
std::size_t CheckChunks(std::span<const unsigned char> bytes) {
  constexpr std::size_t kFileHeader = 12;
  constexpr std::size_t kChunkHeader = 8;
  constexpr std::array<const char*, 2> kChunks = {"JSON", "binary"};
  constexpr std::string_view kMagic = "glTF";
  const std::string_view begins(reinterpret_cast<const char*>(bytes.data()),
                                std::min(bytes.size(), kMagic.size()));
  Require(begins.size() == kMagic.size() || !kMagic.starts_with(begins),
          "it is damaged: it ends inside its header");
  if (begins != kMagic) {
    const auto text =
        std::ranges::find_if_not(bytes, [](unsigned char c) { return std::isspace(c); });
    Require(text == bytes.end() || *text != '{',
            "it is glTF text (.gltf), and only binary glTF (.glb) is read");
    throw ModelError("it is not a .glb model, which begins with the letters glTF");
  }
  Require(bytes.size() >= kFileHeader + kChunkHeader, "it is damaged: it ends inside its header");
  const std::uint32_t version = WordAt(bytes, 4);
  // Only versions 1 and 2 were ever made; any other number is a damaged header.
  Require(version == 1 || version == 2,
          "it is damaged: its header gives version {}, which no glTF has", version);
  Require(version == 2, "it is glTF 1.0, and only glTF 2.0 is read");
  const std::uint32_t length = WordAt(bytes, 8);
  Require(bytes.size() >= length,
          "it is damaged: it ends after {} of the {} bytes that its header gives", bytes.size(),
          length);
  const std::size_t whole = bytes.size();
  bytes = bytes.subspan(kFileHeader);
  for (std::size_t chunk = 0; chunk < kChunks.size() && bytes.size() >= kChunkHeader; ++chunk) {
    const std::uint32_t chunk_length = WordAt(bytes, 0);
    Require(chunk_length <= bytes.size() - kChunkHeader,
            "it is damaged: its {} chunk runs past the end of the file", kChunks[chunk]);
    // Not past what the header gives, which the library holds the chunks to.
    if (chunk == 1 && chunk_length == 0) return std::min<std::size_t>(whole - bytes.size(), length);
    if (chunk == 0) {
      Require(std::memcmp(&bytes[4], "JSON", 4) == 0, "it is damaged: it does not begin with JSON");
      CheckNesting(bytes.subspan(kChunkHeader, chunk_length));
      CheckDocument(bytes.subspan(kChunkHeader, chunk_length));
    }
    bytes = bytes.subspan(kChunkHeader + chunk_length);
  }
  return length;
}

// What the glTF library says of the faults that are not found before it, in plain words. Its own
// words follow those that it alone can explain.
std::string PlainReason(std::string_view library_says) {
  library_says = library_says.substr(0, library_says.find_last_not_of(". ") + 1);
  constexpr struct {
    std::string_view says, reason;
    bool quoted;  // whether the library's words follow
  } kReasons[] = {
      {"JSON string too short", "its JSON is damaged", false},
      {"Root element is not a JSON object", "its JSON is not a glTF document", false},
      {"\"asset\" object not found", "it does not say which version of glTF it is", false},
      {"GLB with empty BIN chunk", "it holds nothing to draw: its buffer is empty", false},
      {"Chunk", "it is damaged", true},
      {"chunk", "it is damaged", true},
      {"glTF binary", "it is damaged", true},
  };
  for (const auto& [says, reason, quoted] : kReasons) {
    if (library_says.find(says) == std::string_view::npos) continue;
    return quoted ? fmt::format("{} ({})", reason, library_says) : std::string(reason);
  }
  return fmt::format("it breaks the rules of glTF ({})", library_says);
}

gltf::Model Parse(const std::filesystem::path& file) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(file, failure);
  Require(!failure, "the file cannot be read: {}", FileErrorInWords(failure.value()));
  Require(size > 0, "the file is empty");
  Require(size <= std::numeric_limits<std::int32_t>::max(), "the file is too large");
  std::vector<unsigned char> bytes(size);
  errno = 0;
  std::ifstream stream(file, std::ios::binary);
  stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
  Require(stream.good(), "the file cannot be read: {}",
          errno != 0 ? FileErrorInWords(errno) : "it grew shorter while it was read");
  const auto read = static_cast<std::uint32_t>(CheckChunks(bytes));
  std::memcpy(&bytes[8], &read, sizeof read);

  gltf::TinyGLTF parser;
  // Images are decoded later, once their place in the buffer is checked. The library hands over
  // only those that a data: address holds, whose bytes are kept for then.
  parser.SetImageLoader(
      [](gltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* data,
         int count, void*) {
        if (image->bufferView == -1) image->image.assign(data, data + count);
        return true;
      },
      nullptr);
  parser.SetFsCallbacks({});  // a model may not name other files
  gltf::Model document;
  std::string error;
  std::string warning;
  bool parsed = false;
  try {
    parsed = parser.LoadBinaryFromMemory(&document, &error, &warning, bytes.data(), bytes.size());
  } catch (const std::exception& exception) {
    error = exception.what();
  }
  Require(parsed, "{}", PlainReason(error.substr(0, error.find('\n'))));
  return document;
}

std::span<const unsigned char> ViewBytes(const gltf::Model& document, int index) {
  const gltf::BufferView& view = At(document.bufferViews, index, "buffer view");
  const std::span bytes{At(document.buffers, view.buffer, "buffer").data};
  Require(view.byteOffset <= bytes.size() && view.byteLength <= bytes.size() - view.byteOffset,
          "buffer view {} runs past its buffer", index);
  return bytes.subspan(view.byteOffset, view.byteLength);
}

// A table of numbers that is known to lie inside its buffer.
class Accessor {
 public:
  // `what` is what it holds, such as `the POSITION of mesh "door"`.
  Accessor(const gltf::Model& document, int index, int least_width, std::string_view what)
      : header_(At(document.accessors, index, "accessor")),
        component_size_(gltf::GetComponentSizeInBytes(header_.componentType)) {
    const int width = gltf::GetNumComponentsInType(header_.type);
    Require(component_size_ > 0 && width >= least_width, "accessor {} has the wrong type", index);
    Require(!header_.sparse.isSparse,
            "accessor {} ({}) is sparse, which this app does not read: export the model without "
            "sparse accessors, so that each value is stored in full",
            index, what);
    const auto view = ViewBytes(document, header_.bufferView);
    const std::size_t row = width * component_size_;
    stride_ = std::max(document.bufferViews[header_.bufferView].byteStride, row);
    Require(header_.byteOffset <= view.size() && row <= view.size() - header_.byteOffset &&
                size() - 1 <= (view.size() - header_.byteOffset - row) / stride_,
            "accessor {} runs past its buffer view", index);
    bytes_ = view.subspan(header_.byteOffset);
  }

  std::size_t size() const { return header_.count; }

  std::uint32_t Index(std::size_t row) const {
    switch (header_.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Load<std::uint8_t>(row, 0);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Load<std::uint16_t>(row, 0);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Load<std::uint32_t>(row, 0);
      default:
        throw ModelError("its indices are not unsigned integers");
    }
  }

  float Number(std::size_t row, int column) const {
    switch (header_.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE:
        return Scaled<std::int8_t>(row, column);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Scaled<std::uint8_t>(row, column);
      case TINYGLTF_COMPONENT_TYPE_SHORT:
        return Scaled<std::int16_t>(row, column);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Scaled<std::uint16_t>(row, column);
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Load<float>(row, column);
      default:
        throw ModelError("a vertex attribute has the wrong type");
    }
  }

 private:
  template <typename T>
  T Load(std::size_t row, int column) const {
    T value{};
    std::memcpy(&value, &bytes_[row * stride_ + column * sizeof(T)], sizeof(T));
    return value;
  }

  template <typename T>
  float Scaled(std::size_t row, int column) const {
    const float value = Load<T>(row, column);
    return header_.normalized ? value / std::numeric_limits<T>::max() : value;
  }

  const gltf::Accessor& header_;
  int component_size_;
  std::size_t stride_ = 0;
  std::span<const unsigned char> bytes_;
};

// Fills one member of every vertex; false when the primitive has no such attribute. `mesh` names
// the mesh.
template <int N>
bool ReadAttribute(const gltf::Model& document, const gltf::Primitive& source,
                   const std::string& name, glm::vec<N, float> Model::Vertex::*member,
                   std::vector<Model::Vertex>& vertices, const std::string& mesh) {
  const auto attribute = source.attributes.find(name);
  if (attribute == source.attributes.end()) return false;
  const Accessor table(document, attribute->second, N, fmt::format("the {} of {}", name, mesh));
  if (vertices.empty()) vertices.resize(table.size());
  Require(table.size() == vertices.size(), "{} has {} entries for {} vertices", name, table.size(),
          vertices.size());
  for (std::size_t row = 0; row < vertices.size(); ++row) {
    for (int i = 0; i < N; ++i) {
      (vertices[row].*member)[i] =
          Checked(table.Number(row, i), "the {} of vertex {} of {}", name, row, mesh);
    }
  }
  return true;
}

// `mesh` names the mesh.
std::vector<std::uint32_t> ReadIndices(const gltf::Model& document, int accessor,
                                       std::size_t vertex_count, const std::string& mesh) {
  std::vector<std::uint32_t> indices(vertex_count);
  std::iota(indices.begin(), indices.end(), 0);
  if (accessor != -1) {
    const Accessor table(document, accessor, 1, "the indices of " + mesh);
    indices.resize(table.size());
    for (std::size_t row = 0; row < indices.size(); ++row) {
      indices[row] = table.Index(row);
      Require(indices[row] < vertex_count, "there is no vertex {}", indices[row]);
    }
  }
  return indices;
}

// The corners of a list, a strip or a fan of triangles, as a list. In a strip every other
// triangle runs the other way round, and is turned back.
std::vector<std::uint32_t> ListTriangles(std::vector<std::uint32_t> corners, int mode) {
  if (mode == TINYGLTF_MODE_TRIANGLES) {
    Require(corners.size() % 3 == 0, "{} corners make no whole triangles", corners.size());
    return corners;
  }
  std::vector<std::uint32_t> list;
  for (std::size_t i = 0; i + 2 < corners.size(); ++i) {
    if (mode == TINYGLTF_MODE_TRIANGLE_FAN) {
      list.insert(list.end(), {corners[0], corners[i + 1], corners[i + 2]});
    } else {
      const std::size_t odd = i % 2;
      list.insert(list.end(), {corners[i], corners[i + 1 + odd], corners[i + 2 - odd]});
    }
  }
  return list;
}

void AddFaceNormals(Model::Primitive& primitive) {
  for (std::size_t i = 0; i < primitive.indices.size(); i += 3) {
    Model::Vertex& a = primitive.vertices[primitive.indices[i]];
    Model::Vertex& b = primitive.vertices[primitive.indices[i + 1]];
    Model::Vertex& c = primitive.vertices[primitive.indices[i + 2]];
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    for (Model::Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
}

// Held in the buffer, or in a data: address.
Model::Image ReadImage(const gltf::Model& document, std::size_t index) {
  const gltf::Image& source = document.images[index];
  const std::string owner = Named("image", index, source.name);
  const auto bytes =
      source.bufferView == -1 ? std::span{source.image} : ViewBytes(document, source.bufferView);
  const int length = static_cast<int>(bytes.size());
  Size size;
  Require(stbi_info_from_memory(bytes.data(), length, &size.width, &size.height, nullptr) != 0,
          "{} is damaged", owner);
  Require(std::max(size.width, size.height) <= kLargestImage,
          "{} is {} by {} pixels, and an image may be at most {} pixels a side", owner, size.width,
          size.height, kLargestImage);
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), length, &size.width, &size.height, nullptr,
                            Bitmap::kChannels),
      stbi_image_free);
  Require(pixels != nullptr, "{} is damaged", owner);
  const stbi_uc* first = pixels.get();
  const stbi_uc* last = first + size.width * size.height * Bitmap::kChannels;
  return {source.name, std::make_shared<const Bitmap>(Bitmap{size, {first, last}})};
}

// A number of a glTF object, such as a material's extension; `absent` stands in for one that the
// file leaves out.
float NumberIn(const gltf::ExtensionMap& extensions, const char* extension, const char* key,
               float absent, const std::string& owner) {
  const auto found = extensions.find(extension);
  if (found == extensions.end() || !found->second.Has(key)) return absent;
  const gltf::Value& value = found->second.Get(key);
  return value.IsNumber() ? Checked(value.GetNumberAsDouble(), "the {} of {}", key, owner) : absent;
}

// The numbers of a list in an extension, such as a texture's offset; none when it is left out.
std::vector<double> NumbersIn(const gltf::ExtensionMap& extensions, const char* extension,
                              const char* key, const std::string& owner) {
  const auto found = extensions.find(extension);
  if (found == extensions.end() || !found->second.Has(key)) return {};
  const gltf::Value& list = found->second.Get(key);
  Require(
      list.IsArray() && std::ranges::all_of(list.Get<gltf::Value::Array>(), &gltf::Value::IsNumber),
      "the {} of {} is not a list of numbers", key, owner);
  std::vector<double> numbers;
  for (const gltf::Value& number : list.Get<gltf::Value::Array>()) {
    numbers.push_back(number.GetNumberAsDouble());
  }
  return numbers;
}

// Where a material's texture lies on its mesh: the set of texture coordinates that it uses, and
// how they are moved, turned and scaled into the texture.
struct TextureSpace {
  int set = 0;
  glm::mat3 transform{1};
};

TextureSpace ReadTextureSpace(const gltf::TextureInfo& texture, const std::string& material) {
  const auto& extensions = texture.extensions;
  const std::string owner = "the texture of " + material;
  const auto pair = [&](const char* key, Vec2 absent) {
    return ToVector<2>(NumbersIn(extensions, kTextureTransform, key, owner), absent,
                       fmt::format("the {} of {}", key, owner));
  };
  const Vec2 offset = pair("offset", Vec2{0});
  const Vec2 scale = pair("scale", Vec2{1});
  const float turn = NumberIn(extensions, kTextureTransform, "rotation", 0, owner);
  const float set = NumberIn(extensions, kTextureTransform, "texCoord", texture.texCoord, owner);
  const float cos = std::cos(turn);
  const float sin = std::sin(turn);
  // Scaled, then turned anticlockwise, then moved: the columns of that matrix.
  return {.set = static_cast<int>(set),
          .transform = {Vec3{cos * scale.x, -sin * scale.x, 0},
                        Vec3{sin * scale.y, cos * scale.y, 0}, Vec3{offset, 1}}};
}

Material ReadMaterial(const gltf::Model& document, std::size_t index,
                      const std::vector<Model::Image>& images) {
  constexpr const char* kCoat = "KHR_materials_clearcoat";
  const gltf::Material& source = document.materials[index];
  const std::string owner = Named("material", index, source.name);
  const gltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
  const auto& extensions = source.extensions;
  Material material{
      .name = source.name,
      .color =
          FromLinear(ToVector<4>(base.baseColorFactor, Vec4{1}, "the baseColorFactor of " + owner)),
      .metallic = Checked(base.metallicFactor, "the metallicFactor of {}", owner),
      .roughness = Checked(base.roughnessFactor, "the roughnessFactor of {}", owner),
      .clearcoat = NumberIn(extensions, kCoat, "clearcoatFactor", 0, owner),
      .clearcoat_roughness = NumberIn(extensions, kCoat, "clearcoatRoughnessFactor", 0, owner),
      .emissive =
          ToVector<3>(source.emissiveFactor, Vec3{0}, "the emissiveFactor of " + owner) *
          NumberIn(extensions, "KHR_materials_emissive_strength", "emissiveStrength", 1, owner),
      .transparent = source.alphaMode == "BLEND",
      .double_sided = source.doubleSided};
  if (base.baseColorTexture.index != -1) {
    const gltf::Texture& texture = At(document.textures, base.baseColorTexture.index, "texture");
    material.main_texture = At(images, texture.source, "image").bitmap;
  }
  return material;
}

void ReadMatrix(const std::vector<double>& numbers, Model::Node& node, const std::string& owner) {
  Require(numbers.size() == 16, "a matrix has {} numbers", numbers.size());
  Mat4 matrix;
  for (int i = 0; i < 16; ++i) {
    matrix[i / 4][i % 4] = Checked(numbers[i], "the matrix of {}", owner);
  }
  glm::mat3 axes{matrix};
  node.position = matrix[3];
  node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
  if (glm::determinant(axes) == 0) return;
  if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;
  for (int i = 0; i < 3; ++i) axes[i] /= node.scale[i];
  node.rotation = glm::normalize(glm::quat_cast(axes));
}

// What its primitives hold that is not drawn: points and lines, such as a loose edge.
class Undrawn {
 public:
  // `mesh` as Label gives it.
  void Add(int mode, std::string mesh) {
    (mode == TINYGLTF_MODE_POINTS ? points_ : lines_) = true;
    if (std::ranges::find(meshes_, mesh) == meshes_.end()) meshes_.push_back(std::move(mesh));
  }

  bool empty() const { return meshes_.empty(); }

  // "points", "lines" or "points and lines".
  std::string What() const {
    return fmt::format("{}{}{}", points_ ? "points" : "", points_ && lines_ ? " and " : "",
                       lines_ ? "lines" : "");
  }

  std::string Warning() const {
    return fmt::format("{} {} {} {}, which are not drawn; only triangles are",
                       meshes_.size() > 1 ? "the meshes" : "mesh", fmt::join(meshes_, ", "),
                       meshes_.size() > 1 ? "hold" : "holds", What());
  }

 private:
  bool points_ = false;
  bool lines_ = false;
  std::vector<std::string> meshes_;
};

class TreeReader {
 public:
  TreeReader(const gltf::Model& document, Model& model)
      : document_(document), model_(model), seen_(document.nodes.size()) {
    for (std::size_t i = 0; i < document.materials.size(); ++i) {
      spaces_.push_back(
          ReadTextureSpace(document.materials[i].pbrMetallicRoughness.baseColorTexture,
                           Named("material", i, document.materials[i].name)));
    }
    spaces_.emplace_back();  // of the default material
  }

  void Add(int index, std::optional<std::size_t> parent = {}, int depth = 0) {
    const gltf::Node& source = At(document_.nodes, index, "node");
    Require(!seen_[index], "node {} is in the tree twice", index);
    Require(depth < kDeepestNode, "its nodes are nested too deeply");
    seen_[index] = true;

    const std::string name = Named("node", index, source.name);
    Model::Node node = ReadNode(source, name);
    node.parent = parent;
    if (parent) node.to_model = model_.nodes[*parent].to_model * node.to_model;
    // Each number below is one of a product of the nodes' moves, turns and scales.
    for (int i = 0; i < 3; ++i) {
      Checked(glm::length(Vec3{node.to_model[i]}),
              "the scale of {} in the model (with the nodes above it)", name);
      Checked(node.to_model[3][i], "the position of {} in the model (with the nodes above it)",
              name);
    }
    for (const Model::Primitive& primitive : node.primitives) {
      for (const Model::Vertex& vertex : primitive.vertices) {
        model_.bounds.Include(node.to_model * Vec4{vertex.position, 1});
      }
    }
    const std::size_t added = model_.nodes.size();
    model_.nodes.push_back(std::move(node));
    for (const int child : source.children) Add(child, added, depth + 1);
  }

  const Undrawn& undrawn() const { return undrawn_; }

 private:
  Model::Node ReadNode(const gltf::Node& source, const std::string& name) {
    const Vec4 turn = ToVector<4>(source.rotation, {0, 0, 0, 1}, "the rotation of " + name);
    Model::Node node{
        .name = source.name,
        .position = ToVector<3>(source.translation, Vec3{0}, "the translation of " + name),
        .rotation = glm::normalize(Quat{turn.w, turn.x, turn.y, turn.z}),
        .scale = ToVector<3>(source.scale, Vec3{1}, "the scale of " + name)};
    if (!source.matrix.empty()) ReadMatrix(source.matrix, node, name);
    node.to_model = glm::scale(
        glm::translate(Mat4{1}, node.position) * glm::mat4_cast(node.rotation), node.scale);
    if (source.mesh == -1) return node;
    const gltf::Mesh& mesh = At(document_.meshes, source.mesh, "mesh");
    const std::string mesh_name = Named("mesh", source.mesh, mesh.name);
    for (const gltf::Primitive& primitive : mesh.primitives) {
      Require(
          primitive.mode >= TINYGLTF_MODE_POINTS && primitive.mode <= TINYGLTF_MODE_TRIANGLE_FAN,
          "{} is drawn in mode {}, which glTF does not have", mesh_name, primitive.mode);
      if (primitive.mode < TINYGLTF_MODE_TRIANGLES) {
        undrawn_.Add(primitive.mode, Label(source.mesh, mesh.name));
      } else {
        node.primitives.push_back(ReadPrimitive(primitive, mesh_name));
      }
    }
    return node;
  }

  Model::Primitive ReadPrimitive(const gltf::Primitive& source, const std::string& mesh) {
    using Vertex = Model::Vertex;
    Model::Primitive primitive;
    std::vector<Vertex>& vertices = primitive.vertices;
    Require(ReadAttribute<3>(document_, source, "POSITION", &Vertex::position, vertices, mesh),
            "a mesh has no positions");
    primitive.indices =
        ListTriangles(ReadIndices(document_, source.indices, vertices.size(), mesh), source.mode);
    // The default material follows those of the file.
    if (source.material != -1) At(document_.materials, source.material, "material");
    primitive.material = source.material != -1 ? source.material : document_.materials.size();
    const TextureSpace& space = spaces_.at(primitive.material);
    ReadAttribute<2>(document_, source, fmt::format("TEXCOORD_{}", space.set), &Vertex::uv,
                     vertices, mesh);
    for (Vertex& vertex : vertices) vertex.uv = space.transform * Vec3{vertex.uv, 1};
    ReadAttribute<3>(document_, source, "COLOR_0", &Vertex::color, vertices, mesh);
    if (!ReadAttribute<3>(document_, source, "NORMAL", &Vertex::normal, vertices, mesh)) {
      AddFaceNormals(primitive);
    }
    for (Vertex& vertex : vertices) {
      const float length = glm::length(vertex.normal);
      vertex.normal = length > 0 ? vertex.normal / length : Vec3{0, 1, 0};
    }
    return primitive;
  }

  const gltf::Model& document_;
  Model& model_;
  std::vector<bool> seen_;
  std::vector<TextureSpace> spaces_;
  Undrawn undrawn_;
};

// Of the extensions that the file uses and does not require, those that change what is drawn.
std::vector<std::string> UnreadExtensions(const gltf::Model& document) {
  std::vector<std::string> unread;
  for (const std::string& name : document.extensionsUsed) {
    if (std::ranges::find(kReadableExtensions, name) == std::end(kReadableExtensions) &&
        std::ranges::find(kHarmlessExtensions, name) == std::end(kHarmlessExtensions)) {
      unread.push_back(name);
    }
  }
  return unread;
}

// The materials whose glow an emissive texture paints, as Label gives them.
std::vector<std::string> TexturedGlows(const gltf::Model& document) {
  std::vector<std::string> glowing;
  for (std::size_t i = 0; i < document.materials.size(); ++i) {
    if (document.materials[i].emissiveTexture.index != -1) {
      glowing.push_back(Label(i, document.materials[i].name));
    }
  }
  return glowing;
}

}  // namespace

Model ReadModel(const std::filesystem::path& file) {
  const gltf::Model document = Parse(file);
  Model model;
  for (std::size_t i = 0; i < document.images.size(); ++i) {
    model.images.push_back(ReadImage(document, i));
  }
  for (std::size_t i = 0; i < document.materials.size(); ++i) {
    model.materials.push_back(ReadMaterial(document, i, model.images));
  }
  model.materials.emplace_back();

  TreeReader tree(document, model);
  for (const int root : At(document.scenes, std::max(document.defaultScene, 0), "scene").nodes) {
    tree.Add(root);
  }
  Require(!model.bounds.empty() || tree.undrawn().empty(),
          "it holds only {}, and only triangles are drawn", tree.undrawn().What());
  Require(!model.bounds.empty(), "it holds nothing to draw: it has no triangles");
  if (const auto unread = UnreadExtensions(document); !unread.empty()) {
    model.warnings.push_back(
        fmt::format("it uses the glTF extension{} {}, which this app does not read, so it may not "
                    "look as it should",
                    unread.size() > 1 ? "s" : "", fmt::join(unread, ", ")));
  }
  if (!tree.undrawn().empty()) model.warnings.push_back(tree.undrawn().Warning());
  if (const auto glowing = TexturedGlows(document); !glowing.empty()) {
    model.warnings.push_back(fmt::format(
        "{} {} {} by a texture, which is not drawn, so {} in one flat colour",
        glowing.size() > 1 ? "the materials" : "material", fmt::join(glowing, ", "),
        glowing.size() > 1 ? "glow" : "glows", glowing.size() > 1 ? "each glows" : "it glows"));
  }
  return model;
}

}  // namespace motorhum
