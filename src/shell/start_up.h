// From launch to the main menu: the gate that says the app may start, and the loading screen.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

class Image;

// It asks for no consent, so the app may start as soon as the scene does.
class AppTrackingTransparencyManager : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void Start() override { MoveToGameInit(); }
  void MoveToGameInit() const { onGameReadyToInit.Raise(); }

  Event<> onGameReadyToInit;
};

class LoadingScene : public Behaviour {
 public:
  LoadingScene(Object& object, Image& loading_bar) : Behaviour(object), loading_bar_(loading_bar) {}

  void OnInitialized() { StartRoutine("LoadScene", LoadScene()); }

 private:
  Routine LoadScene();

  Image& loading_bar_;
};

}  // namespace motorhum
