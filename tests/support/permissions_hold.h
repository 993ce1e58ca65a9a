// Root reads any file, whatever its permissions, and the tests run as root: while a
// PermissionsHold lives, this thread reads and writes files as their owner would.
#pragma once

#include <array>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace motorhum {

class PermissionsHold {
 public:
  PermissionsHold() {
    syscall(SYS_capget, &header_, held_.data());
    std::array<__user_cap_data_struct, 2> dropped = held_;
    dropped[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &header_, dropped.data());
  }
  ~PermissionsHold() { syscall(SYS_capset, &header_, held_.data()); }
  PermissionsHold(const PermissionsHold&) = delete;
  PermissionsHold& operator=(const PermissionsHold&) = delete;

 private:
  __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, 2> held_{};
};

}  // namespace motorhum
