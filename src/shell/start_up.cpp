/*
 * Loads the main menu's scene in the background while a bar follows the progress, and holds back
 * its activation until the load has reached the ready mark.
 */
#include "shell/start_up.h"

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

namespace motorhum {

Routine LoadingScene::LoadScene() {
  co_await NextFrame{};
  const auto load = world().scenes().LoadInBackground("MainMenu 1");
  if (!load) co_return;
  load->allow_activation = false;
  while (!load->done()) {
    loading_bar_.fill_amount = load->progress();
    log::Debug("{}", load->progress());
    if (load->progress() >= BackgroundLoad::kReady) load->allow_activation = true;
    co_await NextFrame{};
  }
}

}  // namespace motorhum
