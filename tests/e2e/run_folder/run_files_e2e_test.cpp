// The built program and the files of a run: the run files it opens before it has read its
// inputs destroy none of them, no output is written through a link into an input or into
// another name of the same file, and once the first analysis starts no earlier run's result
// is left under the name of one of the run's outputs.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "../../support/global_response_files.hpp"
#include "../startup/run_quelta.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kEndedWithError = "quelta: the run ended with an error, see quelta.log\n";

std::string example(const std::string& name) {
  return file_text(fs::path(QUELTA_SOURCE_DIR) / "examples" / "flexible_pipe" / name);
}

// Every file of a folder tree and its bytes (links as the file they lead to), the test's own
// screen and keyboard files and the lock file aside.
std::map<std::string, std::string> tree_files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(e.path(), folder).string();
    if (name == ".screen" || name == ".errors" || name == ".keyboard" || name == "quelta.lock")
      continue;
    if (e.is_regular_file()) files[name] = file_text(e.path());
  }
  return files;
}

class RunFilesTest : public ScratchFolderTest {
 protected:
  // A main input whose cross section is the riser of the examples, under the given name.
  void riser_named(const std::string& cross_section, const std::string& analyses = "") {
    write_file(cross_section, example("flexible_pipe.csd"));
    write_file("main.inp", "CROSS SECTION DATA\n" + cross_section +
                               "\nAXIS-SYMMETRICAL LOADS\n1.0E6 0.0\nAXIS-SYMMETRICAL ANALYSIS\n" +
                               analyses + "END\n");
  }
};

// A data file named like a file the run opens before it reads its main input (its log, plot
// file, message log and its backup, status and interface files) is refused, and stays as it
// is: the run files wait until the run knows its inputs. The refusal names the file; where
// the file is the log, the line on standard error says that there is no log of this run.
TEST_F(RunFilesTest, ADataFileNamedLikeARunFileIsRefusedAndKeptWhole) {
  for (const std::string name : {"quelta.log", "quelta.plo", "QUELTA.MLG", "QUELTA.MLG.bak",
                                 "Quelta_Manager_status.txt", "Quelta_result_interface.txt",
                                 "Quelta_Manager_result_interface.txt"}) {
    SCOPED_TRACE(name);
    for (const auto& [file_name, text] : tree_files(folder_.path())) fs::remove(folder_.path() / file_name);
    riser_named(name);
    const std::string model = file(name);
    const QueltaRun r = run({"-b", "main.inp"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(file(name), model);
    if (name == "quelta.log") {
      EXPECT_EQ(r.errors,
                "quelta: the run ended with an error: the log quelta.log is an input file of the "
                "run and was left as it was\n");
      continue;
    }
    EXPECT_EQ(r.errors, kEndedWithError);
    // A run without the manager interface writes no manager result interface file, but
    // removes an earlier one.
    const std::string fate =
        name == "Quelta_Manager_result_interface.txt" ? "removes as an earlier result" : "writes";
    expect_in_order("quelta.log",
                    {"     ** ERROR : The cross-section data file " + name + " is the file " +
                         name + " that this run " + fate + " **",
                     "     ERROR   :   Check of the run's folders and input file names"});
  }
}

// A run file that is a symbolic or a hard link to the cross section: refused with the input
// named, and the cross section is left as it is; so is an earlier message log that cannot be
// moved aside to a backup linked to the cross section.
TEST_F(RunFilesTest, ARunFileLinkedToTheCrossSectionIsRefusedAndTheCrossSectionKept) {
  struct Case {
    const char* run_file;
    bool symbolic;
  };
  for (const Case c : {Case{"quelta.log", true}, Case{"quelta.plo", true}, Case{"quelta.log", false},
                       Case{"quelta.plo", false}, Case{"QUELTA.MLG", false}, Case{"QUELTA.MLG.bak", true},
                       Case{"QUELTA.MLG.bak", false}}) {
    SCOPED_TRACE(std::string(c.run_file) + (c.symbolic ? " symbolic" : " hard"));
    // A fresh folder: every entry of the case before goes, its links included.
    std::vector<fs::path> entries;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_.path()))
      if (!e.path().filename().string().starts_with(".")) entries.push_back(e.path());
    for (const fs::path& entry : entries) fs::remove_all(entry);
    riser_named("model.csd");
    if (c.symbolic) {
      fs::create_symlink("model.csd", folder_.path() / c.run_file);
    } else {
      fs::create_hard_link(folder_.path() / "model.csd", folder_.path() / c.run_file);
    }
    if (std::string(c.run_file) != "QUELTA.MLG") write_file("QUELTA.MLG", "an earlier message log\n");
    const std::string model = file("model.csd");
    const QueltaRun r = run({"-b", "main.inp"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(file("model.csd"), model);
    if (std::string(c.run_file) == "quelta.log") {
      EXPECT_EQ(r.errors,
                "quelta: the run ended with an error: the log quelta.log is an input file of the "
                "run and was left as it was\n");
      continue;
    }
    EXPECT_EQ(r.errors, kEndedWithError);
    expect_in_order("quelta.log", {"     ** ERROR : The cross-section data file model.csd is the file " +
                                   std::string(c.run_file) + " that this run writes **"});
    if (std::string(c.run_file) == "QUELTA.MLG.bak") {
      EXPECT_EQ(file("QUELTA.MLG"), "an earlier message log\n");
    }
  }
}

// A run in a folder made of hard links to a finished run's files (cp -al, rsync --link-dest)
// writes files of its own: the finished run's folder keeps every byte.
TEST_F(RunFilesTest, ARunInAFolderOfHardLinksLeavesTheOriginalFolderAsItWas) {
  const fs::path first = folder_.path() / "first", second = folder_.path() / "second";
  fs::create_directory(first);
  ::write_file(first / "riser.csd", example("flexible_pipe.csd"));
  ::write_file(first / "riser.inp",
               "CROSS SECTION DATA\nriser.csd\nAXIS-SYMMETRICAL LOADS\n1.0E6 0.0\n"
               "AXIS-SYMMETRICAL ANALYSIS\nSTRESS TABULATION\n3 0.0 2.0E6\n3 0.0 1.0\n5\n1\n1.0\n"
               "RESULT DATABASE\nEND\n");
  ASSERT_EQ(run_quelta(first, {"-b", "riser.inp"}).exit_status, 0);
  const std::map<std::string, std::string> finished = tree_files(first);
  ASSERT_TRUE(finished.count("result_database.db"));

  fs::copy(first, second, fs::copy_options::recursive | fs::copy_options::create_hard_links);
  const QueltaRun r = run_quelta(second, {"-b", "riser.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  EXPECT_EQ(tree_files(first), finished);
  EXPECT_NE(file_text(second / "quelta.log"), "");
  // Within the same second the two runs' files may hold the same bytes: each output of the
  // second run is a file of its own.
  for (const auto& [name, text] : finished) {
    if (name != "riser.csd" && name != "riser.inp") {
      EXPECT_FALSE(fs::equivalent(first / name, second / name)) << name;
    }
  }
}

const std::string kEarlier = "an earlier run's result\n";
// The outputs of the tabulation runs below, and the helix tabulation's plot, a test print's,
// which they do not write but clear as their analysis's output.
const std::vector<std::string> kTabulationOutputs = {
    "capacity_curve.plo", "cross_section_capacity_curve.dat", "result_database.db",
    "result_database.key", "helix_stress_tabulation.plo"};
const std::string kTabulation =
    "STRESS TABULATION\n5 0.0 2.0E6\n5 0.0 1.0\n9\n1\n1.0\nRESULT DATABASE\n";

// An earlier run's results under the names of this run's outputs are gone once the run
// starts its first analysis: a run that ends through an error exit in a later analysis (an
// extreme analysis whose condition's series holds a value that is no number, which only the
// analysis reads) leaves none of them behind.
TEST_F(RunFilesTest, ARunThatStopsLeavesNoEarlierResultOfItsOutputs) {
  riser_named("model.csd", kTabulation + "EXTREME ANALYSIS\nextreme.dat\n");
  write_file("extreme.dat",
             "EXTREME LOAD CASES\nky\nkz\nte\nEND EXTREME LOAD CASES\n"
             "EXTREME CONDITIONS\nsea\nEND EXTREME CONDITIONS\n"
             "CROSS SECTION CAPACITY CURVE\ncapacity.dat\nEND\n");
  write_file("capacity.dat", file_text(fs::path(QUELTA_SOURCE_DIR) / "examples" /
                                       "extreme_analysis" / "riser_capacity.dat"));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  write_global_response(folder_.path() / "sea", {{"time", "ky", "kz", "te"},
                                {{0.0f, 1.0f, 2.0f}, {0.0f, nan, 0.0f}, {0.0f, 0.0f, 0.0f},
                                 {1.0f, 1.0f, 1.0f}}});
  for (const std::string& name : kTabulationOutputs) write_file(name, kEarlier);
  write_file("extreme_loading.plo", kEarlier);
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.errors, kEndedWithError);
  EXPECT_TRUE(file("quelta.log").ends_with("     ERROR   :   Extreme analysis\n"));
  // The extreme analysis' plot is an output of the run that it did not reach.
  EXPECT_FALSE(exists("extreme_loading.plo"));
  EXPECT_FALSE(exists("helix_stress_tabulation.plo")) << "an output the run clears";
  for (const std::string& name : kTabulationOutputs) {
    if (exists(name)) {
      EXPECT_NE(file(name), kEarlier) << name;
    }
  }
}

}  // namespace

namespace {

// An output whose name, with FOLDER in front, is longer than the system allows is refused
// with the file and the reason before the run writes anything, rather than failing at its
// open in the middle of the run.
// A folder tree of parts of 200 bytes (the last shorter) whose path has `length` bytes,
// made and removed part by part: its whole path may be too long for a single call.
class DeepFolder {
 public:
  DeepFolder(const fs::path& base, size_t length) : base_(::open(base.c_str(), O_RDONLY | O_DIRECTORY)) {
    int at = ::dup(base_);
    while (path_.size() < length) {
      const size_t room = length - path_.size() - (path_.empty() ? 0 : 1);
      parts_.push_back(std::string(std::min<size_t>(200, room), 'd'));
      path_ += (path_.empty() ? "" : "/") + parts_.back();
      if (::mkdirat(at, parts_.back().c_str(), 0755) != 0) break;
      const int next = ::openat(at, parts_.back().c_str(), O_RDONLY | O_DIRECTORY);
      ::close(at);
      at = next;
    }
    deepest_ = at;
  }
  ~DeepFolder() {
    if (deepest_ >= 0) ::close(deepest_);
    // Removed from the deepest part up, each from the folder above it.
    for (size_t k = parts_.size(); k-- > 0;) {
      int at = ::dup(base_);
      for (size_t i = 0; i < k && at >= 0; ++i) {
        const int next = ::openat(at, parts_[i].c_str(), O_RDONLY | O_DIRECTORY);
        ::close(at);
        at = next;
      }
      if (at < 0) continue;
      if (k + 1 == parts_.size()) {
        const int deepest = ::openat(at, parts_[k].c_str(), O_RDONLY | O_DIRECTORY);
        for (const char* name : {"h.dat", "quelta.lock"}) ::unlinkat(deepest, name, 0);
        ::close(deepest);
      }
      ::unlinkat(at, parts_[k].c_str(), AT_REMOVEDIR);
      ::close(at);
    }
    ::close(base_);
  }
  bool made() const { return deepest_ >= 0 && path_.size() > 0; }
  const std::string& path() const { return path_; }
  // Writes a file in the deepest folder.
  void write(const char* name, const std::string& text) const {
    const int fd = ::openat(deepest_, name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0 && ::write(fd, text.data(), text.size()) >= 0) ::close(fd);
  }
  bool exists(const char* name) const { return ::faccessat(deepest_, name, F_OK, 0) == 0; }

 private:
  int base_;
  int deepest_ = -1;
  std::string path_;
  std::vector<std::string> parts_;
};

TEST_F(RunFilesTest, AnOutputNameLongerThanTheSystemAllowsIsRefusedBeforeAnyFile) {
  // A FOLDER of 4080 bytes: its lock file and the histogram file fit within the 4095 bytes of
  // a path, "fatigue_condition.inp" does not.
  const DeepFolder folder(folder_.path(), 4080);
  ASSERT_TRUE(folder.made());
  folder.write("h.dat", "not read\n");
  write_file("main.inp", "FOLDER\n" + folder.path() +
                             "\nCROSS SECTION DATA\nNONE\nHISTOGRAM TIME SERIES CONVERTER\nh.dat\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.errors, kEndedWithError);
  expect_in_order("quelta.log",
                  {"     ** ERROR : The conditions file of the histogram converter " + folder.path() +
                       "\\fatigue_condition.inp has a name longer than the system allows **",
                   "     ERROR   :   Check of the run's folders and input file names"});
  EXPECT_FALSE(folder.exists("fatigue_condition.inp"));
}

}  // namespace
