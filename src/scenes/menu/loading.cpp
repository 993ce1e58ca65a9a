/*
 * Draws the logo, the name and an empty bar, then hands the bar to a `LoadingScene` that is bound
 * to `onGameReadyToInit`.
 */
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/menu_scenes.h"
#include "shell/start_up.h"

namespace motorhum {

void BuildLoading(SceneContext& context) {
  Object& screen = kit::Screen(context.world);
  menu::PlainGround(screen);
  menu::Logo(screen, kCanvasCentre + Vec2{0, 100}, 220);
  kit::Label(screen, "MOTORHUM", {kCanvasCentre - Vec2{0, 70}},
             theme::kDisplay.Sized(64).With(&TextStyle::tracking, 0.16F));
  const kit::Box track{kCanvasCentre - Vec2{0, 160}, {480, 8}};
  kit::Shape(screen, track, {.color = theme::kTrack, .radius = kFullyRound});
  // Laid over the track in the same box, so the accent shows as far as `fill_amount` reaches.
  Image& bar = kit::Shape(screen, track, {.color = theme::kAccent, .radius = kFullyRound});
  bar.fill_amount = 0;

  Object& start_up = context.world.AddObject("start-up");
  // Added first, since the binding below needs it.
  auto& loading = start_up.Add<LoadingScene>(bar);
  start_up.Add<AppTrackingTransparencyManager>().onGameReadyToInit.Bind(
      loading, &LoadingScene::OnInitialized);
}

}  // namespace motorhum
