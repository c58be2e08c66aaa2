// The release of a run's record changes names by renames alone and allocates nothing between
// them, so that a refused allocation never leaves the record between two states: from the first
// rename of the settling of what a stopped run left to its last, and from the first rename of the
// replacement of the record to the removal of the earlier record's backups and of the last
// draft's second name, the preloaded failing_allocations counts no allocation. Each case runs in
// a copy of a finished gallery folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../support/refused_allocation_runs.hpp"

namespace {

using namespace memory_test;

bool hidden(const std::string& path, const char* suffix) {
  const std::string name = fs::path(path).filename().string();
  return name.starts_with(".") && name.ends_with(suffix);
}

// The stretches of calls in which a release changes names: between two creates of files, from
// its first rename or link to its last, with the removals of backups that follow and of the last
// draft's second name after them.
std::vector<std::vector<FileCall>> renaming_stretches(const std::vector<FileCall>& calls) {
  std::vector<std::vector<FileCall>> stretches;
  std::vector<FileCall> stretch;
  bool backups_removed = false;
  const auto end_stretch = [&] {
    if (!stretch.empty()) stretches.push_back(stretch);
    stretch.clear();
    backups_removed = false;
  };
  for (const FileCall& c : calls) {
    if (c.call == "create") {
      end_stretch();
    } else if (c.call == "rename" || c.call == "link") {
      if (backups_removed) end_stretch();
      stretch.push_back(c);
    } else if (!stretch.empty() && c.call == "unlink" &&
               (hidden(c.path, ".old") || (backups_removed && hidden(c.path, ".new")))) {
      backups_removed = backups_removed || hidden(c.path, ".old");
      stretch.push_back(c);
    }
  }
  end_stretch();
  return stretches;
}

TEST(RecordRelease, AllocatesNothingBetweenItsRenames) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer's allocator cannot be wrapped";
  struct Case {
    const char* what;
    GalleryRun run;
    // Changes the finished folder before the run (nullptr: none).
    std::function<void(const fs::path&)> prepare;
    size_t stretches;  // of renames
  };
  const std::vector<Case> cases = {
      {"the earlier record moved aside and replaced", gallery("flexible_pipe", "riser_fatigue.inp"), nullptr, 1},
      {"with the manager interface, whose status file the record keeps",
       gallery("umbilical", "umbilical_printouts.inp"), nullptr, 1},
      // A run stopped after its log took its name, before its result interface file took its own:
      // the earlier log and result interface under their backup names, the stopped run's log under
      // its name and its result interface as a draft. The earlier record is put back first.
      {"beside what a run stopped between two renames left", gallery("flexible_pipe", "flexible_pipe.inp"),
       [](const fs::path& at) {
         fs::rename(at / "quelta.log", at / ".quelta.log.old");
         fs::rename(at / "Quelta_result_interface.txt", at / ".Quelta_result_interface.txt.old");
         write_file(at / "quelta.log", "the stopped run's log\n");
         write_file(at / ".Quelta_result_interface.txt.new", "the stopped run's result interface\n");
       },
       2},
  };
  ScratchFolder scratch("record_release");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FinishedRun f = finish(c.run, scratch.path());
    const fs::path folder = scratch.path() / "run";
    write_folder(folder, f.files);
    if (c.prepare) c.prepare(folder);
    QueltaProcess process(folder, {"-b", c.run.main_input}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", 0,
                          with_failing_allocations({"ALLOCATION_CALLS=" + (folder / ".calls").string()}));
    EXPECT_EQ(process.wait(kRunSeconds).exit_status, 0) << file_text(folder / ".errors");
    EXPECT_EQ(hidden_names(folder), std::vector<std::string>{});
    const std::vector<std::vector<FileCall>> stretches = renaming_stretches(file_calls(folder / ".calls"));
    ASSERT_EQ(stretches.size(), c.stretches) << file_text(folder / ".calls");
    for (const std::vector<FileCall>& s : stretches) {
      EXPECT_GE(s.size(), 2u);
      EXPECT_EQ(s.front().allocations, s.back().allocations)
          << "allocations between " << s.front().call << " " << s.front().path << " and " << s.back().call << " "
          << s.back().path << "\n"
          << file_text(folder / ".calls");
    }
  }
}

}  // namespace
