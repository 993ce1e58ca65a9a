/*
 * Reads typed values out of a JSON object and remembers which keys were read, so that a misspelt
 * key can be reported. The getters go through Raw, mostly by way of ValueOr, and Raw is the place
 * that records a key. RejectUnread compares that record with the object, so it has to be called
 * after the getters.
 */
#include "assets/shapes/fields.h"

#include <stdexcept>

#include <glm/gtc/color_space.hpp>
#include <nlohmann/json.hpp>

namespace motorhum::shapes {
namespace {

using Json = nlohmann::json;

// Skips a "c" wherever it stands; any other item that is not a number makes get throw.
std::vector<float> LeadingNumbers(const Json& list) {
  std::vector<float> numbers;
  for (const Json& item : list) {
    if (item != "c") numbers.push_back(item.get<float>());
  }
  return numbers;
}

// [1, 2] becomes (1, 2, 0), and numbers past the third are ignored.
Vec3 ToPoint(const Json& value) {
  if (value.is_number()) return Vec3{value.get<float>()};
  const std::vector<float> numbers = LeadingNumbers(value);
  if (numbers.size() < 2) throw std::runtime_error(value.dump() + " is not a point");
  return {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
}

template <typename Convert>
auto ToList(const Json& list, Convert convert) {
  std::vector<decltype(convert(list))> items;
  for (const Json& item : list) items.push_back(convert(item));
  return items;
}

template <typename T>
T ValueOr(const Fields& fields, const std::string& key, const T& otherwise) {
  return fields.Has(key) ? fields.Raw(key).get<T>() : otherwise;
}

}  // namespace

// Asking does not count as reading, so a key that is merely tested here is still rejected by
// RejectUnread.
bool Fields::Has(const std::string& key) const { return object_.contains(key); }

const Json& Fields::Raw(const std::string& key) const {
  if (!Has(key)) throw std::runtime_error("\"" + key + "\" is missing");
  read_.insert(key);
  return object_.at(key);
}

float Fields::Number(const std::string& key) const { return Raw(key).get<float>(); }

float Fields::Number(const std::string& key, float otherwise) const {
  return ValueOr(*this, key, otherwise);
}

int Fields::Count(const std::string& key, int otherwise) const {
  const int count = ValueOr(*this, key, otherwise);
  // The default is checked as well as a value from the file.
  if (count < 1) throw std::runtime_error("\"" + key + "\" must be at least 1");
  return count;
}

bool Fields::Flag(const std::string& key) const { return ValueOr(*this, key, false); }

std::string Fields::Text(const std::string& key, const std::string& otherwise) const {
  return ValueOr(*this, key, otherwise);
}

Vec3 Fields::Point(const std::string& key, const Vec3& otherwise) const {
  return Has(key) ? ToPoint(Raw(key)) : otherwise;
}

Vec3 Fields::Rgb(const std::string& key, const Vec3& otherwise) const {
  if (!Has(key)) return otherwise;
  const std::string text = Text(key);
  // The digits are checked first because stoi would accept a sign or a space, or stop quietly at a
  // bad second digit.
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    throw std::runtime_error("\"" + text + "\" is not a colour");
  }
  // For "#ff8000" the channels are 255, 128 and 0; 128 / 255 is 0.502, which is about 0.216 when
  // linear.
  const auto channel = [&](int i) { return std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16); };
  return glm::convertSRGBToLinear(Vec3{channel(0), channel(1), channel(2)} / 255.F);
}

std::vector<float> Fields::Numbers(const std::string& key) const {
  return ValueOr<std::vector<float>>(*this, key, {});
}

std::vector<int> Fields::Indices(const std::string& key) const {
  return ValueOr<std::vector<int>>(*this, key, {});
}

std::vector<std::string> Fields::Texts(const std::string& key) const {
  return ValueOr<std::vector<std::string>>(*this, key, {});
}

std::vector<std::vector<float>> Fields::Rows(const std::string& key) const {
  // An absent key gives a null Json, over which ToList loops zero times.
  return ToList(ValueOr(*this, key, Json{}), LeadingNumbers);
}

std::vector<Knot> Fields::Knots(const std::string& key) const {
  return ToList(ValueOr(*this, key, Json{}), [](const Json& point) {
    // Braces evaluate from left to right, so ToPoint has already thrown on an empty list when
    // back() looks for the last item.
    return Knot{ToPoint(point), point.back() == "c"};
  });
}

std::vector<std::vector<Vec3>> Fields::Sections(const std::string& key) const {
  return ToList(ValueOr(*this, key, Json{}),
                [](const Json& section) { return ToList(section, ToPoint); });
}

void Fields::RejectUnread() const {
  for (const auto& [key, value] : object_.items()) {
    if (!read_.contains(key)) throw std::runtime_error("\"" + key + "\" means nothing here");
  }
}

}  // namespace motorhum::shapes
