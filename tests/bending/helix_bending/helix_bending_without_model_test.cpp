// The helix bending analyses on a cross section that was read but whose axi-symmetric model
// was never analysed: each ends with its error line and status -1 instead of reading states
// that do not exist, and leaves no file behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../support/direct_data_reads.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/kernels/helix_ts_kernel.hpp"
#include "helix_bending_fixture.hpp"

namespace {

using namespace helix_bending_test;

class HelixBendingWithoutModel : public HelixBendingTest {};

TEST_F(HelixBendingWithoutModel, EachAnalysisRefusesToRun) {
  const CrossSectionRead read = read_example_cross_section("flexible_pipe");
  ASSERT_EQ(read.status, 0) << read.log;
  struct Case {
    const char* routine;
    std::function<void(int&)> call;
  } cases[] = {
      {"HELIX_BENDING",
       [](int& status) {
         HELIX_BENDING(1.0e6, 0.05, 0.006, 0.002, 3.1, 3, 0.0, 5, 1, FORCE_METHOD, 0, 0.0, 0.0, kLog,
                       status);
       }},
      {"HELIX_TS_BENDING",
       [](int& status) {
         DirectDataReads reads(kLog);
         Kept<HelixTimeSeries> series;
         READ_HELIX_TS_SERIES("series.ts", reads, series);
         HELIX_TS_BENDING(series.get(), 1.0e6, 0.006, 0.002, 0.5, 5, 1, FORCE_METHOD, kLog, status);
       }},
      {"HELIX_BITUMEN_BENDING",
       [](int& status) {
         HELIX_BITUMEN_BENDING(1.0e6, 0.05, 0.006, 0.002, 3.1, 3, 0.0, 10.0, 20, 2, 5, 1, 3.0e8, 0.0,
                               kLog, status);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    const Outputs out = run_in_folder(c.call, true, false, {{"series.ts", "0.0 1.0e6 0.01 0.0\n"}});
    EXPECT_EQ(out.status, -1);
    ASSERT_GE(out.log.size(), 3u);
    EXPECT_EQ(Lines(out.log.end() - 3, out.log.end()),
              (Lines{"     The axi-symmetric analysis has not been run", "",
                     "     ** Error in routine " + std::string(c.routine) + " **"}));
    EXPECT_TRUE(out.files.empty());
    EXPECT_TRUE(out.interface_file.empty());
  }
}

}  // namespace
