// The README's section on many sea states: its example script splits the gallery's
// riser_fatigue into a run per sea state, four at once, and combines their short-term damage
// in one run; the combined long-term results are those of the single run over all four
// states, dates aside. A combining run whose fatigue data differ from the tasks', or that
// misses a state's damage file, ends before its analyses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kReadme = fs::path(QUELTA_SOURCE_DIR) / "README.md";
const std::vector<std::string> kStates = {"hs1_tp6", "hs2_tp8", "hs3_tp10", "hs5_tp12"};

// The files of the gallery's flexible_pipe entry with its generated series.
void copy_riser_files(const fs::path& folder) {
  const fs::path entry = gallery_folder() / "flexible_pipe";
  fs::create_directories(folder);
  for (const auto& f : fs::directory_iterator(entry))
    if (f.is_regular_file()) fs::copy_file(f.path(), folder / f.path().filename());
  write_gallery_series(entry, folder);
}

TEST(SplitSeaStatesDoc, TheCombinedRunGivesTheLongTermResultsOfTheSingleRun) {
  ScratchFolder folder("split_sea_states");
  const fs::path single = folder.path() / "single";
  copy_riser_files(single);
  const QueltaRun whole = run_quelta(single, {"-b", "riser_fatigue.inp"});
  ASSERT_EQ(whole.exit_status, 0) << whole.errors;

  const fs::path split = folder.path() / "split";
  copy_riser_files(split);
  write_file(split / "split_sea_states.sh",
             markdown_examples(file_text(kReadme)).at("split_sea_states.sh"));
  const std::string command = "cd " + shell_quoted(split.string()) + " && PATH=" +
                              shell_quoted(QUELTA_BINARY_DIR) +
                              ":\"$PATH\" sh split_sea_states.sh >.screen 2>.errors";
  ASSERT_EQ(std::system(command.c_str()), 0) << file_text(split / ".errors");

  const fs::path combined = split / "combined";
  for (const char* result : {"fatigue_analysis_results.lis", "Quelta_result_interface.txt"})
    EXPECT_EQ(without_dates(file_text(combined / result)), without_dates(file_text(single / result)))
        << result;
  for (const char* result : {"accumulated_fatigue_damage.sfd", "accumulated_distributions.dis"})
    EXPECT_EQ(file_text(combined / result), file_text(single / result)) << result;
  // Each state's damage is that of the single run, and the combining run read no series.
  for (const std::string& state : kStates) {
    EXPECT_EQ(file_text(split / "states" / state / (state + ".sfd")),
              file_text(single / (state + ".sfd")))
        << state;
    EXPECT_FALSE(fs::exists(combined / (state + ".ts"))) << state;
  }

  // Fatigue data that define other results than the tasks' are refused at the first file.
  const std::string data = file_text(combined / "riser_fatigue.fat");
  const std::string positions = "HELIX ELEMENT POSITIONS\n16\n";
  ASSERT_NE(data.find(positions), std::string::npos);
  std::string other = data;
  other.replace(other.find(positions), positions.size(), "HELIX ELEMENT POSITIONS\n8\n");
  write_file(combined / "riser_fatigue.fat", other);
  EXPECT_EQ(run_quelta(combined, {"-b", "riser_fatigue.inp"}).exit_status, 1);
  EXPECT_NE(file_text(combined / "quelta.log").find("Inconsistent response identifiers"),
            std::string::npos);
  write_file(combined / "riser_fatigue.fat", data);

  // Without one state's damage file the combining run ends before its analyses.
  fs::remove(combined / "hs5_tp12.sfd");
  const QueltaRun missing = run_quelta(combined, {"-b", "riser_fatigue.inp"});
  EXPECT_EQ(missing.exit_status, 1);
  const std::string log = file_text(combined / "quelta.log");
  EXPECT_NE(log.find("ERROR   :   Read short-term fatigue damage files"), std::string::npos)
      << log.substr(log.size() > 600 ? log.size() - 600 : 0);
  EXPECT_NE(log.find("hs5_tp12.sfd"), std::string::npos);
}

}  // namespace
