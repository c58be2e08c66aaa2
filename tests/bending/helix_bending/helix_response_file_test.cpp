// The working file of the helix bending analyses: one tension for every step costs one
// solve, and the file holds, byte for byte, what the response-file writer gives when record
// 1 and the steps are solved by two calls, state by state; a series of tensions likewise.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "axisym/axsyresp_file.hpp"
#include "axisym/axsyresp_records.hpp"
#include "bending/helix_bending/helix_response_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "helix_bending_fixture.hpp"

namespace {

using namespace helix_bending_test;

// The bytes of the response file after write(), and after the two calls of the writer.
std::pair<std::string, std::string> both_files(double reference, const std::vector<double>& fa) {
  const WorkingFolder folder("helix_response_file");
  const int nt = static_cast<int>(fa.size());
  UnitCapture log(kLog);
  std::string one_call, two_calls;
  {
    HelixResponseFile file;
    EXPECT_TRUE(file.open(kLog));
    EXPECT_EQ(file.write(reference, nt, fa.data(), kLog), 0);
    recio::flush_unit(HELIX_RESPONSE_UNIT);
    one_call = file_text(folder.path() / "axisymmetrical_response.dat");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "axisymmetrical_response.dat"));
  {
    HelixResponseFile file;
    EXPECT_TRUE(file.open(kLog));
    int irec = 0, ierr = 0;
    AXSYRESP_FILE(1, &reference, HELIX_RESPONSE_UNIT, irec, ierr, kLog);
    EXPECT_EQ(ierr, 0);
    AXSYRESP_FILE(nt, fa.data(), HELIX_RESPONSE_UNIT, irec, ierr, kLog);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(irec, nt + 1);
    recio::flush_unit(HELIX_RESPONSE_UNIT);
    two_calls = file_text(folder.path() / "axisymmetrical_response.dat");
  }
  return {one_call, two_calls};
}

class HelixResponseFileTest : public HelixBendingTest {};

TEST_F(HelixResponseFileTest, OneSolveGivesTheRecordsOfASolvePerState) {
  for (const char* example : {"flexible_pipe", "umbilical"}) {
    SCOPED_TRACE(example);
    solve_example(example);
    const double t = std::string(example) == "umbilical" ? 2.0e5 : 1.0e6;
    const size_t record = static_cast<size_t>(AXSYRESP_RECORD_LAYOUT().values()) * 8;
    // The harmonic cycle: one tension for the reference and every step.
    const auto [one, two] = both_files(t, std::vector<double>(1000, t));
    EXPECT_EQ(one.size(), 1001 * record);
    EXPECT_TRUE(one == two) << "the records differ";
    // A time series of tensions, with repeated ones.
    std::vector<double> series;
    for (int i = 0; i < 300; ++i) series.push_back(t * (1.0 + 0.3 * std::sin(0.05 * (i / 3))));
    const auto [one_s, two_s] = both_files(0.5 * t, series);
    EXPECT_EQ(one_s.size(), 301 * record);
    EXPECT_TRUE(one_s == two_s) << "the records differ";
  }
}

}  // namespace
