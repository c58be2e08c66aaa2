// The sanitizers' option hooks of the fuzz program: they read these at start-up.
#include "../support/fuzz_campaign.hpp"

extern "C" __attribute__((visibility("default"), used)) const char* __ubsan_default_options() {
  return fuzz::kUbsanOptions;
}
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return fuzz::kAsanOptions;
}
