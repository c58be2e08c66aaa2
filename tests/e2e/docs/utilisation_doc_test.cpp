// The input reference's table of the utilisation of load points against the capacity curve
// of its example pipe_capacity.dat: an extreme analysis of a series whose steps are the
// table's load points exports the utilisations the table gives (worked out by hand there).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/global_response_files.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/series_store_reading.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

TEST(UtilisationDoc, TheLoadPointsOfTheTableHaveItsUtilisations) {
  const std::vector<std::vector<std::string>> table = table_rows(
      file_text(kReference), {"effective tension (N)", "curvature (1/m)", "utilisation"});
  ASSERT_GE(table.size(), 4u) << "the table of load points in " << kReference;

  ScratchFolder folder("utilisation_doc");
  write_markdown_examples(kReference, folder.path());
  // One step a load point: its curvature about y, none about z, its tension.
  GlobalResponse points;
  points.identifiers = {"time", "ky", "kz", "te"};
  points.series.assign(4, std::vector<float>());
  for (const std::vector<std::string>& row : table) {
    points.series[0].push_back(static_cast<float>(points.series[0].size()));
    points.series[1].push_back(std::stof(row[1]));
    points.series[2].push_back(0.0f);
    points.series[3].push_back(std::stof(row[0]));
  }
  write_global_response(folder.path() / "points", points);
  write_file(folder.path() / "points.dat",
             "CROSS SECTION CAPACITY CURVE\npipe_capacity.dat\n"
             "EXTREME LOAD CASES\nky\nkz\nte\nEND EXTREME LOAD CASES\n"
             "EXTREME CONDITIONS\npoints\nEND EXTREME CONDITIONS\n"
             "UTILISATION TIMESERIES EXPORT\nEND\n");
  write_file(folder.path() / "points.inp",
             "CROSS SECTION DATA\nNONE\nEXTREME ANALYSIS\npoints.dat\nEND\n");
  const QueltaRun run = run_quelta(folder.path(), {"-b", "points.inp"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;

  const std::vector<float> util = stored_series(folder.file("util_points"), "extreme_load_case_1");
  ASSERT_EQ(util.size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i][0] + " N, " + table[i][1] + " 1/m");
    EXPECT_NEAR(util[i], std::stod(table[i][2]), last_digit_tolerance(table[i][2]));
  }
}

}  // namespace
