/*
 * Locks the working folder and the FOLDER folder, where Busy is the one answer of sys::lock_folder
 * that refuses the run; with the other outcomes it goes on.
 */
#include "main/run_folder_lock.hpp"

#include <string>

#include "framework/settings/program_identity.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/sys/folder_lock.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

// The lock file of a folder as the OS sees it ("" for the working folder).
std::string lock_file_in(const std::string& folder) {
  const std::string name = std::string(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME)) + ".lock";
  // An empty folder must not get a separator: "/" in front of the name would point at the root of
  // the file system instead of the working folder.
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

bool LOCK_WORKING_FOLDER() {
  if (sys::lock_folder(lock_file_in("")) != sys::FolderLock::Busy) return true;
  const std::string program(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME));
  recio::write(ERROR_UNIT,
               "(A,': another run is working in this folder (it holds ',A,'); this run stopped "
               "without touching any file')",
               program, lock_file_in(""));
  return false;
}

int LOCK_DATA_FOLDER(const RunSetup& s, int listing_unit) {
  // These switches have to match the analyses that write under FOLDER; one left out here would
  // write there without the lock.
  const bool writes_there = s.fatigue_switch == 1 || s.histogram_switch == 1 ||
                            s.extreme_switch == 1 || s.tcp_extreme_switch == 1;
  if (!writes_there || recio::len_trim(FOLDER_PATH) == 0) return 0;
  // The lock takes the path in its OS form, while the message below shows FOLDER as it was given,
  // without its padding.
  if (sys::lock_folder(lock_file_in(recio::os_path(FOLDER_PATH))) != sys::FolderLock::Busy)
    return 0;
  recio::write(listing_unit,
               "(/,5X,'** ERROR : Another run is working in the folder ',A,' **',/,5X,"
               "'The run stops before it writes there')",
               recio::trim_right(FOLDER_PATH));
  return -1;
}
