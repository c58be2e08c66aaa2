/*
 * Keeps one process-wide state for the files a run holds in memory and turns the structured
 * outcome of their release into lines of text. HOLD_RUN_FILES resets that state and starts the
 * holding, so notes of inputs and outputs belong after it. RELEASE_RUN_FILES passes the held
 * results to leave alone to the platform layer, then stores what failed or could not be removed,
 * which the accessors below return. The notes on inputs, outputs and cleared results also feed
 * EARLIER_RESULTS_LEFT, which asks the file system at the moment of the call.
 */
#include "main/run_files/held_run_files.hpp"

#include <sys/stat.h>

#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "framework/failure_notice.hpp"
#include "framework/sys/file_identity.hpp"
#include "platform/held_outputs.hpp"
#include "platform/output_failure.hpp"

namespace {

// The state of one run. The failure texts stay empty and the list of files not removed has no
// entry until a release has something to report.
struct HeldRunFiles {
  std::vector<std::string> results;
  // Serves as a set of files: the number added with each path is 0, and lookups test only whether
  // a path is found.
  sys::FileIndex inputs;
  std::string failure;
  std::string failure_in_record;
  std::vector<std::string> not_removed;
  bool earlier_results_cleared = false;
  // The results of the steps as the plan noted them: each one's name for messages and path.
  std::vector<std::pair<std::string, std::string>> outputs;
};

// The state is built at the first call and lives until the program ends, so references into it
// stay valid, though the next HOLD_RUN_FILES replaces what they refer to.
HeldRunFiles& held() {
  static HeldRunFiles h;
  return h;
}

// Joins names with a comma and a space: a, b and c give "a, b, c", one name stands alone, and an
// empty list gives an empty text.
std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string reason(int error_number) { return " (" + recio::system_reason(error_number) + ")"; }

// What failed: a rename, a removal when it has no new name.
std::string failed_change(const std::string& name, const std::string& new_name, int error_number) {
  // An empty new_name marks a removal: name a with new_name b gives "cannot rename a to b", and
  // with an empty one "cannot remove a", each followed by the system's reason in brackets.
  return (new_name.empty() ? "cannot remove " + name : "cannot rename " + name + " to " + new_name) +
         reason(error_number);
}

// What the folder holds after a failed rename of the release.
std::string record_left(const recio::ReleaseFailure& f) {
  // Each text starts with its own punctuation, because the callers append it directly to the
  // sentence about the failure.
  switch (f.record) {
    case recio::ReleaseFailure::Record::New: return "; the folder holds this run's record, whose log says so";
    case recio::ReleaseFailure::Record::Neither:
      return ", nor put the earlier record back: " +
             failed_change(f.undo_name, f.undo_new_name, f.undo_error_number) +
             "; the folder holds no whole record: the earlier one is under " + listed(f.backups) +
             ", and the next run in this folder puts it back";
    // Leaves the switch for the return below, which tells a folder that had an earlier record from
    // one that had none.
    case recio::ReleaseFailure::Record::AsItWas: break;
  }
  return f.earlier_record ? "; the folder holds the earlier run's record, as it was" : "; this run left the folder as it was";
}

// Why the release refused what stands under a draft or backup name, and what to do.
std::string refusal_text(const recio::ReleaseFailure& f) {
  using Refusal = recio::ReleaseFailure::Refusal;
  // In a refusal new_name is the record file concerned and name is what stands in the way, so the
  // draft and backup names are derived from new_name.
  const std::string& file = f.new_name;
  const std::string draft = recio::draft_name(file), backup = recio::backup_name(file);
  const std::string where = f.backup ? ", the name under which a run keeps the earlier " + file + " while it replaces its record"
                                     : ", the name under which a run writes " + file + " before it takes its name";
  switch (f.refusal) {
    case Refusal::Folder: return f.name + " is a folder" + where + ": move it out of the way and run again";
    case Refusal::Link: return f.name + " is a symbolic link" + where + ": move it out of the way and run again";
    case Refusal::NoPlainFile: return f.name + " is no plain file" + where + ": move it out of the way and run again";
    case Refusal::NoDraftBeside:
      // Only a run that could not remove its backup of the earlier record leaves one beside no
      // draft, and its execution status named it.
      return f.name + " is a " + file +
             " that an earlier run kept under this name while it replaced its record, and could not remove once "
             "its record was in place (its execution status said so): remove it, or move it out of the way, and "
             "run again";
    case Refusal::BesideItsFile:
      // With the backup flag set, name is itself the backup or draft of a pair, so the advice
      // moves both; otherwise the draft alone is to be moved.
      if (f.backup)
        return f.name + " stands beside both " + file + " and " + backup +
               ", as no run of this program leaves them (a draft takes its file's name by a rename): move " + draft +
               " and " + backup + " out of the way and run again";
      return f.name + " stands beside " + file +
             " while the earlier record waits under its backups, as no run of this program leaves them: move " + draft +
             " out of the way and run again";
    case Refusal::SecondNameBesideDrafts:
      return f.name + " is a second name of " + file +
             " beside other drafts of the record, as no run of this program leaves it: remove " + f.name +
             " and run again";
  }
  // Reached when the refusal is none of the values above; the caller then appends its ending to an
  // empty text.
  return {};
}

// Picks the sentence by the step that failed. Steps that can fail at different points of the
// replacement ask record_left for the ending; the others state the folder's condition outright.
std::string failure_text(const recio::ReleaseFailure& f) {
  switch (f.step) {
    case recio::ReleaseFailure::Step::Refused: return refusal_text(f) + "; this run left the folder as it was";
    case recio::ReleaseFailure::Step::FolderOpen:
      return "cannot open the folder " + f.name + " for its sync" + reason(f.error_number) +
             "; this run left the folder as it was";
    case recio::ReleaseFailure::Step::Rename: return failed_change(f.name, f.new_name, f.error_number) + record_left(f);
    case recio::ReleaseFailure::Step::Restore:
      return "cannot put back the earlier record that a stopped run left under " + listed(f.backups) + ": " +
             failed_change(f.name, f.new_name, f.error_number) +
             "; the folder holds no whole record, and the next run in this folder puts it back";
    case recio::ReleaseFailure::Step::Sync:
      return "the files of this run did not reach the disk in the folder " + f.name + reason(f.error_number) +
             "; this run left the folder as it was";
    case recio::ReleaseFailure::Step::FolderSync:
      return "the folder " + f.name + " did not reach the disk with the names of this run's files" +
             reason(f.error_number) + record_left(f);
    // The text for a failed creation stands after the switch, so that the function returns a text
    // for every value of step.
    case recio::ReleaseFailure::Step::Create: break;
  }
  return "cannot create the file " + f.name + reason(f.error_number) + "; this run left the folder as it was";
}

// What a file that the release could not remove once the record was in place is, and what
// becomes of it.
// A backup stays beside the second name when that could not go either: the next run then
// takes them for a stopped run's, and removes them.
std::string not_removed_text(const recio::RemovalFailure& f, bool second_name_stays) {
  const std::string what = "cannot remove " + f.name + (f.second_name ? ", a second name of " : ", the earlier run's ") +
                           f.file + reason(f.error_number);
  // A leftover second name makes the next run clean up by itself, so a backup beside it needs no
  // action from the user; a backup alone does.
  if (f.second_name || second_name_stays) return what + ": the next run in this folder removes it";
  return what + ": remove it, or the next run in this folder stops before it changes anything";
}

// The line on standard error of a release that found what a run stopped during its own
// release had left.
void write_stopped_replacement_notice(const recio::StoppedReplacement& found) {
  // The sentence is built in two halves, what was found and what became of it. Drafts a and b with
  // backup c, restored, give "found the drafts a, b and the earlier record under c of a run
  // stopped while it replaced its record: put the earlier record back and removed the drafts".
  std::string what = "found ";
  if (!found.drafts.empty()) what += "the drafts " + listed(found.drafts);
  if (!found.backups.empty())
    what += std::string(found.drafts.empty() ? "" : " and ") + "the earlier record under " + listed(found.backups);
  // Tested before restored, since without backups there is no earlier record to speak of and the
  // drafts were all that was removed.
  if (found.backups.empty()) {
    what += " of a run stopped while it replaced its record: removed them";
  } else if (found.restored) {
    what += " of a run stopped while it replaced its record: put the earlier record back";
    if (!found.drafts.empty()) what += " and removed the drafts";
  } else {
    what += " of a run stopped once its record was in place: removed them";
  }
  write_failure_notice_without_log(what);
}

}  // namespace

void HOLD_RUN_FILES(std::vector<std::string> record, std::vector<std::string> results) {
  // Drops every note and failure text of an earlier holding, including inputs noted before this
  // call.
  held() = HeldRunFiles{};
  held().results = std::move(results);
  // The function looks up the shared state each time it is called, so inputs noted after the
  // holding began count as well.
  recio::hold_outputs([](const std::string& path) { return held().inputs.find(path).has_value(); },
                      std::move(record));
}

void NOTE_RUN_INPUTS(const RunFileList& files) {
  for (const RunFile& input : files.inputs()) held().inputs.add(input.path, 0);
}

void RELEASE_RUN_FILES(HeldResults results) {
  std::vector<std::string_view> left;
  // These are views into the held strings, not copies: the stored results must not change until
  // the release has returned.
  if (results == HeldResults::LeftAlone) left.assign(held().results.begin(), held().results.end());
  // When nothing is held the texts of an earlier release stay as they are, so a second call does
  // not erase a failure.
  if (!recio::holding_outputs()) return;
  recio::StoppedReplacement found;
  std::vector<recio::RemovalFailure> not_removed;
  std::optional<recio::ReleaseFailure::Step> failure_step;
  const auto failure = recio::release_held_outputs(left, &found, &not_removed);
  // Found in a pass of its own, because a backup may come before the second name in the list and
  // its text depends on whether one follows.
  bool second_name_stays = false;
  for (const recio::RemovalFailure& f : not_removed) second_name_stays = second_name_stays || f.second_name;
  for (const recio::RemovalFailure& f : not_removed)
    held().not_removed.push_back(not_removed_text(f, second_name_stays));
  if (failure) {
    failure_step = failure->step;
    held().failure = failure_text(*failure);
    // The record's own status needs just the cause, without the ending on what the folder holds. A
    // failed folder sync has no pair of names to report, hence its separate wording.
    if (failure->record == recio::ReleaseFailure::Record::New)
      held().failure_in_record = failure->step == recio::ReleaseFailure::Step::FolderSync
                                     ? "the folder " + failure->name + " did not reach the disk with its names" +
                                           reason(failure->error_number)
                                     : failed_change(failure->name, failure->new_name, failure->error_number);
  }
  // A release that could not put back the earlier record has not settled what it found: its
  // failure's line names the backups and says what the folder holds.
  const bool settled = failure_step != recio::ReleaseFailure::Step::Restore;
  // Without a failure failure_step is empty, which compares unequal to Restore, so a successful
  // release counts as settled.
  if (!found.empty() && settled) write_stopped_replacement_notice(found);
}

const std::string& RUN_FILES_RELEASE_FAILURE() { return held().failure; }

const std::string& RUN_FILES_RELEASE_FAILURE_IN_RECORD() { return held().failure_in_record; }

const std::vector<std::string>& RUN_FILES_NOT_REMOVED() { return held().not_removed; }

void NOTE_EARLIER_RESULTS_CLEARED() { held().earlier_results_cleared = true; }

bool EARLIER_RESULTS_CLEARED() { return held().earlier_results_cleared; }

// Appends without looking for duplicates; EARLIER_RESULTS_LEFT drops the repeats.
void NOTE_RUN_OUTPUTS(const RunFileList& files) {
  for (const RunFile& output : files.outputs())
    if (output.fate == OutputFate::Kept || output.fate == OutputFate::Cleared)
      held().outputs.emplace_back(output.name, output.path);
}

// Passes the held results and then the noted outputs through one filter, so a file in both lists
// is reported once, under its held name.
std::vector<std::string> EARLIER_RESULTS_LEFT() {
  std::vector<std::string> left;
  if (held().earlier_results_cleared) return left;
  std::set<std::string> seen;
  const auto note = [&](const std::string& name, const std::string& path) {
    // The path is marked as seen before the other tests, so a repeat is skipped whatever came of
    // the first. Repeats are recognised by the normalised path, while the name is returned as
    // noted.
    if (!seen.insert(sys::normal_path(path)).second || held().inputs.find(path).has_value()) return;
    struct stat st {};
    // stat follows links, so a link to a plain file counts, while a dangling link, a missing file
    // or a folder does not.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) left.push_back(name);
  };
  // A held result released with the record is this run's file.
  if (recio::holding_outputs())
    for (const std::string& result : held().results) note(result, result);
  for (const auto& [name, path] : held().outputs) note(name, path);
  return left;
}
