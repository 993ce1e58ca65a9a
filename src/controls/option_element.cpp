/*
 * Runs an option's button and panel as a chain of tweens. A press on an activated element fills
 * the highlight, whose completion opens the panel; SetDefault runs the chain backwards and ends in
 * Reset, which restores the closed state. Each stage starts from the completion of the one before,
 * so killing a tween also stops what would have followed.
 */
#include "controls/option_element.h"

#include <utility>

#include "core/audio_controller.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_tweens.h"

namespace motorhum {
namespace {

constexpr double kOpenSeconds = 0.4;
constexpr double kCloseSeconds = 0.3;

}  // namespace

OptionElement::OptionElement(Object& object, const RunState& run, Sliding button, Sliding panel,
                             Image& highlight, Object* label)
    : Component(object),
      run_(run),
      button_(button),
      panel_(panel),
      highlight_(highlight),
      label_(label) {
  button_.group.transform().position = button_.closed;
  button_.group.alpha = 0;
  Reset();
}

void OptionElement::ActivateButton() {
  // The end of that close would take the button out of a fan that is open again.
  EndTweens();
  // EndTweens covers only the panel and the highlight, so the button's tweens are ended
  // separately.
  world().tweens().Kill(button_.group.object());
  Reset();

  is_activated_ = true;
  button_.group.alpha = 1;
  button_.group.interactable = true;
}

void OptionElement::OnPressedButton() {
  PlayClick(run_, Click::kOptionElementTap);
  if (!is_activated_) return;

  if (is_on_) {
    SetDefault({}, 0);
  } else {
    highlight_.object().Show();
    TweenFill(highlight_, 1, kOpenSeconds).SetEase(Ease::kOutSine).OnComplete([this] {
      OpenPanel();
    });
  }
}

void OptionElement::SetDefault(std::function<void()> callback, double delay) {
  // An opening that went on would outlast the close and leave the panel out for good.
  EndTweens();

  auto finish = [this, callback = std::move(callback)] {
    if (callback) TweenFill(highlight_, 0, 0).OnComplete(callback);
    Reset();
    // Reset leaves is_activated_ alone; setting it here lets the button answer presses after a
    // close.
    is_activated_ = true;
  };
  world()
      .tweens()
      .LocalMove(panel_.group.object(), panel_.closed, kCloseSeconds)
      .SetEase(Ease::kInSine)
      .SetDelay(delay);
  // The highlight empties only once the panel has faded. With a delay of 0.5, the fade ends at 0.8
  // seconds and the highlight at 1.1. Until then is_on_ stays true.
  TweenAlpha(panel_.group, 0, kCloseSeconds).SetDelay(delay).OnComplete([this, finish] {
    TweenFill(highlight_, 0, kCloseSeconds).SetEase(Ease::kInSine).OnComplete(finish);
  });
}

void OptionElement::OpenPanel() {
  is_on_ = true;
  world()
      .tweens()
      .LocalMove(panel_.group.object(), panel_.open, kOpenSeconds)
      .SetEase(Ease::kOutSine);
  // The panel takes input only when fully open, 0.8 seconds after the press: 0.4 for the highlight
  // and 0.4 for the slide.
  TweenAlpha(panel_.group, 1, kOpenSeconds).SetEase(Ease::kOutSine).OnComplete([this] {
    SetShown(label_, true);
    panel_.group.interactable = true;
  });
}

void OptionElement::EndTweens() {
  world().tweens().Kill(panel_.group.object());
  world().tweens().Kill(highlight_.object());
}

void OptionElement::Reset() {
  is_on_ = false;
  highlight_.fill_amount = 0;
  highlight_.object().Hide();
  SetShown(label_, false);
  panel_.group.transform().position = panel_.closed;
  panel_.group.alpha = 0;
  panel_.group.interactable = false;
}

}  // namespace motorhum
