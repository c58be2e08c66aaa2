// Capacity curves that the curvature levels decide, in copies of the finished gallery runs
// riser_tabulation_torsion and flexible_pipe_tabulation run again with other counts of
// curvature levels from 0 to 1.0 1/m. The judge is a fine grid of the same run: 200 levels
// to 0.025 1/m, 0.000126 1/m apart, which resolves the armours' stick/slip transition. Every
// curve, the cross section's and each layer's, is warned of once where its allowable
// curvature lies more than 5 % off the fine grid's at some tension level (where the fine
// grid holds it), and is not warned of otherwise; the step ends with WARNING where a curve is.
// The curves keep the values that the interpolation gives, and the warnings of three coarse
// grids name the tension, the step, both curvatures, the full slip curvature and the levels
// needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kFineLast = 0.025;  // the fine grid's last level
constexpr double kJudgement = 0.05;

// A curve: "cross section" or "layer <n>", with the number (1-based) of its usage factor.
using CurveKey = std::pair<std::string, int>;

// The allowable curvatures of the result interface's "CAP CROSS-SECTION" and "CAP COMPONENTS"
// blocks, per curve and tension level.
std::map<CurveKey, std::vector<double>> interface_curves(const fs::path& folder) {
  std::map<CurveKey, std::vector<double>> curves;
  const std::regex component(R"( \*\* component identifier : Layer number\.: *(\d+) .*)");
  std::string name;
  for (const std::string& line : file_lines(folder / "Quelta_result_interface.txt")) {
    std::smatch m;
    if (line == " CAP CROSS-SECTION") {
      name = "cross section";
    } else if (std::regex_match(line, m, component)) {
      name = "layer " + m[1].str();
    } else if (line.starts_with(" CAP") || line.starts_with(" ** component number")) {
      name.clear();
    } else if (!name.empty() && !line.starts_with(" **")) {
      const std::vector<double> row = numbers_of(line);  // the tension, then one per usage factor
      if (row.size() < 2) {
        name.clear();
        continue;
      }
      for (size_t u = 1; u < row.size(); ++u) curves[{name, static_cast<int>(u)}].push_back(row[u]);
    }
  }
  return curves;
}

// The curves that the log warns of as decided by the curvature levels, each as often as it is
// warned of; usage factors as the warnings give them (G10.4), numbered by `factors`.
std::multiset<CurveKey> warned_curves(const std::string& log, const std::vector<std::string>& factors) {
  std::multiset<CurveKey> warned;
  const std::vector<std::string> lines = text_lines(log);
  for (size_t k = 0; k < lines.size(); ++k) {
    std::string name;
    if (lines[k] == "     Allowable curvature of the cross section interpolated across a curvature")
      name = "cross section";
    else if (lines[k] == "     Allowable curvature interpolated across a curvature step in which the")
      name = "layer";
    else
      continue;
    int factor = 0;
    for (size_t j = k + 1; j < lines.size() && j < k + 12; ++j) {
      const std::string& l = lines[j];
      if (name == "layer" && l.starts_with("     Layer number...............: "))
        name += " " + std::to_string(static_cast<int>(numbers_of(l.substr(34))[0]));
      if (l.starts_with("     Specified utilization......: ")) {
        for (size_t u = 0; u < factors.size(); ++u)
          if (l.substr(34) == factors[u]) factor = static_cast<int>(u + 1);
      }
    }
    EXPECT_NE(factor, 0) << "a warning of no usage factor of the run at line " << k + 1;
    warned.insert({name, factor});
  }
  return warned;
}

// The curves whose allowable curvature lies more than kJudgement off the judge's at some
// tension level. A layer's judge is the fine grid's curve where the fine grid holds it (above
// 0, up to its last level), else the curve itself: beyond the fine grid's levels lie no
// armour's stick/slip transition, and the fine grid's curves are extrapolated there. The cross
// section's judge is the smallest of its layers' judges.
std::set<CurveKey> off_curves(const std::map<CurveKey, std::vector<double>>& coarse,
                              const std::map<CurveKey, std::vector<double>>& fine) {
  std::map<CurveKey, std::vector<double>> judge;
  for (const auto& [key, values] : coarse) {
    if (key.first == "cross section") continue;
    const auto f = fine.find(key);
    EXPECT_NE(f, fine.end()) << key.first;
    if (f == fine.end() || f->second.size() != values.size()) continue;
    std::vector<double>& j = judge[key];
    for (size_t i = 0; i < values.size(); ++i)
      j.push_back(f->second[i] > 0.0 && f->second[i] <= kFineLast ? f->second[i] : values[i]);
    std::vector<double>& cross = judge[{"cross section", key.second}];
    if (cross.empty()) cross = j;
    for (size_t i = 0; i < values.size(); ++i) cross[i] = std::min(cross[i], j[i]);
  }
  std::set<CurveKey> off;
  for (const auto& [key, values] : coarse) {
    const std::vector<double>& j = judge[key];
    EXPECT_EQ(j.size(), values.size()) << key.first;
    for (size_t i = 0; i < values.size() && i < j.size(); ++i)
      if (j[i] > 0.0 && std::fabs(values[i] - j[i]) > kJudgement * j[i]) off.insert(key);
  }
  return off;
}

struct LevelsCase {
  const char* levels;              // the curvature line of the tabulation
  size_t warned;                   // the curves warned of (and so off the fine grid)
  std::vector<std::string> block;  // lines of one warning expected; none: no check of one
};

struct RunCase {
  const char* main_input;
  const char* gallery_levels;
  std::vector<std::string> factors;  // the usage factors as the warnings give them
  std::vector<LevelsCase> levels;
};

std::vector<std::string> block(const char* heading, const std::vector<std::string>& rows) {
  std::vector<std::string> lines = {"     ** Warning in routine " + std::string(heading) + " **"};
  for (const std::string& r : rows) lines.push_back("     " + r);
  return lines;
}

TEST(GridDecidedCapacity, ACurveOffTheFineGridByMoreThanFivePerCentIsWarnedOfOnceOthersNot) {
  const RunCase runs[] = {
      {"riser_tabulation_torsion.inp",
       "11 0.0 1.0",
       {"0.8000    ", " 1.000    "},
       {
           {"11 0.0 1.0", 5, {}},
           {"51 0.0 1.0",
            3,
            block("HELIX_STRESS_TABULATION",
                  {"Allowable curvature interpolated across a curvature step in which the",
                   "component goes from stick to slip lies more than 5 % off the curvature",
                   "along its stick and slip lines: the curvature levels decide the capacity",
                   "curve there", "Layer number...............:  7",
                   "Helix component number.....:  1",
                   "Helix component identifier.: Tensile armour wire 12x4",
                   "Specified utilization......: 0.8000    ",
                   "Effective tension..........: 0.1800E+07",
                   "Curvature step.............:  0.000     to 0.2000E-01",
                   "Allowable curvature........: 0.1405E-01",
                   "By the stick and slip lines: 0.5242E-02",
                   "Tension levels concerned...:    2",
                   "Full slip curvature........: 0.7621E-02",
                   "Recommended action : Specify at least 237 equidistant curvature",
                   "levels, whose steps resolve the full slip curvature",
                   "(more than the 200 a tabulation takes: narrow the range of the levels)"})},
           {"101 0.0 1.0",
            3,
            block("STRESS_TABULATION",
                  {"Allowable curvature of the cross section interpolated across a curvature",
                   "step in which a component goes from stick to slip lies more than 5 % off",
                   "the curvature along its stick and slip lines: the curvature levels decide",
                   "the capacity curve there", "Layer number...............:  5",
                   "Helix component number.....:  1",
                   "Helix component identifier.: Tensile armour wire 12x4",
                   "Specified utilization......: 0.8000    ",
                   "Effective tension..........: 0.1200E+07",
                   "Curvature step.............: 0.1000E-01 to 0.2000E-01",
                   "Allowable curvature........: 0.1293E-01",
                   "By the stick and slip lines: 0.1183E-01",
                   "Tension levels concerned...:    1",
                   "Full slip curvature........: 0.1621E-01",
                   "Recommended action : Specify at least 115 equidistant curvature",
                   "levels, whose steps resolve the full slip curvature"})},
           {"115 0.0 1.0", 1, {}},  // the cross section 4.6 % off: not warned
           {"200 0.0 1.0", 0, {}},  // layer 7 4.0 % off
       }},
      {"flexible_pipe_tabulation.inp",
       "21 0.0 1.0",
       {"0.6700    ", " 1.000    "},
       {
           {"21 0.0 1.0", 5, {}},
           {"101 0.0 1.0",
            3,
            block("STRESS_TABULATION",
                  {"Allowable curvature of the cross section interpolated across a curvature",
                   "step in which a component goes from stick to slip lies more than 5 % off",
                   "the curvature along its stick and slip lines: the curvature levels decide",
                   "the capacity curve there", "Layer number...............:  5",
                   "Helix component number.....:  1",
                   "Helix component identifier.: Tensile armour wire 12x4",
                   "Specified utilization......: 0.6700    ",
                   "Effective tension..........: 0.9000E+06",
                   "Curvature step.............: 0.1000E-01 to 0.2000E-01",
                   "Allowable curvature........: 0.1784E-01",
                   "By the stick and slip lines: 0.1313E-01"})},
           {"151 0.0 1.0", 0, {}},  // 3.9 % off at 1200 kN
           {"157 0.0 1.0", 2, {}},  // more levels, off again: they are not the finer for it
       }},
  };
  for (const RunCase& run : runs) {
    SCOPED_TRACE(run.main_input);
    ScratchFolder finished("grid_decided_finished");
    const fs::path done = finished_run(finished, gallery("flexible_pipe", run.main_input));
    const auto run_with = [&](const ScratchFolder& folder, const char* levels) {
      fs::copy(done, folder.path(), fs::copy_options::recursive);
      replace_line(folder.path() / run.main_input, run.gallery_levels, levels);
      const QueltaRun r = run_quelta(folder.path(), {"-b", run.main_input});
      EXPECT_EQ(r.exit_status, 0) << r.errors;
      return file_text(folder.path() / "quelta.log");
    };
    ScratchFolder fine_folder("grid_decided_fine");
    const std::string fine_log = run_with(fine_folder, "200 0.0 0.025");
    EXPECT_TRUE(warned_curves(fine_log, run.factors).empty());
    const auto fine = interface_curves(fine_folder.path());

    for (const LevelsCase& c : run.levels) {
      SCOPED_TRACE(c.levels);
      ScratchFolder folder("grid_decided");
      const std::string log = run_with(folder, c.levels);
      const std::multiset<CurveKey> warned = warned_curves(log, run.factors);
      const std::set<CurveKey> off = off_curves(interface_curves(folder.path()), fine);
      EXPECT_EQ(warned, std::multiset<CurveKey>(off.begin(), off.end()));
      EXPECT_EQ(warned.size(), c.warned);
      if (!c.block.empty()) {
        EXPECT_TRUE(has_block(text_lines(log), c.block)) << log;
      }
      EXPECT_EQ(log_status_lines(log).back(), std::string(warned.empty() ? "NORMAL " : "WARNING") +
                                                   " :   Stress tabulation & capacity curve");
    }
  }
}

// The curves keep the values that the interpolation gives: three coarse grids' allowable
// curvatures as the runs wrote them before the warning was judged in curvature.
TEST(GridDecidedCapacity, TheCurvesKeepTheInterpolatedValues) {
  struct Case {
    const char* main_input;
    const char* gallery_levels;
    const char* levels;
    CurveKey curve;
    size_t level;  // 0-based tension level
    double value;  // as the result interface gives it
  };
  const Case cases[] = {
      {"riser_tabulation_torsion.inp", "11 0.0 1.0", "101 0.0 1.0", {"cross section", 1}, 6, 0.129285E-01},
      {"riser_tabulation_torsion.inp", "11 0.0 1.0", "51 0.0 1.0", {"layer 7", 1}, 9, 0.140481E-01},
      {"flexible_pipe_tabulation.inp", "21 0.0 1.0", "101 0.0 1.0", {"cross section", 1}, 9, 0.178442E-01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.main_input) + " " + c.levels);
    ScratchFolder folder("grid_decided_values");
    finished_run(folder, gallery("flexible_pipe", c.main_input));
    replace_line(folder.path() / c.main_input, c.gallery_levels, c.levels);
    const QueltaRun r = run_quelta(folder.path(), {"-b", c.main_input});
    EXPECT_EQ(r.exit_status, 0) << r.errors;
    const auto curves = interface_curves(folder.path());
    ASSERT_TRUE(curves.contains(c.curve));
    EXPECT_EQ(curves.at(c.curve).at(c.level), c.value);
  }
}

}  // namespace
