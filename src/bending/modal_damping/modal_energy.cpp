/*
 * Computes the friction damping of a vibration mode from the energies of a bilinear stick/slip
 * bending law. MODAL_AMPLITUDES and GRID_SLIP_CURVATURES prepare the inputs; MODAL_ENERGY_SUMS
 * then scales the mode to each amplitude, adds up the two bilinear functions and the tension
 * energy over the grid, and divides dissipated by potential energy. All results go into arrays
 * owned by the caller.
 */
#include "bending/modal_damping/modal_energy.hpp"

#include <cmath>
#include <vector>

#include "numerics/kit/interpolation.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

float BILINEAR_BEND_ENERGY(float k1, float k2, float cs, float c) {
  if (c <= cs) return 0.5f * k1 * (c * c);
  // With k1 = 10, k2 = 2, cs = 1 and c = 2 the moment is 8 + 4 = 12 and the energy 12. At c = 1
  // both branches give 5, so there is no jump.
  return 0.5f * ((k1 - k2) * cs + k2 * c) * c;
}

float BILINEAR_HYSTERESIS(float k1, float k2, float cs, float c) {
  if (c <= cs) return 0.0f;
  // The same numbers give 4 * 1 * 1 * 8 = 32.
  return 4.0f * cs * (c - cs) * (k1 - k2);
}

void MODAL_AMPLITUDES(int namp, float ad_max, float diameter, float* amplitude) {
  if (namp < 1) return;
  const float step = (ad_max * diameter) / static_cast<float>(namp);
  // Each amplitude is a multiple of the step, not a running sum, so rounding does not build up.
  for (int i = 1; i <= namp; ++i) amplitude[i - 1] = static_cast<float>(i) * step;
}

void GRID_SLIP_CURVATURES(const float* tab_tension, const float* tab_slip_curvature, int ntab,
                          const float* grid_tension, int ngrid, float* grid_slip_curvature) {
  recio::for_each_checking_stops(0, ngrid, [&](int j) {
    // A single point has no segment to interpolate on.
    if (ntab == 1) {
      grid_slip_curvature[j] = tab_slip_curvature[0];
    } else {
      TABLE_INTERP_R(tab_tension, tab_slip_curvature, ntab, grid_tension[j],
                     grid_slip_curvature[j]);
    }
  });
}

int MODAL_ENERGY_SUMS(const float* mode_slope, const float* mode_curvature,
                      const float* grid_tension, float ei_stick, float ei_slip,
                      const float* grid_slip_curvature, int ngrid, int namp,
                      const float* amplitude, float* damping_ratio, float* mode_energy) {
  if (ngrid < 2) return 0;
  const recio::Mat1View<float> energy(mode_energy, 3);
  // Curvature and slope amplitudes of every grid point at the current amplitude.
  std::vector<float> kappa, theta;
  recio::assign_checking_stops(kappa, static_cast<size_t>(ngrid), 0.0f);
  recio::assign_checking_stops(theta, static_cast<size_t>(ngrid), 0.0f);
  int first_without_energy = 0;
  for (int i = 1; i <= namp; ++i) {
    const float a = amplitude[i - 1];
    for (int j = 0; j < ngrid; ++j) {
      // The bilinear functions compare with the slip curvature without regard to sign, so a
      // negative curvature would pass as sticking however large it was.
      kappa[static_cast<size_t>(j)] = std::fabs(a * mode_curvature[j]);
      theta[static_cast<size_t>(j)] = std::fabs(a * mode_slope[j]);
    }
    float hysteresis = 0.0f;
    float tension_energy = 0.0f;
    float bending_energy = 0.0f;
    recio::for_each_checking_stops(0, ngrid, [&](int j) {
      const float k = kappa[static_cast<size_t>(j)];
      const float t = theta[static_cast<size_t>(j)];
      const float c = grid_slip_curvature[j];
      tension_energy += 0.5f * grid_tension[j] * (t * t);
      bending_energy += BILINEAR_BEND_ENERGY(ei_stick, ei_slip, c, k);
      hysteresis += BILINEAR_HYSTERESIS(ei_stick, ei_slip, c, k);
    });
    energy(1, i) = hysteresis;
    energy(2, i) = tension_energy;
    energy(3, i) = bending_energy;
    const float potential = bending_energy + tension_energy;
    // Guards the division below. The loop goes on after such an amplitude, so the later ones still
    // get their values, and only the first index is kept for the return.
    if (potential == 0.0f) {
      damping_ratio[i - 1] = 0.0f;
      if (first_without_energy == 0) first_without_energy = i;
    } else {
      // A dissipation of 32 against a potential energy of 12 gives 32 / (4 * pi * 12), about 0.21.
      damping_ratio[i - 1] = hysteresis / (kFourPiReal * potential);
    }
  }
  return first_without_energy;
}
