#pragma once
// Friction energy and damping ratio of one vibration mode of a slender structure whose cross
// section bends bilinearly: stiffness K1 (stick) up to the slip curvature, K2 (slip) for the
// part of the curvature beyond it. Everything is single precision; sums run over the grid
// points in order, each point with weight one.

// Bending energy of one point at curvature amplitude C with slip curvature CS: 0.5*K1*C^2 up
// to CS (inclusive), above it the secant energy 0.5*M(C)*C of the bilinear backbone,
// 0.5*((K1 - K2)*CS + K2*C)*C, so the energy is continuous at C = CS.
float BILINEAR_BEND_ENERGY(float k1, float k2, float cs, float c);

// Energy dissipated by one point in one cycle of amplitude C: the area of the bilinear
// stick/slip loop, 4*CS*(C - CS)*(K1 - K2) above CS, 0 at or below it.
float BILINEAR_HYSTERESIS(float k1, float k2, float cs, float c);

// The amplitudes of the analysis: AMPLITUDE(i) = i * (AD_MAX * DIAMETER) / NAMP for
// i = 1..NAMP (the first one is one step, not zero). amplitude has room for max(namp, 0)
// values; namp < 1 writes nothing.
void MODAL_AMPLITUDES(int namp, float ad_max, float diameter, float* amplitude);

// Slip curvature at each grid point from the table (ntab >= 1 points, tensions monotone):
// ntab 1 gives TAB_SLIP_CURVATURE(1) everywhere; otherwise linear interpolation over the
// tensions at GRID_TENSION(j), the end segments continued beyond the table.
void GRID_SLIP_CURVATURES(const float* tab_tension, const float* tab_slip_curvature, int ntab,
                          const float* grid_tension, int ngrid, float* grid_slip_curvature);

// Damping ratios and energies of one normalised mode at every amplitude.
// In: mode_slope, mode_curvature, grid_tension, grid_slip_curvature (ngrid values each),
// ei_stick, ei_slip, amplitude (namp values). Out: damping_ratio (namp) and
// mode_energy (3 x namp, column i: hysteresis dissipation E_H, tension potential energy E_T,
// bending potential energy E_B at amplitude i), with
//   E_T = sum 0.5*T*theta^2,  E_B = sum BILINEAR_BEND_ENERGY,  E_H = sum BILINEAR_HYSTERESIS
// over the grid, theta and kappa the slope and curvature amplitudes |a*slope|, |a*curvature|,
// and damping_ratio = E_H / (4*pi*(E_B + E_T)), a fraction of critical.
// With ngrid < 2 nothing is written and 0 is returned. Otherwise returns 0, or the first
// amplitude index whose potential energy E_B + E_T is 0; its damping ratio is then set to 0
// (the ratio is undefined there: the caller reports it).
int MODAL_ENERGY_SUMS(const float* mode_slope, const float* mode_curvature,
                      const float* grid_tension, float ei_stick, float ei_slip,
                      const float* grid_slip_curvature, int ngrid, int namp,
                      const float* amplitude, float* damping_ratio, float* mode_energy);
