// Data files read in the course of a gallery run, mutated one at a time and run by the
// program: the extreme analysis data, the composite-pipe extreme analysis data with its
// functional load cases, the eigenmode file of the modal damping, and the time series of the
// helix element bending time-series analysis.
#include <gtest/gtest.h>

#include <algorithm>

#include "program_targets.hpp"

namespace {

TEST(ReaderFuzz, ExtremeAnalysisData) {
  fuzz::Target t = gallery_program_target("extreme_analysis_data", "extreme_analysis", "riser_extreme.inp", "extreme.dat");
  t.text.words = {"END", "ky", "kz", "te", "ZERO", "sea_1", "missing", "riser_capacity.dat",
                  "END EXTREME LOAD CASES", "END EXTREME CONDITIONS", "CASE"};
  fuzz::run_campaign(t);
}

TEST(ReaderFuzz, CompositePipeExtremeData) {
  fuzz::Target t = gallery_program_target("composite_pipe_extreme_data", "composite_pipe",
                                          "composite_pipe_extreme.inp", "composite_pipe_extreme.dat");
  t.text.words = {"END", "ky_top", "te_tdp", "hs4_tp9", "missing", "riser_functional", "NORMAL", "HIGH",
                  "END EXTREME LOAD CASES", "END EXTREME CONDITIONS", "LIMIT STATES", "SAFETY CLASS"};
  // The functional load cases file (".flc") that the data name is mutated as often as the data.
  fuzz::TextOptions text = t.text;
  for (const fuzz::File& f : t.seeds.front())
    if (f.name == "composite_pipe_extreme.dat" || f.name == "riser_functional.flc")
      for (const std::string& line : fuzz::Mutator::split_lines(f.bytes)) text.donor_lines.push_back(line);
  t.mutate = [text](fuzz::Input& input, fuzz::Mutator& m) {
    fuzz::File& file = m.one_in(2) ? input.front() : *std::find_if(input.begin(), input.end(), [](const fuzz::File& f) {
      return f.name == "riser_functional.flc";
    });
    file.bytes = m.text(file.bytes, text);
  };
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
