// What the menus share: their grid, the logo, and the pages of words.
#pragma once

#include <string_view>

#include "scenes/kit/kit.h"
#include "scenes/vehicle/vehicles.h"

namespace motorhum::menu {

// The top bar starts with a round button; the words below line up with the name beside it.
inline constexpr Vec2 kCornerButton{96, 984};
inline constexpr float kTopBar = kCornerButton.y;
inline constexpr float kColumnLeft = 168;

inline constexpr Vec2 kPageSize{784, 764};

void Logo(Object& parent, Vec2 centre, float diameter);
// The logo and the app's name, at the left of the top bar.
void Masthead(Object& screen);
// The ground of a screen without a 3D view.
void PlainGround(Object& screen);

void Portrait(Object& parent, const Vehicle& vehicle, Vec2 centre, float width);

// These fill a page of kPageSize, centred on `page`.
void Heading(Object& page, std::string_view caption, std::string_view title);
void Paragraph(Object& page, std::string_view text, float top);
void Instructions(Object& page);
void About(Object& page);

}  // namespace motorhum::menu
