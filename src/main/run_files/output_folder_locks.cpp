#include "main/run_files/output_folder_locks.hpp"

#include <filesystem>
#include <string>

#include "framework/sys/file_identity.hpp"
#include "main/run_files/run_folder_lock.hpp"

int LOCK_OUTPUT_FOLDERS(const RunFileList& files, int listing_unit) {
  sys::FileIndex locked;
  locked.add(".", 0);
  for (const RunFile& output : files.outputs()) {
    // A plain file name lies in the working folder, which the run has locked.
    if (output.path.find('/') == std::string::npos) continue;
    const std::string folder = std::filesystem::path(output.path).parent_path().string();
    if (folder.empty() || locked.find(folder)) continue;
    if (LOCK_RUN_FOLDER(folder, listing_unit) != 0) return -1;
    locked.add(folder, 0);
  }
  return 0;
}
