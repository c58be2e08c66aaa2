// The series exports of the short-term helix fatigue analysis, read back through the store
// reader by identifier: which series are written, under which identifiers, in which order,
// and their values against the input series and relations that any correct split of the
// stress must satisfy.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/series_store_reading.hpp"
#include "fatigue/files/result_identifiers.hpp"
#include "short_term_fixture.hpp"

namespace {

using Ids = std::vector<std::string>;

// The identifier of a result without its trailing blanks.
std::string result_id(int icase, int ipos, int ihot) {
  std::string id(kFatigueIdLength, ' ');
  FATIGUE_RESULT_IDENTIFIER(FATIGUE_INPUT_DATA.LAYER, FATIGUE_INPUT_DATA.iht, icase, ipos, ihot, id);
  return std::string(recio::trim_right(id));
}

double largest_magnitude(const std::vector<float>& x) {
  double m = 0.0;
  for (float v : x) m = std::max(m, std::fabs(static_cast<double>(v)));
  return m;
}

using StressExportTest = ShortTermTest;

// The liner under the Z-curvature 0.5 sin(2 pi t / 10): the hot-spot at angle a carries the
// bending stress E r cos(a) times the curvature (E = 3.0e8, r = 0.11, in MPa by 1.0e-6), that
// is 16.5 cos(a) sin(2 pi t / 10). The hot-spots at 90 and 270 degrees carry (almost) none
// and fall below the zero stress criterion: they add no record.
TEST_F(StressExportTest, ThePlainExportHoldsTheStressOfEveryResultWithDamage) {
  ASSERT_TRUE(read_fatigue(
      fatigue_data(kLiner, "ZERO\nkz\nZERO\n", "FATIGUE STRESS EXPORT\nZERO STRESS CRITERION\n1.0\n")));
  const int n = 401;
  const GlobalResponse g = harmonic_response(n, 0.5f, 0.5, 10.0);
  write_global_response("cond", g);
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();

  const Ids expected = {"time",
                        "case1_layer1_hotspot1_fatigue_stress",
                        "case1_layer1_hotspot2_fatigue_stress",
                        "case1_layer1_hotspot4_fatigue_stress",
                        "case1_layer1_hotspot5_fatigue_stress",
                        "case1_layer1_hotspot6_fatigue_stress",
                        "case1_layer1_hotspot8_fatigue_stress"};
  EXPECT_EQ(store_identifiers("cond_stress"), expected);
  const std::vector<std::string> key = file_lines("cond_stress.key");
  EXPECT_EQ(key.front(), " time");
  EXPECT_EQ(key.back(), "end");
  EXPECT_EQ(store_head("cond_stress"), std::make_pair(n, 8));
  EXPECT_EQ(stored_series("cond_stress", "time"), g.series[0]);

  const double pi = 3.141592653589793;
  for (int h : {1, 2, 4, 5, 6, 8}) {
    const std::vector<float> s =
        stored_series("cond_stress", "case1_layer1_hotspot" + std::to_string(h) + "_fatigue_stress");
    ASSERT_EQ(s.size(), static_cast<size_t>(n));
    const double amplitude = 16.5 * std::cos((h - 1) * pi / 4.0);
    // The sign of the bending stress belongs to the model's axes: it is taken from the peak.
    const double sign = (s[5] > 0.0f) == (amplitude > 0.0) ? 1.0 : -1.0;
    for (size_t k = 0; k < s.size(); ++k)
      ASSERT_NEAR(s[k], sign * amplitude * g.series[2][k] / 0.5, 2.0e-5 * 16.5) << "hot-spot " << h << " step " << k;
  }
}

// The debug export of a cylinder adds, once per case, the case's three input series under
// their identifiers before the case's first result, but only when that first result (position
// 1, hot-spot 1) has damage. Case 1 bends about the other axis, so that its hot-spots 1 and 5
// carry no stress: its input series are missing, and so are the two results.
TEST_F(StressExportTest, TheDebugExportAddsTheCaseSeriesOnlyWithTheCasesFirstResult) {
  ASSERT_TRUE(read_fatigue(fatigue_data(kLiner, "kz\nZERO\nZERO\nZERO\nkz\nte\n",
                                        "DEBUG FATIGUE STRESS EXPORT\nZERO STRESS CRITERION\n1.0\n")));
  const int n = 201;
  const GlobalResponse g = harmonic_response(n, 0.5f, 0.5, 10.0, 1.0e3, 5.0e2);
  write_global_response("cond", g);
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();

  Ids expected = {"time"};
  for (int h : {2, 3, 4, 6, 7, 8}) expected.push_back("case1_layer1_hotspot" + std::to_string(h) + "_fatigue_stress");
  for (const char* id : {"ZERO", "kz", "te"}) expected.push_back(id);
  for (int h : {1, 2, 4, 5, 6, 8}) expected.push_back("case2_layer1_hotspot" + std::to_string(h) + "_fatigue_stress");
  EXPECT_EQ(store_identifiers("cond_stress"), expected);
  EXPECT_EQ(store_head("cond_stress"), std::make_pair(n, static_cast<int>(expected.size()) + 1));
  // The case's series as the analysis read them (conversion factors 1).
  EXPECT_EQ(stored_series("cond_stress", "kz"), g.series[2]);
  EXPECT_EQ(stored_series("cond_stress", "te"), g.series[3]);
  EXPECT_EQ(stored_series("cond_stress", "ZERO"), std::vector<float>(n, 0.0f));
}

// The armour layer as a beam layer under the helix model (no friction), at two positions with
// two hot-spots, under a curvature whose plane turns and a varying tension.
class HelixExportTest : public ShortTermTest {
 protected:
  std::string model() const override { return fatigue_test_model_with_beam_layer(); }
  static constexpr int kSteps = 241;
  static std::string data(const std::string& more) {
    return fatigue_data(kArmourWire, "ky\nkz\nte\n",
                        "HELIX MODEL\n0\nHELIX ELEMENT POSITIONS\n2\nCIRCULAR ELEMENT HOTSPOTS\n2\n" + more);
  }
  GlobalResponse response() const {
    GlobalResponse r = harmonic_response(kSteps, 0.5f, 0.02, 10.0, 1.0e5, 2.0e4);
    for (int k = 0; k < kSteps; ++k)
      r.series[1][static_cast<size_t>(k)] = static_cast<float>(0.015 * std::cos(0.37 * k));
    return r;
  }
};

// Per case the resulting curvature and its axis, then the case's input series; per result its
// stress and the four components, which add up to it.
TEST_F(HelixExportTest, TheDebugExportSplitsEveryResultIntoItsComponents) {
  ASSERT_TRUE(read_fatigue(data("DEBUG FATIGUE STRESS EXPORT\n")));
  const GlobalResponse g = response();
  write_global_response("cond", g);
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();

  Ids expected = {"time", "case1_resulting_curvature", "case1_curvature_axis", "ky", "kz", "te"};
  const char* const parts[] = {"_fatigue_stress", "_friction_stress", "_bending_stress",
                               "_axi_tensile_stress", "_axi_bending_stress"};
  for (int p = 1; p <= 2; ++p)
    for (int h = 1; h <= 2; ++h)
      for (const char* part : parts) expected.push_back(result_id(1, p, h) + part);
  ASSERT_EQ(store_identifiers("cond_stress"), expected);
  EXPECT_EQ(store_head("cond_stress"), std::make_pair(kSteps, 27));

  // The curvature vector in polar form, by hand: its size with the sign of the Y-component,
  // and its direction turned into the half-plane of a positive Y-component, in degrees.
  const std::vector<float> size = stored_series("cond_stress", "case1_resulting_curvature");
  const std::vector<float> axis = stored_series("cond_stress", "case1_curvature_axis");
  ASSERT_EQ(size.size(), static_cast<size_t>(kSteps));
  ASSERT_EQ(axis.size(), static_cast<size_t>(kSteps));
  for (size_t k = 0; k < size.size(); ++k) {
    const double y = g.series[1][k], z = g.series[2][k];
    const double r = std::hypot(y, z);
    EXPECT_NEAR(size[k], y < 0.0 ? -r : r, 1.0e-6 * 0.025) << k;
    if (r > 1.0e-6) {
      EXPECT_NEAR(axis[k], std::atan(z / y) * 57.29577951308232, 1.0e-3) << k;
    }
  }
  EXPECT_EQ(stored_series("cond_stress", "ky"), g.series[1]);

  for (int p = 1; p <= 2; ++p) {
    for (int h = 1; h <= 2; ++h) {
      const std::string id = result_id(1, p, h);
      const std::vector<float> total = stored_series("cond_stress", id + "_fatigue_stress");
      const std::vector<float> friction = stored_series("cond_stress", id + "_friction_stress");
      const std::vector<float> bending = stored_series("cond_stress", id + "_bending_stress");
      const std::vector<float> axial = stored_series("cond_stress", id + "_axi_tensile_stress");
      const std::vector<float> axial_bending = stored_series("cond_stress", id + "_axi_bending_stress");
      ASSERT_EQ(total.size(), static_cast<size_t>(kSteps));
      const double scale = largest_magnitude(total);
      ASSERT_GT(scale, 1.0);
      EXPECT_GT(largest_magnitude(bending), 0.1 * scale) << id;
      EXPECT_GT(largest_magnitude(axial), 0.0) << id;
      EXPECT_EQ(largest_magnitude(friction), 0.0) << id << ": no friction in this model";
      for (size_t k = 0; k < total.size(); ++k)
        ASSERT_NEAR(axial[k] + axial_bending[k] + bending[k] + friction[k], total[k], 1.0e-5 * scale)
            << id << " step " << k;
    }
  }
}

// The helix fatigue stress specification scales the components against the run without
// one: the axial parts by the wire's area (a circle of 30 mm) times the stress ratio R, the
// bending parts by the modulus ratio M / E (E = 2.07e11 of the wire); in the tube form every
// part by M / E.
TEST_F(HelixExportTest, TheStressSpecificationScalesTheComponents) {
  const auto components = [&](const std::string& specification) {
    fresh();
    EXPECT_TRUE(read_fatigue(data("DEBUG FATIGUE STRESS EXPORT\n" + specification)));
    write_global_response("cond", response());
    EXPECT_EQ(helix_fatigue("cond"), 0) << printed_text();
    const std::string id = result_id(1, 2, 2);
    return std::vector<std::vector<float>>{stored_series("cond_stress", id + "_axi_tensile_stress"),
                                           stored_series("cond_stress", id + "_axi_bending_stress"),
                                           stored_series("cond_stress", id + "_bending_stress")};
  };
  const std::vector<std::vector<float>> plain = components("");
  const double area = 3.141592653589793 * 0.03 * 0.03 / 4.0;
  const struct {
    const char* specification;
    double axial_factor, bending_factor;
  } cases[] = {{"HELIX FATIGUE STRESS SPECIFICATION\n0.5 0.03 1.0e11\n", area * 0.5, 1.0e11 / 2.07e11},
               {"HELIX FATIGUE STRESS SPECIFICATION\nTUBE 0.03 1.0e11\n", 1.0e11 / 2.07e11,
                1.0e11 / 2.07e11}};
  for (const auto& c : cases) {
    const std::vector<std::vector<float>> scaled = components(c.specification);
    for (size_t part = 0; part < 3; ++part) {
      const double factor = part == 0 ? c.axial_factor : c.bending_factor;
      ASSERT_EQ(scaled[part].size(), plain[part].size());
      const double tolerance = 2.0e-6 * largest_magnitude(plain[part]) * factor;
      ASSERT_GT(largest_magnitude(plain[part]), 0.0) << part;
      for (size_t k = 0; k < plain[part].size(); ++k)
        ASSERT_NEAR(scaled[part][k], plain[part][k] * factor, tolerance)
            << c.specification << "part " << part << " step " << k;
    }
  }
}

// The local helix response export: per case and position (numbered across the cases) the local
// curvatures, the element's axial force and its contact load, 4 records each after the time;
// record 1 holds the true count after the last call. The axial force is the axial and friction
// stresses times the wire's area, and the listing's contact pressure statistics (once per case)
// are those of the exported contact load.
TEST_F(HelixExportTest, TheLocalResponseExportHoldsFourSeriesAPosition) {
  ASSERT_TRUE(read_fatigue(fatigue_data(
      kArmourWire, "ky\nkz\nte\nkz\nky\nte\n",
      "HELIX MODEL\n0\nHELIX ELEMENT POSITIONS\n2\nCIRCULAR ELEMENT HOTSPOTS\n3\n"
      "LOCAL HELIX RESPONSE EXPORT\nwire_response\nSTRUCTURAL\nDEBUG FATIGUE STRESS EXPORT\n")));
  write_global_response("cond", response());
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();

  Ids expected = {"time"};
  for (int k = 1; k <= 4; ++k)
    for (const char* part : {"_hcurv2", "_hcurv3", "_haxf", "_ecpress"})
      expected.push_back("case" + std::to_string(k) + part);
  EXPECT_EQ(store_identifiers("cond_wire_response"), expected);
  EXPECT_EQ(file_lines("cond_wire_response.key").back(), "END");
  EXPECT_EQ(store_head("cond_wire_response"), std::make_pair(kSteps, 18));

  const double area = 3.141592653589793 * 0.03 * 0.03 / 4.0;
  // Case 2, position 1 is the third position of the store.
  const std::string id = result_id(2, 1, 1);
  const std::vector<float> force = stored_series("cond_wire_response", "case3_haxf");
  const std::vector<float> axial = stored_series("cond_stress", id + "_axi_tensile_stress");
  const std::vector<float> friction = stored_series("cond_stress", id + "_friction_stress");
  ASSERT_EQ(force.size(), static_cast<size_t>(kSteps));
  ASSERT_EQ(axial.size(), static_cast<size_t>(kSteps));
  const double scale = largest_magnitude(force);
  ASSERT_GT(scale, 0.0);
  for (size_t k = 0; k < force.size(); ++k)  // the stresses are in MPa (factor 1.0e-6)
    ASSERT_NEAR(force[k], (axial[k] + friction[k]) / 1.0e-6 * area, 1.0e-5 * scale) << k;

  const std::vector<std::string> log = printed();
  int blocks = 0;
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i] != "     Helix contact pressure statistics ") continue;
    ++blocks;
    ASSERT_LT(i + 4, log.size());
    const std::vector<float> load = stored_series("cond_wire_response", "case" + std::to_string(2 * blocks - 1) + "_ecpress");
    double mean = 0.0;
    for (float v : load) mean += v;
    mean /= static_cast<double>(load.size());
    float printed_mean = 0.0f;
    ASSERT_EQ(std::sscanf(log[i + 3].c_str(), " Mean value....................: %f", &printed_mean), 1) << log[i + 3];
    EXPECT_NEAR(printed_mean, mean, 1.0e-5 * std::max(1.0, std::fabs(mean)));
  }
  EXPECT_EQ(blocks, 2);
}

// An export that cannot be made (its name taken by a folder, or by the other export's open
// file when the local response is named "stress") ends the analysis with the file's name on
// the listing.
TEST_F(HelixExportTest, AnExportThatCannotBeOpenedEndsTheAnalysis) {
  const struct {
    const char* keywords;
    const char* folder;  // nullptr: no folder made
    const char* unit;
    const char* name;
    const char* reason;
  } cases[] = {
      {"FATIGUE STRESS EXPORT\n", "cond_stress.ts", "   91", "cond_stress.ts", nullptr},
      {"DEBUG FATIGUE STRESS EXPORT\n", "cond_stress.key", "   92", "cond_stress.key", nullptr},
      {"LOCAL HELIX RESPONSE EXPORT\nresp\nSTRUCTURAL\n", "cond_resp.ts", "   97", "cond_resp.ts", nullptr},
      {"LOCAL HELIX RESPONSE EXPORT\nresp\nSTRUCTURAL\n", "cond_resp.key", "   98", "cond_resp.key", nullptr},
      {"FATIGUE STRESS EXPORT\nLOCAL HELIX RESPONSE EXPORT\nstress\nSTRUCTURAL\n", nullptr, "   97",
       "cond_stress.ts", "     The file is in use by the run"},
  };
  for (const auto& c : cases) {
    fresh();
    if (c.folder != nullptr) std::filesystem::create_directory(c.folder);
    ASSERT_TRUE(read_fatigue(data(c.keywords)));
    write_global_response("cond", response());
    EXPECT_EQ(helix_fatigue("cond"), -1) << c.name;
    std::vector<std::string> block = {"     ** Error in routine ST_FPROS **", "     File open Error",
                                      std::string("     File Unit.....: ") + c.unit,
                                      std::string("     File name.....: ") + c.name};
    if (c.reason != nullptr) block.push_back(c.reason);
    EXPECT_TRUE(has_block(printed(), block)) << printed_text();
  }
}

// The component statistics of the listing are those of the exported series (mean, standard
// deviation, minimum, maximum, worked out here); a beam layer lists the five rows, a tendon
// layer (whose elements do not bend) the total, friction and axial tensile stress only.
class ComponentStatisticsTest : public ShortTermTest {
 protected:
  // A heading line: five blanks, then each field after two blanks.
  static std::string columns(std::initializer_list<std::string> fields) {
    std::string line = "     ";
    for (const std::string& f : fields) line += "  " + f;
    return line;
  }
  bool beam_ = true;
  std::string model() const override {
    return beam_ ? fatigue_test_model_with_beam_layer() : std::string(kFatigueTestModel);
  }
};

TEST_F(ComponentStatisticsTest, TheRowsFollowTheLayerTypeAndHoldTheExportedSeriesStatistics) {
  const struct {
    bool beam;
    std::vector<std::pair<std::string, std::string>> rows;  // row name, exported ending
  } cases[] = {
      {true,
       {{"Total stress        ", "_fatigue_stress"},
        {"Bending stress      ", "_bending_stress"},
        {"Friction stress     ", "_friction_stress"},
        {"Axi - tensile stress", "_axi_tensile_stress"},
        {"Axi - bending stress", "_axi_bending_stress"}}},
      {false,
       {{"Total stress        ", "_fatigue_stress"},
        {"Friction stress     ", "_friction_stress"},
        {"Axi - tensile stress", "_axi_tensile_stress"}}},
  };
  for (const auto& c : cases) {
    beam_ = c.beam;
    fresh();
    ASSERT_TRUE(read_fatigue(fatigue_data(
        kArmourWire, "ky\nkz\nte\n",
        "HELIX MODEL\n0\nHELIX ELEMENT POSITIONS\n1\nCIRCULAR ELEMENT HOTSPOTS\n1\n"
        "DEBUG FATIGUE STRESS EXPORT\nFATIGUE STRESS COMPONENT STATISTICS\n")));
    GlobalResponse g = harmonic_response(241, 0.5f, 0.02, 10.0, 1.0e5, 2.0e4);
    for (size_t k = 0; k < 241; ++k) g.series[1][k] = static_cast<float>(0.015 * std::cos(0.37 * static_cast<double>(k)));
    write_global_response("cond", g);
    ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();

    const std::vector<std::string> log = printed();
    const std::vector<std::string> head = {
        "     Nominal fatigue stress component statistics ",
        "     -------------------------------------------",
        "",
        columns({"Stress component    ", "    mean    ", "  standard  ", "   minimun  ", "   maximum  "}),
        columns({std::string(20, ' '), "    value   ", "  deviation ", "   value    ", "   value    "})};
    ASSERT_TRUE(has_block(log, head)) << printed_text();
    size_t i = 0;
    while (log[i] != head[0]) ++i;
    i += head.size();
    while (i < log.size() && recio::trim_right(log[i]).empty()) ++i;
    const std::string id = result_id(1, 1, 1);
    for (const auto& [name, ending] : c.rows) {
      ASSERT_LT(i, log.size());
      ASSERT_EQ(log[i].substr(0, 27), "       " + name) << log[i];
      double printed_values[4];
      ASSERT_EQ(std::sscanf(log[i].c_str() + 27, "%lf %lf %lf %lf", &printed_values[0], &printed_values[1],
                            &printed_values[2], &printed_values[3]),
                4)
          << log[i];
      const std::vector<float> x = stored_series("cond_stress", id + ending);
      ASSERT_EQ(x.size(), 241u);
      double sum = 0.0, lo = x[0], hi = x[0];
      for (float v : x) {
        sum += v;
        lo = std::min(lo, static_cast<double>(v));
        hi = std::max(hi, static_cast<double>(v));
      }
      const double mean = sum / 241.0;
      double squares = 0.0;
      for (float v : x) squares += (v - mean) * (v - mean);
      const double sd = std::sqrt(squares / 240.0);
      const double scale = std::max({std::fabs(lo), std::fabs(hi), 1.0e-3});
      EXPECT_NEAR(printed_values[0], mean, 1.0e-5 * scale) << name;
      EXPECT_NEAR(printed_values[1], sd, 1.0e-5 * scale) << name;
      EXPECT_NEAR(printed_values[2], lo, 1.0e-5 * scale) << name;
      EXPECT_NEAR(printed_values[3], hi, 1.0e-5 * scale) << name;
      ++i;
    }
    EXPECT_TRUE(i >= log.size() || recio::trim_right(log[i]).empty() || log[i].substr(0, 7) != "       ")
        << "a further row: " << log[i];
  }
}

}  // namespace
