/*
 * Builds, fills and draws with GL objects. Each name sits in a GlName, so a constructor that
 * throws halfway still deletes what it had made. The methods work through GL's global bindings and
 * leave them changed: a draw uses whatever Shader::Use(), Texture::Bind() and Surface::Bind() set
 * last, while VertexArray::Draw() binds only its own array. A RenderTarget joins a Texture and
 * renderbuffers under one framebuffer, which its Surface then binds, copies or reads.
 */
#include "platform/render/gl_objects.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace motorhum {
namespace {

constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";

void AttachStage(GLuint program, GLenum stage, std::string_view source) {
  // The lambda fits glDeleteShader, which takes a single id, to the array form of a Deleter. The
  // shader's owner ends with this function, but GL keeps an attached shader until its program is
  // gone.
  const GlName shader(glCreateShader(stage), [](int, const unsigned* id) { glDeleteShader(*id); });
  const std::string text = fmt::format("{}{}", kPreamble, source);
  const char* lines = text.c_str();
  glShaderSource(shader.id(), 1, &lines, nullptr);
  glCompileShader(shader.id());
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    // GL cuts a longer log to 2047 characters and ends it with a zero.
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader.id(), log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
  }
  glAttachShader(program, shader.id());
}

// `stored` is the sized format that GL keeps, and `given` the layout of the pixels handed over. ES
// 3.0 accepts only certain pairs, so they are chosen together.
struct GlFormat {
  GLenum stored;
  GLenum given;
};

// The enum's value is the index, so the rows must keep the order of Texture::Format: kRgb is 1 and
// gives GL_RGB8 with GL_RGB.
GlFormat ToGl(Texture::Format format) {
  constexpr std::array<GlFormat, 3> kFormats{
      {{GL_R8, GL_RED}, {GL_RGB8, GL_RGB}, {GL_RGBA8, GL_RGBA}}};
  return kFormats[static_cast<std::size_t>(format)];
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first and must keep the
// returned name, which owns the storage. With 0 samples the storage is single-sampled.
GlName AttachRenderbuffer(GLenum attachment, GLenum format, Size size, int samples) {
  GlName buffer(glGenRenderbuffers, glDeleteRenderbuffers);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
  return buffer;
}

}  // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment)
    : program_(glCreateProgram(), [](int, const unsigned* id) { glDeleteProgram(*id); }) {
  AttachStage(program_.id(), GL_VERTEX_SHADER, vertex);
  AttachStage(program_.id(), GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(program_.id());
  GLint linked = GL_FALSE;
  glGetProgramiv(program_.id(), GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, 2048> log{};
    glGetProgramInfoLog(program_.id(), log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", log.data()));
  }
}

void Shader::Use() const { glUseProgram(program_.id()); }

// Gives -1 for a name that the program lacks, and the glUniform calls pass over -1 without an
// error.
int Shader::Location(const char* name) const { return glGetUniformLocation(program_.id(), name); }

void Shader::Set(const char* name, int value) const { glUniform1i(Location(name), value); }

void Shader::Set(const char* name, float value) const { glUniform1f(Location(name), value); }

void Shader::Set(const char* name, const Vec2& value) const {
  glUniform2fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const Vec3& value) const {
  glUniform3fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const Vec4& value) const {
  glUniform4fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const Mat4& value) const {
  // GL reads 16 floats from here, column by column.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(const char* name, std::span<const Vec4> values) const {
  // An empty span has no front() to point at; the uniform keeps its old values.
  if (values.empty()) return;
  glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

Texture::Texture(Size size, Format format, const void* pixels, Sampling sampling)
    : name_(glGenTextures, glDeleteTextures), size_(size), format_(format) {
  Bind();
  // GL by default expects rows to start at multiples of 4 bytes. A kRgb row of 5 pixels is 15
  // bytes, and without this the next row would be read from byte 16.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(ToGl(format).stored), size.width, size.height,
               0, ToGl(format).given, GL_UNSIGNED_BYTE, pixels);
  const bool mipmapped = sampling != Sampling::kSmooth;
  if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  // GL's default filter needs mipmaps, and a texture without them would count as incomplete, so
  // kSmooth has to set GL_LINEAR.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  const GLint wrap = sampling == Sampling::kTiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Update(int x, int y, Size size, const void* pixels) {
  Bind();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // This changes level 0 only, which is all that a kSmooth texture has. The pixels must be in the
  // format that the texture was made with.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, ToGl(format_).given,
                  GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_.id());
}

// Widths of 3, 3 and 2 make a stride of 8 floats, or 32 bytes, with attributes starting at bytes
// 0, 12 and 24.
VertexArray::VertexArray(std::initializer_list<int> attribute_widths)
    : array_(glGenVertexArrays, glDeleteVertexArrays),
      vertices_(glGenBuffers, glDeleteBuffers),
      stride_(std::accumulate(attribute_widths.begin(), attribute_widths.end(), 0) *
              static_cast<int>(sizeof(float))) {
  glBindVertexArray(array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  GLuint location = 0;
  std::size_t offset = 0;
  for (const int width : attribute_widths) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    // The vertex array records the buffer bound at this moment, so later uploads to the same
    // buffer need no new setup.
    glVertexAttribPointer(location++, width, GL_FLOAT, GL_FALSE, stride_, start);
    offset += width * sizeof(float);
  }
}

void VertexArray::SetVertexBytes(std::span<const std::byte> bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
  // At a stride of 32, 96 bytes are 3 vertices.
  vertex_count_ = static_cast<int>(bytes.size()) / stride_;
}

void VertexArray::SetIndices(std::span<const std::uint32_t> indices) {
  indices_ = GlName(glGenBuffers, glDeleteBuffers);
  // The index buffer's binding belongs to the bound vertex array. Without this line, another array
  // would take these indices.
  glBindVertexArray(array_.id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(),
               GL_STATIC_DRAW);
  index_count_ = static_cast<int>(indices.size());
}

void VertexArray::Draw() const {
  glBindVertexArray(array_.id());
  // The first SetIndices() gives this a name, and from then on drawing goes by index. The null
  // below is then an offset of 0 into the index buffer.
  if (indices_.id() != 0) {
    glDrawElements(GL_TRIANGLES, index_count_, GL_UNSIGNED_INT, nullptr);
  } else {
    glDrawArrays(GL_TRIANGLES, 0, vertex_count_);
  }
}

void Surface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.width, size.height);
}

bool Surface::CopyTo(const Surface& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
  // ES 3.0 resolves samples only between equal rectangles, hence the same corners twice.
  glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  other.Bind();
  return glGetError() == GL_NO_ERROR;
}

Bitmap Surface::Read() const {
  const std::ptrdiff_t row = size.width * Bitmap::kChannels;
  Bitmap bitmap{size, std::vector<std::uint8_t>(row * size.height)};
  Bind();
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL hands over the bottom row first, so the rows are swapped end for end. With a height of 5,
  // rows 0 and 4 change places, then 1 and 3, and row 2 stays.
  for (int y = 0; y < size.height / 2; ++y) {
    const auto upper = bitmap.pixels.begin() + y * row;
    std::swap_ranges(upper, upper + row, bitmap.pixels.end() - (y + 1) * row);
  }
  return bitmap;
}

void FinishDrawing() { glFinish(); }

// ES 3.0 has no multisampled textures, so with samples the colour goes to a renderbuffer and the
// texture shrinks to 1 x 1. The surface keeps the full size either way.
RenderTarget::RenderTarget(Size size, Options options)
    : texture_(options.samples > 0 ? Size{1, 1} : size, options.format, nullptr),
      framebuffer_(glGenFramebuffers, glDeleteFramebuffers),
      surface_{framebuffer_.id(), size} {
  // The attachments below go to the bound framebuffer, which stays bound afterwards.
  surface_.Bind();
  if (options.samples > 0) {
    color_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, ToGl(options.format).stored, size,
                                options.samples);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
  }
  if (options.depth) {
    // Depth takes the same sample count as the colour, or the framebuffer would be incomplete.
    depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, options.samples);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(
        fmt::format("Cannot draw a picture of {} x {}", size.width, size.height));
  }
}

}  // namespace motorhum
