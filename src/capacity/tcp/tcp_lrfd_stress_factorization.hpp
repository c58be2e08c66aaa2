#pragma once
// The ply stresses of the composite pipe under analysis for one extreme load case, split
// into the pressure, functional and environmental components that the load and resistance
// factors scale, in the stress and strain files of tcp_lrfd_files.hpp.

// n: time steps of the load case; ft: its functional effective tension; t, ky, kz (n): the
// effective tension and the curvatures about the two cross-section axes per step. The
// pressure load state (no tension) and the functional state (ft) are solved with the model's
// loads as QP holds them; each step's state adds its tension and its resultant curvature
// sqrt(ky^2 + kz^2) (single precision). For ply k (layer first + k - 1 of pipe CURRENT_TCP),
// radial position p (inner, mid-wall, outer) and angular location a (0, +pi/2, -pi/2) the
// record 9 (k - 1) + 3 (p - 1) + a of the stress file (stress_unit) holds P, F and E of the
// ply-axes stresses, that of the strain file (strain_unit) the same of the strains; irec
// (3, 3, plies at least) gets the record numbers (lrfd_record). CURRENT_TCP_LAYER is left at
// the last ply. With PRINT_LEVEL 5 or more the mid-wall tension-side components of every
// ply are printed to listing_unit.
// ierr 0: both files open, written, for the caller to read and delete. ierr -1 after
// "**Error in routine TCP_LRFD_STRESS_FACTORIZATION **" on listing_unit (after the messages of a
// failed solve, or with the detail of a working file that could not be opened, written or
// read, or of a model without the pipe): the stress and strain files are closed and deleted.
// The working files of the axi-symmetric responses are deleted on every way out. ft_loads,
// when given: where the input gives ft (axisym/axi_solve.hpp), which the reason of a failed
// solve of the functional state names as the value behind it.
struct AxiInputLoads;
void TCP_LRFD_STRESS_FACTORIZATION(int n, float ft, const float* t, const float* ky,
                                   const float* kz, int stress_unit, int strain_unit, int* irec,
                                   int listing_unit, int& ierr, const AxiInputLoads* ft_loads = nullptr);
