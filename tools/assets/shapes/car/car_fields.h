// Reads a car's drawings out of a shape file, where they are in centimetres. docs/cars.md
// describes the fields.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/shapes/car/body.h"
#include "assets/shapes/car/cabin.h"
#include "assets/shapes/car/marks.h"

namespace motorhum::shapes {

inline constexpr float kCentimetre = 0.01F;

BodyDesign ReadBody(const nlohmann::json& body, const nlohmann::json& axles);
CabinDesign ReadCabin(const nlohmann::json& cabin);
// Lists of marks may nest. The body tells how far along it each end view reaches.
std::vector<Mark> ReadMarks(const nlohmann::json& marks, const BodyDesign& body);

}  // namespace motorhum::shapes
