/*
 * Feeds the fuzzer's bytes to ReadAppSettings through a file in memory: an accepted store address
 * is empty or a web address, and a refusal is a single line.
 */
#include <stdexcept>

#include "fuzz/fuzz.h"
#include "platform/services/services.h"
#include "shell/app_settings.h"

namespace motorhum {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const AppSettings settings = ReadAppSettings(MemoryFile(AsText(data, size)).path());
    Check(settings.store_address.empty() || IsWebAddress(settings.store_address));
  } catch (const std::runtime_error& error) {
    Check(std::string_view(error.what()).find('\n') == std::string_view::npos);
  }
  return 0;
}

}  // namespace motorhum
