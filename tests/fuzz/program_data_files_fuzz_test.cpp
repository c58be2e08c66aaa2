// Data files read in the course of a gallery run, mutated one at a time and run by the
// program: the extreme analysis data with the capacity curve they name and the series of
// their conditions, the eigenmode file of the modal damping, and the time series of the
// helix element bending time-series analysis.
#include <gtest/gtest.h>

#include "program_targets.hpp"

namespace {

TEST(ReaderFuzz, ExtremeAnalysisData) {
  fuzz::Target t = gallery_program_target("extreme_analysis_data", "extreme_analysis", "riser_extreme.inp", "extreme.dat");
  t.text.words = {"END", "ky", "kz", "te", "ZERO", "sea_1", "missing", "riser_capacity.dat",
                  "END EXTREME LOAD CASES", "END EXTREME CONDITIONS", "CASE"};
  fuzz::run_campaign(t);
}

TEST(ReaderFuzz, Eigenmodes) {
  fuzz::run_campaign(gallery_program_target("eigenmodes", "modal_damping", "riser_damping.inp", "riser_modes.dat"));
}

TEST(ReaderFuzz, HelixBendingTimeSeries) {
  fuzz::Target t = gallery_program_target("helix_bending_time_series", "flexible_pipe",
                                          "flexible_pipe_ts_bending.inp", "riser_bending_series.ts");
  t.text.words = {"END", "end", "**"};
  fuzz::run_campaign(t);
}

}  // namespace
