// Owners of GL objects: shaders, textures, vertex arrays and render targets. They need a current
// GlContext for all of their life.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "platform/base/math.h"
#include "platform/graphics/bitmap.h"

namespace motorhum {

// The name of one GL object, deleted with its owner.
class GlName {
 public:
  using Generator = void (*)(int, unsigned*);
  using Deleter = void (*)(int, const unsigned*);

  GlName() = default;
  GlName(unsigned id, Deleter deleter) : id_(id), deleter_(deleter) {}
  GlName(Generator generator, Deleter deleter) : deleter_(deleter) { generator(1, &id_); }
  GlName(GlName&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
  GlName& operator=(GlName&& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(deleter_, other.deleter_);
    return *this;
  }
  ~GlName() {
    if (id_ != 0) deleter_(1, &id_);
  }

  unsigned id() const { return id_; }

 private:
  unsigned id_ = 0;
  Deleter deleter_ = nullptr;
};

class Shader {
 public:
  // The sources leave out the version and precision lines. Throws std::runtime_error with the
  // compiler's log.
  Shader(std::string_view vertex, std::string_view fragment);

  void Use() const;

  // These set a uniform of the shader in use; a name that it does not have is ignored.
  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, const Vec2& value) const;
  void Set(const char* name, const Vec3& value) const;
  void Set(const char* name, const Vec4& value) const;
  void Set(const char* name, const Mat4& value) const;
  void Set(const char* name, std::span<const Vec4> values) const;

 private:
  int Location(const char* name) const;

  GlName program_;
};

class Texture {
 public:
  enum class Format { kRed, kRgb, kRgba };
  // kSmooth is bilinear and clamped; kMipmapped is clamped too; kTiled is mipmapped and repeats.
  enum class Sampling { kSmooth, kMipmapped, kTiled };

  // `pixels` are tightly packed rows, the first at v = 0; null leaves the texture undefined.
  Texture(Size size, Format format, const void* pixels, Sampling sampling = Sampling::kSmooth);

  // Replaces a rectangle, as a glyph atlas does.
  void Update(int x, int y, Size size, const void* pixels);
  void Bind(int unit = 0) const;

  unsigned id() const { return name_.id(); }
  Size size() const { return size_; }

 private:
  GlName name_;
  Size size_;
  Format format_;
};

// Triangles whose vertices are rows of floats.
class VertexArray {
 public:
  // The number of floats in each attribute, from location 0 up.
  VertexArray(std::initializer_list<int> attribute_widths);

  template <typename Vertex>
  void SetVertices(std::span<const Vertex> vertices) {
    SetVertexBytes(std::as_bytes(vertices));
  }
  // Without indices, each three vertices are a triangle.
  void SetIndices(std::span<const std::uint32_t> indices);
  void Draw() const;

 private:
  void SetVertexBytes(std::span<const std::byte> bytes);

  GlName array_;
  GlName vertices_;
  GlName indices_;
  int stride_ = 0;
  int vertex_count_ = 0;
  int index_count_ = 0;
};

// Where drawing goes: a RenderTarget's framebuffer, or the window's, whose name is 0.
struct Surface {
  unsigned framebuffer = 0;
  Size size;

  // Also sets the viewport to all of it.
  void Bind() const;
  // Copies the colour to a surface of the same size, resolving samples, and leaves that one bound.
  // False when the formats do not allow it.
  bool CopyTo(const Surface& other) const;
  Bitmap Read() const;
};

// Waits until all that was asked of GL has been drawn.
void FinishDrawing();

class RenderTarget {
 public:
  struct Options {
    Texture::Format format = Texture::Format::kRgb;
    bool depth = false;
    int samples = 0;  // above 0 the texture stays empty: copy the surface to see it
  };

  RenderTarget(Size size, Options options);

  const Surface& surface() const { return surface_; }
  // Its bottom row is at v = 0.
  const Texture& texture() const { return texture_; }

 private:
  Texture texture_;
  GlName color_;
  GlName depth_;
  GlName framebuffer_;
  Surface surface_;
};

}  // namespace motorhum
