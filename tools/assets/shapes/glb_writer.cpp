/*
 * Turns a Design into an in-memory glTF model and writes that as a single binary file. Encoder
 * does the whole conversion in its constructor: images first, then the node tree, whose surfaces
 * become primitives and pull in the materials they name. Pixels, vertices and indices are appended
 * to one shared buffer, and the other parts refer to each other by their index in the model's
 * lists. WriteGlb then streams the model to a temporary file and renames it.
 */
#include "assets/shapes/glb_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <png.h>
#include <tiny_gltf.h>

namespace motorhum::shapes {
namespace {

template <typename T>
int Push(std::vector<T>& list, T item) {
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

std::vector<double> Doubles(const Vec3& v) { return {v.x, v.y, v.z}; }

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.width),
                  .height = static_cast<png_uint_32>(picture.height),
                  .format = PNG_FORMAT_RGBA};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<std::uint8_t> bytes(size);
  // libpng is given no length for the pixels, so a mismatch with width and height must be caught
  // before it reads them. It replaces size, so far an upper bound, with the number of bytes
  // written, and the resize below cuts the rest.
  if (picture.rgba.size() != PNG_IMAGE_SIZE(image) ||
      png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr) ==
          0) {
    throw std::runtime_error("cannot encode an image");
  }
  bytes.resize(size);
  return bytes;
}

class Encoder {
 public:
  explicit Encoder(const Design& design) : design_(design) {
    gltf_.asset.generator = "motorhum-assets";
    // AddView appends to this buffer, so it has to exist before the first image or mesh is added.
    gltf_.buffers.emplace_back();
    // Images precede nodes because MaterialIndex looks up their textures and MakePrimitive writes
    // texture coordinates only when there are some.
    for (const auto& [name, picture] : design.images) AddImage(name, picture);
    const int root = AddNode(design.root);
    gltf_.scenes.emplace_back().nodes = {root};
    gltf_.defaultScene = 0;
  }

  tinygltf::Model& gltf() { return gltf_; }

 private:
  template <typename T>
  int AddView(const std::vector<T>& items, int target) {
    std::vector<unsigned char>& data = gltf_.buffers.front().data;
    // Pads to a multiple of 4, where floats and 32-bit indices have to start: after 5 bytes of
    // data the view begins at 8.
    data.resize((data.size() + 3) / 4 * 4);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = items.size() * sizeof(T);
    view.target = target;
    // Copies the items as they lie in memory, so T has to be plain data without pointers or
    // padding.
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);
    return Push(gltf_.bufferViews, view);
  }

  int AddAccessor(int view, std::size_t count, int type, int component_type) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.count = count;
    accessor.type = type;
    accessor.componentType = component_type;
    return Push(gltf_.accessors, accessor);
  }

  template <typename T>
  int AddAttribute(const Mesh& mesh, T Vertex::*member) {
    std::vector<T> values;
    values.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) values.push_back(vertex.*member);
    return AddAccessor(AddView(values, TINYGLTF_TARGET_ARRAY_BUFFER), values.size(),
                       T::length() == 2 ? TINYGLTF_TYPE_VEC2 : TINYGLTF_TYPE_VEC3,
                       TINYGLTF_COMPONENT_TYPE_FLOAT);
  }

  void AddImage(const std::string& name, const Picture& picture) {
    tinygltf::Image image;
    image.name = name;
    image.mimeType = "image/png";
    // Target 0 leaves the view's use unset, since a PNG is neither vertex nor index data.
    image.bufferView = AddView(EncodePng(picture), 0);
    tinygltf::Texture texture;
    texture.source = Push(gltf_.images, image);
    textures_[name] = Push(gltf_.textures, texture);
  }

  void Extend(tinygltf::Material& material, const std::string& extension,
              const tinygltf::Value::Object& values) {
    material.extensions[extension] = tinygltf::Value{values};
    if (std::ranges::count(gltf_.extensionsUsed, extension) == 0) {
      gltf_.extensionsUsed.push_back(extension);
    }
  }

  int MaterialIndex(const std::string& name) {
    // A material is added at its first use and found by name afterwards, so surfaces that share
    // one share its index.
    const auto known = std::ranges::find(gltf_.materials, name, &tinygltf::Material::name);
    if (known != gltf_.materials.end()) return static_cast<int>(known - gltf_.materials.begin());

    const Finish& finish = design_.materials.at(name);
    tinygltf::Material material;
    material.name = name;
    auto& pbr = material.pbrMetallicRoughness;
    pbr.baseColorFactor = {finish.color.r, finish.color.g, finish.color.b, finish.alpha};
    pbr.metallicFactor = finish.metallic;
    pbr.roughnessFactor = finish.roughness;
    if (!finish.image.empty()) pbr.baseColorTexture.index = textures_.at(finish.image);
    material.emissiveFactor = Doubles(finish.glow);
    material.alphaMode = finish.alpha < 1 ? "BLEND" : "OPAQUE";
    material.doubleSided = finish.double_sided;
    if (finish.clearcoat > 0) {
      Extend(material, "KHR_materials_clearcoat",
             {{"clearcoatFactor", tinygltf::Value{finish.clearcoat}}});
    }
    if (finish.glow_strength != 1) {
      Extend(material, "KHR_materials_emissive_strength",
             {{"emissiveStrength", tinygltf::Value{finish.glow_strength}}});
    }
    return Push(gltf_.materials, material);
  }

  // Takes the mesh by value because it renumbers vertices and replaces zero normals. There must be
  // at least one triangle: the bounds start from the first vertex that is still used.
  tinygltf::Primitive MakePrimitive(const std::string& material, Mesh mesh) {
    mesh.DropUnusedVertices();
    Vec3 low = mesh.vertices.front().position;
    Vec3 high = low;
    bool tinted = false;
    for (Vertex& vertex : mesh.vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
      tinted |= vertex.tint != Vec3{1};
      // Faces that fold right back cancel out, but glTF wants every normal of unit length.
      if (vertex.normal == Vec3{0}) vertex.normal = {0, 1, 0};
    }

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = MaterialIndex(material);
    primitive.attributes["POSITION"] = AddAttribute(mesh, &Vertex::position);
    // glTF requires bounds for POSITION. back() is its accessor only until the next attribute is
    // added, so these two lines must follow directly.
    gltf_.accessors.back().minValues = Doubles(low);
    gltf_.accessors.back().maxValues = Doubles(high);
    primitive.attributes["NORMAL"] = AddAttribute(mesh, &Vertex::normal);
    // White would multiply the colour by 1, so an untinted mesh does without the attribute.
    if (tinted) primitive.attributes["COLOR_0"] = AddAttribute(mesh, &Vertex::tint);
    // The app may lay any of the images on any material.
    if (!textures_.empty()) primitive.attributes["TEXCOORD_0"] = AddAttribute(mesh, &Vertex::uv);
    // The accessor counts single indices, three to a triangle, although the view is built from
    // whole triangles.
    primitive.indices = AddAccessor(AddView(mesh.triangles, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                                    3 * mesh.triangles.size(), TINYGLTF_TYPE_SCALAR,
                                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    return primitive;
  }

  // Splits the matrix into translation, rotation and scale; it must have no shear and no axis of
  // zero length.
  static void SetTransform(const Mat4& matrix, tinygltf::Node& node) {
    if (matrix == Mat4{1}) return;
    glm::mat3 axes{matrix};
    Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A quaternion cannot hold a reflection, so a mirrored matrix gets a negative x scale. MirrorX
    // has columns of length 1 and determinant -1, which gives scale (-1, 1, 1) and leaves no
    // rotation.
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    for (int i = 0; i < 3; ++i) axes[i] /= scale[i];
    const Quat turn = glm::normalize(glm::quat_cast(axes));
    node.translation = Doubles(matrix[3]);
    node.rotation = {turn.x, turn.y, turn.z, turn.w};
    node.scale = Doubles(scale);
  }

  int AddNode(const Node& source) {
    tinygltf::Node node;
    node.name = source.name;
    SetTransform(source.transform, node);
    tinygltf::Mesh mesh;
    for (const auto& [material, surface] : source.surfaces) {
      mesh.primitives.push_back(MakePrimitive(material, surface));
    }
    if (!mesh.primitives.empty()) node.mesh = Push(gltf_.meshes, mesh);
    // Children are stored before their parent, which needs their indices. node is a local, so
    // growing gltf_.nodes in the recursion cannot invalidate it.
    for (const Node& child : source.children) node.children.push_back(AddNode(child));
    return Push(gltf_.nodes, node);
  }

  const Design& design_;
  tinygltf::Model gltf_;
  std::map<std::string, int> textures_;
};

}  // namespace

void WriteGlb(const Design& design, const std::filesystem::path& file) {
  Encoder encoder{design};
  tinygltf::TinyGLTF writer;
  writer.SetImageWriter(nullptr, nullptr);  // the images are in the buffer already

  // tinygltf reports success whatever became of the bytes, so the stream has the last word.
  const std::filesystem::path partial = file.string() + ".partial";
  std::ofstream stream{partial, std::ios::binary};
  const bool encoded = writer.WriteGltfSceneToStream(&encoder.gltf(), stream, /*prettyPrint=*/false,
                                                     /*writeBinary=*/true);
  // Closing flushes what is still buffered, so a full disk may not show in the stream's state
  // until now.
  stream.close();
  if (!encoded || !stream) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw std::runtime_error("cannot write " + file.string());
  }
  // The partial file lies beside the target, so this is a rename within one directory.
  std::filesystem::rename(partial, file);
}

}  // namespace motorhum::shapes
