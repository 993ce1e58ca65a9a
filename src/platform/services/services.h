// What the app asks of the device around it. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "platform/services/local_adverts.h"

namespace motorhum {

// Whether it is an http or https address with a host, and without blanks or control characters.
bool IsWebAddress(std::string_view address);

class Services {
 public:
  // The prompt stays up, across scenes, until it is closed.
  void ShowRatePrompt() { rate_prompt_showing_ = true; }
  void CloseRatePrompt() { rate_prompt_showing_ = false; }
  bool rate_prompt_showing() const { return rate_prompt_showing_; }

  // Refuses anything but a web address, with a warning.
  void OpenUrl(const std::string& address);
  // The window binds the browser to this; without a window, addresses go nowhere.
  Event<const std::string&> on_open_url;

  // The run ends after this frame.
  void Quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  AdNetwork& adverts() { return adverts_; }
  LocalAdverts& local_adverts() { return adverts_; }

  void Step() { adverts_.Step(); }

 private:
  LocalAdverts adverts_;
  bool rate_prompt_showing_ = false;
  bool quit_requested_ = false;
};

}  // namespace motorhum
