// The cross-section bending analysis: stiffness of the layers and helix components, the
// bending performance curve with its plots, and the reports.
#include "bending/cross_section_bending/axisym_model_check.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/cross_section_bending/crsben_results.hpp"
#include "bending/cross_section_bending/crsben_steps.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/settings/interface_units.hpp"
#include "data/model/value_behind.hpp"
#include "platform/units.hpp"

void CROSS_SECTION_BENDING(const double* rcforce, const double* hcforce, const double* x,
                           double curvature_limit, int, int plot_unit, int& status,
                           int listing_unit, std::string_view curvature_place) {
  // The contact forces of the helix elements come from the axi-symmetric model.
  if (!AXISYM_MODEL_BUILT(listing_unit)) {
    recio::write(listing_unit, "(/,5X,A)", "** Error in routine CROSS_SECTION_BENDING **");
    status = -1;
    return;
  }
  CrsbenResults r;
  CRSBEN_STIFFNESS(rcforce, hcforce, x, r);
  CRSBEN_PERFORMANCE(r, curvature_limit);
  try {
    CRSBEN_PLOTS(r, plot_unit);
    CRSBEN_LISTING(r, listing_unit, false);
    if (MANAGER_INTERFACE_UNIT > 0) CRSBEN_LISTING(r, MANAGER_INTERFACE_UNIT, true);
    if (RESULT_INTERFACE_UNIT > 0) CRSBEN_RESULT_BLOCKS(r, RESULT_INTERFACE_UNIT);
  } catch (AnalysisFailure& failure) {
    // A result beyond the 4-byte reals of the plot or result interface file.
    const InputValue curvature[] = {{"curvature of the bending analysis", curvature_limit, curvature_place}};
    NAME_VALUE_BEHIND(failure, curvature);
    REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine CROSS_SECTION_BENDING **", failure, status);
    return;
  }
  status = 0;
}
