/*
 * Builds the names of the files a run writes from its start and uses them to recognise a main
 * input that is one of them, to list the record and to register each file with its fate. Names
 * that come from the program's identity are composed anew on each call, so the identity must be
 * set first. The lists are written out separately: a new start-up file has to go into both
 * startup_output_named and ADD_STARTUP_FILES.
 */
#include "main/startup_files.hpp"

#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/sys/file_identity.hpp"
#include "framework/title_banner.hpp"
#include "main/report_files.hpp"
#include "platform/fixed_text.hpp"
#include "platform/held_outputs.hpp"
#include "platform/os_path.hpp"

namespace {

std::string program_file(std::string_view ending) {
  return std::string(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME)) + std::string(ending);
}

// The framework's message log: its program name with ".MLG".
std::string message_log_file() {
  // Only the name is used below; the other five texts are here because the call takes them all.
  std::string name(15, ' '), title(50, ' '), version(10, ' '), update(10, ' '), notes(10, ' '),
      release(11, ' ');
  GET_PROGRAM_IDENTITY(name, title, version, update, notes, release);
  // Without the trim the padding would stay inside the file name: "ABC" in its 15 characters gives
  // "ABC.MLG".
  return std::string(recio::trim_right(name)) + ".MLG";
}

}  // namespace

std::string startup_output_named(const std::string& os_name) {
  const std::string run_files[] = {program_file(".log"),        program_file(".plo"),
                                   message_log_file(),          std::string(STATUS_FILE),
                                   std::string(RESULT_INTERFACE_FILE),
                                   std::string(MANAGER_INTERFACE_FILE)};
  // The match is on the file as sys::same_file sees it, and the answer is the run's own name for
  // it, not the spelling in os_name.
  for (const std::string& file : run_files)
    if (sys::same_file(os_name, recio::os_path(file))) return file;
  return {};
}

std::vector<std::string> RECORD_FILES() {
  return {std::string(STATUS_FILE), std::string(RESULT_INTERFACE_FILE), program_file(".log"),
          std::string(MANAGER_INTERFACE_FILE)};
}

std::vector<std::string> STARTUP_RESULT_FILES() { return {program_file(".plo")}; }

void ADD_STARTUP_FILES(bool status_kept, RunFileList& files) {
  const std::string message_log = message_log_file();
  files.add_output("The log", program_file(".log"));
  files.add_output("The plot file", program_file(".plo"));
  files.add_output("The message log", message_log);
  files.add_output("The backup of the message log", message_log + ".bak", OutputFate::Backup);
  files.add_output("The status file", STATUS_FILE, status_kept ? OutputFate::Kept : OutputFate::Working);
  // The unit alone decides the fate: 1 or more gives Kept, 0 or less gives Cleared. The file is
  // listed in both cases, as is the manager's below.
  files.add_output("The result interface file", RESULT_INTERFACE_FILE,
                   RESULT_INTERFACE_UNIT > 0 ? OutputFate::Kept : OutputFate::Cleared);
  files.add_output("The manager result interface file", MANAGER_INTERFACE_FILE,
                   MANAGER_INTERFACE_UNIT > 0 ? OutputFate::Kept : OutputFate::Cleared);
  // The drafts that the release writes before they take these names.
  for (const std::string& file : {program_file(".log"), program_file(".plo"), message_log,
                                  std::string(STATUS_FILE), std::string(RESULT_INTERFACE_FILE),
                                  std::string(MANAGER_INTERFACE_FILE)})
    files.add_output("The draft", recio::draft_name(file), OutputFate::Working);
  // The backups under which the earlier record waits while this run's takes its names.
  for (const std::string& file : RECORD_FILES())
    files.add_output("The backup of the earlier record", recio::backup_name(file), OutputFate::Working);
}
