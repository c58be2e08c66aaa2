// The work of the short-term helix fatigue analysis at one hot-spot: the fatigue stress by
// the stress method, its filtering and cycle count, the damage rate, and the hand-over to the
// short-term processing.
#include <string>

#include "data/bending/helix_ts_stress.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/cycle_counting.hpp"
#include "fatigue/helix_fatigue_run.hpp"
#include "fatigue/result_identifiers.hpp"
#include "fatigue/short_term_processing.hpp"
#include "fatigue/sn_damage.hpp"
#include "fatigue/stress_series_tools.hpp"

namespace {

// The hot-spot stress HSTRESS(k) = stress(k) of the stress method, k = 0 .. n - 1, taken
// straight on to the fatigue stress: fstress(k) = REAL(HSTRESS(k) x c), and a copy for the
// count. TSB1 and TSB2 of HELIX_TS_STRESS are filled for the hot-spot on the way.
template <class Stress>
void fatigue_stress(HelixFatigueRun& run, double c, Stress stress) {
  float* fs = run.fstress.data();
  float* counted = run.counted.data();
  for (int k = 0; k < run.nw; ++k) {
    const float s = static_cast<float>(stress(k) * c);
    fs[k] = s;
    counted[k] = s;
  }
}

void hotspot_stress(HelixFatigueRun& run, double x2, double x3) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  HelixTsStress& ts = HELIX_TS_STRESS;
  const double* tsa = ts.TSA.data();
  const double* tsf = ts.TSF.data();
  const double* axb = run.axb.data();
  double* tsb1 = ts.TSB1.data();
  double* tsb2 = ts.TSB2.data();
  const double c = f.STRESS_SCALING;
  const bool beam = run.beam_switch == 1;
  if (f.STRESS_METHOD == 1) {
    const double* sb2 = run.sb2.data();
    const double* sb3 = run.sb3.data();
    const auto parts = [&](int k) {
      tsb1[k] = axb[k] * x3;
      tsb2[k] = sb2[k] * x2 + sb3[k] * x3;
    };
    if (f.HELIX_STRESS_SPEC == 1) {
      const double ar = run.element_area * f.AXIAL_STRESS_RATIO;
      const double me = f.ELASTIC_MODULUS / run.element_modulus;
      if (beam) {
        fatigue_stress(run, c, [&](int k) {
          parts(k);
          return (tsa[k] + tsf[k]) * ar + (tsb1[k] + tsb2[k]) * me;
        });
      } else {
        fatigue_stress(run, c, [&](int k) {
          parts(k);
          return (tsa[k] + tsf[k]) * ar;
        });
      }
    } else if (f.HELIX_STRESS_SPEC == 2) {
      const double me = f.ELASTIC_MODULUS / run.element_modulus;
      if (beam) {
        fatigue_stress(run, c, [&](int k) {
          parts(k);
          return (tsa[k] + tsf[k]) * me + (tsb1[k] + tsb2[k]) * me;
        });
      } else {
        fatigue_stress(run, c, [&](int k) {
          parts(k);
          return (tsa[k] + tsf[k]) * me;
        });
      }
    } else if (beam) {
      fatigue_stress(run, c, [&](int k) {
        parts(k);
        return tsa[k] + tsb1[k] + tsb2[k] + tsf[k];
      });
    } else {
      fatigue_stress(run, c, [&](int k) {
        parts(k);
        return tsa[k] + tsf[k];
      });
    }
    return;
  }
  // Tube models and the cylinder: the bending stress of the section's curvatures.
  COMBINE_STRESS_SERIES(run.nw, run.curvy8.data(), run.curvz8.data(), run.element_modulus, x2, x3,
                        tsb2);
  for (int k = 0; k < run.nw; ++k) tsb1[k] = axb[k] * x3;
  if (f.STRESS_METHOD < 1) {
    fatigue_stress(run, c, [&](int k) { return tsa[k] + tsb2[k]; });
  } else if (beam) {
    fatigue_stress(run, c, [&](int k) { return tsa[k] + tsb1[k] + tsb2[k]; });
  } else {
    fatigue_stress(run, c, [&](int k) { return tsa[k]; });
  }
}

}  // namespace

int HELIX_FATIGUE_HOTSPOT(HelixFatigueRun& run, int icase, int ipos, int ihot) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  std::string result_id(kFatigueIdLength, ' ');
  FATIGUE_RESULT_IDENTIFIER(f.LAYER, f.iht, icase, ipos, ihot, result_id);
  PRINT_HOTSPOT_HEADER(icase, f.LAYER, f.iht, ipos, ihot, result_id, run.lunit);
  const size_t h = static_cast<size_t>(ihot - 1);
  hotspot_stress(run, f.x2[h], f.x3[h]);

  // The count works on a copy (it filters, trims and reduces it in place): fstress stays the
  // unfiltered series of the window for the processing.
  if (f.FILTER_TYPE > 0)
    FILTER_STRESS_SERIES(run.counted.data(), run.nw, run.dt, f.FILTER_PERIOD, f.BAND_PERIODS[0],
                         f.BAND_PERIODS[1], f.FILTER_TYPE);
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

  float damrate = 0.0f;
  if (ncyc >= 1) {
    float* range = run.srange.data();
    if (f.STRESS_METHOD == 2 && f.EQUIV_TUBE_FRICTION == 1)
      for (int k = 0; k < ncyc; ++k) range[k] += f.FRICTION_STRESS_RANGE;
    float* scaled = run.scaled_range.data();
    for (int k = 0; k < ncyc; ++k) scaled[k] = run.sf * range[k];
    float damage = 0.0f;
    if (f.MEAN_STRESS_SWITCH == 1) {
      for (int k = 0; k < ncyc; ++k) run.scaled_mean[static_cast<size_t>(k)] = run.sf * run.smean[static_cast<size_t>(k)];
      MEAN_STRESS_DAMAGE_SUM(run.sn_cutoff, run.sn_nseg, run.sn_table, f.MEAN_STRESS_METHOD,
                             f.MEAN_STRESS_REFERENCE, ncyc, scaled, run.scaled_mean.data(), damage);
    } else {
      SN_DAMAGE_SUM(run.sn_cutoff, run.sn_nseg, run.sn_table, ncyc, scaled, damage);
    }
    damrate = damage / tcount;
  }

  int status = 0;
  ST_FPROS(run.fstress.data(), run.nw, run.dt, run.window_time(), run.srange.data(), ncyc, tcount,
           damrate, run.sf, icase, ipos, ihot, result_id, run.output_name, run.smean.data(),
           run.curvy.data(), run.curvz.data(), run.tension.data(), run.lcurv2.data(),
           run.lcurv3.data(), run.cload.data(), run.lunit, status);
  return status;
}
