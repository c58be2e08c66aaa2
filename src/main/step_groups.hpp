#pragma once
// The main input's groups that ask for the analysis steps, each read into the run's setup
// from its keyword line on (the row of its step in run_steps.cpp names its keywords and its
// read). Each read takes the lines of its group through GroupLines (group_lines.hpp, which
// refuses a keyword of the main input where a data line stands) and leaves the last of them
// current; it returns true when that line is the next group's keyword (a data line left out),
// false otherwise. A line that cannot be read or used throws reader::ReadError.
#include <string>

#include "main/group_lines.hpp"
#include "main/run_setup.hpp"

bool read_response_tabulation_group(GroupLines& g, RunSetup& s);
bool read_cylinder_stress_group(GroupLines& g, RunSetup& s);
bool read_composite_pipe_stress_group(GroupLines& g, RunSetup& s);
bool read_helix_bending_group(GroupLines& g, RunSetup& s);
bool read_helix_ts_bending_group(GroupLines& g, RunSetup& s);
bool read_helix_bitumen_bending_group(GroupLines& g, RunSetup& s);
bool read_stress_tabulation_group(GroupLines& g, RunSetup& s);
// The modal damping's groups: its data, the modes it plots, and "PRINT MODES".
bool read_modal_damping_group(GroupLines& g, RunSetup& s);
bool read_modal_damping_plot_group(GroupLines& g, RunSetup& s);
bool read_print_modes_group(GroupLines& g, RunSetup& s);
// The fatigue analysis's group, which every fatigue step takes: the fatigue data file, the SN
// curve file, and the conditions file or "GLOBAL RESPONSE FILE = <name>".
bool read_fatigue_group(GroupLines& g, RunSetup& s);
// The composite-pipe extreme analysis's group: its data file, and its keyword line kept for
// the messages of the read's checks.
bool read_tcp_extreme_group(GroupLines& g, RunSetup& s);

// A group of one data file: the line after the keyword is the file's name (a blank line: the
// main input file), and the group switches its step on.
template <std::string RunSetup::*file, int RunSetup::*on>
bool read_data_file_group(GroupLines& g, RunSetup& s) {
  g.next("the name of its data file");
  s.*file = g.in.name_line();
  s.*on = 1;
  return false;
}
