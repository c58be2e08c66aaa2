#pragma once
// The working files of the composite-pipe checks by load and resistance factors: the stress
// file and the strain file, which the stress factorisation writes per load case and the ply
// limit states read, and the record index that finds their records.
//
// Both files are direct-access files of 4N + 8 single-precision words a record (N the time
// steps of the load case), one record per (ply, radial position, angular location):
//   words 1-4   P(1..4)    pressure component: the ply-axes stress of the pressure load
//                          state (no tension, no curvature),
//   words 5-8   F(1..4)    functional component: the stress of the functional state minus P,
//   words 9..   E(1..4, t) environmental component of time step t (component fastest): the
//                          stress of step t minus that of the functional state,
// so that the stress of step t is P + F + E(:, t). The strain file holds the ply-axes
// strains of the same states, laid out alike under the same record numbers. Components in
// ply axes: 1 radial, 2 in-plane across the ply direction, 3 along it (fibre), 4 in-plane
// shear.
#include <cstddef>
#include <string_view>

#include "numerics/kit/pi_constants.hpp"

inline constexpr std::string_view TCP_LRFD_STRESS_FILE = "tcp_local_stress_components_LRFD.dat";
inline constexpr std::string_view TCP_LRFD_STRAIN_FILE = "tcp_local_strain_components_LRFD.dat";

// Radial positions through a ply wall.
inline constexpr int PLY_INNER_RADIUS = 1;
inline constexpr int PLY_MID_WALL = 2;  // (inner + outer) x 0.5
inline constexpr int PLY_OUTER_RADIUS = 3;
// Angular locations around the pipe, as the angle of the bending term r kappa sin(theta).
inline constexpr int NEUTRAL_AXIS = 1;      // theta 0
inline constexpr int TENSION_SIDE = 2;      // theta +pi/2 (single precision, widened)
inline constexpr int COMPRESSION_SIDE = 3;  // theta -pi/2
inline constexpr double LOCATION_ANGLE[3] = {0.0, kHalfPiSingle, -kHalfPiSingle};

// Words of a record for n time steps.
inline size_t tcp_lrfd_record_words(int n) { return 4 * static_cast<size_t>(n) + 8; }

// TCP_LRFD_RECORD_INDEX (3, 3, layers): entry (p, a, k) holds the record of radial position
// p, angular location a and ply k; the caller sizes it for at least every ply.
inline int& lrfd_record(int* index, int p, int a, int k) {
  return index[static_cast<size_t>(p - 1) + 3 * static_cast<size_t>(a - 1) + 9 * static_cast<size_t>(k - 1)];
}
inline int lrfd_record(const int* index, int p, int a, int k) {
  return index[static_cast<size_t>(p - 1) + 3 * static_cast<size_t>(a - 1) + 9 * static_cast<size_t>(k - 1)];
}
