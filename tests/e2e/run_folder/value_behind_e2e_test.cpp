// Values that an analysis still ends on, each given once in the folder of a finished gallery
// run: a unit mistake of the stress conversion factor, a conversion factor, a friction
// coefficient, the loads of the stress-component cases, the tabulations' levels and tensions,
// a stress capacity, a functional load case, a series, a histogram bin, an SN curve's slope,
// the bitumen bending's period. The analysis ends with exit status 1 and its error names the
// reason and the value behind it with its file and line, as the line gives it, in the run's
// log, which holds no Infinity or NaN written before the error (but where a row says
// otherwise). The value behind is one that makes the failing quantity: a value of another
// layer or file given beside it, however far from 1, is not named, nor one of the quantity's
// own part that is not the factor that took it out of range. A value that the read can
// judge is refused by the read, every earlier result as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../../support/broken_rule.hpp"

namespace {

struct LateError {
  const char* what;
  GalleryRun run;
  std::string file;     // the input file changed
  std::string line;     // its first line that reads so
  std::string changed;  // what the line becomes
  // Lines of the log's error text, each after its indent; "{line}" stands for the number of
  // the line changed.
  std::vector<std::string> error;
  std::string step;  // the status text of the step that ends in the error
  // The log holds no Infinity or NaN: the error comes before anything not finite is listed.
  bool all_finite = true;
  // A line of another file changed beside it (a value that does not make the failing
  // quantity), and texts that the log does not hold.
  std::string beside_file = {}, beside_line = {}, beside_changed = {};
  std::vector<std::string> absent = {};
};
void PrintTo(const LateError& c, std::ostream* os) { *os << c.what; }

std::string with_line(std::string text, int line) {
  for (size_t at = text.find("{line}"); at != std::string::npos; at = text.find("{line}"))
    text.replace(at, 6, std::to_string(line));
  return text;
}

class ValueBehindLateError : public ::testing::TestWithParam<LateError> {};

TEST_P(ValueBehindLateError, NamesTheValueWithItsFileAndLine) {
  const LateError& c = GetParam();
  ScratchFolder folder("value_behind");
  const std::filesystem::path at = finished_run(folder, c.run);
  const int line = replace_line(at / c.file, c.line, c.changed);
  if (!c.beside_file.empty()) replace_line(at / c.beside_file, c.beside_line, c.beside_changed);
  const QueltaRun r = run_quelta(at, {"-b", c.run.main_input});
  EXPECT_EQ(r.exit_status, 1) << r.errors;
  const std::string log = file_text(at / "quelta.log");
  if (c.all_finite) {
    EXPECT_EQ(log.find("Infinity"), std::string::npos) << log;
    EXPECT_EQ(log.find("NaN"), std::string::npos) << log;
  }
  for (const std::string& text : c.error)
    EXPECT_NE(log.find("\n     " + with_line(text, line) + "\n"), std::string::npos)
        << with_line(text, line) << "\nnot in the log:\n" << log;
  for (const std::string& text : c.absent) EXPECT_EQ(log.find(text), std::string::npos) << text << "\nin the log:\n" << log;
  const std::vector<std::string> status = log_status_lines(log);
  ASSERT_FALSE(status.empty()) << log;
  EXPECT_EQ(status.back(), "ERROR   :   " + c.step) << log;
}

LateError riser(const char* what, const char* main_input, const char* file, const char* line,
                const char* changed, std::vector<std::string> error, const char* step) {
  return {what, gallery("flexible_pipe", main_input), file, line, changed, std::move(error), step};
}

// The row with a line of another file changed beside its own.
LateError beside(LateError c, const char* file, const char* line, const char* changed) {
  c.beside_file = file;
  c.beside_line = line;
  c.beside_changed = changed;
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueBehindLateError,
    ::testing::Values(
        // Stresses left in Pa against an SN curve in MPa: the ranges leave the curve's range,
        // and the factor, not the stress concentration factor, is named.
        riser("StressConversionFactorThatLeavesPascals", "riser_fatigue.inp", "riser_fatigue.fat", "1.0E-6",
              "1.0",
              {"The damage rate is not a finite number",
               "The stress ranges leave the range of SN curve Armour wire seawater CP: the largest, 0.12355E+08 "
               "(0.10743E+08 times the stress factor SCF x TCF 1.1500), lies above 8343.2, where the curve "
               "gives one cycle to failure",
               "The value behind it: the stress conversion factor 1 in line {line} of riser_fatigue.fat, which "
               "converts the stresses into the SN curve's unit",
               "A likely unit mistake: stresses in Pa against an SN curve in MPa take a factor of 1.0E-6"},
              "Helix fatigue analysis"),
        // A curve's slope whose powers the numbers cannot hold: the library's line.
        riser("SnCurveSlopeOf1e38", "riser_fatigue.inp", "riser_sn_curves.lib", "11.764 3.0 1.0E6 5.0",
              "11.764 1e38 1.0E6 5.0",
              {"The value behind it: the slope 1e+38 of SN curve Armour wire seawater CP in line {line} of "
               "riser_sn_curves.lib"},
              "Helix fatigue analysis"),
        riser("LargestClassLimitOf1e38", "riser_fatigue.inp", "riser_fatigue.fat", "50 400.0", "50 1e38",
              {"The damage of stress-range class 1 of a result is not a finite number",
               "The value behind it: the largest class limit 1e+38 in line {line} of riser_fatigue.fat"},
              "Helix fatigue analysis"),
        // A class of the histogram converter: the bin whose series the condition is.
        riser("HistogramCurvatureOf1e38", "riser_histogram_fatigue.inp", "curvature_histogram.dat",
              "2500000  -0.0002  0.0002   900000.0   0.0", "2500000  -0.0002  1e38   900000.0   0.0",
              {"The standard deviation of the Y-curvature series is not a finite number",
               "The value behind it: the bin of the condition's series in line {line} of curvature_histogram.dat: "
               "curvatures -0.0002 to 1e+38, effective tension 900000"},
              "Helix fatigue analysis"),
        // The factor that the failure names is the value behind it: the bin's sound values are
        // not named beside it.
        []() {
          LateError c = riser("HistogramTensionFactorOf1e38", "riser_histogram_fatigue.inp",
                              "riser_histogram_fatigue.fat", "1.0", "1E38",
                              {"The tension conversion factor 1e+38 of line {line} of riser_histogram_fatigue.fat makes "
                               "a value of the series not a finite number"},
                              "Helix fatigue analysis");
          c.absent = {"The value behind it"};
          return c;
        }(),
        // A friction coefficient that no result file can hold the available friction of (the
        // axi-symmetric analysis's listing shows the friction before the check refuses it).
        []() {
          LateError c = riser(
              "FrictionCoefficientOf1e308", "flexible_pipe.inp", "flexible_pipe.csd", "0.15 0.15", "1e308 0.15",
              {"The available friction of the helix component is not a finite number",
               "The value behind it: the inner friction coefficient 1e+308 in line {line} of flexible_pipe.csd"},
              "Axis-symmetrical analysis");
          c.all_finite = false;
          return c;
        }(),
        // The loads of a stress-component case: its axial force asks a response beyond the
        // solver's bounds, its curvature a stress beyond the result files'.
        riser("StressComponentCaseAxialForce", "flexible_pipe_stresses.inp", "flexible_pipe_stresses.inp",
              "1.0E6 0.0 0.1 90.0", "0.5E307 0.0 0.1 90.0",
              {"The axial force of the load state asks of the model a response of 0.10763+299 at the axial "
               "strain, beyond the bounds of the solver's unknowns, 0.10000E+11",
               "The value behind it: the axial force 5e+306 in line {line} of flexible_pipe_stresses.inp",
               "Load state: axial force 0.50000+307, torsional moment 0.0000"},
              "Cylinder stress components"),
        riser("StressComponentCaseCurvature", "flexible_pipe_stresses.inp", "flexible_pipe_stresses.inp",
              "1.0E6 0.0 0.1 90.0", "1.0E6 0.0 1e38 90.0",
              {"The value behind it: the curvature of the load case 1e+38 in line {line} of "
               "flexible_pipe_stresses.inp"},
              "Cylinder stress components"),
        // The stress of layer 2 is made of its own values and the case's: a friction coefficient
        // of the Zeta wires' layer, 300 powers of ten from 1, is not behind it.
        beside(riser("StressComponentCurvatureBesideAFrictionOfAnotherLayer", "flexible_pipe_stresses.inp",
                     "flexible_pipe_stresses.inp", "1.0E6 0.0 0.1 90.0", "1.0E6 0.0 1e38 90.0",
                     {"The stress of the cylinder layer, 0.24960E+46, is beyond the range of the 4-byte reals "
                      "of the result files",
                      "Layer number........: 2",
                      "The value behind it: the curvature of the load case 1e+38 in line {line} of "
                      "flexible_pipe_stresses.inp"},
                     "Cylinder stress components"),
               "flexible_pipe.csd", "0.15 0.15", "1e-300 0.15"),
        // The stress is the curvature's bending stress: the curvature took it beyond the reals,
        // not the layer's outer pressure, one power of ten farther from 1.
        []() {
          LateError c = beside(
              riser("StressComponentCurvatureBesideATinyPressureOfItsLayer", "flexible_pipe_stresses.inp",
                    "flexible_pipe_stresses.inp", "1.0E6 0.0 0.1 90.0", "1.0E6 0.0 1e38 90.0",
                    {"The stress of the cylinder layer, 0.24960E+46, is beyond the range of the 4-byte reals of the "
                     "result files",
                     "Layer number........: 2",
                     "The value behind it: the curvature of the load case 1e+38 in line {line} of "
                     "flexible_pipe_stresses.inp"},
                    "Cylinder stress components"),
              "flexible_pipe.csd", "2.0e7 0.0", "2.0e7 1e-39");
          c.absent = {"outer pressure"};
          return c;
        }(),
        // Both friction coefficients of the layer as far from 1: neither is picked alone.
        []() {
          LateError c = riser(
              "FrictionCoefficientsEquallyFar", "flexible_pipe.inp", "flexible_pipe.csd", "0.15 0.15",
              "1e308 1e308",
              {"The values behind it: the inner friction coefficient 1e+308 in line {line} of flexible_pipe.csd, "
               "the outer friction coefficient 1e+308 in line {line} of flexible_pipe.csd"},
              "Axis-symmetrical analysis");
          c.all_finite = false;
          return c;
        }(),
        // A capacity curve is made of its component's stress capacity, not of another
        // component's modulus.
        riser("StressCapacityOf1e308", "flexible_pipe_tabulation.inp", "flexible_pipe.csd",
              "RECTANGULAR 0.012 0.004 2.07e11 7.96e10 9.0e8", "RECTANGULAR 0.012 0.004 2.07e11 7.96e10 1e308",
              {"The allowable curvature, 0.49553+299, is beyond the range of the 4-byte reals of the result files",
               "Component...........: 3",
               "The value behind it: the stress capacity 1e+308 in line {line} of flexible_pipe.csd"},
              "Stress tabulation & capacity curve"),
        // The bitumen's period, which no other value of the component or the main input is
        // behind, however far from 1 they lie.
        LateError{"BitumenPeriodOf1e308", gallery("umbilical", "umbilical_bitumen_bending.inp"),
                  "umbilical_bitumen_bending.inp", "10.0 100 3 3.6E7 3.6E7", "1e308 100 3 3.6E7 3.6E7",
                  {"The abscissa of the curve of the stress of the hysteresis loop is not a finite number",
                   "The value behind it: the bitumen period 1e+308 in line {line} of umbilical_bitumen_bending.inp"},
                  "Helix element bitumen bending analysis"},
        LateError{"BitumenPeriodOf1e307", gallery("umbilical", "umbilical_bitumen_bending.inp"),
                  "umbilical_bitumen_bending.inp", "10.0 100 3 3.6E7 3.6E7", "1e307 100 3 3.6E7 3.6E7",
                  {"The time, 0.10000+306, is beyond the range of the 4-byte reals of the result files",
                   "The value behind it: the bitumen period 1e+307 in line {line} of umbilical_bitumen_bending.inp"},
                  "Helix element bitumen bending analysis"},
        // The stress tabulation's levels and torsional moment.
        riser("TabulationTensionLevels", "flexible_pipe_tabulation.inp", "flexible_pipe_tabulation.inp",
              "21 0.0 2.0E6", "21 0.0 1e38",
              {"The value behind it: the tension levels from 0 to 1e+38 in line {line} of "
               "flexible_pipe_tabulation.inp"},
              "Stress tabulation & capacity curve"),
        riser("TabulationCurvatureLevels", "flexible_pipe_tabulation.inp", "flexible_pipe_tabulation.inp",
              "21 0.0 1.0", "21 0.0 1e38",
              {"The value behind it: the last curvature level 1e+38 in line {line} of "
               "flexible_pipe_tabulation.inp"},
              "Stress tabulation & capacity curve"),
        riser("TabulationTorsionalMoment", "riser_tabulation_torsion.inp", "riser_tabulation_torsion.inp",
              "5.0E3", "1e38",
              {"The unknown on the bound: the twist, under a load of 0.10000E+39 there",
               "The value behind it: the torsional moment 1e+38 in line {line} of riser_tabulation_torsion.inp"},
              "Stress tabulation & capacity curve"),
        // The levels as their line gives them (the grid's last level, worked out from it, is
        // 3.0000000000000004e+38), within the 4-byte reals of the capacity curve plot.
        LateError{"TabulationTensionLevelsAsWritten", gallery("umbilical", "umbilical_tabulation.inp"),
                  "umbilical_tabulation.inp", "11 0.0 5.0E5", "11 0.0 3.0E38",
                  {"The value behind it: the tension levels from 0 to 3e+38 in line {line} of "
                   "umbilical_tabulation.inp"},
                  "Stress tabulation & capacity curve"},
        // Stresses that the curvature levels carry beyond the range of the numbers end the
        // tabulation before its tables are listed, naming the last level as its line gives it
        // (the grid's last level, worked out from it, is 2.2000000000000004e+145).
        LateError{"TabulationStressesBeyondTheNumbers", gallery("umbilical", "umbilical_tabulation.inp"),
                  "umbilical_tabulation.inp", "11 0.0 0.5", "11 0.0 2.2E145",
                  {"The largest von Mises stress of the helix component is not a finite number",
                   "Layer number........: 3", "Helix component.....: 1", "Curvature level.....: 4 of 11, 6.6e+144",
                   "The value behind it: the last curvature level 2.2e+145 in line {line} of "
                   "umbilical_tabulation.inp"},
                  "Stress tabulation & capacity curve"},
        // The response tabulation's tensions.
        LateError{"ResponseTabulationTensions", gallery("umbilical", "umbilical_printouts.inp"),
                  "umbilical_printouts.inp", "0.0 4.0E5 5", "0.0 1e38 5",
                  {"The value behind it: the tensions from 0 to 1e+38 of the tabulation in line {line} of "
                   "umbilical_printouts.inp"},
                  "Helix axis-symmetrical response tabulation"},
        // A step of the time series whose tension the solve cannot take, a curvature whose
        // stress no result file holds.
        riser("SeriesTension", "flexible_pipe_ts_bending.inp", "riser_bending_series.ts",
              "     0.500   1.051881e+06   1.733794e-02  -4.230596e-03",
              "     0.500   1e38   1.733794e-02  -4.230596e-03",
              {"The value behind it: the effective tension 1e+38 in line {line} of riser_bending_series.ts",
               "Load state 2 of 1200"},
              "Helix element bending timeseries analysis"),
        riser("SeriesCurvature", "flexible_pipe_ts_bending.inp", "riser_bending_series.ts",
              "     0.500   1.051881e+06   1.733794e-02  -4.230596e-03",
              "     0.500   1.051881e+06   1e38  -4.230596e-03",
              {"The value behind it: the curvature about the 2-axis 1e+38 in line {line} of "
               "riser_bending_series.ts"},
              "Helix element bending timeseries analysis"),
        // The curvature conversion factor of the extreme analysis, named as the tension
        // conversion factor beside it is.
        LateError{"CurvatureConversionFactorOf1e38", gallery("extreme_analysis", "riser_extreme.inp"),
                  "extreme.dat", "1.0", "1e38",
                  {"The curvature conversion factor 1e+38 of line {line} of extreme.dat makes the resultant "
                   "curvature of the series not a finite number"},
                  "Extreme analysis"},
        // A functional load case whose tension, a REAL times the factor, the solve cannot take.
        LateError{"FunctionalTensionBeyondTheSolve", gallery("composite_pipe", "composite_pipe_extreme.inp"),
                  "riser_functional.flc", "0.0  150.0  0.0  0.0", "0.0  1e30  0.0  0.0",
                  {"The value behind it: the functional effective tension 1e+30 times the tension conversion "
                   "factor 1000 in line {line} of riser_functional.flc"},
                  "TCP LRFD Extreme analysis"},
        LateError{"ModalAmplitudeRatio", gallery("modal_damping", "riser_damping.inp"), "riser_damping.inp",
                  "10  1.0  0.4", "10  1e38  0.4",
                  {"The damping ratio of the mode is not a finite number",
                   "The value behind it: the largest amplitude ratio 1e+38 in line {line} of riser_damping.inp"},
                  "Modal damping assessment"},
        LateError{"CrossSectionBendingCurvature", gallery("umbilical", "umbilical.inp"), "umbilical.inp", "0.002",
                  "1e38",
                  {"The value behind it: the curvature of the bending analysis 1e+38 in line {line} of "
                   "umbilical.inp"},
                  "Cross section bending analysis"}),
    [](const auto& info) { return std::string(info.param.what); });

// Values whose results the read knows no file can hold: a functional tension that the tension
// conversion factor carries beyond the reals (the read of the functional load cases knows
// both), the tabulation's levels that the result database holds as 4-byte reals, curvature
// levels at which a cylinder layer's stresses cannot be finite for the model read, and a load
// case's curvature that the result interface file holds as a 4-byte real. Each is refused at
// its line, named as the line gives it.
class ValueBehindKnownAtTheRead : public ::testing::TestWithParam<BrokenRule> {};
TEST_P(ValueBehindKnownAtTheRead, EndsTheRunBeforeItsAnalyses) { expect_broken_rule_refused(GetParam()); }

const char* const kAnalysisDataCheck = "Check of the analysis data of the main input file";

INSTANTIATE_TEST_SUITE_P(
    Values, ValueBehindKnownAtTheRead,
    ::testing::Values(broken_line("FunctionalTensionOf1e38", gallery("composite_pipe", "composite_pipe_extreme.inp"),
                                  "riser_functional.flc", "0.0  150.0  0.0  0.0", "0.0  1e38  0.0  0.0",
                                  "The functional effective tension 1e+38 times the tension conversion factor "
                                  "1000 of line 10 of composite_pipe_extreme.dat is not a finite number",
                                  "Read functional load cases from file"),
                      broken_line("CurvatureLevelsBeyondTheResultDatabase",
                                  gallery("flexible_pipe", "flexible_pipe_tabulation.inp"),
                                  "flexible_pipe_tabulation.inp", "21 0.0 1.0", "21 0.0 1.0E40",
                                  "The last curvature level 1e+40 is beyond the range of the 4-byte reals in "
                                  "which the result database (RESULT DATABASE) holds the levels",
                                  kAnalysisDataCheck),
                      // Without the result database: the capacity curve plot holds the tension
                      // levels as its abscissae, in every tabulation whose model has a capacity.
                      broken_line("TensionLevelsBeyondTheCapacityCurvePlot",
                                  gallery("flexible_pipe", "riser_tabulation_torsion.inp"),
                                  "riser_tabulation_torsion.inp", "11 0.0 2.0E6", "11 0.0 1e308",
                                  "The last tension level 1e+308 is beyond the range of the 4-byte reals in "
                                  "which the capacity curve plot file capacity_curve.plo holds the levels",
                                  kAnalysisDataCheck),
                      broken_line("UmbilicalTensionLevelsBeyondTheCapacityCurvePlot",
                                  gallery("umbilical", "umbilical_tabulation.inp"), "umbilical_tabulation.inp",
                                  "11 0.0 5.0E5", "11 -1e39 5.0E5",
                                  "The first tension level -1e+39 is beyond the range of the 4-byte reals in "
                                  "which the capacity curve plot file capacity_curve.plo holds the levels",
                                  kAnalysisDataCheck),
                      // Without capacity curves, the test print's plots of the helix
                      // tabulation hold them so.
                      BrokenRule{"TensionLevelsBeyondTheHelixTabulationPlot",
                                 gallery("flexible_pipe", "flexible_pipe_tabulation.inp"),
                                 "flexible_pipe_tabulation.inp",
                                 {{"2", "0"},
                                  {"0.67 1.0", "** no usage factor"},
                                  {"RESULT DATABASE", "TEST PRINT"},
                                  {"21 0.0 2.0E6", "21 0.0 1e308"}},
                                 0,
                                 "The last tension level 1e+308 is beyond the range of the 4-byte reals in "
                                 "which the helix stress tabulation plot file helix_stress_tabulation.plo holds "
                                 "the levels",
                                 kAnalysisDataCheck},
                      broken_line("TensionLevelsBeyondTheResultDatabase",
                                  gallery("flexible_pipe", "flexible_pipe_tabulation.inp"),
                                  "flexible_pipe_tabulation.inp", "21 0.0 2.0E6", "21 -1E39 2.0E6",
                                  "The first tension level -1e+39 is beyond the range of the 4-byte reals in "
                                  "which the result database (RESULT DATABASE) holds the levels",
                                  kAnalysisDataCheck),
                      broken_line("CurvatureLevelsBeyondACylinderLayersStresses",
                                  gallery("umbilical", "umbilical_tabulation.inp"), "umbilical_tabulation.inp",
                                  "11 0.0 0.5", "11 0.0 1.0E300",
                                  "The stresses of layer 2 (Binder tape) cannot be finite at the last curvature "
                                  "level 1e+300: the square of its bending stress there (the modulus 1e+09 times "
                                  "the outer radius 0.0334 times the curvature), of which its von Mises stress is "
                                  "formed, is beyond the range of the numbers",
                                  kAnalysisDataCheck),
                      broken_line("StressComponentCaseCurvatureOf1e300",
                                  gallery("flexible_pipe", "flexible_pipe_stresses.inp"),
                                  "flexible_pipe_stresses.inp", "1.0E6 0.0 0.1 90.0", "1.0E6 0.0 1e300 90.0",
                                  "The curvature 1e+300 is beyond the range of the 4-byte reals in which the "
                                  "result interface file holds it",
                                  "Read main input file")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
