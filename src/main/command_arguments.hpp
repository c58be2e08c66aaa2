#pragma once
// The process's command-line arguments, as the entry point received them.
#include <string>
#include <vector>

void set_command_arguments(int argc, const char* const* argv);
void set_command_arguments(const std::vector<std::string>& arguments);  // tests

// Number of arguments, the program itself not counted.
int command_argument_count();
// Argument i (1 = the first after the program's name), whole; "" when absent.
const std::string& command_argument(int i);
