// A timed routine: a coroutine that waits with `co_await Seconds{0.5}` or `co_await NextFrame{}`.
// It does nothing until a behaviour starts it. Take parameters by value, or by references that
// outlive the behaviour's routines, and never write one as a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace motorhum {

// Ends in the first later frame by which this much time has passed.
struct Seconds {
  double value;
};

struct NextFrame {};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Seconds seconds) {
      wait = seconds.value;
      return {};
    }
    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }

    double wait = 0;
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace motorhum
