// What a read costs whatever lines it passes over: blank lines beside the data of a main input
// are matched with the lines its readers pass over in time that follows the lines, and cost the
// run no memory of their own beyond the warnings its log holds; a key file's blank lines
// size no index; and an allocation that a limit of the process refuses is a read error that
// names what needed the memory, the earlier results of the folder left as they were, never an
// abort. The bounds are counts (callgrind's instructions, where valgrind is installed), the
// peak memory of a run against the same run without the lines, and a limit of the address
// space; the address sanitizer's build maps and keeps memory of its own, so it skips those.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/counted_run.hpp"
#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/sanitizer_build.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// The address space the runs under a limit get: the program and its buffers take about
// 12 MB, a key file of 10^6 names' index 33.5 MB beside its text and places.
constexpr rlim_t kMemoryLimit = rlim_t{48} << 20;

std::string blank_lines(long n) { return std::string(static_cast<size_t>(n), '\n'); }

// The flexible pipe's main input holding its cross section, with `blanks` blank lines between
// its own groups and the cross section's.
std::string main_input_with_cross_section(long blanks) {
  std::string model = file_text(gallery_folder() / "flexible_pipe" / "flexible_pipe.csd");
  model.erase(model.rfind("END\n"));
  return "CROSS SECTION DATA\n\nAXI-SYMMETRICAL BOUNDARY CONDITIONS\n0 1\nAXI-SYMMETRICAL LOADS\n"
         "1.0E6 0.0\nAXIS-SYMMETRICAL ANALYSIS\n" +
         blank_lines(blanks) + model + "END\n";
}

std::string repeated(const std::string& text, long n) {
  std::string all;
  all.reserve(text.size() * static_cast<size_t>(n));
  for (long k = 0; k < n; ++k) all += text;
  return all;
}

// The text with `more` before its last "END" line.
std::string before_end(std::string text, const std::string& more) {
  return text.insert(text.rfind("END\n"), more);
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The blank lines beside a main input's cross section are each warned of by the cross-section
// reader, the last to read the main input, and the run takes instructions in proportion to
// them: four times the lines, at most 4.4 times the instructions (the lines were matched one
// by one with every line that the reader passed over: 6 times for 2,000 and 8,000 lines).
TEST(PassedOverLines, BlankLinesBesideAMainInputsCrossSectionCostInstructionsInProportion) {
  const std::string valgrind = "/usr/bin/valgrind";
  if (kSanitizerBuild || !fs::exists(valgrind)) GTEST_SKIP() << "no valgrind to count this build's runs";
  long long instructions[2] = {0, 0};
  const long lines[2] = {2000, 8000};
  for (int k = 0; k < 2; ++k) {
    ScratchFolder folder("passed_over_cross_section");
    write_file(folder.path() / "inline.inp", main_input_with_cross_section(lines[k]));
    instructions[k] = counted_run_instructions(folder.path(), "inline.inp", valgrind);
    const std::string log = file_text(folder.path() / "quelta.log");
    EXPECT_EQ(occurrences(log, " (a blank line)\n"), static_cast<size_t>(lines[k]));
    EXPECT_NE(log.find("WARNING :   Read cross-section data from file"), std::string::npos) << log;
  }
  ASSERT_GT(instructions[0], 0);
  EXPECT_LE(static_cast<double>(instructions[1]), 4.4 * static_cast<double>(instructions[0]))
      << instructions[0] << " and " << instructions[1] << " instructions";
}

// A warned line of the main input, whose warning shows it whole: its messages wait for the log
// in memory and reach it in pieces of 64 KiB, each searched once for its line ends. Four times
// the line, at most 4.4 times the run's instructions (each piece was searched again with every
// piece after it until the line's end: 5.7 times for lines of 250 kB and 1 MB).
TEST(PassedOverLines, AWarnedLineCostsInstructionsInProportionToItsLength) {
  const std::string valgrind = "/usr/bin/valgrind";
  if (kSanitizerBuild || !fs::exists(valgrind)) GTEST_SKIP() << "no valgrind to count this build's runs";
  const std::string main_input = file_text(gallery_folder() / "flexible_pipe" / "flexible_pipe.inp");
  long long instructions[2] = {0, 0};
  const size_t bytes[2] = {250000, 1000000};
  for (int k = 0; k < 2; ++k) {
    ScratchFolder folder("warned_line");
    write_file(folder.path() / "flexible_pipe.csd", file_text(gallery_folder() / "flexible_pipe" / "flexible_pipe.csd"));
    // The line ends in a word: a keyword row's trailing empty cells are passed over.
    const std::string line = "UNKNOWN" + repeated(" ,", static_cast<long>(bytes[k] - 9) / 2) + " X";
    write_file(folder.path() / "run.inp", line + "\n" + main_input);
    instructions[k] = counted_run_instructions(folder.path(), "run.inp", valgrind);
    EXPECT_NE(file_text(folder.path() / "quelta.log").find("Specified identifier: " + line + "\n"), std::string::npos);
  }
  ASSERT_GT(instructions[0], 0);
  EXPECT_LE(static_cast<double>(instructions[1]), 4.4 * static_cast<double>(instructions[0]))
      << instructions[0] << " and " << instructions[1] << " instructions";
}

// 10^5 blank lines before the main input's first keyword (100 kB): the run warns of each, and
// its peak memory is at most 4 MiB above that of the same run without them (it was 59 MB above:
// each line kept as its 200-column echo, and the warnings' text copied out of the messages
// that wait for the log).
TEST(PassedOverLines, BlankLinesBeforeTheMainInputsFirstKeywordCostNoMemoryOfTheirOwn) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer keeps freed memory";
  const std::string main_input = file_text(gallery_folder() / "flexible_pipe" / "flexible_pipe.inp");
  long peak_kib[2] = {0, 0};
  const long lines[2] = {0, 100000};
  for (int k = 0; k < 2; ++k) {
    ScratchFolder folder("passed_over_main_input");
    write_file(folder.path() / "flexible_pipe.csd", file_text(gallery_folder() / "flexible_pipe" / "flexible_pipe.csd"));
    write_file(folder.path() / "run.inp", blank_lines(lines[k]) + main_input);
    QueltaProcess run(folder.path(), {"-b", "run.inp"});
    const FinishedProcess done = run.wait(120);
    EXPECT_EQ(done.exit_status, 0) << file_text(folder.path() / ".errors");
    peak_kib[k] = done.peak_memory_kib;
    EXPECT_EQ(occurrences(file_text(folder.path() / "quelta.log"), " (a blank line)\n"), static_cast<size_t>(lines[k]));
  }
  EXPECT_LE(peak_kib[1], peak_kib[0] + 4096) << "peak memory " << peak_kib[1] << " KiB against " << peak_kib[0];
}

// A run under kMemoryLimit in the folder, a copy of the finished riser extreme run with the
// case's input written over it: it ends with exit_status and the line `errors` on standard
// error, and every file but the record is as it was before it. The log of the run.
std::string run_under_limit(const fs::path& at, int exit_status, const std::string& errors) {
  FolderSnapshot earlier = run_folder_files(at);
  QueltaProcess run(at, {"-b", "riser_extreme.inp"}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", kMemoryLimit);
  const FinishedProcess done = run.wait(120);
  EXPECT_FALSE(done.timed_out);
  EXPECT_EQ(done.exit_status, exit_status) << file_text(at / ".errors");
  EXPECT_EQ(file_text(at / ".errors"), errors);
  FolderSnapshot now = run_folder_files(at);
  for (FolderSnapshot* files : {&earlier, &now})
    std::erase_if(*files, [&](const auto& f) { return kRunRecordFiles.contains(f.first) || f.first.starts_with("."); });
  EXPECT_EQ(changed_files(earlier, now), std::set<std::string>{});
  return file_text(at / "quelta.log");
}

// Under a limit of the address space: what a read keeps refused is a read error naming what
// needed the memory, the run ending through its error exit; a key file's blank lines take no
// index, so that its read goes on to the next rule of the files.
TEST(PassedOverLines, UnderALimitTheReadsEndWithAnErrorNamingWhatNeededTheMemory) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
  ScratchFolder finished("passed_over_finished");
  const fs::path done = finished_run(finished, gallery("extreme_analysis", "riser_extreme.inp"));
  struct Case {
    const char* what;
    std::string file;     // the file written over the finished run's
    std::string text;
    std::vector<std::string> error;  // lines of the error block, in order
    std::string errors;  // the line on standard error: the memory named where the log names it
  };
  std::string names = "time\nky\nkz\nte\n";
  for (int k = 1; k <= 1000000; ++k) names += "n" + std::to_string(1000000 + k) + "\n";
  const Case cases[] = {
      {"a key file of 4 names and 2,000,000 blank lines: its series file is too short for them",
       "sea_1.key", "time\nky\nkz\nte\n" + blank_lines(2000000) + "END\n",
       {"Global response timeseries file shorter than its key file", "sea_1.ts",
        "The key file sea_1.key names 2000004 series",
        "Line 5 of sea_1.key is blank: it names a series of a blank identifier"},
       "quelta: the run ended with an error, see quelta.log\n"},
      {"a key file of 10^6 names, whose index the limit refuses", "sea_1.key", names + "END\n",
       {"Global response key file too long for the memory", "sea_1.key",
        "Not enough memory for the index of the key file's 1000004 identifiers (33.6 MB)",
        "The run can hold 50.3 MB (the machine's memory, or the limit set on the process), part of it in use"},
       "quelta: not enough memory for the read \"Read global response key files\", see quelta.log\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("passed_over_limit");
    fs::copy(done, folder.path(), fs::copy_options::recursive);
    write_file(folder.path() / c.file, c.text);
    const std::string log = run_under_limit(folder.path(), 1, c.errors);
    size_t at = 0;
    for (const std::string& line : c.error) {
      const size_t found = log.find(line, at);
      EXPECT_NE(found, std::string::npos) << line << "\n" << log;
      if (found != std::string::npos) at = found + line.size();
    }
  }
}

// The lines of a main input that no group takes wait for the readers of the data groups that
// stand in it outside the address space, as the warnings of a data file's lines do: under a
// limit far below what they weigh (3 x 10^5 such lines had ended the run on a refusal under
// 30, 50 and 100 MB), the run ends as it does without the limit, every line warned of. Each run in a copy of a finished gallery folder.
TEST(PassedOverLines, UnderALimitTheLinesThatNoGroupTakesEndTheRunAsWithoutIt) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
  ScratchFolder finished_pipe("passed_over_finished_pipe"), finished_extreme("passed_over_finished_extreme");
  const fs::path pipe = finished_run(finished_pipe, gallery("flexible_pipe", "flexible_pipe.inp"));
  const fs::path extreme = finished_run(finished_extreme, gallery("extreme_analysis", "riser_extreme.inp"));
  std::string unknown_group;
  for (int k = 0; k < 300000; ++k) unknown_group += "UNKNOWN GROUP " + std::to_string(k) + "\n";
  const std::string inline_model = before_end(main_input_with_cross_section(0), unknown_group);
  struct Case {
    const char* what;
    fs::path finished;
    std::string main_input;
    std::string text;
    rlim_t limit;
    std::string warned;  // the text of each line's warning
    size_t lines;
    std::string status;  // the step that warns
  };
  const Case cases[] = {
      {"3 x 10^5 lines of an unknown group beside the cross section, under 100 MB", pipe, "inline.inp",
       inline_model, 100000000, "Specified identifier: UNKNOWN GROUP ", 300000,
       "WARNING :   Read cross-section data from file"},
      {"the same under 30 MB", pipe, "inline.inp", inline_model, 30000000, "Specified identifier: UNKNOWN GROUP ",
       300000, "WARNING :   Read cross-section data from file"},
      {"400,000 lines that no group takes in a main input without data groups, under 48 MiB", extreme,
       "riser_extreme.inp", before_end(file_text(extreme / "riser_extreme.inp"), repeated("X\n", 400000)),
       kMemoryLimit, "Specified identifier: X ", 400000, "WARNING :   Read main input file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("passed_over_held");
    fs::copy(c.finished, folder.path(), fs::copy_options::recursive);
    write_file(folder.path() / c.main_input, c.text);
    QueltaProcess run(folder.path(), {"-b", c.main_input}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", c.limit);
    const FinishedProcess done = run.wait(120);
    ASSERT_FALSE(done.timed_out);
    EXPECT_EQ(done.exit_status, 0) << file_text(folder.path() / ".errors");
    const std::string log = file_text(folder.path() / "quelta.log");
    EXPECT_EQ(occurrences(log, c.warned), c.lines);
    EXPECT_NE(log.find("\n     " + c.status + "\n"), std::string::npos) << log.substr(log.size() - std::min<size_t>(log.size(), 2000));
    EXPECT_EQ(log.find("ERROR   :"), std::string::npos);
  }
}

}  // namespace
