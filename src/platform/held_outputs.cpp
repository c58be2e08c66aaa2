#include "platform/held_outputs.hpp"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/os_path.hpp"
#include "platform/output_failure.hpp"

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
};

struct HeldState {
  bool holding = false;
  LeaveAlone leave_alone;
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

// A step that is not done: its memory file goes, and a unit still writing into it is
// disconnected.
void drop(HeldStep& step) {
  if (step.kind != HeldStep::Kind::Open) return;
  if (step.unit >= 0 && state().hooks.disconnect) state().hooks.disconnect(step.unit);
  if (step.content_fd >= 0) ::close(step.content_fd);
  step.content_fd = -1;
}

// Copies what the unit wrote into the file; a failed write is noted as the run's output
// failure, as any failed write of a file is.
void copy_held_text(const HeldStep& step, int fd) {
  char block[1 << 16];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(step.content_fd, block, sizeof block, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    at += n;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(fd, block + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        note_output_failure(step.name, errno);
        return;
      }
      done += w;
    }
  }
}

// Opens the held file and gives it what was written; false with errno when the open fails.
bool release_open(HeldStep& step) {
  const int fd = state().hooks.open_file(step.path, step.options);
  if (fd < 0) return false;
  if (step.unit >= 0) state().hooks.flush(step.unit);
  copy_held_text(step, fd);
  ::close(step.content_fd);
  step.content_fd = -1;
  if (step.unit >= 0) {
    state().hooks.move_to_file(step.unit, fd);
  } else if (::close(fd) != 0) {
    note_output_failure(step.name, errno);
  }
  return true;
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

}  // namespace

void hold_outputs(LeaveAlone leave_alone) {
  state().holding = true;
  state().leave_alone = std::move(leave_alone);
}

bool holding_outputs() { return state().holding; }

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

std::optional<ReleaseFailure> release_held_outputs(const std::vector<std::string_view>& first,
                                                   const std::vector<std::string_view>& left) {
  HeldState& s = state();
  if (!s.holding) return std::nullopt;
  s.holding = false;
  std::vector<HeldStep> asked = std::move(s.steps);
  s.steps.clear();
  // The steps in the order they are done.
  std::vector<HeldStep> steps;
  std::vector<bool> taken(asked.size(), false);
  const auto take = [&](size_t k) {
    steps.push_back(std::move(asked[k]));
    taken[k] = true;
  };
  for (const std::string_view name : first) {
    const std::string path = os_path(name);
    for (size_t k = 0; k < asked.size(); ++k)
      if (!taken[k] && asked[k].path == path) take(k);
  }
  for (size_t k = 0; k < asked.size(); ++k)
    if (!taken[k]) take(k);

  std::optional<ReleaseFailure> failure;
  const auto named = [](const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  };
  std::vector<std::string> left_paths;
  for (const std::string_view name : left) left_paths.push_back(os_path(name));
  std::vector<std::string> unmoved;  // the files of renames left alone
  for (HeldStep& step : steps) {
    const bool leave =
        left_alone(step.path) || (step.kind == HeldStep::Kind::Rename && left_alone(step.to_path)) ||
        named(left_paths, step.path) ||
        (step.kind == HeldStep::Kind::Open && step.options.status == FileStatus::New &&
         named(unmoved, step.path));
    if (failure || leave) {
      if (step.kind == HeldStep::Kind::Rename && leave) unmoved.push_back(step.path);
      drop(step);
      continue;
    }
    switch (step.kind) {
      case HeldStep::Kind::Rename:
        // The name moves whatever it is, a link to a missing file included.
        if (struct stat st {}; ::lstat(step.path.c_str(), &st) == 0 &&
                               ::rename(step.path.c_str(), step.to_path.c_str()) != 0)
          failure = ReleaseFailure{ReleaseFailure::Step::Rename, step.name, step.to_name, errno};
        break;
      case HeldStep::Kind::Remove:
        ::unlink(step.path.c_str());
        break;
      case HeldStep::Kind::Open:
        if (!release_open(step)) {
          failure = ReleaseFailure{ReleaseFailure::Step::Create, step.name, {}, errno};
          drop(step);
        }
        break;
    }
  }
  s.leave_alone = nullptr;
  return failure;
}

void discard_held_outputs() {
  HeldState& s = state();
  std::vector<HeldStep> steps = std::move(s.steps);
  s.steps.clear();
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
