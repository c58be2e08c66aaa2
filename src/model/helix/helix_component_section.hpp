#pragma once
// The axial stress that the pipe pressures and temperature change of a helix component type
// add to the stress of the deformation. Reads the model data only.

// value += factor times the Poisson axial stress of the type when the model has Poisson
// pipes, then += factor times its thermal stress -E cte dt when the model has helix thermal
// entries (two additions, in that order).
void ADD_POISSON_THERMAL_STRESS(int ilay, int iht, double factor, double& value);
