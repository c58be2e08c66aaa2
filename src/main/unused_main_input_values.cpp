#include "main/unused_main_input_values.hpp"

#include <string>

#include "framework/reader/main_input_lines.hpp"
#include "main/run_steps.hpp"

namespace {

std::string held_by(const RunSetup& s) {
  return "(AXI-SYMMETRICAL BOUNDARY CONDITIONS, line " + std::to_string(s.boundary_conditions_line) +
         ")";
}

// Why the run has no axi-symmetric analysis.
std::string without_axisym_analysis(const RunSetup& s) {
  return s.cross_section_switch == 0 ? "the run has no model (CROSS SECTION DATA NONE)"
                                     : "NO AXI-SYMMETRICAL ANALYSIS turns the axi-symmetric "
                                       "analysis off";
}

}  // namespace

int WARN_OF_UNUSED_MAIN_INPUT_VALUES(reader::InputFile& in, const RunSetup& s) {
  int warnings = 0;
  const auto warn = [&](int line, const std::string& reason) {
    in.warn_unused_value(reader::kMainInputWarningHeading, line, reason);
    ++warnings;
  };
  if (s.loads_line > 0) {
    const std::string force = "The axial force " + reader::value_text(s.axial_force);
    const std::string moment = "The torsional moment " + reader::value_text(s.torsional_moment);
    // Only the axi-symmetric analysis takes the torsional moment; the helix element bending
    // analyses take the axial force too (the one of a single cycle needs the axi-symmetric
    // analysis; the time-series and bitumen bending do not).
    const bool axisym = axisym_analysis_asked(s);
    const bool force_taken = axisym || s.ts_bending_switch == 1 || s.bitumen_switch == 1;
    if (s.axial_force != 0.0) {
      if (s.axial_bc == 1) {
        warn(s.loads_line, force + " is not used: the axial end is held " + held_by(s));
      } else if (!force_taken) {
        warn(s.loads_line, force + " is not used: " + without_axisym_analysis(s) +
                               ", and the run has no helix element bending analysis");
      }
    }
    if (s.torsional_moment != 0.0) {
      if (s.torsional_bc == 1) {
        warn(s.loads_line, moment + " is not used: the twist is held " + held_by(s));
      } else if (!axisym) {
        warn(s.loads_line, moment + " is not used: " + without_axisym_analysis(s));
      }
    }
  }
  if (s.tabulation_torsion_line > 0 && s.tabulation_torsional_moment != 0.0 &&
      s.stress_tabulation_switch != 1)
    warn(s.tabulation_torsion_line,
         "The torsional moment " + reader::value_text(s.tabulation_torsional_moment) +
             " is not used: the run has no stress tabulation (STRESS TABULATION)");
  if (s.modal_damping.NPLOT_MODES > 0 && s.modal_damping_switch != 1)
    warn(s.modal_damping.PLOT_LINE,
         "The modes to plot are not used: the run has no modal damping (MODAL DAMPING)");
  return warnings;
}
