/*
 * Holds the tables of the files that the program writes under fixed names and turns them into
 * entries of a RunFileList. ADD_FIXED_OUTPUT_FILES filters kFixedFiles by the run's switches,
 * while ADD_RESERVED_FILES adds the run files and kWorkingFiles whatever the switches say. Names
 * from both tables pass through opened_name, so that a listed name is the one the run opens.
 * startup_output_named answers for a single name, before there is a setup to go by.
 */
#include "main/run_output_files.hpp"

#include <utility>

#include "framework/add_folder_path.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/sys/file_identity.hpp"
#include "framework/title_banner.hpp"
#include "main/report_files.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"

namespace {

using Writes = bool (*)(const RunSetup&);

// A file the program writes: its name, whether FOLDER goes in front of it, and whether a run
// with the given switches writes it.
struct FixedFile {
  std::string_view name;
  // True for the files that go under FOLDER; opened_name then lets ADD_FOLDER_PATH put it in
  // front. A wrong value here would list a path other than the one the analysis opens.
  bool in_folder;
  // Null in kWorkingFiles, whose loop does not call it. ADD_FIXED_OUTPUT_FILES calls it without a
  // test, so an entry of kFixedFiles needs a function here.
  Writes written;
};

// Working files.
constexpr FixedFile kWorkingFiles[] = {
    {"axisymmetrical_response.dat", false, nullptr},
    {"temp_modes.dat", false, nullptr},
    {"element_capacity_curves.dat", false, nullptr},
    {"axisymmetrical_displacements.dat", false, nullptr},
    {"tcp_local_stress_components_LRFD.dat", true, nullptr},
    {"tcp_local_strain_components_LRFD.dat", true, nullptr},
    {"fatigue_damage_contributions.dat", true, nullptr},
    {"fatigue_damage_uncertainty.dat", true, nullptr},
};

// The analyses' output files.
constexpr FixedFile kFixedFiles[] = {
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

// The outputs of fixed names that a later step of the run may read back.
constexpr std::pair<std::string_view, Carried> kCarriedFiles[] = {
    {"cross_section_capacity_curve.dat", Carried::CapacityCurve},
};

// Looks the name up in kCarriedFiles by its exact text, before FOLDER is added. An entry there
// must therefore spell the name as kFixedFiles does, or the file is listed as carrying nothing.
Carried carried_by(const FixedFile& f) {
  for (const auto& [name, carried] : kCarriedFiles)
    if (name == f.name) return carried;
  return Carried::Nothing;
}

// The file's name as the run opens it.
std::string opened_name(const FixedFile& f) {
  // ADD_FOLDER_PATH works on its argument in place, so it gets a copy of the table's constant
  // name; the trim afterwards takes off trailing blanks.
  std::string file(f.name);
  if (f.in_folder) ADD_FOLDER_PATH(file);
  return std::string(recio::trim_right(file));
}

std::string program_file(std::string_view ending) {
  return std::string(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME)) + std::string(ending);
}

// The framework's message log: its program name with ".MLG".
std::string message_log_file() {
  // GET_PROGRAM_IDENTITY takes six strings, each made here at its full width in blanks. Only the
  // name is used afterwards, and its padding has to go before ".MLG" is added.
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
  // The comparison is left to sys::same_file on OS names instead of comparing texts, and the
  // caller's name must already be in that form. What is returned is the run's own name for the
  // file, which may be spelled differently from os_name.
  for (const std::string& file : run_files)
    if (sys::same_file(os_name, recio::os_path(file))) return file;
  return {};
}

void ADD_FIXED_OUTPUT_FILES(const RunSetup& s, RunFileList& files) {
  // carried_by marks the output that a later step may read back: with stress_tabulation_switch at
  // 1, cross_section_capacity_curve.dat is added as Carried::CapacityCurve and capacity_curve.plo
  // as Carried::Nothing.
  for (const FixedFile& f : kFixedFiles)
    if (f.written(s)) files.add_carried_output(carried_by(f), "The output file", opened_name(f));
}

void ADD_RESERVED_FILES(RunFileList& files) {
  // Worked out once, since the backup's name is built on it: a log "X.MLG" has the backup
  // "X.MLG.bak".
  const std::string message_log = message_log_file();
  files.add_output("The log", program_file(".log"));
  files.add_output("The plot file", program_file(".plo"));
  files.add_output("The message log", message_log);
  files.add_output("The backup of the message log", message_log + ".bak");
  files.add_output("The status file", STATUS_FILE);
  files.add_output("The result interface file", RESULT_INTERFACE_FILE);
  files.add_output("The manager result interface file", MANAGER_INTERFACE_FILE);
  // No switch is asked: a working file is reserved even in a run whose analyses do not create it.
  for (const FixedFile& f : kWorkingFiles) files.add_output("The working file", opened_name(f));
}
