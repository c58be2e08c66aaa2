#pragma once
// The plot file and the result interface blocks of the capacity curves of the stress
// tabulation.
#include "capacity/curves/tabulated_capacity_curves.hpp"

// Writes "capacity_curve.plo" (replacing an earlier one) on CAPACITY_CURVE_PLOT_UNIT: per
// usage factor the curves of all components with the resulting cross-section curve, per
// component its curves of all usage factors, then the cross-section curves; all over the
// effective tension, in single precision. 0, or the code of a failed open, write or close
// (the file is closed on every path). An allowable curvature that a 4-byte real cannot hold
// throws AnalysisFailure naming its component, usage factor and tension level.
int WRITE_CAPACITY_CURVE_PLOT(const TabulatedCapacityCurves& curves);

// The result interface blocks "CAP SPECIFICATION", "CAP CROSS-SECTION" and "CAP COMPONENTS";
// an allowable curvature beyond the 4-byte reals throws as above.
void WRITE_CAPACITY_CURVE_BLOCKS(const TabulatedCapacityCurves& curves, int unit);
