/*
 * Puts three overlays above the scenes: the rate prompt, the advert banner and the full-screen
 * advert. Each gets a root object that survives scene changes, with its own canvas layer and an
 * Overlay that asks a condition every frame. The buttons do not hide anything themselves: they
 * change the state of the services, and the next Update shows or hides the content to match.
 */
#include "scenes/overlays.h"

#include <functional>
#include <string>
#include <utility>

#include "scenes/kit/kit.h"

namespace motorhum {
namespace {

// Covers y from 0 to 100, so it lies flush with the bottom edge of the canvas.
constexpr kit::Box kBanner{{kCanvasCentre.x, 50}, {640, 100}};
// The prompt opens in mid-rev, so it keeps to the top bar and blocks only itself.
constexpr kit::Box kPrompt{{kCanvasCentre.x, 1016}, {820, 112}};

// Shows its object's one child for as long as a condition holds.
class Overlay : public Behaviour {
 public:
  Overlay(Object& object, std::function<bool()> showing)
      : Behaviour(object), content(object.AddChild("content")), showing_(std::move(showing)) {
    // Starts hidden, so nothing shows before the first Update has asked the condition.
    content.Hide();
  }

  // Only the child is hidden. The root that carries this behaviour stays shown, so it can go on
  // asking and bring the content back.
  void Update() override { content.SetShown(showing_()); }

  Object& content;

 private:
  std::function<bool()> showing_;
};

// Returns the content object, not the root: whatever a caller builds must hang under it to appear
// and vanish with the condition.
Object& AddOverlay(World& world, std::string name, int layer, std::function<bool()> showing) {
  Object& root = world.AddObject(std::move(name));
  root.SurviveSceneChanges();
  root.Add<Canvas>(layer);
  return root.Add<Overlay>(std::move(showing)).content;
}

// The address is captured by reference in the button's handler, so it must outlive the overlay.
// The string passed in belongs to the app's settings, which outlive every scene.
void BuildRatePrompt(World& world, const std::string& store_address) {
  Services& services = world.services();
  Object& overlay = AddOverlay(world, "rate-prompt", Canvas::kDialogLayer,
                               [&services] { return services.rate_prompt_showing(); });
  Object& card = kit::Panel(overlay, "card", kPrompt).object();
  kit::Icon(card, icon::kSparkles, {-346, 0}, 52, theme::kAccent);
  kit::Label(card, "Enjoying Motorhum?", {{-292, 21}}, theme::kTitle.Sized(34).Left());
  kit::Label(card, "A rating helps others find it.", {{-292, -23}}, theme::kBody.Sized(26).Left());
  kit::IconButton(card, "rate-close", icon::kClose, {338, 0}, kit::Tone::kQuiet)
      .on_click.Bind(services, &Services::CloseRatePrompt);
  // Without a store address the prompt still appears, but with the close button alone.
  if (store_address.empty()) return;
  kit::Pill(card, "rate", "Rate", {{198, 0}, {160, theme::kTarget}}, kit::Tone::kAccent)
      .on_click.Bind([&services, &store_address] {
        services.CloseRatePrompt();
        services.OpenUrl(store_address);
      });
}

void BuildBanner(World& world) {
  LocalAdverts& adverts = world.services().local_adverts();
  Object& overlay = AddOverlay(world, "advert-banner", Canvas::kBannerLayer,
                               [&adverts] { return adverts.banner_showing(); });
  Button& banner = kit::Tile(overlay, "banner", kBanner, kit::Tone::kPlain, 12);
  kit::Label(banner.object(), "ADVERT", {{0, 22}}, theme::kCaption.Sized(18));
  kit::Label(banner.object(), "Your banner goes here", {{0, -14}});
  banner.on_click.Bind(adverts, &LocalAdverts::OpenBanner);
}

void BuildFullScreenAdvert(World& world) {
  LocalAdverts& adverts = world.services().local_adverts();
  // One page serves two cases, an interstitial and a banner that was tapped, so its close button
  // has to end either of them.
  Object& overlay = AddOverlay(world, "advert-page", Canvas::kInterstitialLayer, [&adverts] {
    return adverts.interstitial_showing() || adverts.banner_open();
  });
  Object& page = kit::Backdrop(overlay, kit::kWholeCanvas, {.color = theme::kBackground}).object();
  // Keeps touches from reaching the scene underneath while the page covers it.
  Rect::Of(page).blocks_touches = true;
  kit::Label(page, "ADVERT", {{0, 90}}, theme::kCaption);
  kit::Label(page, "Your advert goes here", {{0, 10}}, theme::kDisplay);
  kit::Label(page, "A local stand-in: nothing was sent or fetched.", {{0, -72}}, theme::kBody);
  // Measured from the middle of the page: half the canvas, less the margin and half a button, puts
  // the button wholly inside the top right corner.
  const Vec2 corner = kCanvasCentre - theme::kMargin - theme::kTarget / 2;
  kit::IconButton(page, "advert-close", icon::kClose, corner)
      .on_click.Bind(adverts, &LocalAdverts::Close);
}

}  // namespace

void BuildOverlays(SceneContext& context) {
  BuildRatePrompt(context.world, context.settings.store_address);
  BuildBanner(context.world);
  BuildFullScreenAdvert(context.world);
}

}  // namespace motorhum
