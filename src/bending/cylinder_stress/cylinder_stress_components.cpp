/*
 * Runs the load cases of the cylinder stress listing in turn. A case is solved for its
 * axi-symmetric displacements, which then go, with the curvature and the angle, to the layer
 * listing or the composite-pipe listing. The order within a case matters: heading first, then the
 * solve, then the lines of the result interface block, so a failed solve leaves a heading in the
 * listing but no lines of that case in the block. The first case that fails ends the loop, and
 * what earlier cases wrote stays.
 */
#include "bending/cylinder_stress/cylinder_stress_components.hpp"

#include <vector>

#include "axisym/axi_solve.hpp"
#include "axisym/axsyresp.hpp"
#include "bending/cross_section_bending/axisym_model_check.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/cylinder_stress/cylinder_component_listing.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/interface_units.hpp"
#include "data/model/value_behind.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/units.hpp"

namespace {

// The angle arrives in radians and is printed in degrees: an rpos of 1.5708 is listed as about 90.
void case_header(double axf, double tmom, double curv, double rpos, int listing_unit) {
  recio::write(listing_unit,
               "(/,/,5X,'-------------------------------------------------------',/,"
               "5X,'Effective axial force............: ',E12.6,/,"
               "5X,'Torsional moment.................: ',E12.6,/,"
               "5X,'Curvature .......................: ',E12.6,/,"
               "5X,'Angular bending stress location..: ',E12.6,/,"
               "5X,'-------------------------------------------------------',/)",
               axf, tmom, curv, RAD_TO_DEG_D(rpos));
}

// A unit of zero or below means no interface file; the early return also skips the range checks of
// result_real, so they cannot fail a run without that file.
void block_case_lines(double axf, double tmom, double curv, double rpos) {
  const int unit = RESULT_INTERFACE_UNIT;
  if (unit <= 0) return;
  recio::write_free(unit, "axf , tmom  , curv   , rpos ");
  // The case's own values, which no value of the model makes.
  WITHIN_MODEL_PART(ModelPart::outside(), [&] {
    recio::write_free(unit, result_real(axf, "effective axial force of the load case"),
                      result_real(tmom, "torsional moment of the load case"),
                      result_real(curv, "curvature of the load case"),
                      result_real(RAD_TO_DEG_D(rpos), "angular location of the load case"));
  });
  recio::write_free(unit, "** layer, pos(inner,mid, outer, >10 local),   stress(1:4), strain(1:4)");
}

}  // namespace

void AXSYBEND_CYLINDER(double axf, double tmom, double curv, double rpos, int itype, int listing_unit,
                       int& ierr, std::string_view place) {
  const ModelScalars& ms = MODEL_SCALARS;
  // Leaves before the heading with ierr 0, so the loop takes the case as done and goes on to the
  // next.
  if (itype == 0 || ms.nlay == ms.nhlay) {
    ierr = 0;
    return;
  }
  case_header(axf, tmom, curv, rpos, listing_unit);
  std::vector<double> x(static_cast<std::size_t>(AXISYM_MODEL.NDOF));
  if (AXISYM_MODEL_BUILT(listing_unit)) {
    // rc and hc are needed for the AXSYRESP call and not used afterwards; the listings work from
    // x.
    std::vector<double> rc(static_cast<std::size_t>(ms.nlay)), hc(rc.size());
    const AxiInputLoads loads{axf, tmom, place};
    AXSYRESP(axf, tmom, x.data(), rc.data(), hc.data(), ierr, listing_unit, &loads);
  } else {
    ierr = -1;
  }
  if (ierr != 0) {
    ierr = -1;
    recio::write(listing_unit, R"f((/,5X,A))f", "** Error in routine AXSYBEND_CYLINDER **");
    return;
  }
  try {
    // Inside the try because result_real can refuse one of the case's own values, just as the
    // listing can.
    block_case_lines(axf, tmom, curv, rpos);
    if (itype == 1)
      LIST_CYLINDER_LAYER_COMPONENTS(x.data(), curv, rpos, listing_unit);
    else
      LIST_COMPOSITE_PIPE_COMPONENTS(x.data(), curv, rpos, listing_unit);
  } catch (AnalysisFailure& failure) {
    // A result beyond the 4-byte reals of the result interface file: the case's value, or the
    // model's, behind it.
    const InputValue values[] = {{"effective axial force of the load case", axf, place},
                                 {"torsional moment of the load case", tmom, place},
                                 {"curvature of the load case", curv, place}};
    // Has to come before the report, which prints the failure with whatever name it has been
    // given.
    NAME_VALUE_BEHIND(failure, values);
    REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine AXSYBEND_CYLINDER **", failure, ierr);
    // Returns here so that the ierr = 0 below does not overwrite the status of the failure.
    return;
  }
  ierr = 0;
}

void CYLINDER_STRESS_COMPONENTS(const double* load_cases, int load_case_count, int kind,
                                int listing_unit, int& status, std::span<const std::string> case_places) {
  status = 0;
  if (kind == 0 || load_case_count < 1) return;
  recio::write(listing_unit,
               "(/,/,/,5X,'-------------------------------------------------------',/,"
               "5X,'--- Cylinder stress/strain components -----------------',/,"
               "5X,'-------------------------------------------------------',/)");
  if (RESULT_INTERFACE_UNIT > 0) {
    recio::write_free(RESULT_INTERFACE_UNIT, "AXI-BEN CYLINDER RESPONSE");
    recio::write_free(RESULT_INTERFACE_UNIT, "** number of load cases");
    recio::write_free(RESULT_INTERFACE_UNIT, load_case_count);
  }
  for (int i = 0; i < load_case_count; ++i) {
    // Four numbers per case, in the order axial force, torsional moment, curvature, angle: case i
    // = 2 starts at load_cases[8].
    const double* c = load_cases + 4 * i;
    std::string_view place;
    // The list of places may be empty or shorter than the cases; a case beyond its end keeps an
    // empty place.
    if (static_cast<size_t>(i) < case_places.size()) place = case_places[static_cast<size_t>(i)];
    AXSYBEND_CYLINDER(c[0], c[1], c[2], c[3], kind, listing_unit, status, place);
    if (status != 0) {
      status = -1;
      recio::write(listing_unit, R"f((/,5X,A))f", "** Error in routine CYLINDER_STRESS_COMPONENTS **");
      return;
    }
  }
}
