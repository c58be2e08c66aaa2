// Outputs whose names are symbolic links: a run never writes through such a link, empties the
// file it leads to or removes that file. The link goes and the output becomes a file of the
// run's own, wherever the link led (a file of another folder, a missing file, /dev/null, a
// named pipe); an earlier result behind a link is removed by removing the link. So a folder of
// links to a finished run (cp -rs, lndir) varies that run without touching its folder, even
// while that run works again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// Every entry of a folder tree: a file by its bytes, a link by its target, a named pipe or
// another kind by its kind; the test's own files and the lock file aside.
std::map<std::string, std::string> tree(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(e.path(), folder).string();
    if (name.starts_with(".") || name == "quelta.lock") continue;
    const fs::file_status st = e.symlink_status();
    if (fs::is_symlink(st)) {
      entries[name] = "link to " + fs::read_symlink(e.path()).string();
    } else if (fs::is_regular_file(st)) {
      entries[name] = file_text(e.path());
    } else if (!fs::is_directory(st)) {
      entries[name] = fs::is_fifo(st) ? "named pipe" : "special file";
    }
  }
  return entries;
}

bool is_own_file(const fs::path& path) { return fs::is_regular_file(fs::symlink_status(path)); }

// A gallery run's files in the folder.
void write_gallery_run(const GalleryRun& run, const fs::path& folder) {
  for (const fuzz::File& f : gallery_entry_files(run.entry)) write_file(folder / f.name, f.bytes);
}

const GalleryRun kRiserFatigue = {gallery_folder() / "flexible_pipe", "riser_fatigue.inp"};
const GalleryRun kHistogramFatigue = {gallery_folder() / "flexible_pipe", "riser_histogram_fatigue.inp"};
const GalleryRun kRiserExtreme = {gallery_folder() / "extreme_analysis", "riser_extreme.inp"};

// The riser's fatigue data with the stress factor raised by half: a variation of the run.
const std::string kVaryStressFactor = "sed -i 's/^1.0E-6$/1.5E-6/' riser_fatigue.fat";

int run_in(const fs::path& folder, const std::string& main_input) {
  return run_quelta(folder, {"-b", main_input}).exit_status;
}

int shell_in(const fs::path& folder, const std::string& command) {
  return std::system(("cd " + shell_quoted(folder.string()) + " && " + command).c_str());
}

// The short-term and accumulated damage files of the riser's fatigue run, which hold no date.
const std::vector<std::string> kDamageFiles = {"hs1_tp6.sfd", "hs2_tp8.sfd", "hs3_tp10.sfd",
                                               "hs5_tp12.sfd", "accumulated_fatigue_damage.sfd",
                                               "hs1_tp6_cycles.dis", "accumulated_distributions.dis"};

// A run in a folder of links to a finished run (cp -rs), one input varied there (sed -i gives
// the folder a file of its own): it ends normally with the results of its own inputs, each in
// a file of its own, and the finished run's folder keeps every byte.
TEST(LinkedRunFolder, AFolderOfLinksToAFinishedRunGetsResultsOfItsOwnAndLeavesThatRunAsItWas) {
  ScratchFolder top("linked_runs");
  const fs::path a = top.path() / "A", b = top.path() / "B", plain = top.path() / "plain";
  fs::create_directories(a);
  write_gallery_run(kRiserFatigue, a);
  const std::map<std::string, std::string> inputs = tree(a);
  ASSERT_EQ(run_in(a, kRiserFatigue.main_input), 0);
  const std::map<std::string, std::string> finished = tree(a);

  ASSERT_EQ(shell_in(top.path(), "cp -rs " + shell_quoted(a.string()) + " B"), 0);
  ASSERT_EQ(shell_in(b, kVaryStressFactor), 0);
  const QueltaRun r = run_quelta(b, {"-b", kRiserFatigue.main_input});
  EXPECT_EQ(r.exit_status, 0) << file_text(b / "quelta.log");
  EXPECT_EQ(r.errors, "");
  EXPECT_EQ(tree(a), finished);

  // Every file the finished run made is now one of B's own; B's inputs are A's through links.
  for (const auto& [name, text] : finished) {
    if (inputs.contains(name)) continue;
    EXPECT_TRUE(is_own_file(b / name)) << name;
  }
  EXPECT_TRUE(fs::is_symlink(b / "flexible_pipe.csd"));
  EXPECT_TRUE(fs::is_symlink(b / "hs1_tp6.ts"));

  // B's results are those of its own inputs: a plain copy of them gives the same damage.
  fs::create_directories(plain);
  write_gallery_run(kRiserFatigue, plain);
  ASSERT_EQ(shell_in(plain, kVaryStressFactor), 0);
  ASSERT_EQ(run_in(plain, kRiserFatigue.main_input), 0);
  for (const std::string& name : kDamageFiles) {
    EXPECT_TRUE(file_text(b / name) == file_text(plain / name)) << name;
    EXPECT_FALSE(file_text(b / name) == finished.at(name)) << name;
  }
}

// With a lock file of its own, the folder of links works while the finished run works again in
// its own folder: the run in A waits for its main input (a named pipe), holding A's lock, while
// the run in B ends; A's folder is untouched by B, and A's run then ends with A's results.
TEST(LinkedRunFolder, AFolderOfLinksWithALockOfItsOwnWorksWhileTheFinishedRunWorksAgain) {
  ScratchFolder top("linked_runs_at_once");
  const fs::path a = top.path() / "A", b = top.path() / "B";
  fs::create_directories(a);
  write_gallery_run(kRiserFatigue, a);
  ASSERT_EQ(run_in(a, kRiserFatigue.main_input), 0);
  ASSERT_EQ(shell_in(top.path(), "cp -rs " + shell_quoted(a.string()) + " B"), 0);
  ASSERT_EQ(shell_in(b, kVaryStressFactor + " && rm quelta.lock"), 0);
  const std::map<std::string, std::string> finished = tree(a);

  ASSERT_EQ(::mkfifo((a / "again.inp").c_str(), 0644), 0);
  QueltaProcess again(a, {"-b", "again.inp"});
  ASSERT_TRUE(again.started());
  // A writer opens the pipe once the run has opened it, after it took A's lock.
  int writer = -1;
  again.wait_until([&] { return (writer = ::open((a / "again.inp").c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }, 60);
  ASSERT_GE(writer, 0) << "the run in A never opened its main input";

  const QueltaRun r = run_quelta(b, {"-b", kRiserFatigue.main_input});
  EXPECT_EQ(r.exit_status, 0) << file_text(b / "quelta.log");
  std::map<std::string, std::string> now = tree(a);
  now.erase("again.inp");
  EXPECT_EQ(now, finished);

  const std::string input = file_text(a / kRiserFatigue.main_input);
  ASSERT_EQ(::fcntl(writer, F_SETFL, 0), 0);
  ASSERT_EQ(::write(writer, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  ::close(writer);
  const FinishedProcess done = again.wait(120);
  ASSERT_FALSE(done.timed_out);
  EXPECT_EQ(done.exit_status, 0) << file_text(a / "quelta.log");
  for (const std::string& name : kDamageFiles) {
    EXPECT_TRUE(file_text(a / name) == finished.at(name)) << name;
    EXPECT_FALSE(file_text(b / name) == finished.at(name)) << name;
  }
}

// Every kind of output of a run (its record and start-up files, fixed names, a condition's and a
// class's files, exports, working files) in place of which stands a symbolic link of each kind:
// to a file of another folder, to a missing file, to /dev/null, to a named pipe. The run ends
// normally with outputs of its own (a working file gone again), the results of a run without
// links, and whatever the links led to is as it was.
TEST(LinkedOutputs, EveryKindOfLinkInPlaceOfEveryKindOfOutputIsReplacedByAFileOfTheRunsOwn) {
  struct Scenario {
    GalleryRun run;
    std::vector<std::string> outputs;
    std::vector<std::string> results;  // files without dates, equal to a run without links
  };
  const std::vector<Scenario> scenarios = {
      {kHistogramFatigue,
       {"quelta.log", "quelta.plo", "QUELTA.MLG", "Quelta_result_interface.txt", "fatigue_condition.inp",
        "Cycle_Class1.ts", "Cycle_Class1.key", "Cycle_Class1.sfd", "Cycle_Class1.log",
        "Cycle_Class2_fatigue_life.lis", "fatigue_analysis_results.lis", "accumulated_fatigue_damage.sfd",
        "fatigue_damage_contributions.dat"},
       {"Cycle_Class1.ts", "Cycle_Class1.sfd", "accumulated_fatigue_damage.sfd", "quelta.plo"}},
      {kRiserExtreme, {"util_sea_1.ts", "util_sea_1.key", "extreme_loading.plo"},
       {"util_sea_1.ts", "extreme_loading.plo"}},
  };
  enum class Link { ToAFileElsewhere, ToAMissingFile, ToDevNull, ToANamedPipe };
  const std::vector<std::pair<Link, const char*>> links = {{Link::ToAFileElsewhere, "to a file elsewhere"},
                                                           {Link::ToAMissingFile, "to a missing file"},
                                                           {Link::ToDevNull, "to /dev/null"},
                                                           {Link::ToANamedPipe, "to a named pipe"}};
  for (const Scenario& s : scenarios) {
    ScratchFolder plain("linked_outputs_plain");
    write_gallery_run(s.run, plain.path());
    ASSERT_EQ(run_in(plain.path(), s.run.main_input), 0);
    for (const auto& [link, what] : links) {
      SCOPED_TRACE(s.run.main_input + ", every output a link " + what);
      ScratchFolder top("linked_outputs");
      const fs::path run = top.path() / "run", other = top.path() / "other";
      fs::create_directories(run);
      fs::create_directories(other);
      write_gallery_run(s.run, run);
      for (const std::string& name : s.outputs) {
        const fs::path target = other / name;
        switch (link) {
          case Link::ToAFileElsewhere: write_file(target, "another folder's " + name + "\n"); break;
          case Link::ToAMissingFile: break;
          case Link::ToDevNull: break;
          case Link::ToANamedPipe: ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0); break;
        }
        fs::create_symlink(link == Link::ToDevNull ? fs::path("/dev/null") : target, run / name);
      }
      const std::map<std::string, std::string> elsewhere = tree(other);

      QueltaProcess quelta(run, {"-b", s.run.main_input});
      ASSERT_TRUE(quelta.started());
      const FinishedProcess done = quelta.wait(120);
      ASSERT_FALSE(done.timed_out) << "the run waits at a link";
      EXPECT_EQ(done.exit_status, 0) << file_text(run / "quelta.log");
      EXPECT_EQ(file_text(run / ".errors"), "");
      EXPECT_EQ(tree(other), elsewhere);
      EXPECT_TRUE(fs::is_character_file("/dev/null"));
      for (const std::string& name : s.outputs) {
        const bool working = name == "fatigue_damage_contributions.dat";
        EXPECT_TRUE(working ? !fs::exists(fs::symlink_status(run / name)) : is_own_file(run / name)) << name;
      }
      for (const std::string& name : s.results)
        EXPECT_TRUE(file_text(run / name) == file_text(plain.path() / name)) << name;
    }
  }
}

}  // namespace
