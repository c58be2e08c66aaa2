/*
 * Lists the stress and strain components of the cylinder layers for one load case, as tables on
 * the listing unit and as rows on the result interface file. One entry point walks the layers and
 * picks a table by layer type; the other walks the composite pipes and goes over their plies
 * twice, once per set of axes. Both pick a layer's displacements out of the solution, evaluate the
 * wall points into Components, and pass these to the table and to block_row.
 * TCP_LAMINATE_DATA.CURRENT_TCP_LAYER is shared state and is set before a layer is evaluated.
 */
#include "bending/cylinder_stress/cylinder_component_listing.hpp"

#include <span>
#include <string>
#include <vector>

#include "bending/cylinder_stress/ortho_point_stress.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/tcp_laminate_data.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/interface_units.hpp"
#include "model/cylinder_stress.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/units.hpp"

namespace {

// Layouts of the listing.
#define COLUMN_HEADS                                                                            \
  "2X,'Stress_11 ',2X,'Stress_22 ',2X,'Stress_33 ',2X,'Stress_23 ',2X,'Strain_11 ',2X,"      \
  "'Strain_22 ',2X,'Strain_33 ',2X,'Strain_23 ',/)"
#define RULE_TEXT "'-------------------------------------------------------'"
constexpr const char* kCylinderLegend =
    "(/,5X,'Stress/strain 11  - Radial direction',/,5X,'Stress/strain 22  - Hoop   direction',"
    "/,5X,'Stress/strain 33  - Axial  direction',/,5X,'Stress/strain 23  - Shear  hoop/axial',/)";
constexpr const char* kMaterialLegend =
    "(/,5X,'Stress/strain 11  - Radial direction',/,5X,'Stress/strain 22  - Normal direction',"
    "/,5X,'Stress/strain 33  - Fibre  direction',/,5X,'Stress/strain 23  - Shear  normal/fibre',/)";
constexpr const char* kGlobalTitle = "(/,5X,'Global cylinder stress/strain components',/)";
constexpr const char* kLayerHeader =
    "(/,/,5X," RULE_TEXT ",/,5X,'Layer number ........: ',I6,/,5X,'Layer identifier.....: ',A,/,"
    "5X,'Type of layer........: ',A,/,5X," RULE_TEXT ",/)";
// The closing parenthesis of this format comes from the end of COLUMN_HEADS. The location and ply
// headings below rely on it in the same way, so a change to the macro's ending affects all three.
constexpr const char* kThinColumns = "(/,3X," COLUMN_HEADS;
constexpr const char* kLocationColumns = "(/,3X,2X,'Location '," COLUMN_HEADS;
constexpr const char* kThinRow = "(3X,8(2X,E10.4))";
constexpr const char* kLocationRow = "(3X,2X,A10,8(2X,E10.4))";
constexpr const char* kLocalTitle =
    "(/,/,5X,'Local cylinder stress/strain components, direction :',E10.4,/)";
constexpr const char* kPipeHeader =
    "(/,5X," RULE_TEXT ",/,5X,'Composite pipe number..: ',I3,/,5X,'First layer............: ',I3,"
    "/,5X,'Last layer.............: ',I3,/,5X,'Type of layer element..: Orthotropic cylinder',/,"
    "5X," RULE_TEXT ",/)";
constexpr const char* kPipeLocalTitle = "(/,/,5X,'Local cylinder stress/strain components',/)";
constexpr const char* kPlyColumns =
    "(/,5X,'Ply',2X,'Direction ',2X,'Radius    '," COLUMN_HEADS;
constexpr const char* kPlyFirstRow = "(/,5X,I3,10(2X,E10.4))";
// The 20 blanks cover what the first row prints before the radius: 5 blanks, 3 for the ply number,
// 2 blanks and 10 for the direction. The radius therefore stays in its column. Only 9 reals are
// written, and the format ends when the values run out.
constexpr const char* kPlyRow = "(20X,10(2X,E10.4))";
// The repeat count of 10 is an upper bound: block_row supplies 4 stresses and 4 strains, and
// output stops after these 8.
constexpr const char* kBlockRow = "(2X,I3,2X,I2,10(2X,E10.4))";
#undef COLUMN_HEADS
#undef RULE_TEXT

// The three evaluation points of a wall, with their row texts and position codes.
constexpr int kPoints = 3;
// Each text is exactly ten characters, blanks included, to fill the A10 field. The index plus 1 is
// the position code, so inner, mid and outer wall are 1, 2 and 3, in the order wall_radii returns
// the radii.
constexpr const char* kPointText[kPoints] = {"Inner wall", "Mid wall  ", "Outer wall"};

// Stress and strain of one point in one set of axes, and the bending stress added to its axial
// stress with its factors (none for an orthotropic point, whose stresses mix the moduli).
struct Components {
  double stress[4] = {};
  double strain[4] = {};
  double bending = 0.0;
  double modulus = 0.0, radius = 0.0, curvature = 0.0;  // the sine of the point's angle aside
  // The spans view the arrays inside this object, so they must not outlive it.
  std::span<const double> s() const { return stress; }
  std::span<const double> e() const { return strain; }

  // Adds the bending stress and strain of the curvature at radius r and angle rpos to the axial
  // component of the stress and strain.
  void add_bending(double e, double r, double curv, double rpos, int component) {
    // component is the index of the axial entry, which depends on the wall model: 1 for a thin
    // cylinder and 2 for a thick one. The bending stress and its factors are kept besides the sum,
    // because block_row needs them to explain a value out of range.
    double eb = 0.0;
    CYL_BENDING_STRESS(r, rpos, e, curv, bending, eb);
    stress[component] += bending;
    strain[component] += eb;
    modulus = e;
    radius = r;
    curvature = curv;
  }
};

// An orthotropic point in cylinder and in material axes.
struct OrthoPoint {
  double r = 0.0;
  Components global, local;
};

// Without an interface unit the range checks are skipped too, so a value too large for a 4-byte
// real stops the analysis only when the row would really be written.
void block_row(int layer, int code, const Components& c) {
  if (RESULT_INTERFACE_UNIT <= 0) return;
  // The place texts sit in a lambda, so they are built only when the check asks for them and not
  // for each row.
  const auto where = [&](size_t) {
    return std::vector<std::string>{result_place("Layer number", layer), result_place("Position", code)};
  };
  // The layer's stress and strain: its values, beside the load case, are behind them.
  WITHIN_MODEL_PART({layer, 0}, [&] {
    // A bending stress beyond that range by itself: the factor that took it there is behind it.
    const auto stress = [&] { check_result_reals(c.s(), "stress of the cylinder layer", where); };
    // The modulus, radius and curvature are named as causes only if the bending stress alone is
    // out of range. For an orthotropic point bending stays 0, so it takes the plain branch.
    if (!fits_result_real(c.bending))
      WITHIN_PRODUCT({c.modulus, c.radius, c.curvature}, stress);
    else
      stress();
    check_result_reals(c.e(), "strain of the cylinder layer", where);
  });
  // Written only after both checks have passed, so a row that fails leaves nothing on the file.
  recio::write(RESULT_INTERFACE_UNIT, kBlockRow, layer, code, c.s(), c.e());
}

double field(int l, int f) { return LAYER_SECTION_DATA.section(l)(f); }

// Gathers the layer's own displacements from the full solution. LAYDOF holds 1-based positions: if
// LAYDOF(2, l) is 7, then u[1] takes x[6]. The caller's u must have room for NLDOF(l) values.
void element_displacements(const double* x, int l, double* u) {
  const AxisymModel& am = AXISYM_MODEL;
  for (int j = 1; j <= am.NLDOF(l); ++j) u[j - 1] = x[am.LAYDOF(j, l) - 1];
}

// Radii of the inner wall, the middle and the outer wall.
void wall_radii(int l, double* r) {
  const double ri = field(l, layer_section::INNER_RADIUS);
  const double ro = field(l, layer_section::OUTER_RADIUS);
  r[0] = ri;
  r[1] = (ri + ro) * 0.5;
  r[2] = ro;
}

// This is a switch for the whole model, not for one layer. Once it is on, each thin or thick layer
// goes through the thermal formulas with its own expansion and temperature change.
bool thermal_entries() { return MODEL_SCALARS.NTHERM_CYL > 0; }

// Thin cylinder at its mean radius: (hoop, axial, shear, 0).
Components thin_components(int l, const double* u, double curv, double rpos) {
  namespace ls = layer_section;
  const double ri = field(l, ls::INNER_RADIUS), ro = field(l, ls::OUTER_RADIUS);
  const double e = field(l, ls::MODULUS), nu = field(l, ls::POISSON_RATIO);
  Components c;
  CYL_THIN_STRESS(ri, ro, e, nu, u, c.stress, c.strain);
  if (thermal_entries()) {
    double st[3], et[3];
    CYL_THIN_THERMAL_STRESS(ri, ro, e, nu, field(l, ls::THERMAL_EXPANSION),
                            field(l, ls::TEMPERATURE_CHANGE), st, et);
    for (int i = 0; i < 3; ++i) {
      c.stress[i] += st[i];
      c.strain[i] += et[i];
    }
  }
  // The thin wall has one evaluation point, so bending is taken at the mean radius: 105 for radii
  // 100 and 110.
  c.add_bending(e, (ri + ro) * 0.5, curv, rpos, 1);
  // The thin formulas give three components; the fourth is held at zero so that the row still has
  // its eight values.
  c.stress[3] = 0.0;
  c.strain[3] = 0.0;
  return c;
}

// Thick cylinder at radius r; thermal (stress, strain) is added to every entry.
Components thick_components(int l, const double* u, double r, const Components& thermal,
                            double curv, double rpos) {
  namespace ls = layer_section;
  const double e = field(l, ls::MODULUS);
  Components c;
  CYL_THICK_STRESS(field(l, ls::INNER_RADIUS), field(l, ls::OUTER_RADIUS), r, e,
                   field(l, ls::POISSON_RATIO), u, c.stress, c.strain);
  for (int i = 0; i < 4; ++i) {
    c.stress[i] += thermal.stress[i];
    c.strain[i] += thermal.strain[i];
  }
  // Bending uses the point's own radius, so for the same curvature it grows from the inner to the
  // outer wall. It is added last, on top of the load and thermal parts.
  c.add_bending(e, r, curv, rpos, 2);
  return c;
}

// The curvature and angle go straight into the point routine, which returns cylinder and material
// axes together. add_bending must therefore not be called on the result, or bending would count
// twice.
OrthoPoint ortho_point(int l, const double* u, double r, double curv, double rpos) {
  namespace ls = layer_section;
  OrthoPoint p;
  p.r = r;
  ORTHO_POINT_STRESS_STRAIN(field(l, ls::INNER_RADIUS), field(l, ls::OUTER_RADIUS), r, rpos,
                            field(l, ls::REFERENCE_DIRECTION), field(l, ls::E11),
                            field(l, ls::E22), field(l, ls::E33), field(l, ls::G23),
                            field(l, ls::P12), field(l, ls::P13), field(l, ls::P23), u, curv,
                            p.global.stress, p.global.strain, p.local.stress, p.local.strain);
  return p;
}

void layer_header(int l, const char* type_text, int listing_unit) {
  recio::write(listing_unit, kLayerHeader, l, LAYER_SECTION_DATA.identifier(l), type_text);
  recio::write(listing_unit, kGlobalTitle);
}

void list_thin(int l, const double* u, double curv, double rpos, int listing_unit) {
  layer_header(l, "Thin cylinder", listing_unit);
  recio::write(listing_unit, kThinColumns);
  const Components c = thin_components(l, u, curv, rpos);
  recio::write(listing_unit, kThinRow, c.s(), c.e());
  // Position code 2 is the mid wall, matching the mean radius at which the thin cylinder is
  // evaluated.
  block_row(l, 2, c);
}

void list_thick(int l, const double* u, double curv, double rpos, int listing_unit) {
  namespace ls = layer_section;
  layer_header(l, "Thick cylinder", listing_unit);
  recio::write(listing_unit, kLocationColumns);
  // Starts as zeros and stays so without thermal entries, which lets thick_components add it
  // unconditionally.
  Components thermal;
  if (thermal_entries()) {
    const double ri = field(l, ls::INNER_RADIUS);
    CYL_THICK_THERMAL_STRESS(ri, field(l, ls::OUTER_RADIUS), ri, field(l, ls::MODULUS),
                             field(l, ls::POISSON_RATIO), field(l, ls::THERMAL_EXPANSION),
                             field(l, ls::TEMPERATURE_CHANGE), thermal.stress, thermal.strain);
  }
  double r[kPoints];
  wall_radii(l, r);
  for (int k = 0; k < kPoints; ++k) {
    const Components c = thick_components(l, u, r[k], thermal, curv, rpos);
    recio::write(listing_unit, kLocationRow, kPointText[k], c.s(), c.e());
    block_row(l, k + 1, c);
  }
}

void list_orthotropic(int l, const double* u, double curv, double rpos, int listing_unit) {
  layer_header(l, "Orthotropic cylinder", listing_unit);
  recio::write(listing_unit, kLocationColumns);
  double r[kPoints];
  wall_radii(l, r);
  // The points are kept because the material-axes table comes after the whole cylinder-axes table;
  // the second loop then prints without evaluating again.
  OrthoPoint p[kPoints];
  for (int k = 0; k < kPoints; ++k) {
    p[k] = ortho_point(l, u, r[k], curv, rpos);
    recio::write(listing_unit, kLocationRow, kPointText[k], p[k].global.s(), p[k].global.e());
    block_row(l, k + 1, p[k].global);
    // Codes 1 to 3 mark cylinder axes and 11 to 13 the same points in material axes, so both sets
    // can share one block. The second loop below writes to the listing only, as these rows are
    // already out.
    block_row(l, k + 11, p[k].local);
  }
  recio::write(listing_unit, kLocalTitle, RAD_TO_DEG_D(field(l, layer_section::REFERENCE_DIRECTION)));
  recio::write(listing_unit, kLocationColumns);
  for (int k = 0; k < kPoints; ++k)
    recio::write(listing_unit, kLocationRow, kPointText[k], p[k].local.s(), p[k].local.e());
}

// A thin cylinder beam is not among the listed types, so the layer loop passes over it.
bool listed_cylinder(int type) {
  return type == layer_type::THIN_CYLINDER || type == layer_type::THICK_CYLINDER ||
         type == layer_type::ORTHOTROPIC;
}

// Whether every cylinder layer of types 11 to 14 is a ply of a composite pipe.
bool only_plies() {
  // Also returns true for a model without such layers, which is why the caller first asks for at
  // least one composite pipe. The range test relies on the type codes being consecutive.
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    const int type = LAYER_DATA.type(l);
    if (type >= layer_type::THIN_CYLINDER && type <= layer_type::ORTHOTROPIC &&
        LAYER_SECTION_DATA.composite_pipe(l) == 0)
      return false;
  }
  return true;
}

// One pass over the plies of a pipe: rows in cylinder axes with the result interface rows,
// or rows in material axes.
void ply_pass(int first, int last, const double* x, double curv, double rpos, bool global,
              int listing_unit) {
  for (int l = first; l <= last; ++l) {
    TCP_LAMINATE_DATA.CURRENT_TCP_LAYER = l;
    // Zeroed for each ply, so entries beyond the layer's NLDOF never hold values of the ply
    // before.
    double u[MXLDOF] = {};
    element_displacements(x, l, u);
    double r[kPoints];
    wall_radii(l, r);
    for (int k = 0; k < kPoints; ++k) {
      const OrthoPoint p = ortho_point(l, u, r[k], curv, rpos);
      const Components& c = global ? p.global : p.local;
      // Only the inner wall row carries the ply number and direction. The number counts within the
      // pipe: for layers 4 to 7, layer 6 is ply 3.
      if (k == 0)
        recio::write(listing_unit, kPlyFirstRow, l - first + 1,
                     RAD_TO_DEG_D(field(l, layer_section::REFERENCE_DIRECTION)), p.r, c.s(), c.e());
      else
        recio::write(listing_unit, kPlyRow, p.r, c.s(), c.e());
      // Both sets of axes go to the interface file during the cylinder-axes pass, whatever the
      // listing shows. The material-axes pass adds none, otherwise each row would appear twice.
      if (global) {
        block_row(l, k + 1, p.global);
        block_row(l, k + 11, p.local);
      }
    }
  }
}

}  // namespace

void LIST_CYLINDER_LAYER_COMPONENTS(const double* x, double curv, double rpos, int listing_unit) {
  // Leaves before the legend is written, so no heading stands without a table. A single cylinder
  // layer outside the pipes is enough to list them all, plies included.
  if (MODEL_SCALARS.composite_pipe_count > 0 && only_plies()) return;
  recio::write(listing_unit, kCylinderLegend);
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    // Set ahead of the type filter, so it also changes for layers that are then skipped and stands
    // at nlay after the loop.
    TCP_LAMINATE_DATA.CURRENT_TCP_LAYER = l;
    const int type = LAYER_DATA.type(l);
    if (!listed_cylinder(type)) continue;
    double u[MXLDOF] = {};
    element_displacements(x, l, u);
    if (type == layer_type::THIN_CYLINDER)
      list_thin(l, u, curv, rpos, listing_unit);
    else if (type == layer_type::THICK_CYLINDER)
      list_thick(l, u, curv, rpos, listing_unit);
    else
      list_orthotropic(l, u, curv, rpos, listing_unit);
  }
}

void LIST_COMPOSITE_PIPE_COMPONENTS(const double* x, double curv, double rpos, int listing_unit) {
  // Without composite pipes the loop does not run and nothing is written, headings included.
  for (int p = 1; p <= MODEL_SCALARS.composite_pipe_count; ++p) {
    const int first = LAYER_SECTION_DATA.pipe_first_layer(p);
    const int last = LAYER_SECTION_DATA.pipe_last_layer(p);
    recio::write(listing_unit, kPipeHeader, p, first, last);
    recio::write(listing_unit, kGlobalTitle);
    recio::write(listing_unit, kCylinderLegend);
    recio::write(listing_unit, kPlyColumns);
    ply_pass(first, last, x, curv, rpos, true, listing_unit);
    recio::write(listing_unit, kPipeLocalTitle);
    recio::write(listing_unit, kMaterialLegend);
    recio::write(listing_unit, kPlyColumns);
    ply_pass(first, last, x, curv, rpos, false, listing_unit);
  }
}
