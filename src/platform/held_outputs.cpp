#include "platform/held_outputs.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "platform/file_syncs.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"
#include "platform/output_failure.hpp"
#include "platform/replaced_file.hpp"
#include "platform/unsynced_changes.hpp"

namespace recio {
namespace {

// One change that waits for the release, in the order it was asked.
struct HeldStep {
  enum class Kind { Rename, Remove, Open };
  Kind kind = Kind::Open;
  std::string name;  // as the program named it
  std::string path;  // as the OS sees it
  std::string to_name, to_path;  // a rename's target
  OpenOptions options;           // an open's
  int content_fd = -1;           // an open's memory file
  int unit = -1;                 // the unit still writing into content_fd; -1 once closed
  // Made by the release: the file the unit goes on writing into (-1 once closed), and the
  // draft's path until the draft takes the file's name (empty for a file opened in place).
  int file_fd = -1;
  std::string draft;
};

struct HeldState {
  bool holding = false;
  LeaveAlone leave_alone;
  std::vector<std::string> record;  // the record's files as the OS sees them
  std::vector<std::string> record_names;  // and as the program names them
  std::vector<HeldStep> steps;
  HeldUnitHooks hooks;
};

HeldState& state() {
  static HeldState s;
  return s;
}

bool left_alone(const std::string& path) {
  const LeaveAlone& leave = state().leave_alone;
  return leave && leave(path);
}

// The hidden name beside a file: a dot in front of its file name, the suffix behind it.
std::string hidden_name(std::string_view name, std::string_view suffix) {
  size_t file = name.size();
  while (file > 0 && name[file - 1] != '/' && name[file - 1] != '\\') --file;
  std::string hidden;
  hidden.reserve(name.size() + 1 + suffix.size());
  hidden.append(name.substr(0, file)).append(1, '.').append(name.substr(file)).append(suffix);
  return hidden;
}
// The draft of a name, under which the release writes it; the backup of an earlier file of
// the record, under which it waits while the new record takes its names.
std::string draft_of(std::string_view name) { return hidden_name(name, ".new"); }
std::string backup_of(std::string_view name) { return hidden_name(name, ".old"); }

// Whether a file or a symbolic link stands at path.
bool file_or_link_at(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
}

// What stands under a draft or backup name: nothing, a plain file (a second name of the file
// `of`, when given and the same file), a symbolic link, a folder, or another kind of file.
enum class Hidden { None, File, SecondName, Link, Folder, Other };

Hidden hidden_at(const std::string& path, const struct stat* of = nullptr) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return Hidden::None;
  if (S_ISDIR(st.st_mode)) return Hidden::Folder;
  if (S_ISLNK(st.st_mode)) return Hidden::Link;
  if (!S_ISREG(st.st_mode)) return Hidden::Other;
  if (of != nullptr && S_ISREG(of->st_mode) && st.st_dev == of->st_dev && st.st_ino == of->st_ino)
    return Hidden::SecondName;
  return Hidden::File;
}

// A step that is not done: its memory file and its draft go (the draft stays with keep_draft),
// and a unit still writing into it is disconnected.
void drop(HeldStep& step, bool keep_draft) {
  if (step.kind != HeldStep::Kind::Open) return;
  if (step.unit >= 0 && state().hooks.disconnect) state().hooks.disconnect(step.unit);
  step.unit = -1;
  if (step.content_fd >= 0) ::close(step.content_fd);
  step.content_fd = -1;
  if (step.file_fd >= 0) ::close(step.file_fd);
  step.file_fd = -1;
  if (!step.draft.empty() && !keep_draft) ::unlink(step.draft.c_str());
  step.draft.clear();
}

// Copies what the unit wrote into the file: 0, or the error number of the write that failed.
int copy_held_text(int content_fd, int fd) {
  char block[1 << 16];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(content_fd, block, sizeof block, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    at += n;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(fd, block + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return errno;
      done += w;
    }
  }
}

// The first pass for a held open: its draft (or, for a named pipe or a device under its name,
// the file itself) gets what the unit wrote; a file written in place for a closed unit is
// closed (a draft stays open for its sync). 0, or the
// error number of what failed, with failed set to the file's name (the draft's when its name
// is taken).
int make_file(HeldStep& step, std::string& failed) {
  const HeldUnitHooks& hooks = state().hooks;
  failed = step.name;
  struct stat st {};
  const bool exists = ::lstat(step.path.c_str(), &st) == 0;
  int fd;
  if (exists && step.options.status != FileStatus::New && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode) &&
      !S_ISDIR(st.st_mode)) {
    fd = hooks.open_file(step.path, step.options);
    if (fd < 0) return errno;
  } else {
    OpenOptions draft_options = step.options;
    draft_options.status = FileStatus::New;
    // Named before its open, so that an allocation refused within the open, once the draft is
    // made, leaves it to be removed.
    step.draft = draft_of(step.path);
    fd = hooks.open_file(step.draft, draft_options);
    if (fd < 0) {
      const int error_number = errno;
      step.draft.clear();
      if (error_number == EEXIST) failed = draft_of(step.name);
      return error_number;
    }
    if (exists && S_ISREG(st.st_mode) && step.options.status != FileStatus::New)
      take_over_access(fd, {.removed = true,
                            .permissions = static_cast<mode_t>(st.st_mode & 0777),
                            .group = st.st_gid});
  }
  step.file_fd = fd;
  if (step.unit >= 0) hooks.flush(step.unit);
  if (const int error_number = copy_held_text(step.content_fd, fd); error_number != 0) return error_number;
  if (step.unit < 0 && step.draft.empty()) {
    step.file_fd = -1;
    if (::close(fd) != 0) return errno;
  }
  return 0;
}

// The draft takes the file's name (a file opened New takes no name that exists). 0, or the
// error number of the rename.
int rename_draft(HeldStep& step) {
  if (step.draft.empty()) return 0;
  struct stat st {};
  if (step.options.status == FileStatus::New && ::lstat(step.path.c_str(), &st) == 0) return EEXIST;
  if (::rename(step.draft.c_str(), step.path.c_str()) != 0) return errno;
  step.draft.clear();
  return 0;
}

// The unit of a step whose file has its name goes on writing into the file.
void attach(HeldStep& step) {
  ::close(step.content_fd);
  step.content_fd = -1;
  if (step.unit >= 0) state().hooks.move_to_file(step.unit, step.file_fd);
  step.unit = -1;
  step.file_fd = -1;
}

// Whether the open could be made now, asked without changing anything, so that a file that
// cannot be written (a folder, a file or folder without write permission) fails at its open as
// it would without holding. A file opened New may exist yet: its backup moves it at the
// release, which needs the folder; so does a symbolic link, which the open replaces by a file
// of its own.
bool could_write(const std::string& path, const OpenOptions& options) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return false;
    }
    if (options.status != FileStatus::New && !S_ISLNK(st.st_mode)) return ::access(path.c_str(), W_OK) == 0;
  } else if (errno != ENOENT) {
    return false;
  }
  return ::access(os_folder(path).c_str(), W_OK) == 0;
}

// A failure of the release, what the folder holds then to be told.
ReleaseFailure release_failure(ReleaseFailure::Step step, std::string name, std::string new_name, int error_number) {
  ReleaseFailure failure;
  failure.step = step;
  failure.name = std::move(name);
  failure.new_name = std::move(new_name);
  failure.error_number = error_number;
  return failure;
}

// The release of the held steps, which it takes over from the held state. Its parts differ in
// what may allocate: prepare() makes every name and list the release needs before anything
// changes, and a refused allocation there gives the steps back to the held state; the drafts'
// writing may allocate, and a refusal there removes the drafts written and gives the steps
// back; the settling of what a stopped run left, and the replacement of the record from its
// first rename to the removal of the backups, allocate nothing, so that no refusal stops them
// between two renames; what the release reports (its failure's names, what it found and could
// not remove) is made once the names are settled.
class Release {
 public:
  Release(HeldState& held, const std::vector<std::string_view>& left, StoppedReplacement* stopped,
          std::vector<RemovalFailure>* not_removed)
      : held_(held),
        left_given_(left),
        steps_(std::move(held.steps)),
        record_(std::move(held.record)),
        record_names_(std::move(held.record_names)),
        stopped_(stopped),
        not_removed_(not_removed) {
    held.steps.clear();
    held.record.clear();
    held.record_names.clear();
    held.holding = false;
  }

  // Does the release; an allocation refused before a name changed, or while the drafts are
  // written, is thrown on with the steps given back to the held state (no draft left).
  std::optional<ReleaseFailure> run() {
    bool ready = false;
    try {
      ready = prepare();
    } catch (const std::bad_alloc&) {
      give_back();
      throw;
    }
    if (ready && settle_stopped_replacement()) {
      bool written = false;
      try {
        written = make_files() && sync_drafts();
      } catch (const std::bad_alloc&) {
        remove_drafts();
        give_back();
        throw;
      }
      if (written) {
        if (replace_record()) take_other_steps();
        sync_folders();
        // Once the new record is whole, the earlier one goes, even where the folder's sync
        // failed (that failure is returned): what stays would be taken for a stopped run's.
        if (record_whole_) remove_backups();
      }
    }
    for (size_t k = 0; k < steps_.size(); ++k)
      if (!done_[k]) drop(steps_[k], keep_record_drafts_ && is_record(steps_[k]));
    for (const Folder& f : folders_)
      if (f.fd >= 0) ::close(f.fd);
    return report();
  }

 private:
  // The names of a held step that the release may give between its renames.
  struct StepNames {
    std::string name;        // as the program named it, without trailing blanks
    std::string draft_name;  // of its draft, likewise
    std::string draft_path;  // of its draft, as the OS sees it
  };
  // A failure met where the release allocates nothing: its names, made before, and what the
  // folder holds; made into a ReleaseFailure by report().
  struct PendingFailure {
    ReleaseFailure::Step step = ReleaseFailure::Step::Rename;
    const std::string* name = nullptr;
    const std::string* new_name = nullptr;
    int error_number = 0;
    ReleaseFailure::Record record = ReleaseFailure::Record::AsItWas;
    bool earlier_record = false;
    const std::string* undo_name = nullptr;
    const std::string* undo_new_name = nullptr;
    int undo_error_number = 0;
    bool backups = false;  // the earlier record's files left under their backup names are listed
  };
  // A backup, or the last draft's second name, that could not be removed (record: the record's
  // file it stands for).
  struct Removal {
    size_t record = 0;
    bool second_name = false;
    int error_number = 0;
  };

  // Everything the release needs before it changes a name: the steps it makes, what stands
  // under the hidden names, and the names and lists of its later parts (room kept in each list
  // for all it can hold). False when what stands there refuses the release (failure_).
  bool prepare() {
    done_.assign(steps_.size(), false);
    for (const std::string_view name : left_given_) {
      left_.push_back(os_path(name));
      left_names_.emplace_back(name);
    }
    choose_steps();
    const size_t n = record_.size();
    for (size_t r = 0; r < n; ++r) {
      record_left_alone_.push_back(left_alone(record_[r]));
      backup_path_.push_back(backup_of(record_[r]));
      draft_path_.push_back(draft_of(record_[r]));
      backup_name_.push_back(backup_of(trim_right(record_names_[r])));
      draft_name_.push_back(draft_of(trim_right(record_names_[r])));
    }
    for (const HeldStep& step : steps_)
      step_names_.push_back({std::string(trim_right(step.name)), draft_of(trim_right(step.name)), draft_of(step.path)});
    for (std::vector<size_t>* list : {&moved_, &taken_record_, &earlier_, &order_, &backed_, &settle_order_,
                                      &settled_backups_})
      list->reserve(n);
    removals_.reserve(n + 1);
    if (!survey_hidden_names()) return false;
    plan_settling();
    return true;
  }

  // The steps, the record and its names back to the held state, which holds them again: the
  // units go on writing into their memory files.
  void give_back() {
    for (const Folder& f : folders_)
      if (f.fd >= 0) ::close(f.fd);
    folders_.clear();
    held_.steps = std::move(steps_);
    held_.record = std::move(record_);
    held_.record_names = std::move(record_names_);
    held_.holding = true;
  }

  // The drafts written so far go, the files opened for them are closed, and the units whose
  // buffers went to their memory files go on writing there.
  void remove_drafts() {
    for (HeldStep& step : steps_) {
      if (step.kind != HeldStep::Kind::Open) continue;
      if (step.file_fd >= 0) {
        // A unit's buffers went to its memory file once its file was opened (make_file).
        if (step.unit >= 0 && held_.hooks.resume) held_.hooks.resume(step.unit);
        ::close(step.file_fd);
        step.file_fd = -1;
      }
      if (!step.draft.empty()) ::unlink(step.draft.c_str());
      step.draft.clear();
    }
  }

  bool named_left(const std::string& path) const {
    return std::find(left_.begin(), left_.end(), path) != left_.end();
  }
  bool is_record(const HeldStep& step) const {
    return step.kind != HeldStep::Kind::Rename &&
           std::find(record_.begin(), record_.end(), step.path) != record_.end();
  }
  bool moved(size_t r) const { return std::find(moved_.begin(), moved_.end(), r) != moved_.end(); }
  bool failed() const { return failure_.has_value() || pending_.has_value(); }

  // Drops what is left alone; of the steps on a file of the record, the last decides.
  void choose_steps() {
    std::vector<std::string> unmoved;  // the files of renames left alone
    taken_.assign(steps_.size(), true);
    for (size_t k = 0; k < steps_.size(); ++k) {
      const HeldStep& step = steps_[k];
      const bool leave =
          left_alone(step.path) || (step.kind == HeldStep::Kind::Rename && left_alone(step.to_path)) ||
          named_left(step.path) ||
          (step.kind == HeldStep::Kind::Open && step.options.status == FileStatus::New &&
           std::find(unmoved.begin(), unmoved.end(), step.path) != unmoved.end());
      if (!leave) continue;
      if (step.kind == HeldStep::Kind::Rename) unmoved.push_back(step.path);
      taken_[k] = false;
    }
    record_step_.assign(record_.size(), -1);
    for (size_t k = 0; k < steps_.size(); ++k) {
      if (!taken_[k] || !is_record(steps_[k])) continue;
      const size_t r = std::find(record_.begin(), record_.end(), steps_[k].path) - record_.begin();
      if (record_step_[r] >= 0) taken_[record_step_[r]] = false;
      record_step_[r] = static_cast<int>(k);
    }
  }

  // The earlier record's files that still stand under their backup names.
  std::vector<std::string> backups_left() const {
    std::vector<std::string> names;
    for (size_t r = 0; r < record_.size(); ++r)
      if (file_or_link_at(backup_path_[r])) names.push_back(backup_name_[r]);
    return names;
  }

  // What stands under the record's names, its drafts' and its backups' (inputs are left out:
  // nothing of them is touched), and under the drafts' names of the other files the release
  // writes or leaves; then whether a release could have left it. A folder, a symbolic link
  // under a draft name (a draft is made as a file; a backup is a link where the earlier record
  // had one) or any other kind of file that is no plain file is no release's. A backup stands
  // only beside a draft of the record: a stopped run's drafts go once the earlier record is
  // back, and the last draft of a whole record keeps its draft name as a second name of its
  // file until the backups are gone. A draft takes its file's name by a rename, so it never
  // stands beside a file of the stopped run under its name (a file under a name with a backup,
  // or any beside such a one), and a second name, the last draft's, stands beside no other
  // draft of the record. False, with the refusal, for what no release leaves: nothing changed.
  bool survey_hidden_names() {
    record_hidden_.assign(record_.size(), RecordNames{});
    const auto survey_draft = [&](const std::string& path, std::string_view name) {
      const std::string draft = draft_of(path);
      const Hidden kind = hidden_at(draft);
      if (kind == Hidden::None || left_alone(draft)) return true;
      for (const Draft& d : other_drafts_)
        if (d.path == draft) return true;
      if (kind == Hidden::Folder || kind == Hidden::Link || kind == Hidden::Other)
        return refused(kind_refusal(kind), draft_of(trim_right(name)), std::string(trim_right(name)), false);
      if (kind == Hidden::File) other_drafts_.push_back({draft, draft_of(trim_right(name))});
      return true;
    };
    for (size_t r = 0; r < record_.size(); ++r) {
      RecordNames& h = record_hidden_[r];
      if (record_left_alone_[r]) {
        if (!survey_draft(record_[r], record_names_[r])) return false;
        continue;
      }
      struct stat st {};
      const bool exists = ::lstat(record_[r].c_str(), &st) == 0;
      h.file = exists && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
      const std::string& backup = backup_path_[r];
      const std::string& draft = draft_path_[r];
      if (h.backup = hidden_at(backup); h.backup != Hidden::None && left_alone(backup)) h.backup = Hidden::None;
      if (h.draft = hidden_at(draft, exists ? &st : nullptr); h.draft != Hidden::None && left_alone(draft))
        h.draft = Hidden::None;
      if (h.draft == Hidden::Folder || h.draft == Hidden::Link || h.draft == Hidden::Other)
        return refused(kind_refusal(h.draft), draft_name_[r], record_names_[r], false);
      if (h.backup == Hidden::Folder || h.backup == Hidden::Other)
        return refused(kind_refusal(h.backup), backup_name_[r], record_names_[r], true);
    }
    for (size_t l = 0; l < left_.size(); ++l)
      if (!survey_draft(left_[l], left_names_[l])) return false;
    for (const HeldStep& step : steps_)
      if (step.kind == HeldStep::Kind::Open && !is_record(step) && !survey_draft(step.path, step.name)) return false;

    int backed = -1, own_draft = -1, second_name = -1;
    for (size_t r = record_.size(); r-- > 0;) {
      const RecordNames& h = record_hidden_[r];
      if (h.backup != Hidden::None) backed = static_cast<int>(r);
      if (h.draft == Hidden::File) own_draft = static_cast<int>(r);
      if (h.draft == Hidden::SecondName) second_name = static_cast<int>(r);
    }
    if (backed < 0) return true;
    if (own_draft < 0 && second_name < 0)
      return refused(ReleaseFailure::Refusal::NoDraftBeside, backup_name_[static_cast<size_t>(backed)],
                     record_names_[static_cast<size_t>(backed)], true);
    if (own_draft >= 0 && second_name >= 0) {
      const size_t r = static_cast<size_t>(second_name);
      return refused(ReleaseFailure::Refusal::SecondNameBesideDrafts, draft_name_[r], record_names_[r], false);
    }
    if (own_draft < 0) return true;
    const bool theirs = stopped_run_files_named();
    for (size_t r = 0; r < record_.size(); ++r) {
      const RecordNames& h = record_hidden_[r];
      const bool with_backup = h.backup != Hidden::None;
      if (h.file && h.draft == Hidden::File && (with_backup || theirs))
        return refused(ReleaseFailure::Refusal::BesideItsFile, draft_name_[r], record_names_[r], with_backup);
    }
    return true;
  }

  static ReleaseFailure::Refusal kind_refusal(Hidden kind) {
    switch (kind) {
      case Hidden::Folder: return ReleaseFailure::Refusal::Folder;
      case Hidden::Link: return ReleaseFailure::Refusal::Link;
      default: return ReleaseFailure::Refusal::NoPlainFile;
    }
  }

  bool refused(ReleaseFailure::Refusal refusal, std::string name, std::string file, bool backup) {
    failure_ = release_failure(ReleaseFailure::Step::Refused, std::move(name), std::move(file), 0);
    failure_->refusal = refusal;
    failure_->backup = backup;
    return false;
  }

  // Whether the files under the record's names are a stopped run's: its drafts took their names
  // (once every earlier file had moved aside, those with a backup first), so a file stands
  // under a name whose backup stands too.
  bool stopped_run_files_named() const {
    for (const RecordNames& h : record_hidden_)
      if (h.backup != Hidden::None && h.file) return true;
    return false;
  }

  // What settle_stopped_replacement does, from what stands under the hidden names: the earlier
  // record's files under their backup names, whether a draft of the record beside them is a
  // file of its own, and the order in which a stopped run's files under the record's names go
  // back to their draft names (the record's first file, then those without a backup, then
  // those with one, the reverse of the order in which they took them).
  void plan_settling() {
    for (size_t r = 0; r < record_.size(); ++r) {
      if (record_hidden_[r].backup != Hidden::None) backed_.push_back(r);
      own_drafts_ = own_drafts_ || record_hidden_[r].draft == Hidden::File;
    }
    if (backed_.empty() || !own_drafts_ || !stopped_run_files_named()) return;
    settle_order_.push_back(0);
    for (const bool with_backup : {false, true})
      for (size_t r = 1; r < record_.size(); ++r)
        if ((record_hidden_[r].backup != Hidden::None) == with_backup) settle_order_.push_back(r);
  }

  // A run stopped while it replaced its record may have left the earlier record's files
  // under their backup names, beside a draft of the record (survey_hidden_names refused
  // anything else). Beside a draft that is a file of its own, that run's record was not whole:
  // the earlier record comes back by renames alone, as that run's undo would have brought it:
  // the stopped run's files under the record's names (there when one with a backup has one)
  // go back to their draft names (plan_settling's order, so that a stop here leaves that sign
  // until the last), then the backups take their names, the record's first file last. Beside a
  // draft that is a second name of its file, that run's record was whole and the backups go
  // (one that cannot go is noted and stays). False after a failure (the drafts and backups left
  // stay for the next release). Allocates nothing.
  bool settle_stopped_replacement() {
    if (backed_.empty()) return true;
    if (stopped_ != nullptr) stopped_->restored = own_drafts_;
    if (!own_drafts_) {
      for (const size_t r : backed_) {
        if (::unlink(backup_path_[r].c_str()) == 0) {
          settled_backups_.push_back(r);
        } else {
          removals_.push_back({r, false, errno});
        }
      }
      return true;
    }
    for (const size_t r : backed_) settled_backups_.push_back(r);
    for (const size_t r : settle_order_) {
      RecordNames& h = record_hidden_[r];
      if (!h.file) continue;
      if (::rename(record_[r].c_str(), draft_path_[r].c_str()) != 0)
        return restore_failed(record_names_[r], draft_name_[r], errno);
      h.file = false;
      h.draft = Hidden::File;
      h.draft_sent_back = true;
    }
    for (auto r = backed_.rbegin(); r != backed_.rend(); ++r) {
      if (::rename(backup_path_[*r].c_str(), record_[*r].c_str()) != 0)
        return restore_failed(backup_name_[*r], record_names_[*r], errno);
      record_hidden_[*r].backup = Hidden::None;
    }
    // The folder reaches the disk with these names at the end of the release; a power cut
    // before leaves what the stopped run left, which the next release settles again.
    return true;
  }

  bool restore_failed(const std::string& name, const std::string& new_name, int error_number) {
    pending_ = PendingFailure{.step = ReleaseFailure::Step::Restore,
                              .name = &name,
                              .new_name = &new_name,
                              .error_number = error_number,
                              .record = ReleaseFailure::Record::Neither,
                              .backups = true};
    return false;
  }

  // The first pass: the drafts that a killed run left are removed (those that a settling sent
  // back, and second names, are not said to be found), then every file the release writes is
  // written whole before anything changes.
  bool make_files() {
    for (size_t r = 0; r < record_.size(); ++r) {
      const RecordNames& h = record_hidden_[r];
      if (h.draft != Hidden::File && h.draft != Hidden::SecondName) continue;
      if (::unlink(draft_path_[r].c_str()) == 0 && h.draft == Hidden::File && !h.draft_sent_back &&
          stopped_ != nullptr)
        stopped_->drafts.push_back(draft_name_[r]);
    }
    for (const Draft& d : other_drafts_)
      if (::unlink(d.path.c_str()) == 0 && stopped_ != nullptr) stopped_->drafts.push_back(d.name);
    for (size_t k = 0; k < steps_.size(); ++k) {
      HeldStep& step = steps_[k];
      if (!taken_[k] || step.kind != HeldStep::Kind::Open) continue;
      std::string failed;
      if (const int error_number = make_file(step, failed); error_number != 0) {
        failure_ = release_failure(ReleaseFailure::Step::Create, failed, {}, error_number);
        return false;
      }
    }
    return true;
  }

  // A folder where the release changes a name, open for its syncs.
  struct Folder {
    std::string path;
    std::string name;  // as the program names it ("." for the working folder), for messages
    int fd = -1;
    bool drafts = false;  // whether a draft was written there
    int open_error = 0;   // why it could not be opened (fd -1)
  };

  std::vector<Folder>::iterator folder_at(const std::string& folder) {
    return std::find_if(folders_.begin(), folders_.end(), [&](const Folder& f) { return f.path == folder; });
  }

  // The folders of the steps the release makes and of the record, each opened once. A folder
  // that cannot be opened fails the release (the folder is as it was), unless it is gone with
  // its names (ENOENT, ENOTDIR) and no draft was written there: it has no name to change then.
  bool open_folders() {
    const auto add = [&](const std::string& path, const std::string& file_name, bool draft) {
      const std::string folder = os_folder(path);
      auto f = folder_at(folder);
      if (f == folders_.end()) {
        const std::string_view name = trim_right(file_name);
        const size_t slash = name.find_last_of("/\\");
        Folder opened{folder, slash == std::string_view::npos ? "." : std::string(name.substr(0, slash))};
        opened.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened.fd < 0) opened.open_error = errno;
        f = folders_.insert(folders_.end(), std::move(opened));
      }
      f->drafts = f->drafts || draft;
      if (f->fd < 0 && (f->drafts || (f->open_error != ENOENT && f->open_error != ENOTDIR))) {
        failure_ = release_failure(ReleaseFailure::Step::FolderOpen, f->name, {}, f->open_error);
        return false;
      }
      return true;
    };
    for (size_t r = 0; r < record_.size(); ++r)
      if (!add(record_[r], record_names_[r], false)) return false;
    for (size_t k = 0; k < steps_.size(); ++k) {
      const HeldStep& step = steps_[k];
      if (!taken_[k]) continue;
      if (!add(step.path, step.name, !step.draft.empty())) return false;
      if (step.kind == HeldStep::Kind::Rename && !add(step.to_path, step.to_name, false)) return false;
    }
    return true;
  }

  // Before any draft takes its name, every draft reaches the disk (each synced, all at once),
  // so that a power cut never leaves an empty file under a name of the record; then the drafts
  // of closed units are closed. False after a failure (the folder is as it was).
  bool sync_drafts() {
    if (!open_folders()) return false;
    std::vector<int> fds;
    std::vector<size_t> of;
    for (size_t k = 0; k < steps_.size(); ++k) {
      const HeldStep& step = steps_[k];
      if (taken_[k] && step.kind == HeldStep::Kind::Open && !step.draft.empty() && step.file_fd >= 0) {
        fds.push_back(step.file_fd);
        of.push_back(k);
      }
    }
    int error_number = 0;
    if (const int failed = sync_file_batch(fds, error_number); failed >= 0) {
      failure_ = release_failure(ReleaseFailure::Step::Sync, folder_at(os_folder(steps_[of[failed]].path))->name, {},
                                 error_number);
      return false;
    }
    for (const size_t k : of) {
      HeldStep& step = steps_[k];
      if (step.unit >= 0) continue;
      const int fd = step.file_fd;
      step.file_fd = -1;
      if (::close(fd) != 0) {
        failure_ = release_failure(ReleaseFailure::Step::Create, step.name, {}, errno);
        return false;
      }
    }
    return true;
  }

  // What the folder holds after a failure that came once the record was replaced, or was
  // left as it was.
  ReleaseFailure::Record record_left() const {
    return record_whole_ ? ReleaseFailure::Record::New : ReleaseFailure::Record::AsItWas;
  }

  // After the names changed, each folder reaches the disk with its new names. False after a
  // failure.
  bool sync_folders() {
    bool synced = true;
    for (const Folder& f : folders_) {
      if (f.fd < 0) continue;
      if (const int error_number = sync_folder(f.fd); error_number != 0) {
        synced = false;
        if (!failed())
          pending_ = PendingFailure{.step = ReleaseFailure::Step::FolderSync,
                                    .name = &f.name,
                                    .error_number = error_number,
                                    .record = record_left()};
      }
    }
    return synced;
  }

  // The record as one: when the release writes a file of it, the earlier files under all its
  // names move to their backup names (in the record's order), then the drafts take their
  // names (those whose earlier file moved first, the record's first file last), and only then
  // do the record's units go on in their files. A rename that fails is undone. Allocates
  // nothing.
  bool replace_record() {
    bool writes = false;
    for (const int k : record_step_)
      if (k >= 0 && steps_[k].kind == HeldStep::Kind::Open) writes = true;
    if (!writes) {
      for (size_t r = 0; r < record_.size(); ++r) {
        const int k = record_step_[r];
        if (k < 0 || record_left_alone_[r]) continue;
        ::unlink(record_[r].c_str());
        done_[k] = true;
      }
      return true;
    }
    for (size_t r = 0; r < record_.size(); ++r) {
      const int k = record_step_[r];
      if (!record_left_alone_[r] &&
          !(k >= 0 && steps_[k].kind == HeldStep::Kind::Open && steps_[k].draft.empty()) &&
          file_or_link_at(record_[r]))
        earlier_.push_back(r);
    }
    had_earlier_ = !earlier_.empty();
    for (const size_t r : earlier_) {
      if (::rename(record_[r].c_str(), backup_path_[r].c_str()) != 0)
        return replacement_failed(record_names_[r], backup_name_[r], errno);
      moved_.push_back(r);
    }
    for (const bool with_backup : {true, false})
      for (size_t r = record_.size(); r-- > 1;)
        if (moved(r) == with_backup) order_.push_back(r);
    order_.push_back(0);
    // Where earlier files moved aside, the last draft to take its name keeps its draft name as a
    // second name of its file until the backups are gone: the sign, for a run that finds the
    // backups, that this record was whole.
    size_t last = order_.size();
    for (size_t i = 0; i < order_.size(); ++i)
      if (const int k = record_step_[order_[i]]; k >= 0 && steps_[k].kind == HeldStep::Kind::Open && !steps_[k].draft.empty())
        last = i;
    for (size_t i = 0; i < order_.size(); ++i) {
      const int k = record_step_[order_[i]];
      if (k < 0 || steps_[k].kind != HeldStep::Kind::Open) continue;
      HeldStep& step = steps_[k];
      if (i == last && !moved_.empty() && step.options.status != FileStatus::New &&
          ::link(step.draft.c_str(), step.path.c_str()) == 0) {
        second_name_.path = std::move(step.draft);
        second_name_.step = static_cast<size_t>(k);
        second_name_.record = order_[i];
        step.draft.clear();
        reopen_by_its_name(step);
        continue;
      }
      // A file system without second names takes the rename: a run that finds its backups then
      // refuses them, naming them.
      const bool renamed = !step.draft.empty();  // else written in place
      if (const int error_number = rename_draft(step); error_number != 0)
        return replacement_failed(step_names_[k].draft_name, step_names_[k].name, error_number);
      if (renamed) taken_record_.push_back(static_cast<size_t>(k));
    }
    for (const int k : record_step_)
      if (k >= 0 && steps_[k].kind == HeldStep::Kind::Open) attach(steps_[k]);
    for (const int k : record_step_)
      if (k >= 0) done_[k] = true;
    record_whole_ = true;
    return true;
  }

  // The unit of the file that took its name as a second name goes on through a descriptor
  // opened by that name, as a renamed draft's does, so that the descriptor does not name the
  // file by its draft name once that goes; the draft's descriptor stays where that open fails.
  static void reopen_by_its_name(HeldStep& step) {
    const int flags = ::fcntl(step.file_fd, F_GETFL);
    if (flags < 0) return;
    const int fd = ::open(step.path.c_str(), (flags & (O_ACCMODE | O_APPEND)) | O_CLOEXEC);
    if (fd < 0) return;
    ::close(step.file_fd);
    step.file_fd = fd;
  }

  // A rename of the record failed: what was done is undone by renames in reverse (the drafts
  // that took their names go back to their draft names, then the earlier files to their
  // names), so that the folder is as it was. When a rename of the undoing fails too, it stops
  // there: the drafts stay, so that the next release puts the earlier record back. False.
  bool replacement_failed(const std::string& name, const std::string& new_name, int error_number) {
    pending_ = PendingFailure{.step = ReleaseFailure::Step::Rename,
                              .name = &name,
                              .new_name = &new_name,
                              .error_number = error_number,
                              .earlier_record = had_earlier_};
    const auto undo_failed = [&](const std::string& from, const std::string& to, int undo_error) {
      pending_->record = ReleaseFailure::Record::Neither;
      pending_->undo_name = &from;
      pending_->undo_new_name = &to;
      pending_->undo_error_number = undo_error;
      pending_->backups = true;
      keep_record_drafts_ = true;
      return false;
    };
    for (auto k = taken_record_.rbegin(); k != taken_record_.rend(); ++k) {
      HeldStep& step = steps_[*k];
      StepNames& names = step_names_[*k];
      if (::rename(step.path.c_str(), names.draft_path.c_str()) != 0)
        return undo_failed(names.name, names.draft_name, errno);
      step.draft.swap(names.draft_path);
    }
    taken_record_.clear();
    while (!moved_.empty()) {
      const size_t r = moved_.back();
      if (::rename(backup_path_[r].c_str(), record_[r].c_str()) != 0)
        return undo_failed(backup_name_[r], record_names_[r], errno);
      moved_.pop_back();
    }
    return false;
  }

  // Once the new record is whole and its names reached the disk, the earlier one's backups
  // go, then the last draft's name, which was their sign; one that cannot go stays, noted.
  void remove_backups() {
    for (const size_t r : moved_)
      if (::unlink(backup_path_[r].c_str()) != 0) removals_.push_back({r, false, errno});
    if (!second_name_.path.empty() && ::unlink(second_name_.path.c_str()) != 0)
      removals_.push_back({second_name_.record, true, errno});
    // The folder reached the disk with the record's names; the removals reach it at the run's
    // next sync, when the change can be noted.
    if (!moved_.empty()) {
      try {
        note_changed_name(record_[moved_.front()]);
      } catch (const std::bad_alloc&) {
      }
    }
  }

  // The draft of step k takes its name and its unit goes on there; false after its failure.
  bool take(size_t k) {
    HeldStep& step = steps_[k];
    if (const int error_number = rename_draft(step); error_number != 0) {
      pending_ = PendingFailure{.step = ReleaseFailure::Step::Rename,
                                .name = &step_names_[k].draft_name,
                                .new_name = &step_names_[k].name,
                                .error_number = error_number,
                                .record = record_left()};
      return false;
    }
    attach(step);
    done_[k] = true;
    return true;
  }

  void take_other_steps() {
    for (size_t k = 0; k < steps_.size(); ++k) {
      HeldStep& step = steps_[k];
      if (!taken_[k] || done_[k] || is_record(step)) continue;
      switch (step.kind) {
        case HeldStep::Kind::Rename:
          // The name moves whatever it is, a link to a missing file included.
          if (struct stat st {}; ::lstat(step.path.c_str(), &st) == 0 &&
                                 ::rename(step.path.c_str(), step.to_path.c_str()) != 0) {
            pending_ = PendingFailure{.step = ReleaseFailure::Step::Rename,
                                      .name = &step.name,
                                      .new_name = &step.to_name,
                                      .error_number = errno,
                                      .record = record_left()};
            return;
          }
          break;
        case HeldStep::Kind::Remove:
          ::unlink(step.path.c_str());
          break;
        case HeldStep::Kind::Open:
          if (!take(k)) return;
          break;
      }
      done_[k] = true;
    }
  }

  // What the release reports, made once the names are settled: the failure met between the
  // renames with its names, the backups that the settling put back or removed, the files that
  // could not be removed. Without the memory for those names, the failure keeps what failed
  // and what the folder holds.
  std::optional<ReleaseFailure> report() {
    try {
      if (pending_) {
        const PendingFailure& p = *pending_;
        failure_ = release_failure(p.step, p.name != nullptr ? *p.name : std::string(),
                                   p.new_name != nullptr ? *p.new_name : std::string(), p.error_number);
        fill_nameless(*failure_, p);
        if (p.undo_name != nullptr) failure_->undo_name = *p.undo_name;
        if (p.undo_new_name != nullptr) failure_->undo_new_name = *p.undo_new_name;
        if (p.backups) failure_->backups = backups_left();
      }
      if (stopped_ != nullptr)
        for (const size_t r : settled_backups_) stopped_->backups.push_back(backup_name_[r]);
      if (not_removed_ != nullptr)
        for (const Removal& m : removals_)
          not_removed_->push_back({m.second_name ? step_names_[second_name_.step].draft_name : backup_name_[m.record],
                                   record_names_[m.record], m.second_name, m.error_number});
    } catch (const std::bad_alloc&) {
      if (pending_ && !failure_) {
        failure_.emplace();
        failure_->step = pending_->step;
        failure_->error_number = pending_->error_number;
        fill_nameless(*failure_, *pending_);
      }
    }
    return std::move(failure_);
  }

  static void fill_nameless(ReleaseFailure& failure, const PendingFailure& p) {
    failure.record = p.record;
    failure.earlier_record = p.earlier_record;
    failure.undo_error_number = p.undo_error_number;
  }

  // What stands under a file of the record's name, its backup's and its draft's.
  struct RecordNames {
    bool file = false;  // a file or a symbolic link under the record's name
    Hidden backup = Hidden::None, draft = Hidden::None;
    bool draft_sent_back = false;  // the draft is a stopped run's file that the settling sent back
  };
  // A draft that an earlier run left of a file the release writes or leaves, not the record's.
  struct Draft {
    std::string path, name;
  };
  // The last draft of the record, kept as a second name of its file until the backups go.
  struct SecondName {
    std::string path;
    size_t step = 0;    // the step of the record's file
    size_t record = 0;  // the record's file
  };

  HeldState& held_;
  const std::vector<std::string_view>& left_given_;
  std::vector<HeldStep> steps_;
  std::vector<std::string> record_;
  std::vector<std::string> record_names_;
  StoppedReplacement* stopped_;
  std::vector<RemovalFailure>* not_removed_;
  // Made by prepare(), per file of the record: whether it is left alone, its backup's and its
  // draft's paths and names; per step, its names.
  std::vector<bool> record_left_alone_;
  std::vector<std::string> backup_path_, draft_path_, backup_name_, draft_name_;
  std::vector<StepNames> step_names_;
  std::vector<RecordNames> record_hidden_;  // per file of the record
  std::vector<Draft> other_drafts_;         // each once
  SecondName second_name_;
  std::vector<std::string> left_, left_names_;
  std::vector<bool> taken_;      // the steps the release makes
  std::vector<bool> done_;       // the steps made
  std::vector<int> record_step_;  // per file of the record, the step that decides it (-1 none)
  std::vector<size_t> backed_;           // the files of the record whose backup a stopped run left
  bool own_drafts_ = false;              // beside a draft of the record that is a file of its own
  std::vector<size_t> settle_order_;     // the stopped run's files sent back to their drafts, in order
  std::vector<size_t> settled_backups_;  // the backups that the settling put back or removed
  std::vector<size_t> earlier_;          // the files of the record with an earlier file to move aside
  std::vector<size_t> order_;            // the files of the record in the order their drafts take names
  std::vector<size_t> moved_;         // the files of the record whose earlier file moved to its backup
  std::vector<size_t> taken_record_;  // the steps of the record whose drafts took their names
  std::vector<Removal> removals_;     // the backups and second name that could not be removed
  bool had_earlier_ = false;          // an earlier record stood under the record's names
  bool record_whole_ = false;         // the new record stands whole under its names
  bool keep_record_drafts_ = false;   // a failure left no whole record: the drafts stay
  std::optional<ReleaseFailure> failure_;
  std::optional<PendingFailure> pending_;
  std::vector<Folder> folders_;
};

}  // namespace

void hold_outputs(LeaveAlone leave_alone, std::vector<std::string> record) {
  // The record's paths are made before anything is held: a refused allocation leaves the state
  // as it was, never a record whose paths and names differ in number.
  std::vector<std::string> paths;
  paths.reserve(record.size());
  for (const std::string& name : record) paths.push_back(os_path(name));
  HeldState& s = state();
  s.record = std::move(paths);
  s.record_names = std::move(record);
  s.leave_alone = std::move(leave_alone);
  s.holding = true;
}

bool holding_outputs() { return state().holding; }

std::string draft_name(std::string_view name) { return draft_of(trim_right(name)); }

std::string backup_name(std::string_view name) { return backup_of(trim_right(name)); }

void remove_output_file(std::string_view name) {
  std::string path = os_path(name);
  if (!state().holding) {
    if (::unlink(path.c_str()) == 0) note_changed_name(path);
    return;
  }
  HeldStep step;
  step.kind = HeldStep::Kind::Remove;
  step.name = std::string(name);
  step.path = std::move(path);
  state().steps.push_back(std::move(step));
}

void defer_rename(std::string_view from_name, std::string_view to_name) {
  HeldStep step;
  step.kind = HeldStep::Kind::Rename;
  step.name = std::string(from_name);
  step.path = os_path(from_name);
  step.to_name = std::string(to_name);
  step.to_path = os_path(to_name);
  state().steps.push_back(std::move(step));
}

std::optional<ReleaseFailure> release_held_outputs(const std::vector<std::string_view>& left,
                                                   StoppedReplacement* stopped,
                                                   std::vector<RemovalFailure>* not_removed) {
  HeldState& s = state();
  if (!s.holding) return std::nullopt;
  std::optional<ReleaseFailure> failure = Release(s, left, stopped, not_removed).run();
  s.leave_alone = nullptr;
  return failure;
}

void discard_held_outputs() {
  HeldState& s = state();
  std::vector<HeldStep> steps = std::move(s.steps);
  s.steps.clear();
  s.record.clear();
  s.record_names.clear();
  s.holding = false;
  s.leave_alone = nullptr;
  for (HeldStep& step : steps) drop(step, false);
}

int hold_open(int unit, std::string_view name, const std::string& path, const OpenOptions& options) {
  HeldState& s = state();
  const bool writes = options.status == FileStatus::New || options.status == FileStatus::Replace ||
                      (options.status == FileStatus::Unknown && options.action != FileAction::Read);
  if (!s.holding || !writes || options.access != FileAccess::Sequential) return -2;
  if (!could_write(path, options)) return -1;
  HeldStep step;
  step.kind = HeldStep::Kind::Open;
  step.name = std::string(name);
  step.path = path;
  step.options = options;
  step.unit = unit;
  s.steps.reserve(s.steps.size() + 1);
  const int fd = ::memfd_create("held output", MFD_CLOEXEC);
  if (fd < 0) return -1;
  step.content_fd = fd;
  s.steps.push_back(std::move(step));
  return fd;
}

void forget_held_open(int content_fd) {
  std::vector<HeldStep>& steps = state().steps;
  for (auto step = steps.begin(); step != steps.end(); ++step) {
    if (step->kind != HeldStep::Kind::Open || step->content_fd != content_fd) continue;
    steps.erase(step);
    break;
  }
  ::close(content_fd);
}

void held_unit_closed(int content_fd, bool delete_file) {
  for (HeldStep& step : state().steps) {
    if (step.kind != HeldStep::Kind::Open || step.content_fd != content_fd) continue;
    step.unit = -1;
    if (delete_file) {
      ::close(content_fd);
      step.content_fd = -1;
      step.kind = HeldStep::Kind::Remove;
    }
    return;
  }
  ::close(content_fd);
}

void set_held_unit_hooks(HeldUnitHooks hooks) { state().hooks = std::move(hooks); }

}  // namespace recio
