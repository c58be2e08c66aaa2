// A run under a limit of its address space (as a cluster node's memory limit sets it) ends in
// order whatever the limit: from the least the program starts with to its peak, every run in a
// copy of the finished gallery folder ends with exit status 0 or 1 and a whole record
// (refusal_verdict), never by a signal; below the least it refuses to start, the folder as it
// was. The messages that a read holds for the log take none of the address space, so that a
// read of many warned lines ends as it would without the limit. An allocation refused in the
// read of a cross section that stands in the main input names the step. The environment sets
// the limits' step:
//   QUELTA_ADDRESS_SPACE_STEP_KIB  the step between two limits (default 256; make
//                                  refused-allocations takes 64)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../../support/fuzz_campaign.hpp"
#include "../../support/refused_allocation_runs.hpp"

namespace {

using namespace memory_test;

constexpr rlim_t kKiB = 1024;
constexpr rlim_t kMiB = 1024 * kKiB;

// The program's run in the folder under the address-space limit, failing_allocations preloaded
// for the trace of what the limit refused.
FinishedProcess run_under(const fs::path& folder, const std::string& main_input, rlim_t limit) {
  QueltaProcess process(folder, {"-b", main_input}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", limit,
                        with_failing_allocations({"FAILING_ALLOCATION_TRACE=" + (folder / ".refusal").string()}));
  return process.wait(kRunSeconds);
}

// The loader's own refusal below what the program's libraries and its thread-local storage
// need (which of the two comes first depends on the sizes of the program's segments): the
// program never ran.
bool not_loaded(const fs::path& folder) {
  const std::string errors = file_text(folder / ".errors");
  return errors.find("error while loading shared libraries") != std::string::npos ||
         errors.find("cannot allocate TLS data structures for initial thread") != std::string::npos;
}

TEST(AddressSpaceLimits, EveryLimitFromTheLeastTheProgramStartsWithToItsPeakEndsInOrder) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
  const rlim_t asked_step = static_cast<rlim_t>(fuzz::environment_number("QUELTA_ADDRESS_SPACE_STEP_KIB", 256.0)) * kKiB;
  struct Case {
    GalleryRun run;
    rlim_t step;  // 0: the step asked for
  };
  const Case cases[] = {
      {gallery("flexible_pipe", "riser_fatigue.inp"), 0},
      {gallery("flexible_pipe", "flexible_pipe_ts_bending.inp"), 0},
      // Its conditions made of a histogram's classes, their series and key files read.
      {gallery("flexible_pipe", "riser_histogram_fatigue.inp"), 0},
      // The result database's buffer doubles as its records come: each limit in fine steps
      // refuses one of its growths, whose records must not be written beyond the buffer.
      {gallery("flexible_pipe", "flexible_pipe_tabulation.inp"), 64 * kKiB},
  };
  ScratchFolder scratch("address_space");
  const fs::path folder = scratch.path() / "run";
  std::string figures;
  for (const Case& c : cases) {
    const GalleryRun& run = c.run;
    SCOPED_TRACE(run.main_input);
    const rlim_t step = c.step > 0 ? c.step : asked_step;
    const FinishedRun f = finish(run, scratch.path());
    // loaded: the least limit at which the program is loaded; started: the least at which it
    // starts its run (below, it says that it cannot); normal: the first of two normal ends.
    rlim_t limit = 4 * kMiB, loaded = 0, started = 0, normal = 0;
    int runs = 0, normal_in_a_row = 0;
    for (; limit < 1024 * kMiB && normal_in_a_row < 2; limit += loaded == 0 ? kMiB / 4 : step) {
      link_folder(folder, f);
      const FinishedProcess done = run_under(folder, run.main_input, limit);
      if (loaded == 0 && not_loaded(folder)) continue;
      if (loaded == 0) loaded = limit;
      if (started == 0 && file_text(folder / ".errors").find("not enough memory to start the run") == std::string::npos)
        started = limit;
      ++runs;
      const std::string fault = refusal_verdict(f, done, folder);
      EXPECT_EQ(fault, "") << "under a limit of " << limit / kKiB << " KiB\n" << file_text(folder / ".refusal").substr(0, 3000);
      normal_in_a_row = done.exit_status == 0 ? normal_in_a_row + 1 : 0;
      if (normal_in_a_row == 1) normal = limit;
    }
    EXPECT_EQ(normal_in_a_row, 2) << "no normal end below 1 GiB";
    EXPECT_LT(loaded, started);
    char line[240];
    std::snprintf(line, sizeof line,
                  "%s: %d limits in steps of %lu KiB, loaded from %lu KiB, started from %lu KiB, normal from %lu KiB\n",
                  run.main_input.c_str(), runs, static_cast<unsigned long>(step / kKiB),
                  static_cast<unsigned long>(loaded / kKiB), static_cast<unsigned long>(started / kKiB),
                  static_cast<unsigned long>(normal / kKiB));
    figures += line;
  }
  std::printf("%s", figures.c_str());
}

// The text with `more` put in front of its last line "END".
std::string before_end(const std::string& text, const std::string& more) {
  const size_t end = text.rfind("END");
  return text.substr(0, end) + more + text.substr(end);
}

std::string repeated_lines(const std::string& head, int count) {
  std::string lines;
  for (int k = 0; k < count; ++k) lines += head + std::to_string(k) + "\n";
  return lines;
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Reads whose messages (a warning for each of many lines) wait for the log in the step's turn,
// or go there at once when the read fails: under a limit far below what they weigh, the run ends
// as it would without it, every warning in the log.
TEST(AddressSpaceLimits, TheMessagesOfAReadTakeNoAddressSpace) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
  constexpr rlim_t kLimit = 30 * kMiB;
  constexpr int kLines = 100000;
  const GalleryRun fatigue = gallery("flexible_pipe", "riser_fatigue.inp");
  const GalleryRun extreme = gallery("extreme_analysis", "riser_extreme.inp");
  const GalleryRun damping = gallery("modal_damping", "riser_damping.inp");
  // An eigenmode file of one mode at 200,000 levels, each level's line with a value beyond the
  // two it takes: a value not used, warned of at its line.
  std::string modes = "1 200000 0 1\n";
  for (int k = 0; k < 200000; ++k) modes += std::to_string(k) + ".0 2.0E5 9.0\n";
  modes += "4.3818\n";
  for (int k = 0; k < 200000; ++k) modes += std::to_string(std::sin(3.141592653589793 * k / 199999.0)) + "\n";
  struct Case {
    const char* what;
    GalleryRun run;
    std::string file;
    std::string text;  // the file's text, from its finished one
    int exit_status;
    std::string last_status;
    std::string warning;  // each warned line's
    size_t warnings;
  };
  const std::string unknown = repeated_lines("UNKNOWN GROUP ", kLines);
  const std::vector<Case> cases = {
      {"fatigue data with 10^5 lines of an unknown group", fatigue, "riser_fatigue.fat", unknown, 1,
       "ERROR   :   Read fatigue analysis data from file", "Unknown data group identifier : UNKNOWN GROUP", kLines},
      {"an SN library with 10^5 lines of an unknown group", fatigue, "riser_sn_curves.lib", unknown, 1,
       "ERROR   :   Read SN curve from file", "UNKNOWN GROUP", kLines},
      {"fatigue conditions with 10^5 lines of an unknown group", fatigue, "riser_conditions.inp", unknown, 0,
       "NORMAL  :   Helix fatigue analysis", "UNKNOWN GROUP", kLines},
      {"extreme data with 10^5 lines of an unknown group", extreme, "extreme.dat", unknown, 1,
       "ERROR   :   Read extreme analysis data from file", "UNKNOWN GROUP", kLines},
      {"an eigenmode file of 200,000 levels, each with a value not used", damping, "riser_modes.dat", "", 0,
       "WARNING :   Modal damping assessment", "Value not used", 200000},
  };
  ScratchFolder scratch("address_space_messages");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FinishedRun f = finish(c.run, scratch.path());
    const fs::path folder = scratch.path() / "run";
    write_folder(folder, f.files);
    write_file(folder / c.file, c.text.empty() ? modes : before_end(f.files.at(c.file), c.text));
    if (c.text.empty()) {
      // One mode plotted, of the one the file holds.
      const std::string main_input = f.files.at(c.run.main_input);
      write_file(folder / c.run.main_input, main_input.substr(0, main_input.find("MODAL DAMPING PLOT")) +
                                                "MODAL DAMPING PLOT\n1\n1\nEND\n");
    }
    const FinishedProcess done = run_under(folder, c.run.main_input, kLimit);
    ASSERT_FALSE(done.timed_out);
    EXPECT_EQ(done.exit_status, c.exit_status) << file_text(folder / ".errors") << file_text(folder / ".refusal");
    EXPECT_EQ(hidden_names(folder), std::vector<std::string>{});
    const std::string log = file_text(folder / "quelta.log");
    const std::vector<std::string> status = log_status_lines(log);
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), c.last_status);
    EXPECT_TRUE(file_text(folder / "Quelta_result_interface.txt").ends_with(status_block(status)));
    EXPECT_EQ(occurrences(log, c.warning), c.warnings);
  }
}

// A cross section in the main input itself (a blank file line): its reader opens the main input
// again. An allocation refused in that read ends the step with the lines that name it and the
// memory, and the run through its error exit with its record whole.
TEST(RefusedAllocations, InTheReadOfACrossSectionInTheMainInputTheErrorNamesTheStep) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer's allocator cannot be wrapped";
  ScratchFolder scratch("cross_section_inside");
  const fs::path entry = gallery_folder() / "flexible_pipe";
  std::string groups;
  for (const std::string& line : file_lines(entry / "flexible_pipe.csd"))
    if (line != "END") groups += line + "\n";
  const std::string main_input =
      "CROSS SECTION DATA\n\n" + groups +
      "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n0 1\nAXI-SYMMETRICAL LOADS\n1.0E6 0.0\nAXIS-SYMMETRICAL ANALYSIS\nEND\n";
  const fs::path folder = scratch.path() / "run";
  write_folder(folder, {{"main.inp", main_input}});
  QueltaProcess counted(folder, {"-b", "main.inp"}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", 0,
                        with_failing_allocations({"ALLOCATION_CALLS=" + (folder / ".calls").string()}));
  ASSERT_EQ(counted.wait(kRunSeconds).exit_status, 0) << file_text(folder / "quelta.log");
  // The allocations before the second open of the main input, its read by the cross section's
  // reader.
  long opened = -1;
  int opens = 0;
  for (const FileCall& c : file_calls(folder / ".calls"))
    if (c.call == "open" && c.path.ends_with("main.inp") && ++opens == 2) opened = c.allocations;
  ASSERT_GT(opened, 0) << file_text(folder / ".calls");
  const std::string step = "Read cross-section data from file";
  for (const long into_the_read : {10L, 200L}) {
    SCOPED_TRACE(into_the_read);
    write_folder(folder, {{"main.inp", main_input}});
    QueltaProcess process(folder, {"-b", "main.inp"}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", 0,
                          with_failing_allocations({"FAILING_ALLOCATION=" + std::to_string(opened + into_the_read)}));
    EXPECT_EQ(process.wait(kRunSeconds).exit_status, 1);
    const std::string log = file_text(folder / "quelta.log");
    EXPECT_NE(log.find("\n     Not enough memory for the step \"" + step + "\"\n     The run can hold "),
              std::string::npos)
        << log;
    const std::vector<std::string> status = log_status_lines(log);
    EXPECT_EQ(status, (std::vector<std::string>{"NORMAL  :   Read main input file", "ERROR   :   " + step}));
    EXPECT_TRUE(file_text(folder / "Quelta_result_interface.txt").ends_with(status_block(status)));
    EXPECT_EQ(file_text(folder / ".errors"),
              "quelta: not enough memory for the step \"" + step + "\", see quelta.log\n");
  }
}

}  // namespace
