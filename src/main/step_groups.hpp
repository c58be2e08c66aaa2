#pragma once
// The main input's groups that ask for the analysis steps, each read into the run's setup
// from its keyword line on (the row of its step in run_steps.cpp names its keywords and its
// read). Each read takes the lines of its group and leaves the last of them current; it
// returns true when that line is the next group's keyword (a data line left out), false
// otherwise. A line that cannot be read or used throws reader::ReadError.
#include <string>

#include "framework/reader/input_file.hpp"
#include "main/run_setup.hpp"

bool read_response_tabulation_group(reader::InputFile& in, RunSetup& s);
bool read_cylinder_stress_group(reader::InputFile& in, RunSetup& s);
bool read_composite_pipe_stress_group(reader::InputFile& in, RunSetup& s);
bool read_helix_bending_group(reader::InputFile& in, RunSetup& s);
bool read_helix_ts_bending_group(reader::InputFile& in, RunSetup& s);
bool read_helix_bitumen_bending_group(reader::InputFile& in, RunSetup& s);
bool read_stress_tabulation_group(reader::InputFile& in, RunSetup& s);
// The modal damping's groups: its data, the modes it plots, and "PRINT MODES".
bool read_modal_damping_group(reader::InputFile& in, RunSetup& s);
bool read_modal_damping_plot_group(reader::InputFile& in, RunSetup& s);
bool read_print_modes_group(reader::InputFile& in, RunSetup& s);
// The fatigue analysis's group, which every fatigue step takes: the fatigue data file, the SN
// curve file, and the conditions file or "GLOBAL RESPONSE FILE = <name>".
bool read_fatigue_group(reader::InputFile& in, RunSetup& s);
// The composite-pipe extreme analysis's group: its data file, and its keyword line kept for
// the messages of the read's checks.
bool read_tcp_extreme_group(reader::InputFile& in, RunSetup& s);

// A group of one data file: the line after the keyword is the file's name (a blank line: the
// main input file), and the group switches its step on.
template <std::string RunSetup::*file, int RunSetup::*on>
bool read_data_file_group(reader::InputFile& in, RunSetup& s) {
  in.next();
  s.*file = in.name_line();
  s.*on = 1;
  return false;
}
