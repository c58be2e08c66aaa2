#include "main/run_files/held_run_files.hpp"

#include <string_view>
#include <utility>

#include "framework/sys/file_identity.hpp"
#include "platform/held_outputs.hpp"
#include "platform/output_failure.hpp"

namespace {

struct HeldRunFiles {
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
    case recio::ReleaseFailure::Step::Create: break;
  }
  return "cannot create the file " + f.name + reason + "; this run left the folder as it was";
}

}  // namespace

void HOLD_RUN_FILES(std::vector<std::string> record, std::vector<std::string> results) {
  held() = HeldRunFiles{};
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
  if (const auto failure = recio::release_held_outputs(left)) held().failure = failure_text(*failure);
}

const std::string& RUN_FILES_RELEASE_FAILURE() { return held().failure; }

void NOTE_EARLIER_RESULTS_CLEARED() { held().earlier_results_cleared = true; }

bool EARLIER_RESULTS_CLEARED() { return held().earlier_results_cleared; }
