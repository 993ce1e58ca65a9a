/*
 * Builds menu buttons and lays marks over them. Both ways of driving a tick start from the same
 * hidden outline: one sets it from a test at every frame, the other turns it over at each press.
 */
#include "scenes/vehicle/tiles.h"

#include <utility>

#include "core/audio_controller.h"
#include "scenes/vehicle/every_frame.h"
#include "scenes/vehicle/layout.h"

namespace motorhum {

MenuTile AddTile(Object& parent, std::string_view name, std::string_view icon,
                 std::string_view label, kit::Box box, kit::Tone tone) {
  return AddTileFace(kit::Tile(parent, name, box, tone, layout::kTileRadius), icon, label);
}

MenuTile AddTileFace(Button& button, std::string_view icon, std::string_view label) {
  return {button, kit::Icon(button.object(), icon, {0, 13}, 38),
          kit::Label(button.object(), label, {{0, -24}}, theme::kLabel.Sized(18))};
}

Object& AddTick(Button& tile) {
  constexpr float kInset = 3;
  // The outline sits 3 inside the tile on each side, so a tile 100 wide gets one of 94, and the
  // radius shrinks by the same 3 to keep the corners parallel.
  Object& tick = kit::Shape(tile.object(), {{}, tile.rect().size - 2 * kInset},
                            {.color = theme::kAccent.WithAlpha(0.14F),
                             .radius = layout::kTileRadius - kInset,
                             .border = 2.5F,
                             .border_color = theme::kAccent})
                     .object();
  tick.Hide();
  return tick;
}

void AddTick(Button& tile, std::function<bool()> chosen) {
  tile.object().Add<EveryFrame>(
      [&tick = AddTick(tile), chosen = std::move(chosen)] { tick.SetShown(chosen()); });
}

void AddBlowerTick(Button& tile, const RunState& run) {
  tile.on_click.Bind([&tick = AddTick(tile), &run] {
    PlayClick(run, Click::kOptionSelected);
    // The tick's own visibility is the state: the first press shows it and the second hides it.
    tick.SetShown(!tick.shown());
  });
}

}  // namespace motorhum
