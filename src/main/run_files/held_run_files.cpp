#include "main/run_files/held_run_files.hpp"

#include <sys/stat.h>

#include <string_view>
#include <utility>

#include "framework/failure_notice.hpp"
#include "framework/sys/file_identity.hpp"
#include "platform/held_outputs.hpp"
#include "platform/os_path.hpp"
#include "platform/output_failure.hpp"

namespace {

struct HeldRunFiles {
  std::vector<std::string> record;
  std::vector<std::string> results;
  sys::FileIndex inputs;
  std::string failure;
  bool earlier_results_cleared = false;
};

HeldRunFiles& held() {
  static HeldRunFiles h;
  return h;
}

std::string failure_text(const recio::ReleaseFailure& f) {
  const std::string reason = " (" + recio::system_reason(f.error_number) + ")";
  switch (f.step) {
    case recio::ReleaseFailure::Step::Rename: return "cannot rename " + f.name + " to " + f.new_name + reason;
    case recio::ReleaseFailure::Step::Remove: return "cannot remove the earlier file " + f.name + reason;
    case recio::ReleaseFailure::Step::Sync:
      return "the files of this run did not reach the disk in the folder " + f.name + reason +
             "; this run left the folder as it was";
    case recio::ReleaseFailure::Step::FolderSync:
      return "the folder " + f.name + " did not reach the disk with the names of this run's files" + reason;
    case recio::ReleaseFailure::Step::Create: break;
  }
  return "cannot create the file " + f.name + reason + "; this run left the folder as it was";
}

// Whether a file (or a link) of the record stands in the folder.
bool record_in_folder() {
  struct stat st {};
  for (const std::string& name : held().record)
    if (::lstat(recio::os_path(name).c_str(), &st) == 0) return true;
  return false;
}

// The line on standard error of a release that removed the drafts a killed run left.
void write_drafts_notice(const std::vector<std::string>& drafts, bool record_was_there) {
  std::string names;
  for (const std::string& draft : drafts) names += (names.empty() ? "" : ", ") + draft;
  write_failure_notice_without_log(
      std::string(record_was_there ? "found the drafts " : "found no log, status or result interface file, but the drafts ") +
      names + " of a run stopped while it replaced its record: removed them");
}

}  // namespace

void HOLD_RUN_FILES(std::vector<std::string> record, std::vector<std::string> results) {
  held() = HeldRunFiles{};
  held().record = record;
  held().results = std::move(results);
  recio::hold_outputs([](const std::string& path) { return held().inputs.find(path).has_value(); },
                      std::move(record));
}

void NOTE_RUN_INPUTS(const RunFileList& files) {
  for (const RunFile& input : files.inputs()) held().inputs.add(input.path, 0);
}

void RELEASE_RUN_FILES(HeldResults results) {
  std::vector<std::string_view> left;
  if (results == HeldResults::LeftAlone) left.assign(held().results.begin(), held().results.end());
  if (!recio::holding_outputs()) return;
  const bool record_was_there = record_in_folder();
  std::vector<std::string> drafts;
  if (const auto failure = recio::release_held_outputs(left, &drafts)) held().failure = failure_text(*failure);
  if (!drafts.empty()) write_drafts_notice(drafts, record_was_there);
}

const std::string& RUN_FILES_RELEASE_FAILURE() { return held().failure; }

void NOTE_EARLIER_RESULTS_CLEARED() { held().earlier_results_cleared = true; }

bool EARLIER_RESULTS_CLEARED() { return held().earlier_results_cleared; }
