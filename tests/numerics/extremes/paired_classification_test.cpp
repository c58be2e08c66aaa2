/*
 * Checks the routines that sort samples into classes by x and summarise the y values, minimum,
 * maximum, mean and deviation, found in each class. The tests build small samples whose class
 * counts can be worked out by hand, call a routine and compare the limits, counts and statistics
 * it writes back. The class count and limits are in/out arguments: removing or merging classes
 * rewrites them, so tests that call again set them afresh where the old values matter. Failures
 * come back as ierr = -1, and where a listing unit is given its text is caught by UnitCapture and
 * compared.
 */
#include "numerics/distributions/paired_classification.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../support/unit_capture.hpp"
#include "numerics/distributions/class_grids.hpp"

namespace {

// EDPAR spreads its points from end to end, so three points over 0..1 are 1/(3 - 1) = 0.5 apart
// and one point is rejected. EDMPAR gives the middles of equal cells, so two cells give 0.25 and
// 0.75, and it rejects only the zero count here.
TEST(PairedClassification, GridsAndClearing) {
  std::vector<float> x(3, -1.0f);
  int ierr = 5;
  EDPAR(0.0f, 1.0f, 3, x.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(x, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EDMPAR(0.0f, 1.0f, 2, x.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(x[0], 0.25f);
  EXPECT_EQ(x[1], 0.75f);
  {
    UnitCapture out(41);
    EDPAR(0.0f, 1.0f, 1, x.data(), 41, ierr);
    EXPECT_EQ(ierr, -1);
    EDMPAR(0.0f, 1.0f, 0, x.data(), 41, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(out.text(),
              "\n     ** Error in routine EDPAR **\n"
              "\n     Impossible array dimension , NP =     1\n"
              "\n     ** Error in routine EDMPAR **\n"
              "\n     Impossible array dimension , NP =     0\n");
  }
  std::vector<int> ia = {1, 2};
  std::vector<float> ra = {1, 2};
  ZERO_ARRAY_I(ia.data(), 2);
  // The count of 1 is smaller than the array, so the second value must survive.
  ZERO_ARRAY_R(ra.data(), 1);
  EXPECT_EQ(ia, (std::vector<int>{0, 0}));
  EXPECT_EQ(ra, (std::vector<float>{0, 2}));
}

TEST(PairedClassification, NoclasCountsAndRemovesEmptyClasses) {
  // Range 0..6 in three classes of 2: counts 3, 0, 5.
  const std::vector<float> x = {0, 1, 1.5f, 4, 5, 6, 4.5f, 5.5f};
  std::vector<float> lim(4), mn(3, -1), mx(3, -1);
  std::vector<int> cnt(3);
  int nclas = 3, ierr = 9;
  // The limits are 0, 2, 4, 6. A value on an inner limit goes to the class above it, so 4 counts
  // in the third class, while the largest value, 6, is kept in that last class instead of falling
  // outside.
  NOCLAS(x.data(), 8, lim.data(), nclas, 0, 1, 1, mn.data(), mx.data(), cnt.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nclas, 3);
  EXPECT_EQ(lim, (std::vector<float>{0, 2, 4, 6}));
  EXPECT_EQ(cnt, (std::vector<int>{3, 0, 5}));
  EXPECT_EQ(mx[0], 1.5f);
  EXPECT_EQ(mn[2], 4.0f);
  EXPECT_EQ(mx[2], 6.0f);
  // With removal switched on, the empty class 2..4 is absorbed by the class below: limit 2 drops
  // out, the first class runs from 0 to 4, and the freed places at the end of the arrays become 0.
  NOCLAS(x.data(), 8, lim.data(), nclas, 1, 1, 0, mn.data(), mx.data(), cnt.data(), 0, ierr);
  EXPECT_EQ(nclas, 2);
  EXPECT_EQ(lim, (std::vector<float>{0, 4, 6, 0}));
  EXPECT_EQ(cnt, (std::vector<int>{3, 5, 0}));
  EXPECT_EQ(mx, (std::vector<float>{1.5f, 6.0f, 0.0f}));
}

TEST(PairedClassification, NoclasWithEqualValuesAndBadSizes) {
  const std::vector<float> x = {2, 2, 2};
  std::vector<float> lim(5);
  std::vector<int> cnt(4);
  int nclas = 4, ierr = 9;
  // Equal values give a range of zero, so all the limits are 2 and each sample ends up in the last
  // class. No minima or maxima are requested, which is why null pointers can be passed for them.
  NOCLAS(x.data(), 3, lim.data(), nclas, 0, 0, 0, nullptr, nullptr, cnt.data(), 0, ierr);
  EXPECT_EQ(cnt, (std::vector<int>{0, 0, 0, 3}));
  NOCLAS(x.data(), 3, lim.data(), nclas, 1, 0, 0, nullptr, nullptr, cnt.data(), 0, ierr);
  EXPECT_EQ(nclas, 1);
  EXPECT_EQ(lim[0], 2.0f);
  EXPECT_EQ(lim[1], 2.0f);
  UnitCapture out(42);
  nclas = 1;
  // The sample size of 3 is acceptable here, as the calls above show; it is the single class that
  // is refused.
  NOCLAS(x.data(), 3, lim.data(), nclas, 0, 0, 0, nullptr, nullptr, cnt.data(), 42, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(out.text(),
            "\n     ** Error in routine NOCLAS **\n"
            "     Impossible input parameters :\n"
            "     NCLAS........:     1\n"
            "     NX...........:     3\n");
}

TEST(PairedClassification, MiclasExtremesPerClass) {
  const std::vector<float> lim = {0, 1, 2, 3};
  const std::vector<float> x = {0.5f, 0.2f, 2.5f, 7.0f}, y = {3, -1, 4, 9};
  std::vector<float> lo(3), hi(3);
  std::vector<int> cnt(3);
  int ierr = 9;
  // The first class receives y = 3 and -1, the third y = 4 and 9. The empty second class reports 0
  // for both extremes, so only its count tells it apart from a class whose values are really 0.
  MICLAS(x.data(), y.data(), 4, lim.data(), 3, lo.data(), hi.data(), cnt.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(cnt, (std::vector<int>{2, 0, 2}));  // 7 lies above the top limit: class 3
  EXPECT_EQ(lo, (std::vector<float>{-1, 0, 4}));
  EXPECT_EQ(hi, (std::vector<float>{3, 0, 9}));
  // A single class holds everything at or above its lower limit.
  const std::vector<float> one = {0, 1};
  MICLAS(x.data(), y.data(), 4, one.data(), 1, lo.data(), hi.data(), cnt.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(cnt[0], 4);
}

TEST(PairedClassification, MiclasAndSigclaOutOfRangeMessages) {
  const std::vector<float> lim = {0, 1, 2};
  const std::vector<float> x = {0.5f, -1.0f, 1.5f}, y = {1, 2, 3};
  std::vector<float> lo(2), hi(2), mean(2), sd(2);
  std::vector<int> cnt(2);
  int ierr = 0;
  UnitCapture out(43);
  // The second sample, x = -1, lies below the lowest limit. The search stops there: the third
  // sample, 1.5, would belong to class 2 but is never counted. The index printed is 1, the offset
  // of that sample from zero.
  MICLAS(x.data(), y.data(), 3, lim.data(), 2, lo.data(), hi.data(), cnt.data(), 43, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(cnt, (std::vector<int>{1, 0}));  // the counts gathered so far stay
  int nclas = 2;
  // SIGCLA can rewrite the limits when it merges, so it gets a copy and the constant original
  // serves the next MICLAS call.
  std::vector<float> lim2 = lim;
  SIGCLA(x.data(), y.data(), 3, lim2.data(), nclas, lo.data(), hi.data(), cnt.data(), mean.data(),
         sd.data(), 0, 1, 43, ierr);
  EXPECT_EQ(ierr, -1);
  MICLAS(x.data(), y.data(), 0, lim.data(), 2, lo.data(), hi.data(), cnt.data(), 43, ierr);
  EXPECT_EQ(out.text(),
            "\n     ** Error in routine MICLAS **\n"
            "     X-Values out of range of class intervals\n"
            "     Index   j=      1\n"
            "\n     ** Error in routine SIGCLA **\n"
            "     X-Values out of range of class intervals\n"
            "     Index   j=      1\n"
            "\n     ** Error in routine MICLAS **\n"
            "     Impossible input parameters :\n"
            "     NCLAS........:     2\n"
            "     N............:     0\n");
}

// Samples with the given counts in classes of width 1 from 0, y = 1 and 3 alternating.
void fill(const std::vector<int>& counts, std::vector<float>& x, std::vector<float>& y) {
  x.clear();
  y.clear();
  for (size_t k = 0; k < counts.size(); ++k)
    for (int i = 0; i < counts[k]; ++i) {
      // The middle of the class keeps x off the limits, so the tests that use these samples do not
      // depend on how ties are settled.
      x.push_back(static_cast<float>(k) + 0.5f);
      y.push_back(i % 2 == 0 ? 1.0f : 3.0f);
    }
}

TEST(PairedClassification, SigclaMergesSparseClasses) {
  std::vector<float> x, y;
  fill({1, 100, 50}, x, y);
  std::vector<float> lim = {0, 1, 2, 3}, lo(3), hi(3), mean(3), sd(3);
  std::vector<int> cnt(3);
  int nclas = 3, ierr = 9;
  // The first class holds 1 sample, fewer than the 5 required, so it takes in the next one: 1 +
  // 100 = 101. The limit between them, 1, disappears and the 50 samples above stay on their own.
  SIGCLA(x.data(), y.data(), static_cast<int>(x.size()), lim.data(), nclas, lo.data(), hi.data(),
         cnt.data(), mean.data(), sd.data(), 1, 5, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nclas, 2);
  EXPECT_EQ(cnt[0], 101);
  EXPECT_EQ(cnt[1], 50);
  EXPECT_EQ(lim, (std::vector<float>{0, 2, 3, 0}));
  EXPECT_FLOAT_EQ(sd[1], 1.0f);  // 1 and 3 in equal numbers: deviation 1 with divisor n
  EXPECT_FLOAT_EQ(mean[1], 2.0f);
  EXPECT_EQ(mean[2], 0.0f);

  fill({10, 2, 1}, x, y);
  lim = {0, 1, 2, 3};
  nclas = 3;
  // Here the shortage is at the top: 2 + 1 = 3 is still below 5 and no class is left to gather, so
  // the remainder joins the class below, giving 10 + 3 = 13.
  SIGCLA(x.data(), y.data(), static_cast<int>(x.size()), lim.data(), nclas, lo.data(), hi.data(),
         cnt.data(), mean.data(), sd.data(), 1, 5, 0, ierr);
  EXPECT_EQ(nclas, 1);
  EXPECT_EQ(cnt[0], 13);
  EXPECT_EQ(lim, (std::vector<float>{0, 3, 0, 0}));
  EXPECT_EQ(lo[0], 1.0f);
  EXPECT_EQ(hi[0], 3.0f);

  // All samples together fewer than NMIN: one class over the whole range.
  fill({1, 1, 1}, x, y);
  lim = {0, 1, 2, 3};
  nclas = 3;
  SIGCLA(x.data(), y.data(), 3, lim.data(), nclas, lo.data(), hi.data(), cnt.data(), mean.data(),
         sd.data(), 1, 5, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nclas, 1);
  EXPECT_EQ(cnt[0], 3);
  EXPECT_EQ(lim[1], 3.0f);
}

TEST(PairedClassification, SigclaWithoutMergingLeavesEmptyClassesAtZero) {
  std::vector<float> x, y;
  fill({2, 0, 3}, x, y);
  // Mean and deviation start at 9, so the zeros expected for the empty class prove that the
  // routine writes them.
  std::vector<float> lim = {0, 1, 2, 3}, lo(3), hi(3), mean(3, 9), sd(3, 9);
  std::vector<int> cnt(3);
  int nclas = 3, ierr = 9;
  SIGCLA(x.data(), y.data(), 5, lim.data(), nclas, lo.data(), hi.data(), cnt.data(), mean.data(),
         sd.data(), 0, 5, 0, ierr);
  EXPECT_EQ(nclas, 3);
  EXPECT_EQ(cnt, (std::vector<int>{2, 0, 3}));
  EXPECT_EQ(mean[1], 0.0f);
  EXPECT_EQ(sd[1], 0.0f);
  EXPECT_FLOAT_EQ(mean[2], 5.0f / 3.0f);
  EXPECT_FLOAT_EQ(sd[0], 1.0f);
}

TEST(PairedClassification, DspaceAndClasta) {
  const std::vector<float> x = {0, 1, 1.5f, 4, 5, 6, 4.5f, 5.5f};
  const std::vector<float> y = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<float> lim(4), lo(3), hi(3), mean(3), sd(3);
  std::vector<int> cnt(3);
  int nclas = 3, ierr = 9;
  // The x values are those of the NOCLAS test, so the empty middle class goes and two remain. The
  // first holds y = 1, 2, 3 and the second y = 4 to 8.
  DSPACE(x.data(), y.data(), 8, nclas, lim.data(), lo.data(), hi.data(), cnt.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nclas, 2);
  EXPECT_EQ(cnt[0], 3);
  EXPECT_EQ(hi[0], 3.0f);
  EXPECT_EQ(lo[1], 4.0f);
  nclas = 3;
  CLASTA(x.data(), y.data(), 8, nclas, 4, lim.data(), lo.data(), hi.data(), cnt.data(), mean.data(),
         sd.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nclas, 1);  // 3 < 4: the first class gathers the second
  EXPECT_EQ(cnt[0], 8);
  EXPECT_FLOAT_EQ(mean[0], 4.5f);
  UnitCapture out(44);
  nclas = 1;
  CLASTA(x.data(), y.data(), 8, nclas, 4, lim.data(), lo.data(), hi.data(), cnt.data(), mean.data(),
         sd.data(), 44, ierr);
  EXPECT_EQ(ierr, -1);
  nclas = 0;
  DSPACE(x.data(), y.data(), 8, nclas, lim.data(), lo.data(), hi.data(), cnt.data(), 44, ierr);
  const std::string text = out.text();
  // The inner block, ending in its NX line, must come before the CLASTA block: the failure is
  // reported first where it is found and then by the caller.
  EXPECT_NE(text.find("NX...........:     8\n\n     ** Error in routine CLASTA **\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n\n     ** Error in routine DSPACE **\n"), std::string::npos);
}

}  // namespace
