/*
 * Takes the run's lock on a folder and, when it is not had, writes why and leaves the stop to the
 * caller. Both entry points build the lock file's path with lock_file_in, pass it to
 * sys::lock_folder and go by its answer: Held succeeds without a word, Busy names the other run,
 * and the remaining outcome prints the reason that lock_folder filled in. They differ in the unit
 * they write to and in how they return a refusal.
 */
#include "main/run_files/run_folder_lock.hpp"

#include <string>

#include "framework/settings/program_identity.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/sys/folder_lock.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// The lock file of a folder as the OS sees it ("" for the working folder).
std::string lock_file_in(const std::string& folder) {
  const std::string name = std::string(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME)) + ".lock";
  if (folder.empty()) return name;
  // The separator is added only where it is missing: for a program named prog, "out" and "out/"
  // both give "out/prog.lock", so either spelling leads to the same lock file.
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

bool LOCK_WORKING_FOLDER() {
  std::string reason;
  const sys::FolderLock lock = sys::lock_folder(lock_file_in(""), &reason);
  if (lock == sys::FolderLock::Held) return true;
  const std::string program(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME));
  if (lock == sys::FolderLock::Busy) {
    recio::write(ERROR_UNIT,
                 "(A,': another run is working in this folder (it holds ',A,'); this run stopped "
                 "without touching any file')",
                 program, lock_file_in(""));
  } else {
    recio::write(ERROR_UNIT,
                 "(A,': cannot lock this folder: ',A,'; this run stopped without touching any "
                 "file')",
                 program, reason);
  }
  return false;
}

int LOCK_RUN_FOLDER(const std::string& folder, int listing_unit, std::string_view shown) {
  std::string reason;
  // Whatever is not Held ends in -1 below, so a folder that cannot be locked stops the run just as
  // a busy one does.
  const sys::FolderLock lock = sys::lock_folder(lock_file_in(folder), &reason);
  if (lock == sys::FolderLock::Held) return 0;
  const std::string name(!shown.empty() ? shown : folder.empty() ? std::string_view(".")
                                                                  : std::string_view(folder));
  if (lock == sys::FolderLock::Busy) {
    recio::write(listing_unit,
                 "(/,5X,'** ERROR : Another run is working in the folder ',A,' **',/,5X,"
                 "'The run stops before it writes there')",
                 name);
  } else {
    recio::write(listing_unit,
                 "(/,5X,'** ERROR : The folder ',A,' cannot be locked **',/,5X,A,/,5X,"
                 "'The run stops before it writes there')",
                 name, reason);
  }
  return -1;
}
