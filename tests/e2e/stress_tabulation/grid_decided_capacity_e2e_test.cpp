// A capacity that the curvature levels decide, in copies of the finished gallery run
// riser_tabulation_torsion: with its 11 levels to 1.0 1/m (and with 11 to 10.0) the armours go
// from stick to slip within the first step near the tension limit, and each capacity curve
// interpolated across that step is warned of once, naming the curve, the usage factor, the
// tension and the step, the step ending with WARNING; 101 levels to 1.0 1/m resolve the
// transition and warn of nothing. The curves keep the values the interpolation gives: the
// cross section's at 1800 kN is what the runs wrote before the warning existed (0.0470 1/m at
// full use with the gallery's levels, 0.0106 with 101, 0.109 with 11 to 10.0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// A curve warned of: the layer of the armour, the usage factor, the tension level, the step
// and the allowable curvature as the block gives them (G10.4), and the count of tension levels.
struct Decided {
  int layer;
  const char* usage_factor;
  const char* tension;
  const char* step;
  const char* curvature;
  int levels;

  std::string block() const {
    char count[8];
    std::snprintf(count, sizeof count, "%4d", levels);
    return "     ** Warning in routine HELIX_STRESS_TABULATION **\n"
           "     Allowable curvature interpolated across a curvature step in which the\n"
           "     component goes from stick to slip and its stresses are far from linear:\n"
           "     the curvature levels decide the capacity curve there\n"
           "     Layer number...............:  " + std::to_string(layer) + "\n"
           "     Helix component number.....:  1\n"
           "     Helix component identifier.: Tensile armour wire 12x4\n"
           "     Specified utilization......: " + usage_factor + "\n"
           "     Effective tension..........: " + tension + "\n"
           "     Curvature step.............: " + step + "\n"
           "     Allowable curvature........: " + curvature + "\n"
           "     Tension levels concerned...: " + count + "\n"
           "     Recommended action : Specify more curvature levels within the step\n";
  }
};

struct GridCase {
  const char* what;
  const char* levels;              // the curvature line of the tabulation
  std::vector<Decided> decided;    // in the order of the log
  const char* cross_section_row;   // the cross section's curve at 1800 kN
};

constexpr const char* kGalleryLevels = "11 0.0 1.0";

size_t count_of(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(GridDecidedCapacity, ACurveInterpolatedAcrossTheStickSlipStepIsWarnedOfOnceItsValuesKept) {
  ScratchFolder finished("grid_decided_finished");
  const fs::path done =
      finished_run(finished, gallery("flexible_pipe", "riser_tabulation_torsion.inp"));
  const GridCase cases[] = {
      {"the gallery's 11 levels to 1.0",
       kGalleryLevels,
       {{5, "0.8000    ", "0.1400E+07", " 0.000     to 0.1000    ", "0.3720E-01", 3},
        {5, " 1.000    ", "0.2000E+07", " 0.000     to 0.1000    ", "0.2413E-01", 3},
        {7, "0.8000    ", "0.2000E+07", " 0.000     to 0.1000    ", "0.1220E-01", 2}},
       "     0.1800E+07  0.2191E+07   0.000      0.4700E-01"},
      {"11 levels to 10.0",
       "11 0.0 10.0",
       {{5, "0.8000    ", "0.1600E+07", " 0.000     to  1.000    ", "0.2448E-01", 9},
        {5, " 1.000    ", "0.2000E+07", " 0.000     to  1.000    ", "0.6009E-01", 10},
        {7, "0.8000    ", "0.2000E+07", " 0.000     to  1.000    ", "0.1401E-01", 9},
        {7, " 1.000    ", "0.2000E+07", " 0.000     to  1.000    ", "0.1471    ", 6}},
       "     0.1800E+07  0.2191E+07   0.000      0.1088    "},
      {"101 levels to 1.0, 0.01 apart", "101 0.0 1.0", {},
       "     0.1800E+07  0.2191E+07   0.000      0.1063E-01"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("grid_decided");
    fs::copy(done, folder.path(), fs::copy_options::recursive);
    replace_line(folder.path() / "riser_tabulation_torsion.inp", kGalleryLevels, c.levels);
    const QueltaRun r = run_quelta(folder.path(), {"-b", "riser_tabulation_torsion.inp"});
    EXPECT_EQ(r.exit_status, 0) << r.errors;
    const std::string log = file_text(folder.path() / "quelta.log");

    size_t at = 0;
    for (const Decided& d : c.decided) {
      const std::string block = d.block();
      const size_t found = log.find(block, at);
      EXPECT_NE(found, std::string::npos) << block;
      if (found != std::string::npos) at = found + block.size();
    }
    // Once per curve: no other block of its kind.
    EXPECT_EQ(count_of(log, "component goes from stick to slip"), c.decided.size());

    const std::string status = c.decided.empty() ? "NORMAL  :   Stress tabulation & capacity curve"
                                                 : "WARNING :   Stress tabulation & capacity curve";
    EXPECT_EQ(log_status_lines(log),
              (std::vector<std::string>{"NORMAL  :   Read main input file",
                                        "NORMAL  :   Read cross-section data from file",
                                        "NORMAL  :   Axis-symmetrical analysis", status}));
    EXPECT_EQ(r.errors.find("WARNING") != std::string::npos, !c.decided.empty()) << r.errors;

    const std::vector<std::string> curve = file_lines(folder.path() / "cross_section_capacity_curve.dat");
    EXPECT_NE(std::find(curve.begin(), curve.end(), c.cross_section_row), curve.end())
        << file_text(folder.path() / "cross_section_capacity_curve.dat");
  }
}

}  // namespace
