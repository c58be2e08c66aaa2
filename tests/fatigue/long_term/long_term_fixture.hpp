#pragma once
// The fatigue analysis over conditions whose short-term results are read from damage files
// (".sfd") and distribution files (".dis") that the tests write with the short-term writers.
// The fatigue data are set directly: an element of layer 2, component 1, under a tube model
// (identifiers without positions) unless a test sets the helix model; one SN curve "wire"
// N = 1e12 S^-3 (one segment, no cut-off), so that the damage of n cycles of range S is
// n S^3 / 1e12 by Miner's rule.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../../support/fatigue_step_reads.hpp"
#include "../fatigue_test_fixture.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/result_identifiers.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "framework/settings/interface_units.hpp"
#include "platform/fixed_text.hpp"
#include "platform/list_input.hpp"

namespace long_term {

constexpr double kYear = 31536000.0;
constexpr double kSnA = 1.0e12;

// Miner's damage of n cycles of range s on the curve "wire".
inline double miner(double n, double s) { return n * s * s * s / kSnA; }

// One result of a short-term damage file.
struct SfdResult {
  SfdResult(float r, float l) : rate(r), largest(l) {}
  SfdResult(float r, float l, float sd) : rate(r), largest(l), deviation(sd) {}
  float rate;                      // damage per unit time
  float largest;                   // largest stress range
  std::optional<float> deviation;  // with the short-term uncertainty assessment
};

class LongTermTest : public FatigueTest {
 protected:
  static constexpr int kInterface = 61;

  void SetUp() override {
    FatigueTest::SetUp();
    interface_.emplace(kInterface);
    ASSERT_EQ(interface_->open_status(), 0);
    SnCurveData& sn = SN_CURVE_DATA;
    sn.SN_CURVE_COUNT = 1;
    sn.SN_CURVE_ID[0] = recio::fixed("wire", kSnCurveIdLength);
    sn.SN_SEGMENT_COUNT[0] = 1;
    sn.SN_SEGMENT_TABLE[0][0] = static_cast<float>(kSnA);
    sn.SN_SEGMENT_TABLE[0][1] = 3.0f;
    sn.SN_SEGMENT_TABLE[0][2] = 0.0f;
    set_data(1, 2);
  }
  void TearDown() override {
    interface_.reset();
    FatigueTest::TearDown();
  }

  // ncase cases, nhot hot-spots, npos positions; stress method 2 (tube) or 1 (helix).
  static void set_data(int ncase, int nhot, int npos = 1, int method = 2) {
    FatigueInputData& f = FATIGUE_INPUT_DATA;
    f.LAYER = 2;
    f.iht = 1;
    f.ISNCURVE = 1;
    f.STRESS_METHOD = method;
    f.NCASE = ncase;
    f.NHOT = nhot;
    f.NPOS = npos;
    f.SCF = 1.0f;
    f.TCF = 1.0f;
  }
  static int nres() {
    const FatigueInputData& f = FATIGUE_INPUT_DATA;
    return f.NCASE * f.NPOS * f.NHOT;
  }
  // The identifiers of the current data in result order, without trailing blanks.
  static std::vector<std::string> identifiers() {
    const FatigueInputData& f = FATIGUE_INPUT_DATA;
    std::vector<std::string> ids;
    std::string id;
    for (int c = 1; c <= f.NCASE; ++c)
      for (int p = 1; p <= f.NPOS; ++p)
        for (int h = 1; h <= f.NHOT; ++h) {
          FATIGUE_RESULT_IDENTIFIER(f.LAYER, f.iht, c, p, h, id);
          ids.emplace_back(recio::trim_right(id));
        }
    return ids;
  }
  static void add_condition(const std::string& name, float weight, int mode = 0) {
    FatigueConditionData& c = FATIGUE_CONDITION_DATA;
    std::string padded = name;
    if (padded.size() < kConditionNameLength) padded.resize(kConditionNameLength, ' ');
    c.CONDITION_NAME.push_back(padded);
    c.CONDITION_WEIGHT.push_back(weight);
    c.CONDITION_MODE.push_back(mode);
    c.CONDITION_H.push_back(0.0f);
    c.CONDITION_T.push_back(0.0f);
    ++c.NCOND;
  }
  // "<name>.sfd" as the short-term processing writes it, for the results of ids (the current
  // data's when empty).
  static void write_sfd(const std::string& name, float duration,
                        const std::vector<SfdResult>& results, std::vector<std::string> ids = {}) {
    constexpr int kUnit = 95;
    if (ids.empty()) ids = identifiers();
    ASSERT_EQ(CREATE_SFD_FILE(kUnit, name + ".sfd"), 0);
    ASSERT_EQ(WRITE_SFD_LEADING_VALUE(kUnit, duration, SfdLayout::ShortTerm), 0);
    for (size_t k = 0; k < ids.size(); ++k) {
      const SfdResult& r = results[k];
      float v[4] = {r.rate, r.largest, r.rate, r.deviation.value_or(0.0f)};
      ASSERT_EQ(WRITE_SFD_RESULT(kUnit, ids[k], v, r.deviation ? 4 : 2, SfdLayout::ShortTerm), 0);
    }
    recio::close_unit(kUnit);
  }
  // "<name>_cycles.dis" with distribution k over limits[k] holding counts[k].
  static void write_dis(const std::string& name, const std::vector<std::vector<float>>& limits,
                        const std::vector<std::vector<float>>& counts) {
    constexpr int kUnit = 96;
    const int nclas = static_cast<int>(counts.front().size());
    ASSERT_EQ(CREATE_DIS_FILE(kUnit, name + "_cycles.dis", nclas, static_cast<int>(counts.size())),
              0);
    for (size_t k = 0; k < counts.size(); ++k)
      ASSERT_EQ(WRITE_DISTRIBUTION(kUnit, static_cast<int>(k) + 1, nclas, limits[k].data(),
                                   counts[k].data()),
                0);
    recio::close_unit(kUnit);
  }

  // The analysis alone, its conditions' files left to it by the read of its step (a
  // condition analysed here has no key list and fails).
  int run_analysis() {
    const FatigueConditionsRead read = conditions_files_left_to_the_analysis();
    int status = 99;
    FATIGUE_ANALYSIS(&read, kPrint, kScreen, status);
    return status;
  }

  std::vector<std::string> interface_lines() const { return interface_->lines(); }

  // The values of a free-format line.
  template <class... T>
  static void read_line(const std::string& line, T&... values) {
    ASSERT_EQ(recio::read_list(line, values...).outcome, recio::ListOutcome::AllRead) << line;
  }

  // The accumulated damage of every result from the last block " FATIGUE DAMAGE".
  std::vector<double> interface_damage() const {
    const std::vector<std::string> lines = interface_lines();
    std::vector<double> damage;
    size_t k = lines.size();
    while (k > 0 && lines[k - 1] != " ** icase  ipos   ihot    fdam") --k;
    for (; k > 0 && k < lines.size() && static_cast<int>(damage.size()) < nres(); ++k) {
      int c, p, h;
      float d;
      read_line(lines[k], c, p, h, d);
      damage.push_back(d);
    }
    return damage;
  }

 private:
  std::optional<UnitCapture> interface_;
};

using Values = std::vector<float>;

// Conditions with stress-range distributions: four fixed classes of 10 up to 40, the stress
// correction factor 1.25.
inline const Values kLimits = {0, 10, 20, 30, 40};
inline constexpr double kShape[4] = {0.1, 0.05, 0.02, 0.01};  // cycles per second of the classes
inline constexpr float kSf = 1.25f;                           // SCF 1.25, TCF 1

// Counts per second of result j in condition i (both from 0): growing with both.
inline double count(int i, int j, int k) { return (i + 1) * (j + 1) * kShape[k]; }
inline double mid(int k) {
  return 0.5 * (kLimits[static_cast<size_t>(k)] + kLimits[static_cast<size_t>(k) + 1]);
}

class DistributionConditionsTest : public LongTermTest {
 protected:
  void SetUp() override {
    LongTermTest::SetUp();
    FatigueInputData& f = FATIGUE_INPUT_DATA;
    f.CYCLE_DISTRIBUTION = 1;
    f.CLASS_LIMIT_MODE = 1;
    f.NCLASS = 4;
    f.SCF_CLASSES = 1;
  }
  // Two conditions of weight 0.5 whose damage files and distributions agree: the damage rate
  // of a result is the Miner sum of its counts per second at the class mid-ranges times SF.
  void write_conditions(int ncase, int nhot, const std::string& folder = "",
                        const std::string& stem = "sea", float duration = 600.0f) {
    set_data(ncase, nhot);
    FATIGUE_INPUT_DATA.SCF = kSf;
    for (int i = 0; i < 2; ++i) {
      const std::string name = stem + std::to_string(i + 1);
      std::vector<SfdResult> results;
      std::vector<Values> limits, counts;
      for (int j = 0; j < nres(); ++j) {
        double rate = 0.0;
        Values c;
        for (int k = 0; k < 4; ++k) {
          c.push_back(static_cast<float>(count(i, j, k)));
          rate += miner(count(i, j, k), kSf * mid(k));
        }
        results.emplace_back(static_cast<float>(rate), 40.0f * kSf);
        limits.push_back(kLimits);
        counts.push_back(c);
      }
      write_sfd(folder + name, duration, results);
      write_dis(folder + name, limits, counts);
      add_condition(name, 0.5f);
    }
  }
};

// Whether two values agree within a relative tolerance.
inline bool near_rel(double a, double b, double tol = 1e-6) {
  return std::abs(a - b) <= tol * std::max(std::abs(a), std::abs(b));
}

}  // namespace long_term
