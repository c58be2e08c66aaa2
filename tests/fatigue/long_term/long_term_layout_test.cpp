// The long-term listings and interface blocks line for line against gfortran's rendering of
// their layouts: the tables of the listing, the results listing with the distributions and
// the short-term uncertainty, the manager copy, the two result interface blocks and the
// screen rows. The tables that other routines print (damage and life per hot-spot,
// contributions per condition, the SN curve) are taken as those routines print them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../../support/layout_case_file.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "fatigue/kernels/damage_tables.hpp"
#include "fatigue/sn/sn_curve_listing.hpp"
#include "fatigue/sn/sn_damage.hpp"
#include "framework/settings/progress_flag.hpp"
#include "long_term_fixture.hpp"
#include "numerics/kit/array_ops.hpp"
#include "numerics/kit/sorting.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/report/matrix_blocks.hpp"
#include "numerics/store/distribution_by_identifier.hpp"

namespace long_term {
namespace {

using layout_cases::CaseList;
using Lines = std::vector<std::string>;

// The print routines draw their expected tables on this second unit, so they stay apart from the
// unit that receives the manager copy during the run.
constexpr int kManager = 58;
constexpr int kTableUnit = 44;

// What a routine prints, line by line, as literal records.
void printed_by(CaseList& c, const std::function<void(int)>& print) {
  {
    // The capture lives only within this block. Each captured line is replayed as a literal "(A)"
    // record, so these tables are checked for place and arguments, while their own layout is taken
    // as the routine prints it.
    UnitCapture capture(kTableUnit);
    print(kTableUnit);
    for (const std::string& line : capture.lines()) c.layout("(A)").t(line);
  }
}

void indented(CaseList& c, const std::string& text) { c.layout("(5X,A)").t(text); }
// The number of dashes is given apart from the text because the two need not agree: "Accumulated
// Fatigue Damage :" has 28 characters over 27 dashes, and the sorted contributions have 53 over
// 54.
void title(CaseList& c, const std::string& text, int dashes) {
  c.empty(2);
  indented(c, text);
  indented(c, std::string(static_cast<size_t>(dashes), '-'));
  c.empty(1);
}
void box(CaseList& c, const std::string& text) {
  c.empty(2);
  indented(c, std::string(55, '-'));
  indented(c, text);
  indented(c, std::string(55, '-'));
  c.empty(1);
}

// The results of the run as the listings show them, worked out from its inputs.
struct Results {
  int ncase = 2, nhot = 2, ncond = 2;
  // Results run with the hot-spot fastest, then the case. There is one position, so it has no
  // place in the index.
  std::vector<float> damage, deviation;    // per result
  std::vector<int> hot, order;             // per case
  std::vector<float> life, contributions;  // per case; (ncond, ncase)
  std::vector<std::string> ids;
  std::vector<Values> limits, counts, class_damage;  // reported distributions, by rank
  // The damage at the critical hot-spot of case c, counted from 1. With hot = 2 and nhot = 2, case
  // 2 gives index 2 - 1 + 2 * 1 = 3. It needs hot to be filled first.
  float damage_at(int c) const {
    return damage[static_cast<size_t>(hot[static_cast<size_t>(c - 1)] - 1 + nhot * (c - 1))];
  }
};

class LongTermLayout : public DistributionConditionsTest {
 protected:
  // The manager unit is set after the base set-up and before a test runs the analysis, so that the
  // manager copy lands in this capture.
  void SetUp() override {
    DistributionConditionsTest::SetUp();
    manager_.emplace(kManager);
    MANAGER_INTERFACE_UNIT = kManager;
  }
  void TearDown() override {
    manager_.reset();
    DistributionConditionsTest::TearDown();
  }

  // Two cases of two hot-spots, two conditions of weight 0.5, with the deviations 0.1 of the
  // damage rates.
  Results run_case() {
    FATIGUE_CONDITION_DATA.SHORT_TERM_UNCERTAINTY_SWITCH = 1;
    // This registers the conditions and writes both kinds of file, but the damage files carry no
    // deviations yet.
    write_conditions(2, 2);
    Results r;
    r.ids = identifiers();
    r.damage.assign(4, 0.0f);
    std::vector<float> variance(4, 0.0f);
    std::vector<std::vector<float>> records;
    const float time = FATIGUE_INPUT_DATA.ACCUMULATION_TIME;
    for (int i = 0; i < 2; ++i) {
      std::vector<SfdResult> results;
      std::vector<float> record;
      for (int j = 0; j < 4; ++j) {
        // For i = j = 0 the ranges are 6.25, 18.75, 31.25 and 43.75, and the rate is about 1.80e-9
        // per second. Other results scale it by (i + 1)(j + 1).
        double rate = 0.0;
        for (int k = 0; k < 4; ++k) rate += miner(count(i, j, k), kSf * mid(k));
        results.emplace_back(static_cast<float>(rate), 50.0f, static_cast<float>(0.1 * rate));
      }
      const std::string name = "sea" + std::to_string(i + 1);
      // Writes the damage file again under the same name, now with four values per result. The
      // distribution files stay, and no condition is added, so NCOND remains 2.
      write_sfd(name, 600.0f, results);
      // The values as the file gives them back.
      const Lines lines = file_lines(name + ".sfd");
      for (int j = 0; j < 4; ++j) {
        float rate, largest, mean, sd;
        // Result j has its values at index 2 + 2j: two leading lines, then two lines per result.
        // Reading them back carries the rounding of the file's text into the expected numbers.
        read_line(lines[static_cast<size_t>(2 + 2 * j)], rate, largest, mean, sd);
        // Condition weight times accumulation time turns a damage rate into the condition's share
        // of the accumulated damage. The sums are kept in single precision.
        const float f = 0.5f * time;
        record.push_back(rate * f);
        r.damage[static_cast<size_t>(j)] += rate * f;
        // Variances add over the conditions, as for independent deviations. With rates r and 2r,
        // weights 0.5 and deviations of a tenth, the coefficient of variation is sqrt(0.05^2 +
        // 0.1^2) / 1.5, about 0.075.
        variance[static_cast<size_t>(j)] += (sd * f) * (sd * f);
      }
      records.push_back(record);
    }
    for (float v : variance) r.deviation.push_back(std::sqrt(v));
    // The damage grows with the hot-spot number: hot-spot 2 is critical in both cases.
    r.hot = {2, 2};
    for (int c = 1; c <= 2; ++c) r.life.push_back(SAFE_RECIPROCAL(r.damage_at(c)));
    r.order.assign(2, 0);
    // The order holds case numbers from 1. The critical results have the factors j + 1 = 2 and 4,
    // so case 1 lives twice as long as case 2 and there is no tie.
    SORT_INDEX_R(2, r.life.data(), r.order.data());
    // The condition runs fastest, as in a Fortran array (ncond, ncase). Index 1 + 2(c - 1) is
    // hot-spot 2 of case c, and the shares are about 33.3 and 66.7 percent in both cases.
    for (int c = 1; c <= 2; ++c)
      for (int i = 0; i < 2; ++i)
        r.contributions.push_back(
            records[static_cast<size_t>(i)][static_cast<size_t>(1 + 2 * (c - 1))] * 100.0f /
            r.damage_at(c));
    // The flag and the screen capture must both be in place before the analysis starts, since the
    // test compares the screen rows afterwards.
    PROGRESS_FLAG = 1;
    capture_screen();
    EXPECT_EQ(run_analysis(), 0) << printed_text();
    // The accumulated distributions of the critical results, by rank.
    int irecl, status;
    // The distributions are read from the file the run has left, not worked out from the inputs,
    // so the comparison covers how they are shown.
    OPEN_EXDAF2("accumulated_distributions.dis", 110, irecl, -1, status);
    const SnCurveData& sn = SN_CURVE_DATA;
    for (int rank = 1; rank <= 2; ++rank) {
      const int c = r.order[static_cast<size_t>(rank - 1)];
      // Four classes have five limits, since neighbouring classes share one.
      Values l(5), n(4), d(4);
      READ_DIST(r.ids.data(), 4, r.ids[static_cast<size_t>(1 + 2 * (c - 1))], 4, 110, l.data(),
                n.data(), status, -1);
      for (int k = 0; k < 4; ++k) {
        // The file holds cycles per second; the listings show the cycles in the accumulation time.
        n[static_cast<size_t>(k)] *= time;
        // The limits in the file are without the correction factor, so it enters here with the
        // class middle: 0 to 10 gives 0.625 * 10 = 6.25.
        const float s = (kSf * 0.5f) * (l[static_cast<size_t>(k)] + l[static_cast<size_t>(k) + 1]);
        d[static_cast<size_t>(k)] =
            SN_CYCLE_DAMAGE(SnCurve{0, 1, sn.SN_SEGMENT_TABLE[0].data()}, s) *
            n[static_cast<size_t>(k)];
      }
      r.limits.push_back(l);
      r.counts.push_back(n);
      r.class_damage.push_back(d);
    }
    recio::close_unit(110);
    return r;
  }

  // The rows follow the given case numbers, so one helper serves both the table in case order and
  // the sorted one. The maximum cycle is the 50 written to the damage files.
  void life_table(CaseList& c, const Results& r, const std::string& heading, int dashes,
                  const std::vector<int>& cases) {
    title(c, heading, dashes);
    indented(c, "Case       Fatigue      Maximum       Critical      Critical");
    indented(c, "number     life         cycle         hot-spot      position");
    c.empty(1);
    for (int k : cases)
      c.layout("(5X,I4,5X,G10.4,5X,G10.4,5X,I4,10X,I4)")
          .i(k)
          .r(r.life[static_cast<size_t>(k - 1)])
          .r(50.0f)
          .i(r.hot[static_cast<size_t>(k - 1)])
          .i(1);
  }
  void distribution(CaseList& c, const Results& r, int rank) {
    const int icase = r.order[static_cast<size_t>(rank - 1)];
    c.empty(2);
    indented(c, std::string(29, '='));
    c.layout("(5X,'Criticality ranking....: ',I3)").i(rank);
    c.layout("(5X,'Case number............: ',I3)").i(icase);
    c.layout("(5X,'Hot-spot number........: ',I3)").i(2);
    c.layout("(5X,'Location number........: ',I3)").i(1);
    indented(c, std::string(29, '='));
    c.empty(1);
    c.empty(3);
    // A text shorter than its A12 field is set to the right: "Number of " has 10 characters and
    // gets two blanks in front, while the titles padded to 12 fill their fields. The trailing
    // blanks therefore matter.
    c.layout("(5X,A12,2X,A12,2X,A12,2X,A12)")
        .t("Lower class ")
        .t("Upper class ")
        .t("Number of ")
        .t("Damage      ");
    c.layout("(5X,A12,2X,A12,2X,A12,2X,A12)")
        .t("limit (scf) ")
        .t("limit (scf) ")
        .t("cycles    ")
        .t("(scf incl.)");
    c.empty(2);
    const size_t k = static_cast<size_t>(rank - 1);
    float total = 0.0f;
    for (size_t j = 0; j < 4; ++j) {
      // The limits are shown with the correction factor, so the first class reads 0 to 12.5
      // instead of 0 to 10.
      c.layout("(10X,G12.6,2X,G12.6,2X,G12.6,2X,G12.6)")
          .r(r.limits[k][j] * kSf)
          .r(kSf * r.limits[k][j + 1])
          .r(r.counts[k][j])
          .r(r.class_damage[k][j]);
      total += r.class_damage[k][j];
    }
    c.empty(1);
    c.layout("(5X,'Total fatigue damage (from cycle distribution).. : ',G12.6)").r(total);
    c.layout("(5X,'Fatigue life  (from cycle distribution)......... : ',G12.6)")
        .r(SAFE_RECIPROCAL(total));
    // This life comes from the damage files, the one above from the class sum. They agree closely
    // because the fixture derives the damage rates from the same class middles.
    c.layout("(5X,'Fatigue life  (all individual cycles ).......... : ',G12.6)")
        .r(r.life[static_cast<size_t>(icase - 1)]);
    c.empty(1);
  }

  // An ASSERT here ends only this helper, so a rendering error in one listing still lets the test
  // go on to the next ones.
  static void expect_rendered(const Lines& ours, const CaseList& expected) {
    std::string error;
    const Lines rendered = layout_cases::gfortran_lines(expected.cases(), error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(layout_cases::first_difference(ours, rendered), "");
  }

  std::optional<UnitCapture> manager_;
};

TEST_F(LongTermLayout, ListingsInterfaceBlocksAndScreen) {
  // The skip comes before the run, as no expected line can be made without gfortran.
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  const Results r = run_case();
  const std::vector<int> in_order = {1, 2};
  int nb = 10;

  // The tables of the listing.
  std::vector<float> hotspot_damage = r.damage;  // one position: the damage itself
  CaseList listing;
  title(listing, "Accumulated Fatigue Damage :", 27);
  printed_by(listing,
             [&](int u) { PRINT_HOTSPOT_DAMAGE_TABLE(hotspot_damage.data(), 1, 2, 2, u); });
  // The same damage array is passed for both tables; the second argument selects damage (1) or
  // life (2).
  title(listing, "Accumulated Fatigue Life :", 25);
  printed_by(listing,
             [&](int u) { PRINT_HOTSPOT_DAMAGE_TABLE(hotspot_damage.data(), 2, 2, 2, u); });
  title(listing, "Relative Contributions to Fatigue Damage (%)", 44);
  printed_by(listing, [&](int u) { PRINT_MATRIX_BLOCKS(r.contributions.data(), 2, 2, 2, nb, u); });
  listing.empty(1);
  indented(listing, "Relative contributions computed at critical hotspot");
  expect_rendered(printed(), listing);

  // The results listing after its title banner.
  CaseList results;
  box(results, "----- Fatigue Analysis Results ------------------------");
  life_table(results, r, "Estimated Fatigue Life :", 23, in_order);
  life_table(results, r, "Estimated Fatigue Life - Sorted:", 31, r.order);
  title(results, "Relative Contributions to Fatigue Damage (%) - Sorted", 54);
  // The matrix stays in case order and the routine takes the ranking beside it, so the
  // contributions must not be sorted beforehand.
  printed_by(results, [&](int u) {
    PRINT_MATRIX_BLOCKS_SORTED(r.contributions.data(), 2, 2, 2, r.order.data(), nb, u);
  });
  box(results, "----- Fatigue stress cycle distributions --------------");
  for (int rank = 1; rank <= 2; ++rank) distribution(results, r, rank);
  results.empty(1);
  indented(results, "Fatigue    CoV from       Response");
  indented(results, "damage     short-term     ident.");
  indented(results, "           St.dev.      .  ");
  results.empty(1);
  // These rows go by case number, not by rank, and show only the critical hot-spot of each case.
  for (int c = 1; c <= 2; ++c)
    results.layout("(3X,2(2X,G10.4),2X,A)")
        .r(r.damage_at(c))
        .r(r.deviation[static_cast<size_t>(1 + 2 * (c - 1))] / r.damage_at(c))
        .t(r.ids[static_cast<size_t>(1 + 2 * (c - 1))]);
  const Lines file = file_lines("fatigue_analysis_results.lis");
  // Guards the iterator below, which steps over the 15 banner lines and would otherwise run past
  // the end of a short file.
  ASSERT_GT(file.size(), 15u);
  expect_rendered(Lines(file.begin() + 15, file.end()), results);

  // The manager copy.
  CaseList manager;
  // Unlike the results listing, this copy has the SN curve, gives lives and contributions in case
  // order only, and ends without the uncertainty table.
  box(manager, "----- Fatigue Analysis Results ------------------------");
  const SnCurveData& sn = SN_CURVE_DATA;
  printed_by(manager, [&](int u) {
    PRINT_SN_CURVE(SnCurve{0, 1, sn.SN_SEGMENT_TABLE[0].data()}, sn.SN_CURVE_ID[0], u);
  });
  life_table(manager, r, "Estimated Fatigue Life :", 23, in_order);
  title(manager, "Relative Contributions to Fatigue Damage (%)", 44);
  printed_by(manager, [&](int u) { PRINT_MATRIX_BLOCKS(r.contributions.data(), 2, 2, 2, nb, u); });
  box(manager, "----- Fatigue stress cycle distributions --------------");
  for (int rank = 1; rank <= 2; ++rank) distribution(manager, r, rank);
  expect_rendered(manager_->lines(), manager);

  // The result interface blocks.
  CaseList blocks;
  blocks.free().t(" FATIGUE DAMAGE");
  blocks.free().t("** Layer no");
  blocks.free().i(2);
  blocks.free().t("** Helix component");
  blocks.free().t(" ");
  blocks.free().t("** NCASE, NPOS, NHOT");
  blocks.free().i(2).i(1).i(2);
  blocks.free().t("** fatigue hotspots , ihot  ").t(" x2(ihot)  , x3(ihot)");
  // The coordinates are double precision and the position below is single. The kind matters,
  // because gfortran gives list-directed reals a width that depends on it.
  for (int h = 1; h <= 2; ++h) blocks.free().i(h).d(0.0).d(0.0);
  blocks.free().t("** helix locations, ipos  ").t(" hepos(ipos)");
  blocks.free().i(1).r(0.0f);
  blocks.free().t("** icase  ipos   ihot    fdam");
  for (int c = 1; c <= 2; ++c)
    for (int h = 1; h <= 2; ++h)
      blocks.free().i(c).i(1).i(h).r(r.damage[static_cast<size_t>(h - 1 + 2 * (c - 1))]);
  blocks.free().t("LONGTERM FATIGUE CYCLE DISTRIBUTION");
  blocks.free().t("** ndis ");
  blocks.free().i(2);
  for (int rank = 1; rank <= 2; ++rank) {
    const size_t k = static_cast<size_t>(rank - 1);
    blocks.free().t("** IDIS,ICASE,IHOT,IPOS, NOCLAS");
    // Here the hot-spot comes before the position, the reverse of the damage rows above.
    blocks.free().i(rank).i(r.order[k]).i(2).i(1).i(4);
    blocks.free().t("** Lower class , Upper class ,Number of ,Damage      ");
    blocks.free().t("** limit (scf)  ,limit (scf) ,cycles    ,(scf incl.)");
    for (size_t j = 0; j < 4; ++j)
      blocks.free()
          .r(r.limits[k][j] * kSf)
          .r(kSf * r.limits[k][j + 1])
          .r(r.counts[k][j])
          .r(r.class_damage[k][j]);
  }
  expect_rendered(interface_lines(), blocks);

  // The screen: the rows of the conditions before each is taken.
  CaseList screen_rows;
  screen_rows.free().t(" ");
  screen_rows.layout("(5X,A10,2X,A12,2X,A)")
      .t("Condition ")
      .t("Short-term ")
      .t("Generic file name");
  // Two texts meet three A fields: Fortran stops at the first field with no item left, so the last
  // column has no second title line.
  screen_rows.layout("(5X,A10,2X,A12,2X,A)").t("number    ").t("probability ");
  screen_rows.free().t(" ");
  for (int i = 1; i <= 2; ++i)
    screen_rows.layout("(6X,I4,7X,G12.4,2X,A)").i(i).r(0.5f).t("sea" + std::to_string(i));
  screen_rows.empty(1);
  indented(screen_rows, "Long-term fatigue result processing");
  expect_rendered(screen(), screen_rows);
}

}  // namespace
}  // namespace long_term
