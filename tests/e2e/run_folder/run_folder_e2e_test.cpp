// The built program and the folder it works in: one run at a time in a folder, and input
// files that a run would overwrite refused before the run writes anything.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/held_folder_lock.hpp"
#include "../../support/quelta_process.hpp"
#include "../startup/run_quelta.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kBusy =
    "quelta: another run is working in this folder (it holds quelta.lock); this run stopped "
    "without touching any file\n";
const std::string kEndedWithError = "quelta: the run ended with an error, see quelta.log\n";

// The files of a folder and their bytes, the test's own screen and keyboard files aside.
std::map<std::string, std::string> folder_files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name == ".screen" || name == ".errors" || name == ".keyboard") continue;
    files[name] = e.is_regular_file() ? file_text(e.path()) : "(not a regular file)";
  }
  return files;
}

// The files an earlier run left in the folder, which a refused run must leave as they are.
const std::map<std::string, std::string> kEarlierRun = {
    {"quelta.log", "the log of the run at work\n"},
    {"quelta.plo", "its plot file\n"},
    {"QUELTA.MLG", "its message log\n"},
    {"QUELTA.MLG.bak", "the message log of the run before it\n"},
    {"Quelta_result_interface.txt", "its result interface\n"},
    {"Quelta_Manager_status.txt", "NORMAL  :   Read main input file\n"},
    {"axisymmetrical_response.dat", "its working file\n"},
};

const char* const kNoModel = "CROSS SECTION DATA\nNONE\nEND\n";

class RunFolderTest : public ScratchFolderTest {
 protected:
  // A run refused before its analyses: its result interface says that it ended before them,
  // its execution status with the check that refused it.
  void expect_refused_record() {
    const std::string interface = file("Quelta_result_interface.txt");
    const size_t ended = interface.find(kEndedBeforeAnalysesBlock);
    EXPECT_TRUE(ended != std::string::npos && ended < interface.find(" QUELTA EXECUTION STATUS\n")) << interface;
    EXPECT_TRUE(interface.ends_with("ERROR   :   Check of the run's folders and input file names\n")) << interface;
  }
  void write_files(const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) write_file(name, text);
  }
  void empty_folder() {
    std::vector<fs::path> entries;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_.path()))
      entries.push_back(e.path());
    for (const fs::path& p : entries) fs::remove_all(p);
  }
};

TEST_F(RunFolderTest, ASecondRunInAFolderWhoseLockIsHeldStopsAndTouchesNoFile) {
  write_files(kEarlierRun);
  write_file("main.inp", kNoModel);
  HeldLock other_run(folder_.path());
  ASSERT_TRUE(other_run.locked());
  const std::map<std::string, std::string> before = folder_files(folder_.path());

  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-b", "main.inp"}, std::vector<std::string>{"-h"},
        std::vector<std::string>{"-v"}, std::vector<std::string>{"-d"}, std::vector<std::string>{}}) {
    SCOPED_TRACE(arguments.empty() ? "(no argument)" : arguments.front());
    const QueltaRun r = run(arguments);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, kBusy);
    EXPECT_EQ(r.screen, "");
    EXPECT_EQ(folder_files(folder_.path()), before);
  }

  other_run.release();
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.errors, "");
}

// A run that waits in its start-up (its main input a named pipe that nobody writes) holds the
// folder; once it is killed, the next run works at once.
TEST_F(RunFolderTest, ARunAtWorkHoldsTheFolderAndAKilledRunFreesIt) {
  ASSERT_EQ(::mkfifo((folder_.path() / "waiting.inp").c_str(), 0644), 0);
  QueltaProcess waiting(folder_.path(), {"-b", "waiting.inp"});
  ASSERT_TRUE(waiting.started());
  // A writer can open the pipe only once the run has opened it, after it took the folder.
  const std::string input = (folder_.path() / "waiting.inp").string();
  int writer = -1;
  waiting.wait_until([&] { return (writer = ::open(input.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }, 60);
  ASSERT_GE(writer, 0) << "the waiting run never opened its main input";

  write_file("main.inp", kNoModel);
  const QueltaRun second = run({"-b", "main.inp"});
  EXPECT_EQ(second.exit_status, 1);
  EXPECT_EQ(second.errors, kBusy);
  EXPECT_FALSE(exists("quelta.log"));
  EXPECT_FALSE(exists("quelta.plo"));

  waiting.kill();
  ::close(writer);
  const QueltaRun after = run({"-b", "main.inp"});
  EXPECT_EQ(after.exit_status, 0);
  EXPECT_EQ(after.errors, "");
  EXPECT_NE(file("quelta.log").find("NORMAL  :   Read main input file"), std::string::npos);
}

// The FOLDER folder is held too when the run writes there (here the histogram converter).
TEST_F(RunFolderTest, AHeldDataFolderStopsARunThatWritesThereBeforeItWritesAnyResult) {
  ScratchFolder data("data");
  ::write_file(data.path() / "fatigue_condition.inp", "the other run's conditions\n");
  ::write_file(data.path() / "histogram.dat", "not read\n");
  HeldLock other_run(data.path());
  ASSERT_TRUE(other_run.locked());
  const std::map<std::string, std::string> data_before = folder_files(data.path());
  const std::string folder_group = "FOLDER\n" + data.path().string() + "\n";

  write_file("main.inp", folder_group +
                             "CROSS SECTION DATA\nNONE\nHISTOGRAM TIME SERIES CONVERTER\n"
                             "histogram.dat\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.errors, kEndedWithError);
  expect_in_order("quelta.log", {"     ** ERROR : Another run is working in the folder " +
                                     data.path().string() + " **",
                                 "     The run stops before it writes there",
                                 "     ** Error in program QUELTA **",
                                 "     ERROR   :   Check of the run's folders and input file names"});
  expect_refused_record();
  EXPECT_EQ(folder_files(data.path()), data_before);

  // A run that only reads from the folder is not held up.
  write_file("main.inp", folder_group + kNoModel);
  EXPECT_EQ(run({"-b", "main.inp"}).exit_status, 0);
}

// A main input named like a file the run writes before it reads its main input: refused
// before the log, or any other file, is opened.
TEST_F(RunFolderTest, AMainInputNamedLikeARunFileIsRefusedBeforeAnyFileIsWritten) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"quelta.log", "quelta.log"},
      {"./quelta.plo", "quelta.plo"},
      {"QUELTA.MLG", "QUELTA.MLG"},
      {"Quelta_result_interface.txt", "Quelta_result_interface.txt"},
      {"Quelta_Manager_result_interface.txt", "Quelta_Manager_result_interface.txt"},
  };
  for (const auto& [input, run_file] : cases) {
    SCOPED_TRACE(input);
    empty_folder();
    write_file(input, kNoModel);
    const std::map<std::string, std::string> before = folder_files(folder_.path());
    const QueltaRun r = run({"-b", input});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, "quelta: the main input file " + input + " is the file " + run_file +
                            " that the run writes; give it another name\n");
    std::map<std::string, std::string> after = folder_files(folder_.path());
    after.erase("quelta.lock");
    EXPECT_EQ(after, before);
  }
}

// A data file of the main input that is one of the files the run writes, compared as its
// reader opens it (FOLDER in front) and as the OS sees it (a link is the file it leads to).
struct InputNameCase {
  const char* what;
  std::string main_input;  // after the FOLDER group, when the case has a data folder
  std::string input_file;  // made in the working folder with its own name as text
  std::string refused_as;    // the output file named in the refusal; empty: not refused
  bool data_folder = false;
  std::string link_to = {};  // input_file is made as a link to this file
};

const std::string kTabulation =
    "STRESS TABULATION\n11 0.0 2.0E6\n11 0.0 1.0\n9\n2\n0.8 1.0\n";

TEST_F(RunFolderTest, AnInputFileThatTheRunWritesIsRefusedBeforeAnythingIsWritten) {
  const std::vector<InputNameCase> cases = {
      {"cross-section data in the working file",
       "CROSS SECTION DATA\naxisymmetrical_response.dat\nEND\n", "axisymmetrical_response.dat",
       "axisymmetrical_response.dat"},
      {"the working file by another spelling",
       "CROSS SECTION DATA\n./axisymmetrical_response.dat\nEND\n", "axisymmetrical_response.dat",
       "axisymmetrical_response.dat"},
      {"a link to the working file", "CROSS SECTION DATA\nmodel.csd\nEND\n", "model.csd",
       "axisymmetrical_response.dat", false, "axisymmetrical_response.dat"},
      {"a thermal loads file named like a working file of the data folder",
       "CROSS SECTION DATA\nmodel.csd\nTHERMAL LOADS\nfatigue_damage_contributions.dat\nEND\n",
       "fatigue_damage_contributions.dat", "fatigue_damage_contributions.dat"},
      {"a bending series in the series table",
       "CROSS SECTION DATA\nmodel.csd\nAXIS-SYMMETRICAL ANALYSIS\n"
       "HELIX ELEMENT BENDING TIMESERIES ANALYSIS\nCURVATURE METHOD\n7 1\n45.0 0.006 0.002\n"
       "ts_bending_stress.dat\nEND\n",
       "ts_bending_stress.dat", "ts_bending_stress.dat"},
      {"a histogram in the conditions file it makes",
       "CROSS SECTION DATA\nNONE\nHISTOGRAM TIME SERIES CONVERTER\nfatigue_condition.inp\nEND\n",
       "fatigue_condition.inp", "fatigue_condition.inp"},
      {"extreme data in the capacity curve file of a stress tabulation",
       "CROSS SECTION DATA\nmodel.csd\nAXIS-SYMMETRICAL ANALYSIS\n" + kTabulation +
           "EXTREME ANALYSIS\ncross_section_capacity_curve.dat\nEND\n",
       "cross_section_capacity_curve.dat", "cross_section_capacity_curve.dat"},
      {"extreme data in the capacity curve file of an earlier run",
       "CROSS SECTION DATA\nNONE\nEXTREME ANALYSIS\ncross_section_capacity_curve.dat\nEND\n",
       "cross_section_capacity_curve.dat", ""},
      {"the conditions file that the histogram converter writes for the fatigue analysis",
       "CROSS SECTION DATA\nNONE\nHISTOGRAM TIME SERIES CONVERTER\nhistogram.dat\n"
       "FATIGUE ANALYSIS\nfatigue.fat\nsn.lib\nfatigue_condition.inp\nEND\n",
       "fatigue_condition.inp", ""},
      {"a working file's name in the data folder",
       "CROSS SECTION DATA\naxisymmetrical_response.dat\nEND\n", "axisymmetrical_response.dat",
       "", true},
  };
  for (const InputNameCase& c : cases) {
    SCOPED_TRACE(c.what);
    empty_folder();
    std::string main_input = c.main_input;
    fs::path input_folder = folder_.path();
    if (c.data_folder) {
      input_folder /= "data";
      fs::create_directory(input_folder);
      main_input = "FOLDER\n" + input_folder.string() + "\n" + main_input;
    }
    if (c.link_to.empty()) {
      ::write_file(input_folder / c.input_file, c.input_file + "\n");
    } else {
      ::write_file(input_folder / c.link_to, c.link_to + "\n");
      fs::create_symlink(c.link_to, input_folder / c.input_file);
    }
    write_file("main.inp", main_input);
    const std::string input_before = file_text(input_folder / c.input_file);

    const QueltaRun r = run({"-b", "main.inp"});
    const std::string log = file("quelta.log");
    if (c.refused_as.empty()) {
      EXPECT_EQ(log.find("that this run writes"), std::string::npos) << log;
      continue;
    }
    EXPECT_EQ(file_text(input_folder / c.input_file), input_before);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, kEndedWithError);
    const std::string given = text_lines(main_input)[text_lines(main_input).size() - 2];
    EXPECT_NE(log.find(" " + given + " is the file " + c.refused_as + " that this run writes **"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("ERROR   :   Check of the run's folders and input file names"),
              std::string::npos);
    expect_refused_record();
  }
}

// A run as a user other than root (the lock files a user may not write exist only for such a
// user): the built program under setpriv as user and group 65534, in a folder that user may
// use. The test holds or makes the folder's files as root.
class OtherUserRunTest : public RunFolderTest {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can run the program as another user";
    if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv is missing";
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0777), 0);
    if (std::system((kAsOtherUser + " test -x " + shell_quoted(QUELTA_BINARY_DIR "/quelta")).c_str()) != 0)
      GTEST_SKIP() << "the built program is out of reach of user 65534";
  }
  // Runs the program as user 65534 in the folder.
  QueltaRun run_as_other_user(const std::vector<std::string>& arguments) {
    write_file(".keyboard", "");
    std::string command = "cd " + shell_quoted(folder_.path().string()) + " && " + kAsOtherUser +
                          " " + shell_quoted(QUELTA_BINARY_DIR "/quelta");
    for (const std::string& a : arguments) command += " " + shell_quoted(a);
    command += " <.keyboard >.screen 2>.errors";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, file(".screen"), file(".errors")};
  }
  const std::string kAsOtherUser = "setpriv --reuid=65534 --regid=65534 --clear-groups";
};

// A lock file that the user may only read (a folder copied from a read-only medium) is locked
// all the same: a run that holds it keeps a second run out, and the help, revision history
// and input description stop too, with the earlier message log and its backup as they were.
TEST_F(OtherUserRunTest, AReadOnlyLockFileIsLockedAndKeepsASecondRunOut) {
  write_files(kEarlierRun);
  write_file("main.inp", kNoModel);
  write_file("quelta.lock", "");
  ASSERT_EQ(::chmod((folder_.path() / "quelta.lock").c_str(), 0444), 0);
  {
    HeldLock other_run(folder_.path());
    ASSERT_TRUE(other_run.locked());
    const std::map<std::string, std::string> before = folder_files(folder_.path());
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-b", "main.inp"}, std::vector<std::string>{"-v"},
          std::vector<std::string>{"-h"}, std::vector<std::string>{"-d"}}) {
      SCOPED_TRACE(arguments.front());
      const QueltaRun r = run_as_other_user(arguments);
      EXPECT_EQ(r.exit_status, 1);
      EXPECT_EQ(r.errors, kBusy);
      EXPECT_EQ(r.screen, "");
      EXPECT_EQ(folder_files(folder_.path()), before);
    }
  }
  // Free again, the folder is the run's (the earlier run's files, which are root's, aside:
  // this user could not replace them).
  for (const auto& [name, text] : kEarlierRun)
    if (name != "QUELTA.MLG") std::filesystem::remove(folder_.path() / name);
  const QueltaRun r = run_as_other_user({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  EXPECT_NE(file("quelta.log").find("NORMAL  :   Read main input file"), std::string::npos);
  EXPECT_EQ(file("QUELTA.MLG.bak"), "its message log\n");
}

// A folder where no lock can be had at all (read-only, without a lock file) is never worked
// in unlocked: the run stops at once with the system's reason, and no file is made.
TEST_F(OtherUserRunTest, AFolderThatCannotBeLockedStopsTheRunBeforeAnyFile) {
  write_file("main.inp", kNoModel);
  ASSERT_EQ(::chmod(folder_.path().c_str(), 0555), 0);
  const std::map<std::string, std::string> before = folder_files(folder_.path());
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-b", "main.inp"}, std::vector<std::string>{"-v"}}) {
    SCOPED_TRACE(arguments.front());
    const QueltaRun r = run_as_other_user(arguments);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors,
              "quelta: cannot lock this folder: cannot create quelta.lock (Permission denied); "
              "this run stopped without touching any file\n");
    EXPECT_EQ(r.screen, "");
    EXPECT_EQ(folder_files(folder_.path()), before);
  }
  ::chmod(folder_.path().c_str(), 0777);
}

// A read-only folder that holds an earlier run (its lock file among its files): the run is
// locked, and stops at its first file with one line that gives the system's reason; every
// file stays as it was.
TEST_F(OtherUserRunTest, AReadOnlyFolderOfAnEarlierRunStopsTheRunWithTheReason) {
  write_files(kEarlierRun);
  write_file("main.inp", kNoModel);
  write_file("quelta.lock", "");
  ASSERT_EQ(::chmod(folder_.path().c_str(), 0555), 0);
  const std::map<std::string, std::string> before = folder_files(folder_.path());
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-b", "main.inp"}, std::vector<std::string>{"-v"}}) {
    SCOPED_TRACE(arguments.front());
    const QueltaRun r = run_as_other_user(arguments);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, "quelta: cannot create the message log QUELTA.MLG (Permission denied)\n");
    EXPECT_EQ(folder_files(folder_.path()), before);
  }
  ::chmod(folder_.path().c_str(), 0777);
}

// The FOLDER folder is never written unlocked either: one that cannot be locked (missing, or
// read-only without a lock file) stops the run before its analyses, with the reason in the log.
TEST_F(OtherUserRunTest, ADataFolderThatCannotBeLockedStopsTheRunBeforeItWritesThere) {
  ScratchFolder data("data");
  ::write_file(data.path() / "histogram.dat", "not read\n");
  ASSERT_EQ(::chmod(data.path().c_str(), 0555), 0);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {data.path().string(), "cannot create " + data.path().string() +
                                 "/quelta.lock (Permission denied)"},
      {(folder_.path() / "missing").string(),
       "cannot create " + (folder_.path() / "missing").string() +
           "/quelta.lock (No such file or directory)"},
  };
  for (const auto& [folder, reason] : cases) {
    SCOPED_TRACE(folder);
    write_file("main.inp", "FOLDER\n" + folder +
                               "\nCROSS SECTION DATA\nNONE\nHISTOGRAM TIME SERIES CONVERTER\n"
                               "histogram.dat\nEND\n");
    const QueltaRun r = run_as_other_user({"-b", "main.inp"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, kEndedWithError);
    expect_in_order("quelta.log", {"     ** ERROR : The folder " + folder + " cannot be locked **",
                                   "     " + reason,
                                   "     The run stops before it writes there",
                                   "     ** Error in program QUELTA **"});
    expect_refused_record();
  }
  EXPECT_FALSE(std::filesystem::exists(data.path() / "quelta.lock"));
  ::chmod(data.path().c_str(), 0755);
}

}  // namespace
