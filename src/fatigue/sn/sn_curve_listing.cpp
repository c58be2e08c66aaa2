// The listing of an SN curve and the summary of the SN library.
#include "fatigue/sn/sn_curve_listing.hpp"

#include <cmath>
#include <string>

#include "data/fatigue/sn_curve_data.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// One labelled value of the listing.
void line(int unit, std::string_view label, float value) {
  recio::write(unit, R"f((5X,A,G12.6))f", label, value);
}

// Cycles to failure of segment (a, m) at the range s, to the nearest whole number (halves
// away from zero) and kept a REAL, so that the infinite count at a limit of 0 stays infinite.
float cycles_at(float a, float m, float s) { return std::round(a * std::pow(s, -m)); }

void segment_lines(int unit, float a, float m) {
  line(unit, "a ......................................: ", a);
  line(unit, "Log(a) .................................: ", std::log10(a));
  line(unit, "m ......................................: ", m);
}

void slope_change_lines(int unit, float a, float m, float s) {
  line(unit, "N  - No of cycles at change in slope....: ", cycles_at(a, m, s));
  line(unit, "Sn - Stress range at change in slope....: ", s);
}

// A cut-off at a range of 0 (a curve whose only pair is a cut-off marker) has no finite
// number of cycles: the line says so in words, as no listing shows an Infinity.
void cutoff_lines(int unit, float a, float m, float s) {
  const float cycles = cycles_at(a, m, s);
  if (std::isfinite(cycles)) {
    line(unit, "N  - No of cycles at cut-off............: ", cycles);
  } else {
    recio::write(unit, R"f((5X,A,A))f", "N  - No of cycles at cut-off............: ",
                 "unbounded (a cut-off at a stress range of 0)");
  }
  line(unit, "Sc - Stress range cut-off...............: ", s);
}

}  // namespace

void PRINT_SN_CURVE(const SnCurve& curve, std::string_view identifier, int unit) {
  const int nseg = curve.segment_count;
  if (nseg < 1 || unit < 0) return;
  auto a = [&](int k) { return curve.intercept(k); };
  auto m = [&](int k) { return curve.slope(k); };
  auto s = [&](int k) { return curve.lower_limit(k); };
  std::string type = nseg == 1 ? "Linear" : nseg == 2 ? "Bi-linear" : "Pice-wise linear";
  if (curve.cutoff == 1) type += " with cut off";
  recio::write(unit,
               R"f((//,5X,'Fatigue capacity data',/,5X,'---------------------',//,)f"
               R"f(5X,'SN curve identifier.....................: ',A40,/,)f"
               R"f(5X,'SN curve type...........................: ',A))f",
               recio::fixed(identifier, kSnCurveIdLength), type);
  // Ranges below the lower limit of the last segment but one give no damage when a curve of
  // several segments is cut off (the last limit is never used; a curve read with a cut-off
  // marker stores it as 0), so that is the cut-off the listing shows.
  const int kcut = nseg == 1 ? 1 : nseg - 1;
  if (nseg == 1) {
    segment_lines(unit, a(1), m(1));
  } else if (nseg == 2) {
    line(unit, "a1 .....................................: ", a(1));
    line(unit, "Log(a1).................................: ", std::log10(a(1)));
    line(unit, "m1......................................: ", m(1));
    slope_change_lines(unit, a(1), m(1), s(1));
    line(unit, "a2 .....................................: ", a(2));
    line(unit, "Log(a2).................................: ", std::log10(a(2)));
    line(unit, "m2......................................: ", m(2));
  } else {
    for (int k = 1; k <= nseg; ++k) {
      recio::write(unit, R"f((/,5X,'SN curve line segment no ...............: ',I3))f", k);
      segment_lines(unit, a(k), m(k));
      if (k < nseg) slope_change_lines(unit, a(k), m(k), s(k));
    }
  }
  if (curve.cutoff == 1) cutoff_lines(unit, a(kcut), m(kcut), s(kcut));
}

void PRINT_SN_LIBRARY_SUMMARY(int unit) {
  const SnCurveData& sn = SN_CURVE_DATA;
  recio::write(unit,
               R"f((5X,'-------------------------------------------------------',/,)f"
               R"f(5X,'---- Fatigue Capacity Data Summary --------------------',/,)f"
               R"f(5X,'-------------------------------------------------------'))f");
  for (int i = 0; i < sn.SN_CURVE_COUNT; ++i)
    recio::write(unit, R"f((5X,A))f", recio::trim_right(sn.SN_CURVE_ID[i]));
  for (int i = 0; i < sn.SN_CURVE_COUNT; ++i) {
    PRINT_SN_CURVE(run_sn_curve(i + 1), sn.SN_CURVE_ID[i], unit);
    if (sn.SN_THICKNESS_SWITCH[i] == 1) {
      line(unit, "Thickness correction reference, Tref ...: ", sn.SN_THICKNESS_TREF[i]);
      line(unit, "Thickness correction exponent, k .......: ", sn.SN_THICKNESS_EXPONENT[i]);
    } else {
      recio::write(unit, R"f((5X,'Thickness correction....................: ','Not applied'))f");
    }
  }
}
