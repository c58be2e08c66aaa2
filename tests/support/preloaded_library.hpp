#pragma once
// The environment settings that preload a test library into the built program (run_quelta's
// environment): a sanitizer build wants its runtime first among the loaded libraries unless
// told not to.
#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<std::string> preloaded_library(const std::string& library) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  return {"LD_PRELOAD=" + library,
          "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0"};
}
