#pragma once
// The check of the layers' loads in the axi-symmetric model (LAYER_LOADS) before any analysis:
// a value that the reader takes can still make a load that is not a finite number (a pressure
// of 1e308 on a radius of 0.5 m, a temperature change of 1e300), and the analysis would then
// find no solution far from the value. The loads are checked as the analysis sums them into
// its vectors of pressure, Poisson and thermal loads, and into their total.
#include <functional>

#include "framework/reader/input_file.hpp"
#include "model/cross_section/model_quantities.hpp"

// Walks the layers in their order: each of a layer's loads of the pressures, one by one and
// summed at each of its radial dofs, its Poisson and thermal loads, and the total of the three
// kinds at each of its radial dofs; and, summed over the layers so far, the end-cap forces,
// the Poisson and thermal loads on the axial strain and on the twist, and, once all are summed,
// the total of the three kinds there. A load that is not a finite number is the read error of
// REQUIRE_FINITE_QUANTITY: of the value behind it among layer_values(ilay) of its layer, or,
// for a sum over the layers, among those of the layers summed. layer_values is called once a
// layer and what it returns must live until the walk ends. The cross-section reader calls it
// after "END" with each layer's values (the thermal loads are 0 then); the thermal loads
// reader after its entries, with the values of each layer's entries.
void CHECK_LAYER_LOADS(const std::function<ValueSources(int ilay)>& layer_values);
