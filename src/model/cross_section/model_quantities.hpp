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
// is refused too), and every layer's stiffness and loads in the axi-symmetric model with their
// sums over the layers (layer_load_checks.hpp). The messages' texts are made only for the
// quantity refused.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "model/cross_section/cross_section_reading.hpp"

// The values that a quantity may come from: one or more lists of values that the reader noted
// (CrossSectionReading::layer_given, component_given; a thermal entry's values).
using ValueSources = std::vector<const LineValues*>;

// The values noted for layer ilay and, for a helix layer whose components are resolved, for
// the components of its types.
ValueSources LAYER_VALUES(const CrossSectionReading& r, int ilay);

// The value of the sources behind a quantity that left the range of a number: the one farthest
// from 1 in magnitude, counted in powers of ten (a product overflows through its largest
// factor, a quotient through its smallest divisor, a sum through its largest term); the first
// of equals; null when the sources hold no value other than 0.
const LineValue* VALUE_BEHIND(const ValueSources& sources);

// The name of a quantity, or of what it belongs to, in the parts that a message puts together
// only when it is written, so that the walk over many quantities that are fine makes no text:
// head, then tail, then the number when it is above 0 ("pitch radius", " of the elements of
// type ", 3; "layer ", "", 3; "helix component ", identifier). The parts are views: what they
// show must outlive the check (constant texts, the model's identifiers).
struct QuantityName {
  constexpr QuantityName(const char* head_text) : head(head_text) {}
  constexpr QuantityName(std::string_view head_text, std::string_view tail_text = {}, int n = 0)
      : head(head_text), tail(tail_text), number(n) {}
  std::string text() const;
  bool empty() const { return head.empty() && tail.empty() && number <= 0; }

  std::string_view head;
  std::string_view tail;
  int number = 0;
};

// Throws, when `quantity` is not a finite number, the read error of the line of the value
// behind it: "The <name> <value> makes the <what> of <owner> not a finite number" (without
// " of <owner>" when owner is empty), its line that of the value (ReadError::line). Without a
// value behind it the error is one of the line read last and names the quantity alone.
[[noreturn]] void refuse_not_finite(const QuantityName& what, const QuantityName& owner,
                                    const ValueSources& sources);
inline void REQUIRE_FINITE_QUANTITY(double quantity, const QuantityName& what,
                                    const QuantityName& owner, const ValueSources& sources) {
  if (std::isfinite(quantity)) [[likely]]
    return;
  refuse_not_finite(what, owner, sources);
}

// As REQUIRE_FINITE_QUANTITY, and a quantity that must be above 0 by its meaning (an area, an
// axial stiffness) and is not, through a value below the precision or the range of the numbers:
// "The <name> <value> makes the <what> of <owner> <quantity>, not above 0".
void REQUIRE_POSITIVE_QUANTITY(double quantity, const QuantityName& what,
                               const QuantityName& owner, const ValueSources& sources);

// The quantities of helix component k as its group stored them (section, stiffnesses, the
// end-cap force of a pipe's pressures), from the values of its element line.
void CHECK_COMPONENT_QUANTITIES(CrossSectionReading& r, int k);

// After "END", once the geometry of the helix layers is derived: every layer's quantities
// (its geometry and section records, its component types' places, its radial constraints and
// radial curve with the 4-byte reals of the result interface file, the quantities of its
// echo, its stiffness matrix), then the sums over the layers of the stiffness against axial
// strain and against twist (the completion then checks the layers' loads of pressures and
// Poisson effects as the analysis sums them, CHECK_LAYER_LOADS). A layer's quantities come from the values noted for it and for
// the components of its types; a thickness that the inner radius cannot hold (the outer radius
// equals the inner one) is refused at its line as well.
void CHECK_MODEL_QUANTITIES(CrossSectionReading& r);
