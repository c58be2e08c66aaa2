#pragma once
// Ends the process at once with the exit status, after flushing and closing every unit.
[[noreturn]] void stop_program(int exit_status);
