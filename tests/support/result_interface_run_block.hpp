#pragma once
// The block that begins every result interface file: the program and its build (as the
// fatigue conditions' traces name them), the main input file as the run opened it, and the
// run's date and time. The build is that of the program that wrote the file: PROGRAM_BUILD_ID()
// for a run in the test's own process, built_program_build() (quelta_program.hpp) for the
// built program, which a partial build may have linked with another build's identity than the
// test's. The date and time are those of the run's log (log_run_date_and_time), or "NA" for a
// run in the test's own process that set none.
#include <string>
#include <string_view>

inline std::string result_interface_run_block(const std::string& main_input, std::string_view build,
                                              std::string_view run_date_and_time) {
  return " QUELTA RUN\n ** program and build; main input file; run date and time\n QUELTA 4.0-02 build " +
         std::string(build) + "\n " + main_input + "\n " + std::string(run_date_and_time) + "\n";
}

// The run's date and time as the title banner of its log gives them ("Run date and time    :
// 2026.12.17 07:55:05"), which its result interface names too; empty when the log has none.
inline std::string log_run_date_and_time(const std::string& log) {
  const std::string label = "Run date and time    : ";
  const size_t at = log.find(label);
  if (at == std::string::npos) return {};
  return log.substr(at + label.size(), log.find('\n', at) - at - label.size());
}

// The result interface file without its first block "QUELTA RUN": the results of the run,
// whatever program build, main input file and date made them.
inline std::string without_run_block(const std::string& interface) {
  if (!interface.starts_with(" QUELTA RUN\n")) return interface;
  size_t at = 0;
  for (int line = 0; line < 5 && at != std::string::npos; ++line) {
    at = interface.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? std::string() : interface.substr(at);
}
