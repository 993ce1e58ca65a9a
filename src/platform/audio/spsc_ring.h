// A wait-free queue between one writing and one reading thread. Items are built and read in place.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace motorhum {

template <typename T, std::size_t kCapacity>
class SpscRing {
 public:
  // Writer: the slot to fill before Push(), or null when the ring is full.
  T* Vacant() {
    const std::size_t written = written_.load(std::memory_order_relaxed);
    const bool full = written - read_.load(std::memory_order_acquire) == kCapacity;
    return full ? nullptr : &slots_[written % kCapacity];
  }
  void Push() { written_.fetch_add(1, std::memory_order_release); }

  // Reader: item 0 is the oldest.
  std::size_t size() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_relaxed);
  }
  const T& operator[](std::size_t index) const {
    return slots_[(read_.load(std::memory_order_relaxed) + index) % kCapacity];
  }
  void Pop() { read_.fetch_add(1, std::memory_order_release); }

 private:
  // The slots lie between the counters, which keeps those on separate cache lines.
  std::atomic<std::size_t> written_ = 0;
  std::array<T, kCapacity> slots_{};
  std::atomic<std::size_t> read_ = 0;
};

}  // namespace motorhum
