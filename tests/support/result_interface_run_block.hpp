#pragma once
// The block that begins every result interface file: the program and its build (as the
// fatigue conditions' traces name them), then the main input file as the run opened it. The
// build is that of the program that wrote the file: PROGRAM_BUILD_ID() for a run in the test's
// own process, built_program_build() (quelta_program.hpp) for the built program, which a
// partial build may have linked with another build's identity than the test's.
#include <string>
#include <string_view>

inline std::string result_interface_run_block(const std::string& main_input,
                                              std::string_view build) {
  return " QUELTA RUN\n ** program and build; main input file\n QUELTA 4.0-02 build " +
         std::string(build) + "\n " + main_input + "\n";
}

// The result interface file without its first block "QUELTA RUN": the results of the run,
// whatever program build and main input file made them.
inline std::string without_run_block(const std::string& interface) {
  if (!interface.starts_with(" QUELTA RUN\n")) return interface;
  size_t at = 0;
  for (int line = 0; line < 4 && at != std::string::npos; ++line) {
    at = interface.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? std::string() : interface.substr(at);
}
