#pragma once
// The block that begins every result interface file: the program and its build (as the
// fatigue conditions' traces name them), then the main input file as the run opened it.
#include <string>

#include "framework/title_banner.hpp"

inline std::string result_interface_run_block(const std::string& main_input) {
  return " QUELTA RUN\n ** program and build; main input file\n " + PROGRAM_VERSION_AND_BUILD() +
         "\n " + main_input + "\n";
}
