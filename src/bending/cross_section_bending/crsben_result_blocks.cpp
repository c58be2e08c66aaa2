// The CRSBEN blocks of the result interface file: stiffness totals, cylinder layers, helix
// components and the bending performance curve.
#include <initializer_list>
#include <string_view>

#include "bending/cross_section_bending/crsben_steps.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/result_reals.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

namespace {

// Writes each text as a record of its own, in the order given.
void lines(int unit, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts) recio::write_free(unit, t);
}


// The number of cylinder layers is not stored but taken as the difference: 7 layers with 3 helix
// layers give 4. The layer count comes from the results and the helix count from MODEL_SCALARS, so
// both must belong to the same model.
void general(const CrsbenResults& r, int unit) {
  const int nhlay = MODEL_SCALARS.nhlay;
  lines(unit, {"CRSBEN GENERAL", "** nlay   - total number of layers",
               "** nhlay  - total number of helix layers",
               "** ncyl   - total number of cylinder  layers", "** nhcomp - number helix components",
               "** nlay,   nhlay,  ncyl,  nhcomp  "});
  recio::write_free(unit, r.nlay, nhlay, r.nlay - nhlay, r.nhcomp);
  lines(unit, {"** bstick  - cross-sectional stick bending stiffness",
               "** bslip   - cross-sectional slip bending stiffness", "** Bstick ,   bslip"});
  recio::write_free(unit, result_real(r.full_stick, "cross-sectional stick bending stiffness"),
                    result_real(r.full_slip, "cross-sectional slip bending stiffness"));
}

// Picks the layers by type above 10, the same rule as the listing's cylinder table.
// WITHIN_MODEL_PART ties a value that does not fit to its layer; the 0 stands in the place where
// helix_layers gives a component number.
void cylinder_layers(const CrsbenResults& r, int unit) {
  lines(unit, {"CRSBEN CYLINDER LAYERS", "** ilay - layer number", "** bstif- bending stiffness",
               "** ilay bstiff"});
  for (int ilay = 1; ilay <= r.nlay; ++ilay)
    if (LAYER_DATA.type(ilay) > 10)
      recio::write_free(unit, ilay, WITHIN_MODEL_PART({ilay, 0}, [&] {
                          return result_real(r.bstif(ilay), "bending stiffness of the layer", {{"Layer number", ilay}});
                        }));
}

void helix_layers(const CrsbenResults& r, int unit) {
  lines(unit, {"CRSBEN HELIX LAYERS", "** ilay    - layer number", "** iht     - helix component number",
               "** bstick  - stick bending stiffness", "** bslip   - slip bending stiffness",
               "** cislip  - initial slip curvature", "** cfslip  - full slip curvature",
               "** afric   - available friction", "** ilay iht  bstick, bslip, Cislip, Cfslip, afric"});
  const recio::IntegerAsterisksKept layer_numbers;  // layer numbers above 99 show as "**"
  for (int k = 1; k <= r.nhcomp; ++k) {
    const std::initializer_list<ResultPlace> at = {{"Layer number", r.ilay(k)}, {"Helix component", r.iht(k)}};
    // The converted values are dropped on purpose: the calls are made for their range check, and
    // the line below writes the stored doubles. As the check comes first, a component with a value
    // beyond the 4-byte reals stops the block before its line is written.
    WITHIN_MODEL_PART({r.ilay(k), r.iht(k)}, [&] {
      result_real(r.bstick(k), "stick bending stiffness of the helix component", at);
      result_real(r.bslip(k), "slip bending stiffness of the helix component", at);
      result_real(r.cislip(k), "initial slip curvature of the helix component", at);
      result_real(r.cfslip(k), "full slip curvature of the helix component", at);
      result_real(r.afric(k), "available friction of the helix component", at);
    });
    recio::write(unit, "(2X,I2,2X,I2,10(2X,E12.6))", r.ilay(k), r.iht(k), r.bstick(k), r.bslip(k),
                 r.cislip(k), r.cfslip(k), r.afric(k));
  }
}

// The number of points goes ahead of the curve, so that a reader knows how many lines follow. Here
// the converted values themselves are written, with the point number given for the message if one
// does not fit.
void bending_performance(const CrsbenResults& r, int unit) {
  lines(unit, {"CRSBEN BENDING PERFORMANCE", "** number of points"});
  recio::write_free(unit, r.npts);
  lines(unit, {"**Curvature , bending stiffness, bending moment"});
  for (int i = 1; i <= r.npts; ++i)
    recio::write_free(unit, result_real(r.curvature(i), "curvature of the bending performance", {{"Curve point", i}}),
                      result_real(r.stiffness(i), "bending stiffness of the bending performance", {{"Curve point", i}}),
                      result_real(r.moment(i), "bending moment of the bending performance", {{"Curve point", i}}));
}

}  // namespace

// The general block comes first, since its counts tell which blocks follow: the cylinder and helix
// blocks are left out when the model has no such layers. The performance block is written in
// either case, with a count of 0 and no curve lines if there are no points.
void CRSBEN_RESULT_BLOCKS(const CrsbenResults& r, int unit) {
  general(r, unit);
  if (r.nlay - MODEL_SCALARS.nhlay > 0) cylinder_layers(r, unit);
  if (MODEL_SCALARS.nhlay > 0) helix_layers(r, unit);
  bending_performance(r, unit);
}
