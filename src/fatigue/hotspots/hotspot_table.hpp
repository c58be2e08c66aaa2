#pragma once
// The hot-spots of the element that the fatigue analysis evaluates.
#include "data/fatigue/fatigue_input_data.hpp"

// Sets NHOT, x2 and x3 of FATIGUE_INPUT_DATA for the element of layer ilay (helix component
// iht of the layer for a helix element), from the hot-spot angles HOTANG(1..NCIRCHOT) and a
// radius that depends on the element and the stress method:
// - a cylinder element: the angles on the layer's outer radius ("cylinder" table); none on a
//   helix tendon or beam layer (type codes 1 to 3);
// - a helix element (layer type codes 1 to 5; none on a cylinder layer): under the full stick
//   tube model (STRESS_METHOD 3) the angles on the equivalent tube, the element's radial size
//   D plus the inner radius of the element (layer type 3) or of the layer; after "HELIX
//   FATIGUE STRESS SPECIFICATION" on half its bending stress diameter; a circular or pipe
//   element on half its diameter; a rectangular or general element on its four corners under
//   the helix model, else on the circle through them (equivalent tube); none for any other
//   element.
// Polar hot-spots: x2 = cos(angle) R, x3 = sin(angle) R, sine and cosine in REAL. Hot-spots
// beyond NHOT keep their values. With iprint 1 and at least one hot-spot the table "Hotspots
// for fatigue damage calculation" is printed to listing_unit. No message: NHOT = 0 tells the caller
// that the element has no hot-spots (also for a layer or component outside the model).
void FATIGUE_HOTSPOT_TABLE(int ilay, int iht, int iprint, int listing_unit);
// The same for the fatigue data f (FATIGUE_HOTSPOT_TABLE: FATIGUE_INPUT_DATA).
void SET_FATIGUE_HOTSPOTS(FatigueInputData& f, int ilay, int iht, int iprint, int listing_unit);
