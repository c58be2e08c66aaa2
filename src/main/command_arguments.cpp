/*
 * Keeps one file-wide copy of the arguments, which either setter replaces whole and the readers
 * index from 1.
 */
#include "main/command_arguments.hpp"

namespace {
std::vector<std::string> arguments;  // without the program's own name
const std::string none;
}  // namespace

void set_command_arguments(int argc, const char* const* argv) {
  arguments.clear();
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
}

void set_command_arguments(const std::vector<std::string>& list) { arguments = list; }

int command_argument_count() { return static_cast<int>(arguments.size()); }

// The reference points into the list, valid until the next set_command_arguments.
const std::string& command_argument(int i) {
  return (i >= 1 && i <= command_argument_count()) ? arguments[static_cast<size_t>(i - 1)] : none;
}
