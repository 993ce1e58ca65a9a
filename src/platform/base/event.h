// A list of handlers that scenes bind to widgets and services.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace motorhum {

template <typename... Args>
class Event {
 public:
  void Bind(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }

  // `target` must outlive the event, as a behaviour of the same scene does.
  template <typename Target, typename Method>
  void Bind(Target& target, Method method) {
    Bind([&target, method](Args... args) { std::invoke(method, target, args...); });
  }

  // Calls the handlers in the order they were bound. A handler may bind further ones.
  void Raise(Args... args) const {
    for (std::size_t i = 0, count = handlers_.size(); i < count; ++i) handlers_[i](args...);
  }

  bool empty() const { return handlers_.empty(); }

 private:
  std::deque<std::function<void(Args...)>> handlers_;
};

}  // namespace motorhum
