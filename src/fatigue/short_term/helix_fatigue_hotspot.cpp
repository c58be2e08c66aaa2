// The work of the short-term helix fatigue analysis at the hot-spots of a helix position: the
// fatigue stress by the stress method, its filtering and cycle count, the damage rate, and the
// hand-over to the short-term processing.
#include <algorithm>
#include <string>

#include "data/bending/helix_ts_stress.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/kernels/cycle_counting.hpp"
#include "fatigue/short_term/helix_fatigue_run.hpp"
#include "fatigue/files/result_identifiers.hpp"
#include "fatigue/short_term/short_term_processing.hpp"
#include "fatigue/sn/sn_damage.hpp"
#include "fatigue/kernels/stress_series_tools.hpp"
#include "platform/stop_request.hpp"

namespace {

// The forms of the hot-spot stress HSTRESS by the stress method, the helix stress input
// (HELIX_STRESS_SPEC) and the beam switch.
enum class StressForm {
  HelixBeam,      // TSA + TSB1 + TSB2 + TSF
  HelixTendon,    // TSA + TSF
  HelixBeamArea,  // (TSA + TSF) A R + (TSB1 + TSB2) M / E   (HELIX_STRESS_SPEC 1)
  HelixTendonArea,
  HelixBeamModulus,  // (TSA + TSF) M / E + (TSB1 + TSB2) M / E   (HELIX_STRESS_SPEC 2)
  HelixTendonModulus,
  TubeBeam,    // TSA + TSB1 + TSB2
  TubeTendon,  // TSA
  Cylinder,    // TSA + TSB2
};

StressForm stress_form(const HelixFatigueRun& run) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const bool beam = run.beam_switch == 1;
  if (f.STRESS_METHOD < 1) return StressForm::Cylinder;
  if (f.STRESS_METHOD > 1) return beam ? StressForm::TubeBeam : StressForm::TubeTendon;
  if (f.HELIX_STRESS_SPEC == 1) return beam ? StressForm::HelixBeamArea : StressForm::HelixTendonArea;
  if (f.HELIX_STRESS_SPEC == 2)
    return beam ? StressForm::HelixBeamModulus : StressForm::HelixTendonModulus;
  return beam ? StressForm::HelixBeam : StressForm::HelixTendon;
}

bool uses_bending(StressForm form) {
  return form == StressForm::HelixBeam || form == StressForm::HelixBeamArea ||
         form == StressForm::HelixBeamModulus || form == StressForm::TubeBeam ||
         form == StressForm::Cylinder;
}

// The bending parts of the hot-spot (x2, x3) over steps k0 .. k0 + m - 1: tsb1 = AXB x3 (not
// for the cylinder, whose stress has no such part), and tsb2: by COMBINE_STRESS_SERIES (out =
// (a wa + b wb) factor, the weight of b given first) SB2 x2 + SB3 x3 under the helix model;
// under the tube models and for the cylinder E (Y-curvature x3 + Z-curvature x2), the same
// sum of the curvatures widened to DOUBLE as the steps are read. kCount above 0: m is
// kCount, a count the compiler knows (the loops of a whole block become vector code).
template <int kCount = 0>
void bending_parts(const HelixFatigueRun& run, int k0, int m, double x2, double x3, double* tsb1,
                   double* tsb2) {
  const int n = kCount > 0 ? kCount : m;
  const size_t k = static_cast<size_t>(k0);
  if (FATIGUE_INPUT_DATA.STRESS_METHOD == 1) {
    COMBINE_STRESS_SERIES(n, run.sb2.data() + k, run.sb3.data() + k, 1.0, x3, x2, tsb2);
  } else {
    const float* y = run.curvy.data() + k;
    const float* z = run.curvz.data() + k;
    const double e = run.element_modulus;
    for (int j = 0; j < n; ++j) tsb2[j] = (double(y[j]) * x3 + double(z[j]) * x2) * e;
  }
  if (FATIGUE_INPUT_DATA.STRESS_METHOD < 1) return;
  const double* axb = run.axb.data() + k;
  for (int j = 0; j < n; ++j) tsb1[j] = axb[j] * x3;
}

// HSTRESS of the form at step k from the step's bending parts; each product as the formula
// reads (A times R first, the modulus ratio on each bracket).
struct StressTerms {
  const double* tsa;
  const double* tsf;
  double ar;  // A R
  double me;  // M / E
};
template <StressForm F>
double hstress(const StressTerms& t, size_t k, double tsb1, double tsb2) {
  if constexpr (F == StressForm::HelixBeam) return t.tsa[k] + tsb1 + tsb2 + t.tsf[k];
  if constexpr (F == StressForm::HelixTendon) return t.tsa[k] + t.tsf[k];
  if constexpr (F == StressForm::HelixBeamArea) return (t.tsa[k] + t.tsf[k]) * t.ar + (tsb1 + tsb2) * t.me;
  if constexpr (F == StressForm::HelixTendonArea) return (t.tsa[k] + t.tsf[k]) * t.ar;
  if constexpr (F == StressForm::HelixBeamModulus)
    return (t.tsa[k] + t.tsf[k]) * t.me + (tsb1 + tsb2) * t.me;
  if constexpr (F == StressForm::HelixTendonModulus) return (t.tsa[k] + t.tsf[k]) * t.me;
  if constexpr (F == StressForm::TubeBeam) return t.tsa[k] + tsb1 + tsb2;
  if constexpr (F == StressForm::TubeTendon) return t.tsa[k];
  return t.tsa[k] + tsb2;  // Cylinder
}

// The fatigue stress REAL(HSTRESS x c) of hot-spots first .. first + count - 1 over steps
// k0 .. k0 + m - 1 into their rows of run.group_stress; kCount as for bending_parts.
template <StressForm F, int kCount>
void group_block(HelixFatigueRun& run, const StressTerms& terms, double c, int first, int count,
                 int k0, int m, double* tsb1, double* tsb2) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const int n = kCount > 0 ? kCount : m;
  for (int h = 0; h < count; ++h) {
    const size_t spot = static_cast<size_t>(first + h - 1);
    if (uses_bending(F)) bending_parts<kCount>(run, k0, n, f.x2[spot], f.x3[spot], tsb1, tsb2);
    float* out = run.group_stress.data() + static_cast<size_t>(h) * static_cast<size_t>(run.nw) +
                 static_cast<size_t>(k0);
    for (int j = 0; j < n; ++j)
      out[j] = static_cast<float>(hstress<F>(terms, static_cast<size_t>(k0 + j), tsb1[j], tsb2[j]) * c);
  }
}

// The fatigue stress of hot-spots first .. first + count - 1 into the rows of
// run.group_stress, block by block of steps, so that the series of the case and position are
// read once for the whole group.
template <StressForm F>
void group_stress(HelixFatigueRun& run, int first, int count) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const HelixTsStress& ts = HELIX_TS_STRESS;
  const StressTerms terms{ts.TSA.data(), ts.TSF.data(), run.element_area * f.AXIAL_STRESS_RATIO,
                          f.ELASTIC_MODULUS / run.element_modulus};
  const double c = f.STRESS_SCALING;
  constexpr int kBlock = 1024;
  double tsb1[kBlock] = {}, tsb2[kBlock];  // tsb1 stays 0 where the form has no such part
  for (int k0 = 0; k0 < run.nw; k0 += kBlock) {
    recio::check_stop_request();
    const int m = std::min(kBlock, run.nw - k0);
    if (m == kBlock) {
      group_block<F, kBlock>(run, terms, c, first, count, k0, m, tsb1, tsb2);
    } else {
      group_block<F, 0>(run, terms, c, first, count, k0, m, tsb1, tsb2);
    }
  }
}

void fill_group_stress(HelixFatigueRun& run, int first, int count) {
  switch (stress_form(run)) {
    case StressForm::HelixBeam: return group_stress<StressForm::HelixBeam>(run, first, count);
    case StressForm::HelixTendon: return group_stress<StressForm::HelixTendon>(run, first, count);
    case StressForm::HelixBeamArea: return group_stress<StressForm::HelixBeamArea>(run, first, count);
    case StressForm::HelixTendonArea:
      return group_stress<StressForm::HelixTendonArea>(run, first, count);
    case StressForm::HelixBeamModulus:
      return group_stress<StressForm::HelixBeamModulus>(run, first, count);
    case StressForm::HelixTendonModulus:
      return group_stress<StressForm::HelixTendonModulus>(run, first, count);
    case StressForm::TubeBeam: return group_stress<StressForm::TubeBeam>(run, first, count);
    case StressForm::TubeTendon: return group_stress<StressForm::TubeTendon>(run, first, count);
    case StressForm::Cylinder: return group_stress<StressForm::Cylinder>(run, first, count);
  }
}

// The count, damage and hand-over of hot-spot ihot whose fatigue stress is fstress.
int count_and_process(HelixFatigueRun& run, int icase, int ipos, int ihot, const float* fstress) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  std::string result_id(kFatigueIdLength, ' ');
  FATIGUE_RESULT_IDENTIFIER(f.LAYER, f.iht, icase, ipos, ihot, result_id);
  PRINT_HOTSPOT_HEADER(icase, f.LAYER, f.iht, ipos, ihot, result_id, run.listing_unit);
  // The short-term processing reads the bending parts of the hot-spot only for its stress
  // components: they are worked out for the hot-spots that need them.
  if (SHORT_TERM_COMPONENTS_NEEDED(icase, ipos, ihot)) {
    HelixTsStress& ts = HELIX_TS_STRESS;
    const size_t h = static_cast<size_t>(ihot - 1);
    bending_parts(run, 0, run.nw, f.x2[h], f.x3[h], ts.TSB1.data(), ts.TSB2.data());
  }

  // The count works on a copy (it filters, trims and reduces it in place): fstress stays the
  // unfiltered series of the window for the processing.
  std::copy(fstress, fstress + run.nw, run.counted.data());
  if (f.FILTER_TYPE > 0)
    FILTER_STRESS_SERIES(run.counted.data(), run.nw, run.dt, f.FILTER_PERIOD, f.BAND_PERIODS[0],
                         f.BAND_PERIODS[1], f.FILTER_TYPE);
  // Each pass below runs over the whole series: a long one answers a stop request between them.
  recio::check_stop_request();
  int n = run.nw;
  int ncyc = 0;
  float tcount = 0.0f;
  if (f.MEAN_STRESS_SWITCH == 1) {
    COUNT_CYCLES(run.counted.data(), n, run.dt, f.REMOVE_EQUAL_STRESSES,
                 f.MEAN_CROSSING_TRUNCATION, f.ZERO_STRESS_CRITERION, ncyc, run.srange.data(),
                 run.smean.data(), tcount);
  } else {
    COUNT_CYCLES_METHOD(run.counted.data(), n, run.dt, f.CYCLE_COUNTING_METHOD,
                        f.REMOVE_EQUAL_STRESSES, f.MEAN_CROSSING_TRUNCATION,
                        f.ZERO_STRESS_CRITERION, ncyc, run.srange.data(), tcount);
  }

  recio::check_stop_request();
  float damrate = 0.0f;
  if (ncyc >= 1) {
    float* range = run.srange.data();
    if (f.STRESS_METHOD == 2 && f.EQUIV_TUBE_FRICTION == 1)
      for (int k = 0; k < ncyc; ++k) range[k] += f.FRICTION_STRESS_RANGE;
    float* scaled = run.scaled_range.data();
    for (int k = 0; k < ncyc; ++k) scaled[k] = run.sf * range[k];
    float damage = 0.0f;
    if (f.MEAN_STRESS_SWITCH == 1) {
      float* scaled_mean = run.scaled_mean.data();
      for (int k = 0; k < ncyc; ++k) scaled_mean[k] = run.sf * run.smean[static_cast<size_t>(k)];
      MEAN_STRESS_DAMAGE_SUM(run.sn_curve, f.MEAN_STRESS_METHOD, f.MEAN_STRESS_REFERENCE, ncyc,
                             scaled, scaled_mean, damage);
    } else {
      SN_DAMAGE_SUM(run.sn_curve, ncyc, scaled, damage);
    }
    damrate = damage / tcount;
  }

  recio::check_stop_request();
  ShortTermProcessing& processing = run.short_term;
  if (!processing.is_open() &&
      processing.open({run.output_name, run.nw, run.dt, run.window_time(), run.sf, run.listing_unit}) !=
          SHORT_TERM_DONE)
    return -1;
  const int status = processing.ST_FPROS(
      fstress, {icase, ipos, ihot, result_id},
      {run.srange.data(), run.smean.data(), ncyc, tcount, damrate},
      {run.curvy.data(), run.curvz.data(), run.tension.data(), run.lcurv2.data(),
       run.lcurv3.data(), run.cload.data()});
  // A value error's lines, written already, go on with the analysis's failure to the log.
  if (status == SHORT_TERM_VALUE_NOT_FINITE) {
    run.failure = processing.value_failure();
    run.failure.reported = true;
  }
  return status == SHORT_TERM_DONE ? 0 : -1;
}

}  // namespace

int HELIX_FATIGUE_HOTSPOTS(HelixFatigueRun& run, int icase, int ipos) {
  const int nhot = FATIGUE_INPUT_DATA.NHOT;
  for (int first = 1; first <= nhot; first += run.hotspot_group) {
    const int count = std::min(run.hotspot_group, nhot - first + 1);
    fill_group_stress(run, first, count);
    for (int h = 0; h < count; ++h) {
      const float* fstress =
          run.group_stress.data() + static_cast<size_t>(h) * static_cast<size_t>(run.nw);
      if (count_and_process(run, icase, ipos, first + h, fstress) != 0) return -1;
    }
  }
  return 0;
}
