#include "platform/held_outputs.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"
#include "platform/output_failure.hpp"
#include "platform/replaced_file.hpp"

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

// The draft of a name: a dot in front of its file name, ".new" behind it.
std::string draft_of(std::string_view name) {
  const size_t slash = name.find_last_of("/\\");
  const size_t file = slash == std::string_view::npos ? 0 : slash + 1;
  return std::string(name.substr(0, file)) + "." + std::string(name.substr(file)) + ".new";
}

// A step that is not done: its memory file and its draft go, and a unit still writing into it
// is disconnected.
void drop(HeldStep& step) {
  if (step.kind != HeldStep::Kind::Open) return;
  if (step.unit >= 0 && state().hooks.disconnect) state().hooks.disconnect(step.unit);
  step.unit = -1;
  if (step.content_fd >= 0) ::close(step.content_fd);
  step.content_fd = -1;
  if (step.file_fd >= 0) ::close(step.file_fd);
  step.file_fd = -1;
  if (!step.draft.empty()) ::unlink(step.draft.c_str());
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

// Removes what a killed run left under the draft of path: a file or a symbolic link, unless
// it is an input (then the draft's creation fails, as it does on a folder there). True when
// it removed one.
bool remove_left_draft(const std::string& path) {
  const std::string draft = draft_of(path);
  struct stat st {};
  if (::lstat(draft.c_str(), &st) != 0 || left_alone(draft)) return false;
  return (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && ::unlink(draft.c_str()) == 0;
}

// The first pass for a held open: its draft (or, for a named pipe or a device under its name,
// the file itself) gets what the unit wrote; the draft of a closed unit is closed. 0, or the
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
    const std::string draft = draft_of(step.path);
    fd = hooks.open_file(draft, draft_options);
    if (fd < 0) {
      if (errno == EEXIST) failed = draft_of(step.name);
      return errno;
    }
    step.draft = draft;
    if (exists && S_ISREG(st.st_mode) && step.options.status != FileStatus::New)
      take_over_access(fd, {.removed = true,
                            .permissions = static_cast<mode_t>(st.st_mode & 0777),
                            .group = st.st_gid});
  }
  step.file_fd = fd;
  if (step.unit >= 0) hooks.flush(step.unit);
  if (const int error_number = copy_held_text(step.content_fd, fd); error_number != 0) return error_number;
  if (step.unit < 0) {
    step.file_fd = -1;
    if (::close(fd) != 0) return errno;
  }
  return 0;
}

// The draft takes the file's name (a file opened New takes no name that exists), and the unit
// goes on writing into the file. 0, or the error number of the rename.
int take_name(HeldStep& step) {
  if (!step.draft.empty()) {
    struct stat st {};
    if (step.options.status == FileStatus::New && ::lstat(step.path.c_str(), &st) == 0) return EEXIST;
    if (::rename(step.draft.c_str(), step.path.c_str()) != 0) return errno;
    step.draft.clear();
  }
  ::close(step.content_fd);
  step.content_fd = -1;
  if (step.unit >= 0) state().hooks.move_to_file(step.unit, step.file_fd);
  step.unit = -1;
  step.file_fd = -1;
  return 0;
}

// Removes the file or symbolic link at path (a folder stays); 0, or the error number.
int remove_earlier(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return 0;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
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
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

// The release of the steps, which it takes over.
class Release {
 public:
  Release(std::vector<HeldStep> steps, std::vector<std::string> record, std::vector<std::string> record_names,
          const std::vector<std::string_view>& left, std::vector<std::string>* removed_drafts)
      : steps_(std::move(steps)),
        record_(std::move(record)),
        record_names_(std::move(record_names)),
        removed_drafts_(removed_drafts),
        done_(steps_.size(), false) {
    for (const std::string_view name : left) {
      left_.push_back(os_path(name));
      left_names_.emplace_back(name);
    }
  }

  std::optional<ReleaseFailure> run() {
    choose_steps();
    if (make_files() && sync_drafts()) {
      if (replace_record()) take_other_steps();
      sync_folders();
    }
    for (size_t k = 0; k < steps_.size(); ++k)
      if (!done_[k]) drop(steps_[k]);
    for (const Folder& f : folders_)
      if (f.fd >= 0) ::close(f.fd);
    return failure_;
  }

 private:
  bool named_left(const std::string& path) const {
    return std::find(left_.begin(), left_.end(), path) != left_.end();
  }
  bool is_record(const HeldStep& step) const {
    return step.kind != HeldStep::Kind::Rename &&
           std::find(record_.begin(), record_.end(), step.path) != record_.end();
  }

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

  // A draft that a killed run left under path's: removed, and noted by the name's draft.
  void remove_draft_left(const std::string& path, std::string_view name) {
    if (remove_left_draft(path) && removed_drafts_ != nullptr) removed_drafts_->push_back(draft_of(trim_right(name)));
  }

  // The first pass: every file the release writes, written whole before anything changes.
  bool make_files() {
    for (size_t r = 0; r < record_.size(); ++r) remove_draft_left(record_[r], record_names_[r]);
    for (size_t l = 0; l < left_.size(); ++l) remove_draft_left(left_[l], left_names_[l]);
    for (const HeldStep& step : steps_)
      if (step.kind == HeldStep::Kind::Open && !is_record(step)) remove_draft_left(step.path, step.name);
    for (size_t k = 0; k < steps_.size(); ++k) {
      HeldStep& step = steps_[k];
      if (!taken_[k] || step.kind != HeldStep::Kind::Open) continue;
      std::string failed;
      if (const int error_number = make_file(step, failed); error_number != 0) {
        failure_ = ReleaseFailure{ReleaseFailure::Step::Create, failed, {}, error_number};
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
    dev_t device = 0;
    bool drafts = false;  // whether a draft was written there
    int open_error = 0;   // why it could not be opened (fd -1)
  };

  // The folders of the steps the release makes and of the record, each opened once. A folder
  // that cannot be opened has no name to change, unless a draft was written there: false then
  // (the folder is as it was).
  bool open_folders() {
    const auto add = [&](const std::string& path, const std::string& file_name, bool draft) {
      std::string folder = std::filesystem::path(path).parent_path().string();
      if (folder.empty()) folder = ".";
      auto f = std::find_if(folders_.begin(), folders_.end(), [&](const Folder& g) { return g.path == folder; });
      if (f == folders_.end()) {
        const std::string_view name = trim_right(file_name);
        const size_t slash = name.find_last_of("/\\");
        Folder opened{folder, slash == std::string_view::npos ? "." : std::string(name.substr(0, slash))};
        opened.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened.fd < 0) opened.open_error = errno;
        if (struct stat st {}; opened.fd >= 0 && ::fstat(opened.fd, &st) == 0) opened.device = st.st_dev;
        f = folders_.insert(folders_.end(), std::move(opened));
      }
      f->drafts = f->drafts || draft;
      if (f->fd < 0 && f->drafts) {
        failure_ = ReleaseFailure{ReleaseFailure::Step::Sync, f->name, {}, f->open_error};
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

  // Before any draft takes its name, every draft reaches the disk: one syncfs of each file
  // system that holds a draft, so that a power cut never leaves an empty file under a name of
  // the record. False after its failure (the folder is as it was).
  bool sync_drafts() {
    if (!open_folders()) return false;
    std::vector<dev_t> synced;
    for (const Folder& f : folders_) {
      if (!f.drafts || std::find(synced.begin(), synced.end(), f.device) != synced.end()) continue;
      if (::syncfs(f.fd) != 0) {
        failure_ = ReleaseFailure{ReleaseFailure::Step::Sync, f.name, {}, errno};
        return false;
      }
      synced.push_back(f.device);
    }
    return true;
  }

  // After the names changed, each folder reaches the disk with its new names.
  void sync_folders() {
    for (const Folder& f : folders_) {
      if (f.fd >= 0 && ::fsync(f.fd) != 0 && !failure_)
        failure_ = ReleaseFailure{ReleaseFailure::Step::FolderSync, f.name, {}, errno};
    }
  }

  // The record as one: when the release writes a file of it, the earlier files under all its
  // names go (in the record's order) before the first draft takes its name (in the reverse
  // order).
  bool replace_record() {
    bool writes = false;
    for (const int k : record_step_)
      if (k >= 0 && steps_[k].kind == HeldStep::Kind::Open) writes = true;
    for (size_t r = 0; r < record_.size(); ++r) {
      const int k = record_step_[r];
      if (left_alone(record_[r]) || (k >= 0 && steps_[k].kind == HeldStep::Kind::Open && steps_[k].draft.empty()))
        continue;
      if (!writes) {
        if (k >= 0) ::unlink(record_[r].c_str());
      } else if (const int error_number = remove_earlier(record_[r]); error_number != 0) {
        failure_ = ReleaseFailure{ReleaseFailure::Step::Remove, record_[r], {}, error_number};
        return false;
      }
      if (k >= 0 && steps_[k].kind == HeldStep::Kind::Remove) done_[k] = true;
    }
    for (auto r = record_step_.rbegin(); r != record_step_.rend(); ++r) {
      const int k = *r;
      if (k < 0 || steps_[k].kind != HeldStep::Kind::Open) continue;
      if (!take(static_cast<size_t>(k))) return false;
    }
    return true;
  }

  // The draft of step k takes its name; false after its failure.
  bool take(size_t k) {
    HeldStep& step = steps_[k];
    if (const int error_number = take_name(step); error_number != 0) {
      failure_ = ReleaseFailure{ReleaseFailure::Step::Rename, draft_of(step.name), step.name, error_number};
      return false;
    }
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
            failure_ = ReleaseFailure{ReleaseFailure::Step::Rename, step.name, step.to_name, errno};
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

  std::vector<HeldStep> steps_;
  const std::vector<std::string> record_;
  const std::vector<std::string> record_names_;
  std::vector<std::string>* removed_drafts_;
  std::vector<std::string> left_, left_names_;
  std::vector<bool> taken_;      // the steps the release makes
  std::vector<bool> done_;       // the steps made
  std::vector<int> record_step_;  // per file of the record, the step that decides it (-1 none)
  std::optional<ReleaseFailure> failure_;
  std::vector<Folder> folders_;
};

}  // namespace

void hold_outputs(LeaveAlone leave_alone, std::vector<std::string> record) {
  state().holding = true;
  state().leave_alone = std::move(leave_alone);
  state().record.clear();
  state().record_names.clear();
  for (const std::string& name : record) {
    state().record.push_back(os_path(name));
    state().record_names.push_back(name);
  }
}

bool holding_outputs() { return state().holding; }

std::string draft_name(std::string_view name) { return draft_of(trim_right(name)); }

void remove_output_file(std::string_view name) {
  std::string path = os_path(name);
  if (!state().holding) {
    ::unlink(path.c_str());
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
                                                   std::vector<std::string>* removed_drafts) {
  HeldState& s = state();
  if (!s.holding) return std::nullopt;
  s.holding = false;
  std::vector<HeldStep> steps = std::move(s.steps);
  s.steps.clear();
  std::vector<std::string> record = std::move(s.record), record_names = std::move(s.record_names);
  s.record.clear();
  s.record_names.clear();
  auto failure = Release(std::move(steps), std::move(record), std::move(record_names), left, removed_drafts).run();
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
  for (HeldStep& step : steps) drop(step);
}

int hold_open(int unit, std::string_view name, const std::string& path, const OpenOptions& options) {
  HeldState& s = state();
  const bool writes = options.status == FileStatus::New || options.status == FileStatus::Replace ||
                      (options.status == FileStatus::Unknown && options.action != FileAction::Read);
  if (!s.holding || !writes || options.access != FileAccess::Sequential) return -2;
  if (!could_write(path, options)) return -1;
  const int fd = ::memfd_create("held output", MFD_CLOEXEC);
  if (fd < 0) return -1;
  HeldStep step;
  step.kind = HeldStep::Kind::Open;
  step.name = std::string(name);
  step.path = path;
  step.options = options;
  step.content_fd = fd;
  step.unit = unit;
  s.steps.push_back(std::move(step));
  return fd;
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
