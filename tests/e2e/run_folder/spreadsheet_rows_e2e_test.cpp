// Input files saved whole from a spreadsheet, in the gallery's runs: every row padded with the
// empty cells of the sheet's unused columns (keyword, name, identifier and END rows as well as
// rows of values, comments too), and a row of empty cells alone after the last, which is a blank
// row. Each run, covering every kind of file the gallery reads as text between them (main
// input, cross section, thermal loads, capacity curves, fatigue data, SN library, fatigue
// conditions, histogram, key files, extreme and composite-pipe extreme data, functional load
// cases, eigenmodes, helix bending time series), ends as the gallery's does: every status line,
// no warning more and every result the same.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "../../support/warned_run.hpp"

namespace {

// The text as a sheet saves it with `cells` empty cells after each row's own, and a row of
// empty cells alone at its end.
std::string as_saved_from_a_sheet(const std::string& text, const std::string& cells) {
  std::istringstream lines(text);
  std::string saved;
  for (std::string line; std::getline(lines, line);) saved += line + cells + "\n";
  return saved + cells + "\n";
}

// A text file of the run: one that holds no NUL (a series file of 4-byte words holds some).
bool is_text(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

class SpreadsheetRowsTest : public ::testing::TestWithParam<GalleryRun> {};

TEST_P(SpreadsheetRowsTest, ReadAsTheRowsWithoutTheirEmptyCells) {
  const GalleryRun& run = GetParam();
  ScratchFolder given("sheet_rows"), gallery_run("sheet_rows_reference");
  std::set<std::string> inputs;
  for (const fuzz::File& f : gallery_entry_files(run.entry)) {
    write_file(gallery_run.path() / f.name, f.bytes);
    const bool padded = is_text(f.bytes) && f.name != "global_response_series.txt";
    write_file(given.path() / f.name, padded ? as_saved_from_a_sheet(f.bytes, ",,,,") : f.bytes);
    if (padded) inputs.insert(f.name);
  }
  const QueltaRun r = run_quelta(given.path(), {"-b", run.main_input});
  const QueltaRun reference = run_quelta(gallery_run.path(), {"-b", run.main_input});
  EXPECT_EQ(r.exit_status, reference.exit_status) << r.errors;
  const std::string log = file_text(given.path() / "quelta.log");
  const std::string reference_log = file_text(gallery_run.path() / "quelta.log");
  EXPECT_EQ(log_status_lines(log), log_status_lines(reference_log)) << log;
  const auto warnings = [](const std::string& text) {
    size_t n = 0;
    for (size_t at = text.find("** Warning"); at != std::string::npos; at = text.find("** Warning", at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(warnings(log), warnings(reference_log)) << log;
  EXPECT_EQ(run_results(given.path(), inputs), run_results(gallery_run.path(), inputs));
}

INSTANTIATE_TEST_SUITE_P(
    Gallery, SpreadsheetRowsTest,
    ::testing::Values(gallery("flexible_pipe", "flexible_pipe_thermal.inp"),
                      gallery("flexible_pipe", "flexible_pipe_ts_bending.inp"),
                      gallery("flexible_pipe", "riser_fatigue.inp"),
                      gallery("flexible_pipe", "riser_histogram_fatigue.inp"),
                      gallery("umbilical", "umbilical_tabulation.inp"),
                      gallery("composite_pipe", "composite_pipe_extreme.inp"),
                      gallery("extreme_analysis", "riser_extreme.inp"),
                      gallery("modal_damping", "riser_damping.inp")),
    [](const auto& info) {
      std::string name = info.param.main_input.substr(0, info.param.main_input.find('.'));
      std::erase(name, '_');
      return name;
    });

}  // namespace
