// Draws a controller's gauge: an arc of bars over a numbered scale, with its redline and digits.
#pragma once

#include <optional>
#include <vector>

#include "controllers/common/gauge.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"
#include "scenes/vehicle/vehicles.h"

namespace motorhum {

class Image;
class Text;

class Tachometer : public Behaviour {
 public:
  enum class Face { kWhole, kDigits };  // beside a needle the digits are enough

  // Of what it draws about its object.
  static constexpr Vec2 SizeOf(Face face) {
    return face == Face::kWhole ? Vec2{700, 196} : Vec2{330, 100};
  }

  Tachometer(Object& object, const TachometerScale& scale, const Gauge& gauge,
             Face face = Face::kWhole);

  void Update() override;

 private:
  struct Bar {
    int rpm;  // from which it is lit
    Image* image;
  };

  void AddScale();
  void Light(int rpm, int peak_rpm);

  TachometerScale scale_;
  const Gauge& gauge_;
  std::vector<Bar> bars_;
  Text* digits_ = nullptr;
  int lit_rpm_ = 0;
  int peak_rpm_ = 0;
  std::optional<int> readout_;
};

}  // namespace motorhum
