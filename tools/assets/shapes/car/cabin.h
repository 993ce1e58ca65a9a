// A car's greenhouse: leaning sides and an arched roof that rise out of the deck, with the glass
// cut out between the pillars.
#pragma once

#include <vector>

#include "assets/shapes/car/body.h"
#include "assets/shapes/car/shell.h"

namespace motorhum::shapes {

// A windscreen or a rear window. Its sides follow the roof rails.
struct Screen {
  Vec2 front{0};  // The stations of its front edge, on the centre line and at the rail.
  Vec2 rear{0};
  float pillar = 0;  // What is left between it and the rail.
};

struct CabinDesign {
  float from = 0, to = 0;  // Stations, both under the deck.
  Profile roof;            // The height on the centre line...
  Profile rail;            // ...and along the front pillar, the roof's edge and the rear pillar.
  Profile width;           // From the centre line, at the belt.
  float belt = 0;
  float lean = 0;  // How far in the side comes for each unit of height.
  float round = 0;
  std::vector<Screen> screens;
  // The side glass hangs this far under the rail, back to the first of the corners, which lead
  // round its rear end and forward along its foot.
  float pillar = 0;
  std::vector<Corner> window;
  Vec2 tub{0};  // The stations of the dashboard and of the bulkhead behind the seats.
};

class Cabin {
 public:
  Cabin(const CabinDesign& design, const Body& body) : design_(design), body_(body) {}

  // The left half, glazed.
  Shell Build() const;
  // The part of the deck that the cabin covers.
  Stencil Footprint() const;
  // Trims that part, and hollows it out for the seats.
  Shell Tub(Shell deck) const;

 private:
  float SideAt(float height, float station) const;
  float RailWidth(float station) const { return SideAt(design_.rail(station), station); }
  float RoofHeight(float x, float station) const;
  std::vector<Corner> WallAt(float station) const;
  Stencil ScreenStencil(const Screen& screen) const;
  Stencil WindowStencil() const;

  const CabinDesign& design_;
  const Body& body_;
};

}  // namespace motorhum::shapes
