// Every way a run ends leaves its record whole. A run whose main input cannot be opened (a
// missing file, a folder, a dangling link, a file it may not read), whose prompt gets no name,
// whose main input cannot be read, that fails a data file, that a signal stops or that ends
// normally replaces the earlier record as one, in a folder of the entry's inputs alone and in the
// folder of a finished gallery run with and without the manager data interface: each file of
// the record it leaves names this run (the result interface its main input and the log's date),
// no file of the earlier record stays, the log ends with its status summary and a line end, and
// a run that ends before its analyses leaves the earlier results as they were and names those
// left under the names of its outputs (none in a folder of inputs alone); a main input that
// cannot be opened or read has the error line of its read. A name that no run can open or take
// (beyond the system's limits, a file of the run's own at the prompt) is refused before the
// run changes anything.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/preloaded_library.hpp"
#include "../../support/result_interface_run_block.hpp"

namespace {

namespace fs = std::filesystem;

const GalleryRun kUmbilical = gallery("umbilical", "umbilical.inp");
// The same model with "QUELTA MANAGER DATA INTERFACE": its record keeps the status file and
// holds the manager result interface file.
const GalleryRun kWithManager = gallery("umbilical", "umbilical_printouts.inp");

const char* const kStatusFile = "Quelta_Manager_status.txt";
const char* const kManagerFile = "Quelta_Manager_result_interface.txt";
const std::set<std::string> kRecord = {"quelta.log", "Quelta_result_interface.txt", kStatusFile, kManagerFile};
// The line that every file of an earlier record ends with, so that no file of it passes for
// one of a later run of the same second.
const std::string kEarlierMark = "a file of the earlier record\n";

// The folders the cases run in: the entry's inputs alone, or the folder of a finished run, its
// record marked and each of its results holding a text of its own.
enum class Earlier { None, Plain, WithManager };

struct Folder {
  FolderSnapshot files;    // every file, inputs included
  FolderSnapshot results;  // the earlier results (no input, no record, no message log)
};

Folder make_folder(Earlier earlier) {
  ScratchFolder folder("whole_record_earlier");
  if (earlier == Earlier::None) {
    for (const fuzz::File& f : gallery_entry_files(kUmbilical.entry)) write_file(folder.path() / f.name, f.bytes);
    return {run_folder_files(folder.path()), {}};
  }
  const GalleryRun& run = earlier == Earlier::Plain ? kUmbilical : kWithManager;
  for (const fuzz::File& f : gallery_entry_files(run.entry)) write_file(folder.path() / f.name, f.bytes);
  const FolderSnapshot inputs = run_folder_files(folder.path());
  EXPECT_EQ(run_quelta(folder.path(), {"-b", run.main_input}).exit_status, 0);
  Folder made;
  for (const auto& [name, bytes] : run_folder_files(folder.path())) {
    if (inputs.contains(name) || name.starts_with("QUELTA.MLG")) {
      made.files[name] = bytes;
    } else if (kRecord.contains(name)) {
      made.files[name] = bytes + kEarlierMark;
    } else {
      made.results[name] = "the earlier run's " + name + "\n";
      made.files[name] = made.results[name];
    }
  }
  EXPECT_TRUE(made.files.contains("quelta.log") && made.results.contains("quelta.plo"));
  EXPECT_EQ(made.files.contains(kManagerFile), earlier == Earlier::WithManager);
  return made;
}

// The number of the first call of a run in a copy of the folder at that opens `file` (the
// calls that stopping_file_calls counts), for a run that is to end there.
int call_opening(const fs::path& at, const std::vector<std::string>& arguments, const std::string& file) {
  ScratchFolder traced("whole_record_trace");
  for (const auto& [name, bytes] : run_folder_files(at)) write_file(traced.path() / name, bytes);
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.push_back("FILE_CALL_TRACE=" + (traced.path() / ".trace").string());
  run_quelta(traced.path(), arguments, nullptr, environment);
  std::istringstream lines(file_text(traced.path() / ".trace"));
  for (std::string number, call, path; lines >> number >> call >> path;)
    if (call == "open" && (path == file || path.ends_with("/" + file))) return std::stoi(number);
  ADD_FAILURE() << "no open of " << file;
  return 0;
}

// The environment that makes that call fail with the error number, or stops the run there with
// the signal.
std::vector<std::string> at_call(int call, int error_number, int signal_number) {
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.push_back("STOP_AT_FILE_CALL=" + std::to_string(call));
  if (error_number != 0) environment.push_back("STOP_ERROR=" + std::to_string(error_number));
  if (signal_number != 0) environment.push_back("STOP_SIGNAL=" + std::to_string(signal_number));
  return environment;
}

const std::string kMainInput = "main.inp";
const std::string kTooLong = std::string(300, 'n') + ".inp";
const std::string kUnreadableModel = "CROSS SECTION DATA\numbilical.csd\nAXI-SYMMETRICAL LOADS\n2.0E5 abc\nEND\n";

struct EndCase {
  const char* what;
  std::vector<std::string> arguments;  // none: an interactive run, its keyboard input empty
  // Makes the case's files in the folder; returns the environment of the run.
  std::function<std::vector<std::string>(const fs::path& at)> prepare;
  int exit_status;
  bool refused;                 // before the run changes anything: the folder as it was
  std::string main_input;       // as the result interface names it
  std::vector<std::string> status;  // the execution status lines
  bool before_analyses;
  bool status_file_kept, manager_interface;
  std::string log_line;  // a line of the log that says how the run ended
};

std::vector<std::string> nothing(const fs::path&) { return {}; }
std::function<std::vector<std::string>(const fs::path&)> main_input_of(std::string text) {
  return [text](const fs::path& at) {
    write_file(at / kMainInput, text);
    return std::vector<std::string>{};
  };
}

const std::string kRead = "NORMAL  :   Read main input file";
const std::string kReadFailed = "ERROR   :   Read main input file";

const std::vector<EndCase> kCases = {
    {"a missing main input", {"-b", "nosuch.inp"}, nothing, 1, false, "nosuch.inp", {kReadFailed}, true, false, false,
     "System reason.: No such file or directory"},
    {"a folder as the main input", {"-b", kMainInput},
     [](const fs::path& at) {
       fs::create_directory(at / kMainInput);
       return std::vector<std::string>{};
     },
     1, false, kMainInput, {kReadFailed}, true, false, false, "System reason.: Is a directory"},
    {"a dangling symbolic link as the main input", {"-b", kMainInput},
     [](const fs::path& at) {
       fs::create_symlink(at / "gone.inp", at / kMainInput);
       return std::vector<std::string>{};
     },
     1, false, kMainInput, {kReadFailed}, true, false, false, "System reason.: No such file or directory"},
    // One that may not be read; a run as root reads it all the same, so its open is made to fail.
    {"a main input that may not be read", {"-b", kMainInput},
     [](const fs::path& at) {
       write_file(at / kMainInput, file_text(kUmbilical.entry / kUmbilical.main_input));
       fs::permissions(at / kMainInput, fs::perms::none);
       if (::geteuid() != 0) return std::vector<std::string>{};
       return at_call(call_opening(at, {"-b", kMainInput}, kMainInput), EACCES, 0);
     },
     1, false, kMainInput, {kReadFailed}, true, false, false, "System reason.: Permission denied"},
    {"a main input name beyond the system's limits", {"-b", kTooLong}, nothing, 1, true, "", {}, false, false,
     false, ""},
    {"no name at the prompt", {}, nothing, 1, false, "NA", {kReadFailed}, true, false, false,
     "     ** ERROR : No input file name given (end of input) **"},
    {"a main input that cannot be read", {"-b", kMainInput}, main_input_of(kUnreadableModel), 1, false, kMainInput,
     {kReadFailed}, true, false, false, "     The value abc cannot be read as a number"},
    // The manager interface, read before the fault, keeps the status file.
    {"a main input that cannot be read after the manager interface", {"-b", kMainInput},
     main_input_of("QUELTA MANAGER DATA INTERFACE\n" + kUnreadableModel), 1, false, kMainInput, {kReadFailed}, true,
     true, false, "     The value abc cannot be read as a number"},
    {"a cross-section file that cannot be opened", {"-b", kMainInput},
     main_input_of("CROSS SECTION DATA\nnosuch.csd\nEND\n"), 1, false, kMainInput,
     {kRead, "ERROR   :   Read cross-section data from file"}, true, false, false,
     "     File name.....: nosuch.csd"},
    {"stopped by SIGTERM as it opens its model", {"-b", kUmbilical.main_input},
     [](const fs::path& at) {
       return at_call(call_opening(at, {"-b", kUmbilical.main_input}, "umbilical.csd"), 0, SIGTERM);
     },
     143, false, kUmbilical.main_input, {kRead, "ERROR   :   Run stopped by SIGTERM"}, true, false, false,
     "     ** Run stopped by SIGTERM **"},
    {"a normal end", {"-b", kUmbilical.main_input}, nothing, 0, false, kUmbilical.main_input,
     {kRead, "NORMAL  :   Read cross-section data from file", "NORMAL  :   Axis-symmetrical analysis",
      "NORMAL  :   Cross section bending analysis"},
     false, false, false, ""},
    {"a normal end with the manager interface", {"-b", kWithManager.main_input}, nothing, 0, false,
     kWithManager.main_input,
     {kRead, "NORMAL  :   Read cross-section data from file", "NORMAL  :   Axis-symmetrical analysis",
      "NORMAL  :   Helix axis-symmetrical response tabulation"},
     false, true, true, ""},
};

// The block that ends the result interface: the status lines, counted.
std::string status_block(const std::vector<std::string>& status) {
  std::string count = std::to_string(status.size());
  std::string block = " QUELTA EXECUTION STATUS\n" + std::string(12 - count.size(), ' ') + count + "\n";
  for (const std::string& line : status) block += line + "\n";
  return block;
}

std::set<std::string> hidden_files(const fs::path& at) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(at)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".") && (name.ends_with(".new") || name.ends_with(".old"))) names.insert(name);
  }
  return names;
}

// left: what the record of a run that ends before its analyses names as left by earlier runs.
void expect_whole_record(const EndCase& c, const Folder& earlier, const std::vector<std::string>& left,
                         const fs::path& at, const QueltaRun& r) {
  const FolderSnapshot now = run_folder_files(at);
  for (const std::string& name : kRecord) {
    if (now.contains(name)) {
      EXPECT_FALSE(now.at(name).ends_with(kEarlierMark)) << name << " is the earlier record's";
    }
  }
  EXPECT_EQ(hidden_files(at), std::set<std::string>{});
  EXPECT_TRUE(r.errors.empty() || r.errors.find('\n') == r.errors.size() - 1) << r.errors;

  ASSERT_TRUE(now.contains("quelta.log"));
  const std::string& log = now.at("quelta.log");
  EXPECT_TRUE(log.ends_with("\n"));
  EXPECT_NE(log.find("\n     Quelta execution status :\n     ------------------------\n"), std::string::npos) << log;
  EXPECT_EQ(log_status_lines(log), c.status);
  if (c.before_analyses) {
    EXPECT_NE(log.find(ended_before_analyses_log(left) + "\n\n     Quelta execution status :\n"), std::string::npos)
        << log;
  } else {
    EXPECT_EQ(log.find(kEndedBeforeAnalysesLog), std::string::npos);
  }
  if (!c.log_line.empty()) {
    EXPECT_NE(log.find("\n" + c.log_line + "\n"), std::string::npos) << log;
  }

  ASSERT_TRUE(now.contains("Quelta_result_interface.txt"));
  const std::string& interface = now.at("Quelta_result_interface.txt");
  const std::string date = log_run_date_and_time(log);
  EXPECT_TRUE(interface.starts_with(result_interface_run_block(c.main_input, built_program_build(), date)))
      << interface;
  EXPECT_TRUE(interface.ends_with(status_block(c.status))) << interface;
  if (c.before_analyses) {
    EXPECT_TRUE(interface.ends_with(ended_before_analyses_block(left) + status_block(c.status))) << interface;
  } else {
    EXPECT_EQ(interface.find(kEndedBeforeAnalysesBlock), std::string::npos);
  }

  EXPECT_EQ(now.contains(kStatusFile), c.status_file_kept);
  if (now.contains(kStatusFile)) {
    EXPECT_EQ(log_status_lines(log), text_lines(now.at(kStatusFile)));
  }
  EXPECT_EQ(now.contains(kManagerFile), c.manager_interface);
  if (now.contains(kManagerFile)) {
    EXPECT_NE(now.at(kManagerFile).find("Run date and time    : " + date + "\n"), std::string::npos);
  }
  if (c.before_analyses) {
    for (const auto& [name, bytes] : earlier.results) {
      EXPECT_TRUE(now.contains(name) && now.at(name) == bytes) << name;
    }
  }
}

TEST(WholeRecord, EveryWayARunEndsLeavesTheEarlierRecordOrItsOwnWhole) {
  for (const Earlier kind : {Earlier::None, Earlier::Plain, Earlier::WithManager}) {
    const Folder earlier = make_folder(kind);
    // The earlier results that the runs know by name: the plot file of the finished run.
    const std::vector<std::string> left =
        kind == Earlier::None ? std::vector<std::string>{} : std::vector<std::string>{"quelta.plo"};
    for (const EndCase& c : kCases) {
      SCOPED_TRACE(std::string(c.what) + (kind == Earlier::None           ? ", in a fresh folder"
                                          : kind == Earlier::Plain        ? ", after a finished run"
                                                                          : ", after a run with the manager interface"));
      ScratchFolder folder("whole_record");
      for (const auto& [name, bytes] : earlier.files) write_file(folder.path() / name, bytes);
      const std::vector<std::string> environment = c.prepare(folder.path());
      const FolderSnapshot before = run_folder_files(folder.path());
      const QueltaRun r = run_quelta(folder.path(), c.arguments, nullptr, environment);
      EXPECT_EQ(r.exit_status, c.exit_status) << r.errors;
      if (c.refused) {
        EXPECT_EQ(run_folder_files(folder.path()), before);
        EXPECT_TRUE(r.errors.starts_with("quelta: ") && r.errors.find('\n') == r.errors.size() - 1) << r.errors;
        continue;
      }
      expect_whole_record(c, earlier, left, folder.path(), r);
    }
  }
}

// A run that ends before its analyses names what earlier runs left under the names of the
// outputs it knows by then, the first five and the count of the others, and leaves every earlier
// result as it was; in a folder of inputs alone it says nothing of earlier results. After the
// axi-symmetric analysis, whose results stood in the log and the result interface that this
// run's replace, the plot file alone is left. A main input that cannot be opened or read names
// no step: the plot file alone is named, and the fatigue results stay whole, unnamed.
TEST(WholeRecord, ARunThatEndsBeforeItsAnalysesNamesWhatEarlierRunsLeft) {
  const GalleryRun riser = gallery("flexible_pipe", "flexible_pipe.inp");
  const GalleryRun fatigue = gallery("flexible_pipe", "riser_fatigue.inp");
  const GalleryRun tabulation = gallery("flexible_pipe", "flexible_pipe_tabulation.inp");
  const GalleryRun histogram = gallery("flexible_pipe", "riser_histogram_fatigue.inp");
  const std::string model = "NORMAL  :   Read cross-section data from file";
  const std::string sn_curves = "NORMAL  :   Read SN curve from file";
  const std::string fatigue_data = "ERROR   :   Read fatigue analysis data from file";
  struct Case {
    const char* what;
    GalleryRun run;  // whose inputs the folder holds
    bool finished;   // the run made there first
    std::string main_input;  // run again ("": the gallery run's)
    std::string file, line, changed;  // a line of an input changed into a read error ("": none)
    std::vector<std::string> status;
    std::string left;  // the line that names what earlier runs left ("": no line)
  };
  const std::vector<Case> cases = {
      {"a missing main input in a folder of inputs", riser, false, "nosuch.inp", "", "", "", {kReadFailed}, ""},
      {"a main input that cannot be read in a folder of inputs", riser, false, "", "flexible_pipe.inp", "1.0E6 0.0",
       "1.0E6 abc", {kReadFailed}, ""},
      {"a missing main input after the axi-symmetric analysis", riser, true, "nosuch.inp", "", "", "", {kReadFailed},
       earlier_results_line({"quelta.plo"})},
      {"a main input that cannot be read after the axi-symmetric analysis", riser, true, "", "flexible_pipe.inp",
       "1.0E6 0.0", "1.0E6 abc", {kReadFailed}, earlier_results_line({"quelta.plo"})},
      {"a missing main input after the fatigue analysis", fatigue, true, "nosuch.inp", "", "", "", {kReadFailed},
       earlier_results_line({"quelta.plo"})},
      {"fatigue data that cannot be read after the fatigue analysis", fatigue, true, "", "riser_fatigue.fat", "1.15",
       "1.15x", {kRead, model, sn_curves, fatigue_data},
       earlier_results_line({"quelta.plo", "fatigue_analysis_results.lis", "accumulated_fatigue_damage.sfd",
                             "accumulated_distributions.dis", "fatigue_histograms.plo"})},
      {"a cross section that cannot be read after the stress tabulation", tabulation, true, "", "flexible_pipe.csd",
       "0.0832 0.008 3.0e8 0.45 2.5e7", "0.0832 0.008 3.0e8 0.45x 2.5e7",
       {kRead, "ERROR   :   Read cross-section data from file"},
       earlier_results_line({"quelta.plo", "result_database.db", "result_database.key",
                             "cross_section_capacity_curve.dat", "capacity_curve.plo"})},
      {"fatigue data that cannot be read after the histogram's fatigue analysis", histogram, true, "",
       "riser_histogram_fatigue.fat", "1.15", "1.15x",
       {kRead, model, "NORMAL  :   Read histogram from file", sn_curves, fatigue_data},
       "What earlier runs left under the names of its outputs stays as it was: quelta.plo, fatigue_condition.inp, "
       "Cycle_Class1.ts, Cycle_Class1.key, Cycle_Class2.ts and 15 more files"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("whole_record_left");
    const fs::path at = folder.path();
    if (c.finished) {
      finished_run(folder, c.run);
    } else {
      for (const fuzz::File& f : gallery_entry_files(c.run.entry)) write_file(at / f.name, f.bytes);
    }
    if (!c.file.empty()) replace_line(at / c.file, c.line, c.changed);
    FolderSnapshot before = run_folder_files(at);
    const QueltaRun r = run_quelta(at, {"-b", c.main_input.empty() ? c.run.main_input : c.main_input});
    EXPECT_EQ(r.exit_status, 1) << r.errors;
    FolderSnapshot now = run_folder_files(at);
    const std::string log = now["quelta.log"], interface = now["Quelta_result_interface.txt"];
    EXPECT_EQ(log_status_lines(log), c.status) << log;
    const std::string named = c.left.empty() ? "" : "     " + c.left + "\n";
    EXPECT_NE(log.find(kEndedBeforeAnalysesLog + named + "\n\n     Quelta execution status :\n"), std::string::npos)
        << log;
    EXPECT_TRUE(interface.ends_with(kEndedBeforeAnalysesBlock +
                                    (c.left.empty() ? "           0\n" : "           1\n" + c.left + "\n") +
                                    status_block(c.status)))
        << interface;
    // The log is this run's: no result of the earlier run stands in it.
    EXPECT_EQ(log.find("Main results"), std::string::npos);
    for (FolderSnapshot* files : {&before, &now})
      std::erase_if(*files, [](const auto& f) { return kRunRecordFiles.contains(f.first); });
    EXPECT_EQ(changed_files(before, now), std::set<std::string>{});
  }
}

// Killed at any call on its files, a run whose main input cannot be opened leaves the earlier
// record or its own, never a file of both; the next such run settles what it left and leaves its
// own record whole.
TEST(WholeRecord, ARunWithoutItsMainInputKilledAtAnyCallLeavesOneRecord) {
  const Folder earlier = make_folder(Earlier::WithManager);
  const std::vector<std::string> arguments = {"-b", "nosuch.inp"};
  int calls = 0;
  {
    ScratchFolder traced("whole_record_trace");
    for (const auto& [name, bytes] : earlier.files) write_file(traced.path() / name, bytes);
    std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
    environment.push_back("FILE_CALL_TRACE=" + (traced.path() / ".trace").string());
    EXPECT_EQ(run_quelta(traced.path(), arguments, nullptr, environment).exit_status, 1);
    calls = static_cast<int>(file_lines(traced.path() / ".trace").size());
  }
  ASSERT_GT(calls, 10);
  int earlier_kept = 0, own_kept = 0;
  for (int k = 1; k <= calls; ++k) {
    SCOPED_TRACE("killed at call " + std::to_string(k));
    ScratchFolder folder("whole_record_killed");
    for (const auto& [name, bytes] : earlier.files) write_file(folder.path() / name, bytes);
    EXPECT_NE(run_quelta(folder.path(), arguments, nullptr, at_call(k, 0, SIGKILL)).exit_status, 0);
    bool earlier_file = false, own_file = false;
    for (const auto& [name, bytes] : run_folder_files(folder.path())) {
      if (!kRecord.contains(name)) continue;
      (bytes.ends_with(kEarlierMark) ? earlier_file : own_file) = true;
    }
    EXPECT_FALSE(earlier_file && own_file);
    earlier_kept += earlier_file;
    own_kept += own_file;
    for (const auto& [name, bytes] : earlier.results) {
      EXPECT_EQ(file_text(folder.path() / name), bytes) << name;
    }

    EXPECT_EQ(run_quelta(folder.path(), arguments).exit_status, 1);
    EXPECT_EQ(hidden_files(folder.path()), std::set<std::string>{});
    const FolderSnapshot now = run_folder_files(folder.path());
    for (const std::string& name : kRecord) {
      if (now.contains(name)) {
        EXPECT_FALSE(now.at(name).ends_with(kEarlierMark)) << name;
      }
    }
    EXPECT_TRUE(now.contains("Quelta_result_interface.txt") && !now.contains(kStatusFile) &&
                !now.contains(kManagerFile));
    EXPECT_NE(now.at("quelta.log").find(kEndedBeforeAnalysesLog), std::string::npos);
  }
  // The sweep met the folder before and after the record's replacement.
  EXPECT_GT(earlier_kept, 0);
  EXPECT_GT(own_kept, 0);
}

// A name at the prompt that the run may not take, a file of its own record or one beyond the
// system's limits, is refused as on the command line: the folder of the finished run stays as
// it was, the message logs too.
TEST(WholeRecord, ANameRefusedAtThePromptLeavesTheFolderAsItWas) {
  const Folder earlier = make_folder(Earlier::WithManager);
  for (const std::string& name : {std::string("quelta.log"), std::string(kStatusFile), kTooLong}) {
    SCOPED_TRACE(name.substr(0, 40));
    ScratchFolder folder("whole_record_prompt");
    for (const auto& [file, bytes] : earlier.files) write_file(folder.path() / file, bytes);
    const QueltaRun r = run_quelta(folder.path(), {}, (name + "\n").c_str());
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(run_folder_files(folder.path()), earlier.files);
    EXPECT_TRUE(r.errors.starts_with("quelta: the main input file ") && r.errors.find('\n') == r.errors.size() - 1)
        << r.errors;
  }
}

}  // namespace
