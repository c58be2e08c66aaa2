// Two outputs of one run that are one file, and an output name that is a folder: the run is
// refused at the check of its files, before its first analysis and before any file changes,
// with the two files named in its log and in one line on standard error; the earlier run's
// results stay as they were beside the refused run's own record. A condition listed twice is
// no such pair: it runs, its files written twice with the same content.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/file_text.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

using Files = FolderSnapshot;

// The record of a run and the message logs, which a refused run writes.
const std::set<std::string> kRunsOwn = {"quelta.log", "Quelta_result_interface.txt", "QUELTA.MLG",
                                        "QUELTA.MLG.bak"};

const GalleryRun kRiserFatigue = {gallery_folder() / "flexible_pipe", "riser_fatigue.inp"};

// The gallery's riser fatigue run in a folder, run through once: its results are the earlier
// run's.
class FinishedRiserRun {
 public:
  FinishedRiserRun() {
    for (const fuzz::File& f : gallery_entry_files(kRiserFatigue.entry)) write_file(at(f.name), f.bytes);
    finished_ = run().exit_status == 0;
  }
  bool finished() const { return finished_; }
  QueltaRun run() const { return run_quelta(folder_.path(), {"-b", kRiserFatigue.main_input}); }
  fs::path at(const std::string& name) const { return folder_.path() / name; }
  Files files() const { return run_folder_files(folder_.path()); }
  // The fatigue data or the conditions file with one text replaced.
  void edit(const std::string& name, const std::string& from, const std::string& to) const {
    std::string text = file_text(at(name));
    ASSERT_NE(text.find(from), std::string::npos) << name << ": " << from;
    write_file(at(name), text.replace(text.find(from), from.size(), to));
  }
  // A condition named `name` on the series of hs2_tp8 in place of hs2_tp8.
  void condition_named(const std::string& name) const {
    fs::copy_file(at("hs2_tp8.ts"), at(name + ".ts"));
    fs::copy_file(at("hs2_tp8.key"), at(name + ".key"));
    edit("riser_conditions.inp", "\nhs2_tp8\n", "\n" + name + "\n");
  }

 private:
  ScratchFolder folder_{"colliding_outputs"};
  bool finished_ = false;
};

// The files of a folder but the record and message logs of the run.
Files but_runs_own(Files files) {
  for (const std::string& name : kRunsOwn) files.erase(name);
  return files;
}

TEST(CollidingOutputs, TwoOutputsThatAreOneFileRefuseTheRunBeforeAnyFileChanges) {
  struct Case {
    const char* what;
    std::function<void(const FinishedRiserRun&)> make;
    std::string first, second;  // the two outputs, "<kind> <name>", as the log names them
    std::string notice;         // the fault, as standard error gives it
  };
  const std::vector<Case> cases = {
      {"a condition named like the accumulated damage file",
       [](const FinishedRiserRun& t) { t.condition_named("accumulated_fatigue_damage"); },
       "The short-term damage file accumulated_fatigue_damage.sfd",
       "the accumulated damage file accumulated_fatigue_damage.sfd",
       "the short-term damage file accumulated_fatigue_damage.sfd and the accumulated damage file "
       "accumulated_fatigue_damage.sfd are one file"},
      {"a condition named like the log", [](const FinishedRiserRun& t) { t.condition_named("quelta"); },
       "The log quelta.log", "the condition's listing quelta.log",
       "the log quelta.log and the condition's listing quelta.log are one file"},
      {"the stress export beside a local helix response export named stress",
       [](const FinishedRiserRun& t) {
         t.edit("riser_fatigue.fat", "\nCYCLE DISTRIBUTION\n",
                "\nFATIGUE STRESS EXPORT\nLOCAL HELIX RESPONSE EXPORT\nstress\nSTRUCTURAL\nCYCLE DISTRIBUTION\n");
       },
       "The fatigue stress export series file hs1_tp6_stress.ts",
       "the local helix response export series file hs1_tp6_stress.ts",
       "the fatigue stress export series file hs1_tp6_stress.ts and the local helix response export "
       "series file hs1_tp6_stress.ts are one file"},
      {"a condition whose folder is a link to the run's folder, named like the log",
       [](const FinishedRiserRun& t) {
         fs::create_directory_symlink(".", t.at("here"));
         t.condition_named("quelta");
         t.edit("riser_conditions.inp", "\nquelta\n", "\nhere/quelta\n");
       },
       "The log quelta.log", "the condition's listing here/quelta.log",
       "the log quelta.log and the condition's listing here/quelta.log are one file"},
      {"a condition's listing that is a link to the results listing",
       [](const FinishedRiserRun& t) {
         fs::remove(t.at("hs1_tp6.log"));
         fs::create_symlink("fatigue_analysis_results.lis", t.at("hs1_tp6.log"));
       },
       "The condition's listing hs1_tp6.log", "the fatigue results listing fatigue_analysis_results.lis",
       "the condition's listing hs1_tp6.log and the fatigue results listing fatigue_analysis_results.lis "
       "are one file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FinishedRiserRun folder;
    ASSERT_TRUE(folder.finished());
    c.make(folder);
    const Files before = folder.files();
    const QueltaRun r = folder.run();
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, "quelta: " + c.notice + ", see quelta.log\n");
    const std::string log = file_text(folder.at("quelta.log"));
    EXPECT_NE(log.find("     ** ERROR : " + c.first + " and " + c.second + " are one file **\n"
                       "     Give one of them another name; the run stops before it writes any result\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("Axis-symmetrical analysis"), std::string::npos);
    const std::string interface = file_text(folder.at("Quelta_result_interface.txt"));
    EXPECT_NE(interface.find(kEndedBeforeAnalysesBlock), std::string::npos);
    EXPECT_TRUE(interface.ends_with("ERROR   :   Check of the run's folders and input file names\n"));
    EXPECT_TRUE(but_runs_own(folder.files()) == but_runs_own(before));
  }
}

// An output name that is a folder is found at the same check.
TEST(CollidingOutputs, AnOutputNameThatIsAFolderRefusesTheRunBeforeAnyFileChanges) {
  const FinishedRiserRun folder;
  ASSERT_TRUE(folder.finished());
  fs::remove(folder.at("fatigue_analysis_results.lis"));
  fs::create_directory(folder.at("fatigue_analysis_results.lis"));
  const Files before = folder.files();
  const QueltaRun r = folder.run();
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.errors,
            "quelta: the fatigue results listing fatigue_analysis_results.lis is a folder, see quelta.log\n");
  EXPECT_NE(file_text(folder.at("quelta.log"))
                .find("     ** ERROR : The fatigue results listing fatigue_analysis_results.lis is a folder **\n"
                      "     Remove or rename the folder; the run stops before it writes any result\n"),
            std::string::npos);
  EXPECT_TRUE(but_runs_own(folder.files()) == but_runs_own(before));
  EXPECT_TRUE(fs::is_directory(folder.at("fatigue_analysis_results.lis")));
}

// A condition listed twice runs: its files are written twice with the same content, and the
// accumulated damage is that of the condition listed once with the sum of the probabilities.
TEST(CollidingOutputs, AConditionListedTwiceRunsWithItsProbabilitiesAdded) {
  const FinishedRiserRun folder;
  ASSERT_TRUE(folder.finished());
  const std::string once = file_text(folder.at("accumulated_fatigue_damage.sfd"));
  const std::string damage = file_text(folder.at("hs1_tp6.sfd"));
  folder.edit("riser_conditions.inp", "0.42\nhs1_tp6\n", "0.21\nhs1_tp6\n0.21\nhs1_tp6\n");
  const QueltaRun r = folder.run();
  EXPECT_EQ(r.exit_status, 0) << file_text(folder.at("quelta.log"));
  EXPECT_EQ(r.errors, "");
  EXPECT_TRUE(file_text(folder.at("hs1_tp6.sfd")) == damage);
  EXPECT_TRUE(file_text(folder.at("accumulated_fatigue_damage.sfd")) == once);
}

}  // namespace
