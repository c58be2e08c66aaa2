// A count whose work arrays need more memory than the run can hold ends the run at the read
// of its line, at once and without growing: the read-error block names the file, the line, the
// count and the memory it needs; the run ends through the error exit with its line on standard
// error, in less work than ten reference runs of the program made beside it (reference_run.hpp,
// about a second on a quiet machine). The program runs with its address space limited to 4 GiB, so that the
// counts are beyond the memory on any machine. (The helix positions of the stress tabulation:
// tests/e2e/stress_tabulation.) The time steps that a global response series file declares
// in its first record are such a count too, checked when an analysis opens the series.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/reference_run.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr rlim_t kMemoryLimit = rlim_t{4} << 30;

std::string before_end(const std::string& text, const std::string& more) {
  const size_t end = text.rfind("END\n");
  return text.substr(0, end) + more + text.substr(end);
}

// The files of the gallery entry, and over them the case's own.
void write_entry(const fs::path& folder, const fs::path& entry,
                 const std::map<std::string, std::string>& files) {
  for (const fuzz::File& f : gallery_entry_files(entry)) write_file(folder / f.name, f.bytes);
  for (const auto& [name, text] : files) write_file(folder / name, text);
}

// Runs the main input in the folder with the address space limited: the run ends through the
// error exit without growing, in less processor time than ten reference runs made beside it
// (about a second on a quiet machine; a loaded machine stretches both alike).
void expect_error_exit_at_once(const fs::path& folder, const std::string& main_input) {
  const double reference_before = reference_run_seconds();
  QueltaProcess quelta(folder, {"-b", main_input}, ProcessInput::Empty,
                       QUELTA_BINARY_DIR "/quelta", kMemoryLimit);
  ASSERT_TRUE(quelta.started());
  const FinishedProcess finished = quelta.wait(60);
  const double reference = reference_run_seconds_since(reference_before);
  ASSERT_FALSE(finished.timed_out);
  EXPECT_EQ(finished.exit_status, 1);
  EXPECT_LT(finished.processor_seconds, 10.0 * reference)
      << "the run took " << finished.processor_seconds << " s of processor time; a reference run " << reference
      << " s";
  EXPECT_LT(finished.peak_memory_kib, 512 * 1024);
  EXPECT_EQ(file_text(folder / ".errors"), "quelta: the run ended with an error, see quelta.log\n");
}

// The lines of a listing without their trailing blanks (the padded file names).
std::vector<std::string> trimmed_lines(const fs::path& path) {
  std::vector<std::string> lines = file_lines(path);
  for (std::string& l : lines) l.erase(l.find_last_not_of(' ') + 1);
  return lines;
}

TEST(HugeCounts, ACountBeyondTheMemoryIsAReadErrorAtOnce) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
#endif
  const fs::path examples = fs::path(QUELTA_SOURCE_DIR) / "examples";
  const std::string conditions = file_text(examples / "flexible_pipe/riser_conditions.inp");
  std::string riser_fatigue = file_text(examples / "flexible_pipe/riser_fatigue.inp");
  riser_fatigue.replace(riser_fatigue.find("riser_conditions.inp"), 20, "conditions.inp");
  const std::string flexible_pipe =
      "CROSS SECTION DATA\nflexible_pipe.csd\nAXI-SYMMETRICAL LOADS\n1.0E6 0.0\n";
  struct Case {
    const char* what;
    const char* entry;
    std::map<std::string, std::string> files;  // over the entry's files; main.inp the main input
    const char* heading;                        // of the read-error block
    const char* file;                           // the file of the count
    int line;
    const char* need;  // the line naming the count and its memory
  };
  const std::vector<Case> cases = {
      {"long-term uncertainty samples", "flexible_pipe",
       {{"main.inp", riser_fatigue},
        {"conditions.inp", before_end(conditions, "UNCERTAINTY ASSESSMENT\n2147483647 12345\n")}},
       "** Error in routine READ_FATIGUE_CONDITIONS **", "conditions.inp", 14,
       "2147483647 samples need 8.6 GB of memory"},
      {"short-term uncertainty resampled sets", "flexible_pipe",
       {{"main.inp", riser_fatigue},
        {"conditions.inp",
         before_end(conditions, "SHORT TERM UNCERTAINTY ASSESSMENT\n2147483647 1\n")}},
       "** Error in routine READ_FATIGUE_CONDITIONS **", "conditions.inp", 14,
       "2147483647 resampled sets need 8.6 GB of memory"},
      {"modal damping grid points", "modal_damping",
       {{"main.inp", "CROSS SECTION DATA\nNONE\nMODAL DAMPING\nriser_modes.dat\n2147483647\n"
                     "5.0E6 5.0E4\n2\n0.0 2.0E6\n1.0E-4 6.0E-4\n10 1.0 0.4\nEND\n"}},
       "** Error in program QUELTA **", "main.inp", 5, "2147483647 grid points need 85.9 GB of memory"},
      {"response tabulation points", "flexible_pipe",
       {{"main.inp", flexible_pipe + "AXIS-SYMMETRICAL RESPONSE TABULATION\n7 1\n0.0 2.0E6 2147483647\nEND\n"}},
       "** Error in program QUELTA **", "main.inp", 7,
       "2147483647 tabulation points need 137.4 GB of memory"},
      {"bitumen time steps", "umbilical",
       {{"main.inp", "CROSS SECTION DATA\numbilical.csd\nHELIX ELEMENT BITUMEN BENDING ANALYSIS\n"
                     "5 1\n180.0 5 0.0 0.05 0.0 0.002\n10.0 2147483647 1 3.6E7 3.6E7\nEND\n"}},
       "** Error in program QUELTA **", "main.inp", 6,
       "2147483647 time steps per period over 1 periods need 240.5 GB of memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("huge_count");
    write_entry(folder.path(), examples / c.entry, c.files);
    expect_error_exit_at_once(folder.path(), "main.inp");
    const std::vector<std::string> log = trimmed_lines(folder.path() / "quelta.log");
    char line[64];
    std::snprintf(line, sizeof line, "     Read error in line %5d on input file", c.line);
    EXPECT_TRUE(has_block(log, {std::string("     ") + c.heading,
                                std::string("     File name.....: ") + c.file, line,
                                std::string("     ") + c.need,
                                "     The run can hold 4.3 GB (the machine's memory, or the limit set "
                                "on the process)"}))
        << file_text(folder.path() / "quelta.log");
  }
}

// "<generic>.ts" declaring nstep time steps in its first record, as long as its records say
// but written no further: the rest of the file is a hole that takes no disk space. Series
// whose steps the memory takes get their time axis (record 2, steps of 0.5 s), which the read
// checks.
void write_declared_series(const fs::path& folder, const std::string& generic, int32_t nstep,
                           int32_t records) {
  const fs::path ts = folder / (generic + ".ts");
  {
    std::ofstream out(ts, std::ios::binary | std::ios::trunc);
    const int32_t head[2] = {nstep, records};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    if (nstep <= 50000000) {
      std::vector<float> time(static_cast<size_t>(nstep));
      for (size_t k = 0; k < time.size(); ++k) time[k] = static_cast<float>(0.5 * static_cast<double>(k));
      out.seekp(4 * static_cast<std::streamoff>(nstep));
      out.write(reinterpret_cast<const char*>(time.data()), static_cast<std::streamsize>(4 * time.size()));
    }
  }
  fs::resize_file(ts, 4 * static_cast<uintmax_t>(nstep) * static_cast<uintmax_t>(records));
}

TEST(HugeCounts, ASeriesLongerThanTheMemoryIsAnErrorOfItsAnalysisAtOnce) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
#endif
  const fs::path examples = fs::path(QUELTA_SOURCE_DIR) / "examples";
  std::string fatigue_without_window = file_text(examples / "flexible_pipe/riser_fatigue.fat");
  const std::string window = "ANALYSIS TIME WINDOW\n100.0 3700.0\n";
  fatigue_without_window.erase(fatigue_without_window.find(window), window.size());
  const std::string memory =
      "The run can hold 4.3 GB (the machine's memory, or the limit set on the process)";
  struct Case {
    const char* what;
    const char* entry;
    const char* main_input;
    std::map<std::string, std::string> files;  // over the entry's files
    const char* series;                         // the first condition's generic name
    int32_t nstep;
    int32_t records;
    const char* listing;  // the file of the error block
    std::vector<std::string> block;
  };
  const std::vector<Case> cases = {
      // The fatigue analysis' read checks its conditions' series before the analyses; the
      // steps of the window follow from the time axis, which the analysis reads (a file of the
      // records its key file names, all but the head and the time axis left as holes).
      {"short-term fatigue, the series' own steps", "flexible_pipe", "riser_fatigue.inp", {},
       "hs1_tp6", 2147483647, 1, "quelta.log",
       {"     ** Error in routine HELIX_FATIGUE**",
        "     Global response timeseries too long for the memory", "", "     hs1_tp6.ts",
        "     2147483647 time steps need 137.4 GB of memory", "     " + memory}},
      {"short-term fatigue, the steps of the window", "flexible_pipe", "riser_fatigue.inp",
       {{"riser_fatigue.fat", fatigue_without_window}}, "hs1_tp6", 30000000, 8, "hs1_tp6.log",
       {"     ** Error in routine HELIX_FATIGUE**",
        "     Global response timeseries too long for the memory", "", "     hs1_tp6.ts",
        "     30000000 time steps, 30000000 of them in the analysis time window, need 4.7 GB of "
        "memory",
        "     " + memory}},
      {"extreme analysis", "extreme_analysis", "riser_extreme.inp", {}, "sea_1", 2147483647, 1,
       "quelta.log",
       {"     ** Error in routine EXTREME_ANALYSIS **",
        "     Global response timeseries too long for the memory", "", "     sea_1.ts",
        "     2147483647 time steps need 120.3 GB of memory", "     " + memory}},
      {"composite-pipe extreme analysis", "composite_pipe", "composite_pipe_extreme.inp", {},
       "hs4_tp9", 2147483647, 1, "quelta.log",
       {"     ** Error in routine TCP_EXTREME_ANALYSIS **",
        "     Global response timeseries too long for the memory", "", "     hs4_tp9.ts",
        "     2147483647 time steps need 42.9 GB of memory", "     " + memory}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("huge_series");
    write_entry(folder.path(), examples / c.entry, c.files);
    write_declared_series(folder.path(), c.series, c.nstep, c.records);
    expect_error_exit_at_once(folder.path(), c.main_input);
    EXPECT_TRUE(has_block(trimmed_lines(folder.path() / c.listing), c.block))
        << file_text(folder.path() / c.listing);
  }
}

}  // namespace
