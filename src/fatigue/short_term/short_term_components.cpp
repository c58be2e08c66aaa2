// The stress components of a hot-spot's fatigue stress (helix model).
#include "data/bending/helix_ts_stress.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/short_term/short_term_exports.hpp"

void STRESS_COMPONENT_SERIES(int nt, double area, double modulus, StressComponents& c) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const HelixTsStress& ts = HELIX_TS_STRESS;
  const double s = f.STRESS_SCALING;
  const double r = f.AXIAL_STRESS_RATIO;
  const double m = f.ELASTIC_MODULUS;
  const int spec = f.HELIX_STRESS_SPEC;
  // Each product as the formula reads, from the left.
  const auto axial = [&](double x) {
    // The product stays in double and is rounded once, at the cast. With x 2, area 3, s 10 and r
    // 0.5, spec 1 gives 30; with m 200 and modulus 100, spec 2 gives 40.
    return static_cast<float>(spec == 1 ? x * area * s * r : spec == 2 ? x * s * m / modulus : x * s);
  };
  // Differs from axial only at spec 1, where bending takes the modulus ratio in place of the area
  // and r.
  const auto bending = [&](double x) {
    return static_cast<float>(spec == 1 || spec == 2 ? x * s * m / modulus : x * s);
  };
  const size_t n = static_cast<size_t>(nt);
  for (std::vector<float>* v : {&c.axial, &c.friction, &c.axial_bending, &c.bending})
    v->resize(n);
  // The series of ts must already hold at least nt values, as data() is read without a bounds
  // check.
  for (size_t k = 0; k < n; ++k) {
    c.axial[k] = axial(ts.TSA.data()[k]);
    c.friction[k] = axial(ts.TSF.data()[k]);
    c.axial_bending[k] = bending(ts.TSB1.data()[k]);
    c.bending[k] = bending(ts.TSB2.data()[k]);
  }
}
