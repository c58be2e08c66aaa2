/*
 * Gives the stick/slip stress series of one helix position by one of two kernels, reading N and
 * TFRIC from the shared HELIX_TS_STRESS and leaving the results there.
 */
#include "bending/helix_ts_kernel.hpp"

#include <vector>

#include "bending/helix_bending_kernels.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "model/helix_curvature_angles.hpp"

void HELIX_TS_KERNEL(int method, const double* curv2, const double* curv3, double x2, double x3,
                     double& hpos, int ilay, int iht, int ifric, int lunit, int& ierr) {
  HelixTsStress& ts = HELIX_TS_STRESS;
  const int n = ts.N;
  if (method == CURVATURE_METHOD) {
    HELIX_BSTRESS(n, curv2, curv3, x2, x3, hpos, ilay, iht, ifric, ts.TFRIC.data(),
                  ts.TSB2.data(), ts.TSF.data(), ts.TCURV.data(), ts.TCAXIS.data(), lunit, ierr);
    // HELIX_BSTRESS has already filled the whole stress, TCURV and TCAXIS, so the steps below are
    // for the other method only.
    return;
  }
  // The x2 part goes straight into TSB2, the x3 part is added to it.
  std::vector<double> x3_part(static_cast<size_t>(n > 0 ? n : 0));
  // With n below 1, x3_part is empty and the kernel returns ierr -1 before using it.
  HELIX_BSTRESS3(n, curv2, curv3, x2, x3, hpos, ilay, iht, ifric, ts.TFRIC.data(),
                 ts.TSB2.data(), x3_part.data(), ts.TSF.data(), lunit, ierr);
  if (ierr != 0) return;
  for (int i = 1; i <= n; ++i) ts.TSB2(i) += x3_part[static_cast<size_t>(i - 1)];
  CURVATURE_TO_POLAR(n, curv2, curv3, ts.TCURV.data(), ts.TCAXIS.data());
}
