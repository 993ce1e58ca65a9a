// The older menu's buttons that load a scene by its place in the build list, and its two windows.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace motorhum {

class Button;

// One loading method of one of the older scripts. It loads at once, without a click.
class BuildIndexLoader : public Component {
 public:
  // Throws std::out_of_range if that script has no such method.
  BuildIndexLoader(Object& object, std::string_view script, std::string_view method);

  void Load() const;

 private:
  int build_index_;
};

class MainMenu : public Component {
 public:
  using Component::Component;
  void QuitGame() const;
};

// The button of one of the menu's three sections.
class SectionButton {
 public:
  static constexpr int kGreen = 1;
  static constexpr int kWhite = 2;

  SectionButton(Button& button, bool logs) : button_(button), logs_(logs) {}

  // Any other code leaves the colours as they are.
  void ChangeButtonColor(int a);

 private:
  Button& button_;
  bool logs_;
};

class AboutButtonScript : public Component, public SectionButton {
 public:
  AboutButtonScript(Object& object, Object& window, Button& button)
      : Component(object), SectionButton(button, /*logs=*/true), window_(window) {}

  void AboutButtonActivate();
  void AboutButtonDeActivate();

 private:
  Object& window_;
};

class HowToPlayScript : public Component, public SectionButton {
 public:
  HowToPlayScript(Object& object, Object& window, Button& button)
      : Component(object), SectionButton(button, /*logs=*/false), window_(window) {}

  void HowToPLayButtonActivate();
  void HowToPLayButtonDeActivate();
  void HowToPLayButton();

  int iHowtoPlay = 0;  // 1 if the next HowToPLayButton shows the window

 private:
  Object& window_;
};

}  // namespace motorhum
