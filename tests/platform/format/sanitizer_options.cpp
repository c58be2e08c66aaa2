// The format tests stop at the first undefined behaviour that the Debug build's sanitizer
// sees; it would otherwise report it and go on, and the test pass.
extern "C" __attribute__((visibility("default"), used)) const char* __ubsan_default_options() {
  return "halt_on_error=1:print_stacktrace=1";
}
