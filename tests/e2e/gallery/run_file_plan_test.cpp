// The run's file plan against what the run does: each run of the gallery, made in this process
// in a fresh folder, leaves exactly the files its plan says a run that ends normally leaves
// (its lock file aside), so that an output missing from the plan, or one listed that the run
// does not write, fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../../support/gallery_files.hpp"
#include "../../support/working_folder.hpp"
#include "data/reset_run_state.hpp"
#include "main/analysis_services.hpp"
#include "main/command_arguments.hpp"
#include "main/main_program.hpp"
#include "main/run_file_plan.hpp"
#include "platform/units.hpp"

// Test names and messages show a gallery run by its main input.
inline void PrintTo(const GalleryRun& run, std::ostream* os) { *os << run.main_input; }

namespace {

namespace fs = std::filesystem;

std::set<std::string> files_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
    if (!e.is_directory()) names.insert(fs::relative(e.path(), folder).lexically_normal().string());
  return names;
}

class GalleryRunFilePlan : public ::testing::TestWithParam<GalleryRun> {};

TEST_P(GalleryRunFilePlan, TheRunLeavesExactlyTheFilesItsPlanLists) {
  const GalleryRun& run = GetParam();
  WorkingFolder folder("plan");
  for (const fuzz::File& f : gallery_entry_files(run.entry))
    std::ofstream(f.name, std::ios::binary) << f.bytes;
  const std::set<std::string> inputs = files_in(".");
  reset_run_state();
  set_command_arguments(std::vector<std::string>{"-b", run.main_input});
  std::set<std::string> planned;
  int plans = 0;
  observe_run_file_plans([&](const RunFilePlan& plan) {
    ++plans;
    for (const std::string& path : plan.files_left()) planned.insert(fs::path(path).lexically_normal().string());
  });
  const int exit_status = QUELTA_MAIN(PROGRAM_ANALYSIS_SERVICES());
  observe_run_file_plans({});
  recio::close_all_units();
  ASSERT_EQ(exit_status, 0);
  ASSERT_EQ(plans, 1);

  std::set<std::string> made;
  for (const std::string& name : files_in("."))
    if (!inputs.contains(name) && name != "quelta.lock") made.insert(name);
  EXPECT_EQ(made, planned);
  reset_run_state();
  set_command_arguments(std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryRunFilePlan, ::testing::ValuesIn(gallery_runs()),
                         [](const auto& info) {
                           std::string name = fs::path(info.param.main_input).stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
