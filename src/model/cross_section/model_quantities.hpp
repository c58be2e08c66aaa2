#pragma once
// The check of the quantities that the model makes of the values of the cross-section data.
// A value that the reader takes (finite, within its domain) can still give a quantity of the
// model that is not a finite number: a contact width of 1e308 sums to an infinite contact
// pressure width, a modulus of 1e308 to an infinite layer stiffness, a lay angle of 1e-308
// degrees to an infinite pitch. Such a model is no material or geometry, so the read refuses
// it: at the line of the value behind the quantity, naming that value and the quantity, before
// anything is echoed or written. Magnitudes that give finite quantities are not judged.
//
// The quantities are those the model holds (the model data areas), those its echo shows and
// the result interface file holds (where they are 4-byte reals: a quantity beyond their range
// is refused too), and every layer's stiffness in the axi-symmetric model with the sums of the
// layers' axial and torsional stiffness.
#include <string_view>
#include <vector>

#include "model/cross_section/cross_section_reading.hpp"

// The values that a quantity may come from: one or more lists of values that the reader noted
// (CrossSectionReading::layer_given, component_given).
using ValueSources = std::vector<const LineValues*>;

// The values noted for layer ilay and, for a helix layer whose components are resolved, for
// the components of its types.
ValueSources LAYER_VALUES(const CrossSectionReading& r, int ilay);

// The value of the sources behind a quantity that left the range of a number: the one farthest
// from 1 in magnitude, counted in powers of ten (a product overflows through its largest
// factor, a quotient through its smallest divisor, a sum through its largest term); the first
// of equals; null when the sources hold no value other than 0.
const LineValue* VALUE_BEHIND(const ValueSources& sources);

// Throws, when `quantity` is not a finite number, the read error of the line of the value
// behind it: "The <name> <value> makes the <what> of <owner> not a finite number" (without
// " of <owner>" when owner is empty). Without a value behind it the error stays at the
// current line and names the quantity alone.
void REQUIRE_FINITE_QUANTITY(CrossSectionReading& r, double quantity, std::string_view what,
                             std::string_view owner, const ValueSources& sources);

// As REQUIRE_FINITE_QUANTITY, and a quantity that must be above 0 by its meaning (an area, an
// axial stiffness) and is not, through a value below the precision or the range of the numbers:
// "The <name> <value> makes the <what> of <owner> <quantity>, not above 0".
void REQUIRE_POSITIVE_QUANTITY(CrossSectionReading& r, double quantity, std::string_view what,
                               std::string_view owner, const ValueSources& sources);

// The quantities of helix component k as its group stored them (section, stiffnesses, the
// end-cap force of a pipe's pressures), from the values of its element line.
void CHECK_COMPONENT_QUANTITIES(CrossSectionReading& r, int k);

// After "END", once the geometry of the helix layers is derived: every layer's quantities
// (its geometry and section records, its component types' places, its radial constraints and
// radial curve with the 4-byte reals of the result interface file, the quantities of its
// echo, its stiffness matrix), then the sums over the layers of the stiffness against axial
// strain and against twist. A layer's quantities come from the values noted for it and for
// the components of its types; a thickness that the inner radius cannot hold (the outer radius
// equals the inner one) is refused at its line as well.
void CHECK_MODEL_QUANTITIES(CrossSectionReading& r);
