/*
 * Locks the folders the run's outputs go to, in the order of the file list, and returns -1 with an
 * error on the listing at the first one that another run holds.
 */
#include "main/output_folder_locks.hpp"

#include <filesystem>
#include <string>

#include "framework/settings/program_identity.hpp"
#include "framework/sys/file_identity.hpp"
#include "framework/sys/folder_lock.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

int lock_output_folder(const std::string& folder, int listing_unit) {
  const std::string lock =
      folder + "/" + std::string(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME)) + ".lock";
  // Only Busy stops the run; with other results it goes on.
  if (sys::lock_folder(lock) != sys::FolderLock::Busy) return 0;
  recio::write(listing_unit,
               "(/,5X,'** ERROR : Another run is working in the folder ',A,' **',/,5X,"
               "'The run stops before it writes there')",
               folder);
  return -1;
}

}  // namespace

int LOCK_OUTPUT_FOLDERS(const RunFileList& files, int listing_unit) {
  sys::FileIndex locked;
  locked.add(".", 0);
  for (const RunFile& output : files.outputs()) {
    const std::string folder = std::filesystem::path(output.path).parent_path().string();
    // A bare name such as "a.out" has an empty parent, and two outputs in "res" lock it once.
    if (folder.empty() || locked.find(folder)) continue;
    if (lock_output_folder(folder, listing_unit) != 0) return -1;
    locked.add(folder, 0);
  }
  return 0;
}
