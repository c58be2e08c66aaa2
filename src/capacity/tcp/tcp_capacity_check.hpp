#pragma once
// The check of one extreme condition of the composite-pipe analysis: for every load case the
// factorised ply stresses and the largest utilisation over the plies of every active limit
// state.
#include <span>
#include <string>

#include "capacity/tcp/tcp_condition_work.hpp"

// generic_name: the condition's global response files (behind FOLDER_PATH). Per load case i
// of EXTREME_INPUT_DATA: functional_loads(1..3, i) its functional effective tension and
// curvatures (the tension times TENSION_FACTOR enters the factorisation), fluid_pressures
// (1..2, i) its internal and external pressure (read only with fluid data). base_qp (NDOF):
// the pressure loads without the pipe's own pressures (with fluid data) or QP as it was.
// For each case QP of AXISYM_MODEL becomes base_qp plus, with fluid data, the case's
// pressures on the pipe's inner and outer faces and their end-cap force; under the
// tabulation method with fluid data the model is tabulated again at those pressures. QP
// keeps the last case's loads: the caller puts its own back.
// udet, ustat (4, ncase; limit state first, out): the largest deterministic and statistical
// utilisation over the plies, 0 for limit states that are not switched on.
// ierr 0, or -1 after "** Error in routine TCP_CAPACITY_CHECK**" (with its detail for the
// condition's files) on listing_unit. The working files of the factorisation are deleted on every
// way out. work: the condition and arrays the caller keeps for all its conditions.
// functional_places: where the functional load case file gives each case's functional tension
// ("line 4 of riser.flc"; none: not named), which the reason of a solve that fails under it
// names.
void TCP_CAPACITY_CHECK(const std::string& generic_name, const float* functional_loads,
                        const double* base_qp, const float* fluid_pressures, float* udet,
                        float* ustat, TcpConditionWork& work, int listing_unit, int& ierr,
                        std::span<const std::string> functional_places = {});

// For every ply k of pipe CURRENT_TCP in order: TCP_PLY_UTILIZATION of limit state ls over
// the nw steps (time step dt) into ply_udet(k) and ply_ustat(k). ierr 0, or -1 after
// "** Error in Routine TCP_UTILIZATION **" on listing_unit at the first ply that fails.
void TCP_UTILIZATION(int stress_unit, const int* irec, int ls, int nw, float dt, float* ply_udet,
                     float* ply_ustat, TcpPlyWork& work, int listing_unit, int& ierr);
