// Typed access to one object of a shape file, after its expressions are worked out. Everything
// throws std::runtime_error on a missing or malformed field.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/shapes/curve.h"

namespace motorhum::shapes {

class Fields {
 public:
  explicit Fields(const nlohmann::json& object) : object_(object) {}

  bool Has(const std::string& key) const;
  const nlohmann::json& Raw(const std::string& key) const;

  float Number(const std::string& key) const;
  float Number(const std::string& key, float otherwise) const;
  int Count(const std::string& key, int otherwise) const;  // at least 1
  bool Flag(const std::string& key) const;
  std::string Text(const std::string& key, const std::string& otherwise = {}) const;
  // [x, y, z] or [x, y]; a lone number stands for all three.
  Vec3 Point(const std::string& key, const Vec3& otherwise = Vec3{0}) const;
  // "#rrggbb" in sRGB, made linear.
  Vec3 Rgb(const std::string& key, const Vec3& otherwise) const;
  // Lists are empty when the field is absent.
  std::vector<float> Numbers(const std::string& key) const;
  std::vector<int> Indices(const std::string& key) const;
  std::vector<std::string> Texts(const std::string& key) const;
  std::vector<std::vector<float>> Rows(const std::string& key) const;
  // Points, of which those that end in "c" are corners.
  std::vector<Knot> Knots(const std::string& key) const;
  // A list of lists of points.
  std::vector<std::vector<Vec3>> Sections(const std::string& key) const;

  // A field that nothing has read is a slip of the pen.
  void RejectUnread() const;

 private:
  const nlohmann::json& object_;
  mutable std::set<std::string> read_;
};

}  // namespace motorhum::shapes
