#pragma once
// The short-term helix fatigue analysis run in a working folder on the small model and SN
// library of fatigue_test_model.hpp, solved axi-symmetrically with the ends held against
// twist, with fatigue data read by the fatigue input reader and global response files
// written by the test.
#include <cmath>
#include <string>
#include <vector>

#include "../../support/fatigue_step_reads.hpp"
#include "../../support/fatigue_test_model.hpp"
#include "../../support/global_response_files.hpp"
#include "../fatigue_test_fixture.hpp"
#include "axisym/axisym_analyses.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "model/model_readers.hpp"

// A fatigue data file of the cases given as (Y-curvature, Z-curvature, tension) identifier
// lines; `element` names the element (with its SN curve and SCF), `more` adds keywords.
inline std::string fatigue_data(const std::string& element, const std::string& cases,
                                const std::string& more = "") {
  return element + more + "FATIGUE LOAD CASES\n" + cases + "END FATIGUE LOAD CASES\nEND\n";
}
// The liner (layer 1, a thick cylinder of outer radius 0.11 and E 3.0e8) on "wire-air".
inline const std::string kLiner = "FATIGUE ANALYSIS CYLINDER\n1\nwire-air\n1.2\n";
// The 30 mm armour wire of the tendon layer 2 on "wire-air".
inline const std::string kArmourWire = "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.2\n";

// Cycles to failure of the range s (MPa) on "wire-air": log10 a1 = 12.164 with m = 3 down to
// 1.0E7 cycles, then m = 5 (textbook bi-linear curve, no cut-off).
inline double wire_air_cycles(double s) {
  const double a1 = std::pow(10.0, 12.164);
  const double knee = std::cbrt(a1 / 1.0e7);
  return s >= knee ? a1 * std::pow(s, -3.0) : 1.0e7 * std::pow(knee / s, 5.0);
}

// n steps of dt from 0 of the series "time", "kz" = amplitude sin(2 pi t / period), "ky"
// (zero) and "te" = tension + tension_amplitude sin(2 pi t / period).
inline GlobalResponse harmonic_response(int n, float dt, double amplitude, double period,
                                        double tension = 0.0, double tension_amplitude = 0.0) {
  GlobalResponse r;
  r.identifiers = {"time", "ky", "kz", "te"};
  r.series.assign(4, std::vector<float>(static_cast<size_t>(n), 0.0f));
  r.series[0] = time_axis(static_cast<size_t>(n), dt);
  const double two_pi = 6.283185307179586;
  for (int k = 0; k < n; ++k) {
    const double phase = two_pi * static_cast<double>(k) * dt / period;
    r.series[2][static_cast<size_t>(k)] = static_cast<float>(amplitude * std::sin(phase));
    r.series[3][static_cast<size_t>(k)] =
        static_cast<float>(tension + tension_amplitude * std::sin(phase));
  }
  return r;
}

class ShortTermTest : public FatigueTest {
 protected:
  static constexpr int kModelPrint = 31;  // the model, library and input messages, kept apart

  // The cross-section model of the test.
  virtual std::string model() const { return kFatigueTestModel; }

  void SetUp() override {
    FatigueTest::SetUp();
    UnitCapture log(kModelPrint);
    write("model.csd", model());
    write("sn.lib", kFatigueTestLibrary);
    std::string csd = "model.csd", lib = "sn.lib";
    int status = 99;
    int unit = 12;
    READ_CROSS_SECTION(unit, kModelPrint, csd, 1, -1, status);
    ASSERT_EQ(status, 0) << log.text();
    READ_SN_LIBRARY(12, kModelPrint, 1, lib, 0, status);
    ASSERT_EQ(status, 0) << log.text();
    double t = 0.0, m = 0.0;
    int bc[3] = {0, 1, 0};
    RIZODO3(1, t, m, bc, 0, 0, -1, status, kModelPrint);
    ASSERT_EQ(status, 0) << log.text();
  }

  // A new run for the next case of a table: the whole run state reset, a new working folder
  // and print unit, the model solved again.
  void fresh() {
    TearDown();
    SetUp();
  }

  // Reads the fatigue data of the text; false (with the messages) when the reader refuses it.
  ::testing::AssertionResult read_fatigue(const std::string& text) {
    UnitCapture log(kModelPrint);
    write("fatigue.dat", text);
    std::string name = "fatigue.dat";
    int status = 99;
    READ_FATIGUE_INPUT(12, kModelPrint, 1, name, kScreen, status);
    if (status == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << log.text();
  }

  // HELIX_FATIGUE on "<generic>.key"/".ts" after the read of the key file, as a run makes
  // it; output_name (in and out) as the caller gives it.
  int helix_fatigue(const std::string& generic, std::string& output_name) {
    std::string name = generic;
    return read_and_run_helix_fatigue(name, output_name, kPrint);
  }
  int helix_fatigue(const std::string& generic) {
    std::string output = generic;
    return helix_fatigue(generic, output);
  }

  static const FatigueInputData& f() { return FATIGUE_INPUT_DATA; }
};
