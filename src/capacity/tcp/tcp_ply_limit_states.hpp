#pragma once
// The limit states of one ply of the composite pipe under analysis, from the stress file of
// the load case (tcp_lrfd_files.hpp): utilisation series per radial position and LRFD load
// combination, their deterministic maxima and statistical extremes.
//
// Limit states (capacities of the ply's layer in LAYER_SECTION_DATA; material factor by the
// safety class of TCP_EXTREME_PARAMETERS):
//   1 fibre tensile failure      fibre stress (component 3) on the tension side of the bend,
//                                against the fibre tensile capacity; brittle factor
//   2 fibre compressive failure  fibre stress on the compression side, only where it
//                                compresses, against the fibre compression capacity; brittle
//   3 matrix failure             in-plane shear (component 4), its size on the tension and on
//                                the compression side of the bend, whichever is larger,
//                                against the matrix shear capacity; ductile
//   4 delamination               not evaluated: no out-of-plane stress is stored; its series
//                                are zero (the driver warns of it); ductile
// The factored stress of step t is GE E(t) + (GF F + P) in single precision: the pressure
// component unfactored, the functional one by the load combination's functional factor and
// the environmental one by its environmental factor; the utilisation is GM times it,
// widened, divided by the capacity, rounded to single precision.

#include "capacity/tcp/tcp_condition_work.hpp"

// U(1..n) = the utilisation series of ply k (layer l) at radial position ipos for limit
// state ls and the factors gf, ge (load combination) and gm (material). A capacity of 0 or
// less, or limit state 4, gives zeros without a read. stress_unit: the open stress file;
// irec: TCP_LRFD_RECORD_INDEX. ierr 0, or -1 after "** Error in Routine TCP_LRFD_LSF **"
// and "** Read error from LRFD stress factorisation file**" on listing_unit when its record cannot
// be read.
// work: the record buffer (and the second side's series) reused from call to call.
void TCP_LRFD_LSF(int stress_unit, const int* irec, int k, int l, int ipos, int ls, float gf,
                  float ge, float gm, int n, float* u, TcpPlyWork& work, int listing_unit, int& ierr);

// ply_udet = the largest utilisation of ply k (layer l) for limit state ls over the three
// radial positions, the three load combinations and the n steps; ply_ustat the largest
// statistical extreme (WEIPEX's Gumbel percentile for the duration, dt the time step) when
// the estimation is statistical, else ply_udet. Both start at 0, so they are never negative.
// A capacity the limit state needs that is 0 or less gives 0 and 0 without a word. With
// PRINT_LEVEL 1 or more the ply's header and its nine rows (radial position outermost, the
// status of the estimate in "Error code") go to listing_unit; 10 or more adds the statistics of
// each series. ierr 0, or -1 after "** Error in Routine TCP_PLY_UTILIZATION **" when a
// record cannot be read, or when a utilisation is not a finite number (the lines after the
// heading then name the ply, limit state, radial position, load combination and step); the
// maxima then hold the rows done.
// work: the series and buffers, reused from ply to ply (its util array is overwritten).
void TCP_PLY_UTILIZATION(int stress_unit, const int* irec, int k, int l, int ls, int n, float dt,
                         float& ply_udet, float& ply_ustat, TcpPlyWork& work, int listing_unit, int& ierr);
