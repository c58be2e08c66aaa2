#include "model/cross_section/layer_load_checks.hpp"

#include "data/model/model_scalars.hpp"
#include "model/layer_elements/layer_loads.hpp"

namespace {

// The names of the radial dofs of a layer of nr of them.
QuantityName total_on_radial_dof(int nr, int i) {
  if (nr == 1) return "total load on the radial displacement";
  return i == 0 ? "total load on the inner radial displacement" : "total load on the outer radial displacement";
}

// The loads of the layers summed at the dofs that all layers share, in the order of the layers,
// as the analysis sums them.
struct SharedSums {
  double end_caps = 0.0;
  double poisson[2] = {};  // on the axial strain, on the twist
  double thermal[2] = {};
};

}  // namespace

void CHECK_LAYER_LOADS(const std::function<ValueSources(int ilay)>& layer_values) {
  SharedSums sums;
  ValueSources every;
  const auto sum_finite = [&](double sum, const QuantityName& what) {
    REQUIRE_FINITE_QUANTITY(sum, what, "", every);
  };
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    LayerLoads loads;
    LAYER_LOADS(ilay, loads);
    const ValueSources sources = layer_values(ilay);
    every.insert(every.end(), sources.begin(), sources.end());
    const QuantityName owner{"layer ", "", ilay};
    const auto finite = [&](double quantity, const QuantityName& what) {
      REQUIRE_FINITE_QUANTITY(quantity, what, owner, sources);
    };
    const int nr = loads.ndof - 2;  // the radial dofs come first, then the axial strain and twist
    double radial[2] = {};
    for (int i = 0; i < loads.pressure_count; ++i) {
      const PressureLoad& p = loads.pressure[i];
      if (p.dof <= nr) {
        finite(p.value, "radial load of the pressures");
        radial[p.dof - 1] += p.value;
        finite(radial[p.dof - 1], "radial load of the pressures");
      } else {
        finite(p.value, "end-cap force of the pressures");
        sums.end_caps += p.value;
        sum_finite(sums.end_caps, "sum over the layers of their end-cap forces");
      }
    }
    for (int i = 0; i < loads.ndof; ++i) {
      finite(loads.poisson[i], "Poisson load of the pipe elements");
      finite(loads.thermal[i], "thermal load");
    }
    // The analysis's total load: the pressures', then the Poisson, then the thermal loads.
    for (int i = 0; i < nr; ++i)
      finite(radial[i] + loads.poisson[i] + loads.thermal[i], total_on_radial_dof(nr, i));
    for (int j = 0; j < 2; ++j) {
      sums.poisson[j] += loads.poisson[nr + j];
      sums.thermal[j] += loads.thermal[nr + j];
    }
    sum_finite(sums.poisson[0], "sum over the layers of their Poisson loads on the axial strain");
    sum_finite(sums.poisson[1], "sum over the layers of their Poisson loads on the twist");
    sum_finite(sums.thermal[0], "sum over the layers of their thermal loads on the axial strain");
    sum_finite(sums.thermal[1], "sum over the layers of their thermal loads on the twist");
  }
  // The analysis's total load at the shared dofs: of the sums over all layers.
  sum_finite(sums.end_caps + sums.poisson[0] + sums.thermal[0], "total load of the layers on the axial strain");
  sum_finite(sums.poisson[1] + sums.thermal[1], "total load of the layers on the twist");
}
