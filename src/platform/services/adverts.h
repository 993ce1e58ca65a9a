// What the app needs of an advertising network. Events are raised on the main thread, and a handler
// may drop the very advert that raised it.
#pragma once

#include <memory>
#include <string>

#include "platform/base/event.h"

namespace motorhum {

// Dropping the last pointer to an advert destroys it and takes it off the screen.
class Advert {
 public:
  virtual ~Advert() = default;

  // Answers in a later frame, with `on_loaded` or `on_failed_to_load`.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  // For an interstitial, which shows once and only when loaded. A banner shows by itself.
  virtual void Show() = 0;

  Event<> on_loaded;
  Event<> on_failed_to_load;
  Event<> on_opening;
  Event<> on_closed;
  Event<> on_leaving_application;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(const std::string& app_id) = 0;
  // Of the standard size, at the bottom of the screen.
  virtual std::shared_ptr<Advert> CreateBanner(const std::string& unit_id) = 0;
  virtual std::shared_ptr<Advert> CreateInterstitial(const std::string& unit_id) = 0;
};

}  // namespace motorhum
