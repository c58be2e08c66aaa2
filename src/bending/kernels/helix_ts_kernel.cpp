#include "bending/kernels/helix_ts_kernel.hpp"

#include "bending/kernels/helix_bending_kernels.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "model/helix_curvature_angles.hpp"
#include "platform/thread_kept.hpp"
#include "platform/work_array.hpp"

namespace {

// The force method's x3 part of each step, kept from one position and analysis to the next.
recio::WorkArray<double>& force_method_x3_part() {
  return recio::thread_kept<recio::WorkArray<double>, struct ForceMethodX3Part>();
}

}  // namespace

void HELIX_TS_KERNEL(int method, const double* curv2, const double* curv3, double x2, double x3,
                     double& hpos, int ilay, int iht, int ifric, int listing_unit, int& ierr) {
  HelixTsStress& ts = HELIX_TS_STRESS;
  const int n = ts.N;
  if (method == CURVATURE_METHOD) {
    HELIX_BSTRESS(n, curv2, curv3, x2, x3, hpos, ilay, iht, ifric, ts.TFRIC.data(),
                  ts.TSB2.data(), ts.TSF.data(), ts.TCURV.data(), ts.TCAXIS.data(), listing_unit, ierr);
    return;
  }
  // The x2 part goes straight into TSB2, the x3 part is added to it.
  double* x3_part = force_method_x3_part().room(n);
  HELIX_BSTRESS3(n, curv2, curv3, x2, x3, hpos, ilay, iht, ifric, ts.TFRIC.data(),
                 ts.TSB2.data(), x3_part, ts.TSF.data(), listing_unit, ierr);
  if (ierr != 0) return;
  for (int i = 1; i <= n; ++i) ts.TSB2(i) += x3_part[i - 1];
  CURVATURE_TO_POLAR(n, curv2, curv3, ts.TCURV.data(), ts.TCAXIS.data());
}
