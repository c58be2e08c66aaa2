#include "main/run_output_files.hpp"

#include "framework/add_folder_path.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/sys/file_identity.hpp"
#include "framework/title_banner.hpp"
#include "main/report_files.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"

namespace {

using Writes = bool (*)(const RunSetup&);

bool always(const RunSetup&) { return true; }

// A file the program writes: its name, whether FOLDER goes in front of it, and whether a run
// with the given switches writes it. The working files count for every run: they are never
// the input of any run.
struct FixedFile {
  std::string_view name;
  bool in_folder;
  Writes written;
};

constexpr FixedFile kFixedFiles[] = {
    // Working files.
    {"axisymmetrical_response.dat", false, always},
    {"temp_modes.dat", false, always},
    {"element_capacity_curves.dat", false, always},
    {"axisymmetrical_displacements.dat", false, always},
    {"tcp_local_stress_components_LRFD.dat", true, always},
    {"tcp_local_strain_components_LRFD.dat", true, always},
    {"fatigue_damage_contributions.dat", true, always},
    {"fatigue_damage_uncertainty.dat", true, always},
    // The analyses' output files.
    {"tabulated_axi_symmetric_reponse.plo", false,
     [](const RunSetup& s) { return s.response_tabulation_switch == 1; }},
    {"hysteresis.plo", false, [](const RunSetup& s) { return s.helix_bending_switch == 1; }},
    {"bending_stress.plo", false, [](const RunSetup& s) { return s.helix_bending_switch == 1; }},
    {"max_friction_stress.plo", false,
     [](const RunSetup& s) { return s.helix_bending_switch == 1; }},
    {"ts_bending_stress.plo", false, [](const RunSetup& s) { return s.ts_bending_switch == 1; }},
    {"ts_bending_stress.dat", false, [](const RunSetup& s) { return s.ts_bending_switch == 1; }},
    {"bitumen_hysteresis.plo", false, [](const RunSetup& s) { return s.bitumen_switch == 1; }},
    {"bitumen_bending_stress.plo", false, [](const RunSetup& s) { return s.bitumen_switch == 1; }},
    {"bitumen_bending_stress2.plo", false,
     [](const RunSetup& s) { return s.bitumen_switch == 1; }},
    {"cross_section_capacity_curve.dat", false,
     [](const RunSetup& s) { return s.stress_tabulation_switch == 1; }},
    {"capacity_curve.plo", false,
     [](const RunSetup& s) { return s.stress_tabulation_switch == 1; }},
    {"helix_stress_tabulation.plo", false,
     [](const RunSetup& s) { return s.stress_tabulation_switch == 1; }},
    {"result_database.db", false,
     [](const RunSetup& s) { return s.stress_tabulation_switch == 1; }},
    {"result_database.key", false,
     [](const RunSetup& s) { return s.stress_tabulation_switch == 1; }},
    {"extreme_loading.plo", false,
     [](const RunSetup& s) { return s.extreme_switch == 1 || s.tcp_extreme_switch == 1; }},
    {"modal_damping.lis", false, [](const RunSetup& s) { return s.modal_damping_switch == 1; }},
    {"modal_damping.plo", false, [](const RunSetup& s) { return s.modal_damping_switch == 1; }},
    {"modes.lis", false, [](const RunSetup& s) { return s.modal_damping_switch == 1; }},
    {"mode_curvature.plo", false, [](const RunSetup& s) { return s.modal_damping_switch == 1; }},
    {"mode_displacement.plo", false,
     [](const RunSetup& s) { return s.modal_damping_switch == 1; }},
    {"mode_slope.plo", false, [](const RunSetup& s) { return s.modal_damping_switch == 1; }},
    {"fatigue_condition.inp", true, [](const RunSetup& s) { return s.histogram_switch == 1; }},
    {"accumulated_fatigue_damage.sfd", true,
     [](const RunSetup& s) { return s.fatigue_switch == 1; }},
    {"accumulated_distributions.dis", true,
     [](const RunSetup& s) { return s.fatigue_switch == 1; }},
    {"fatigue_analysis_results.lis", true,
     [](const RunSetup& s) { return s.fatigue_switch == 1; }},
    {"fatigue_histograms.plo", true, [](const RunSetup& s) { return s.fatigue_switch == 1; }},
};

std::string program_file(std::string_view ending) {
  return std::string(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME)) + std::string(ending);
}

// The framework's message log: its program name with ".MLG".
std::string message_log_file() {
  std::string name(15, ' '), title(50, ' '), version(10, ' '), update(10, ' '), notes(10, ' '),
      release(11, ' ');
  GET_PROGRAM_IDENTITY(name, title, version, update, notes, release);
  return std::string(recio::trim_right(name)) + ".MLG";
}

}  // namespace

std::string startup_output_named(const std::string& os_name) {
  const std::string run_files[] = {program_file(".log"),        program_file(".plo"),
                                   message_log_file(),          std::string(STATUS_FILE),
                                   std::string(RESULT_INTERFACE_FILE),
                                   std::string(MANAGER_INTERFACE_FILE)};
  for (const std::string& file : run_files)
    if (sys::same_file(os_name, recio::os_path(file))) return file;
  return {};
}

std::string run_output_named(const std::string& os_name, const RunSetup& s,
                             std::string_view made_by_run) {
  if (std::string file = startup_output_named(os_name); !file.empty()) return file;
  for (const FixedFile& f : kFixedFiles) {
    if (f.name == made_by_run || !f.written(s)) continue;
    std::string file(f.name);
    if (f.in_folder) ADD_FOLDER_PATH(file);
    file = std::string(recio::trim_right(file));
    if (sys::same_file(os_name, recio::os_path(file))) return file;
  }
  return {};
}
