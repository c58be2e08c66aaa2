// The helix element printout, the cylinder and composite-pipe printout, their result
// interface blocks and plot blocks, and the response tabulation's listing and plot file,
// line for line against gfortran's rendering of the layouts and values: the flexible-pipe,
// umbilical and composite-pipe examples under the loads of their main input files, with the
// test prints. The headings' columns are placed here by tab edits at the columns of the
// layout; the values come from the formula routines on the example's solution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/cross_section_reading.hpp"
#include "../support/layout_case_file.hpp"
#include "../support/working_folder.hpp"
#include "axi_printouts.hpp"
#include "axisym/axi_solve.hpp"
#include "axisym/axsyresp.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/thermal_load_data.hpp"
#include "model/cylinder_stress.hpp"
#include "model/helix/helix_axi_force.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "model/helix_pipe_stress.hpp"
#include "model/orthotropic_layer.hpp"
#include "model_builder.hpp"

namespace {

using layout_cases::CaseList;
using Lines = std::vector<std::string>;

// This is a reference to the shared model, not a copy, so the helpers below see whatever the
// latest read and solve left there. An example must be solved before any of them is called.
const AxisymModel& am = AXISYM_MODEL;

void indented(CaseList& c, const std::string& text) { c.layout("(5X,A)").t(text); }
void banner(CaseList& c, const std::string& title, int empty_before) {
  const std::string dashes(title.size(), '-');
  c.empty(empty_before);
  indented(c, dashes);
  indented(c, title);
  indented(c, dashes);
  c.empty(1);
}
// The dash count is passed in because it need not equal the title's length: the two test print
// titles have 57 and 37 characters but underlines of 56 and 36.
void section(CaseList& c, const std::string& title, int dashes) {
  c.empty(2);
  indented(c, title);
  indented(c, std::string(static_cast<size_t>(dashes), '-'));
  c.empty(1);
}
bool helix(int l) { return LAYER_DATA.type(l) <= 5; }
int nlay() { return MODEL_SCALARS.nlay; }

// --- Helix printout.

struct HelixValues {
  // One table row for one helix type of one layer. helix_values fills all of it except sx, which
  // helix_listing sets later.
  int l, t, k;  // layer, type, component
  // qc holds half the layer's line load, and afric already includes the ring layer's friction
  // where there is one. sx stays 0 for an element without a section, and the interface block
  // prints that 0.
  double axf, cin, cout, qc, afric, sx = 0.0;
  bool stress;  // an element with a section (codes 1 to 4)
};

// The solution at element dof j of layer l.
double element_value(int l, int j) { return am.X(am.LAYDOF(j, l)); }

// Poisson stress, then thermal stress, each times f, added in that order.
void add_pipe_and_thermal(int l, int t, int k, double f, double& v) {
  // With the section area as f the terms are added as forces, and with f = 1 as stresses; both
  // uses occur below. A model without Poisson pipes skips the call altogether.
  if (MODEL_SCALARS.poisson_pipe_count > 0) {
    double s = 0.0;
    HELIX_PIPE_ASTRESS(l, t, s);
    v += f * s;
  }
  // Expansion and temperature change are looked up by layer and component k, while the Poisson
  // stress above is looked up by the type number t within the layer. Mixing up the two indices
  // would read another element's data.
  if (MODEL_SCALARS.NTHERM_HELIX > 0)
    v += f * THERMAL_STRESS(HELIX_COMPONENT_DATA.record(k)(component_field::MODULUS),
                            THERMAL_LOAD_DATA.CTE(l, k), THERMAL_LOAD_DATA.DT(l, k));
}

// Walks the layers from the inside index upwards and the types within each layer, all counted from
// 1. The listing and the interface block both print in this order, so it is part of what is
// compared.
std::vector<HelixValues> helix_values() {
  std::vector<HelixValues> v;
  const HelixLayerData& hl = HELIX_LAYER_DATA;
  for (int l = 1; l <= nlay(); ++l) {
    if (!helix(l)) continue;
    // The circumferential line load and its friction belong to the layer, so they are found once
    // here and shared by all its types.
    double qc = 0.0, qfc = 0.0;
    HELIX_CONTACT_LINE_LOAD(l, am.HCFORCE.data(), qc, qfc);
    const double u[3] = {element_value(l, 1), element_value(l, 2), element_value(l, 3)};
    for (int t = 1; t <= hl.type_count(l); ++t) {
      HelixValues h{};
      h.l = l;
      h.t = t;
      h.k = hl.component(t, l);
      double fric = 0.0;
      HELIX_CONTACT_FORCE(l, t, am.RCFORCE.data(), am.X.data(), &am.LAYDOF(1, l), am.HCSTIF.data(), fric,
                          h.cin, h.cout);
      // Stiffness columns are numbered through all layers: if a layer's first type number is 4,
      // its second type (t = 2) uses column 5.
      const int g = hl.first_type_number(l) + t - 1;
      double f2 = 0.0;
      // Picks entries 2, 5 and 8 of the nine stored for the element, which is row 2 of a 3 by 3
      // matrix kept column by column. The sum is the second component of stiffness times
      // displacement.
      for (int j = 1; j <= 3; ++j) f2 += am.HCSTIF(3 * (j - 1) + 2, g) * u[j - 1];
      // Layer types 3 and up carry a lay angle for each helix type; the lower ones share a single
      // angle for the layer.
      const double alpha = LAYER_DATA.type(l) >= 3 ? hl.lay_angle(t, l)
                                                   : LAYER_DATA.geometry(l)(layer_geom::LAY_ANGLE);
      const ComponentRecord& rec = HELIX_COMPONENT_DATA.record(h.k);
      // Turns the component along the pipe axis into the force along the helix. At a lay angle of
      // 60 degrees the cosine is 0.5, so the force is twice f2.
      h.axf = f2 / std::cos(alpha);
      // Added after the division because these terms already act along the helix and must not be
      // scaled by 1/cos(alpha).
      add_pipe_and_thermal(l, t, h.k, rec(component_field::AREA), h.axf);
      h.qc = qc * 0.5;
      // Only a model with a ring layer adds the friction from the circumferential contact to that
      // from the inner and outer sides.
      h.afric = MODEL_SCALARS.RING_LAYER_FLAG == 1 ? fric + qfc : fric;
      h.stress = HELIX_COMPONENT_DATA.element_type(h.k) <= 4;
      v.push_back(h);
    }
  }
  return v;
}

// The element's stresses with the geometry of its type (own) or its layer.
void element_stress(const HelixValues& h, bool own, double x3_of_d, double& sx, double& sb,
                    double& x3) {
  // Evaluates the stresses at a distance x3 from the element's centre, given as a fraction of its
  // radial size: 0 is the centre and 0.5 the extreme fibre. With a size of 6 and a fraction of
  // 0.5, x3 is 3.
  const ComponentRecord& rec = HELIX_COMPONENT_DATA.record(h.k);
  const double alpha =
      own ? HELIX_LAYER_DATA.lay_angle(h.t, h.l) : LAYER_DATA.geometry(h.l)(layer_geom::LAY_ANGLE);
  const double r_in = own ? HELIX_LAYER_DATA.inner_radius(h.t, h.l)
                          : LAYER_DATA.geometry(h.l)(layer_geom::INNER_RADIUS);
  const double d = rec(component_field::RADIAL_SIZE);
  x3 = x3_of_d * d;
  const double u[3] = {element_value(h.l, 1), element_value(h.l, 2), element_value(h.l, 3)};
  // The radius passed is that of the element's centre line: an inner radius of 100 and a size of 6
  // give 103.
  HELIX_AXI_FORCE(u, (2.0 * r_in + d) / 2.0, alpha, rec(component_field::MODULUS), x3, sx, sb);
  add_pipe_and_thermal(h.l, h.t, h.k, 1.0, sx);
}

std::string id30(const HelixValues& h) {
  std::string s = HELIX_COMPONENT_DATA.identifier(h.k);
  // Fortran's A30 sets shorter text to the right, so the name is padded with blanks, or cut, to
  // exactly 30 characters to keep it at the left of its column.
  s.resize(30, ' ');
  return s;
}

// Besides building the listing this stores sx in the rows it is given, so it has to run before
// helix_block. q is the total load vector that supplies the tension for the stress ratio, and test
// adds the two test print tables.
CaseList helix_listing(std::vector<HelixValues>& values, const std::vector<double>& q, bool test) {
  CaseList c;
  banner(c, "--- AXIS-SYMMETRICAL ANALYSIS : Helix element response ---", 2);
  c.empty(1);
  indented(c, "Results given per unit length of helix element");
  indented(c, "Possible initial contact pressure included");
  c.empty(1);
  const bool ring = MODEL_SCALARS.RING_LAYER_FLAG == 1;
  section(c, "Helix component forces", 22);
  if (ring) {
    c.layout(
        "(T6,'Layer',T17,'Helix component',T54,'Axial',T72,'Inner contact',T91,'Outer "
        "contact',T110,'Circumfer.',T129,'Available')");
    c.layout(
        "(T6,'number',T54,'force',T72,'force',T91,'force',T110,'contact force',T129,'friction')");
  } else {
    c.layout(
        "(T6,'Layer',T17,'Helix component',T54,'Axial',T72,'Inner contact',T91,'Outer "
        "contact',T110,'Available')");
    c.layout("(T6,'number',T54,'force',T72,'force',T91,'force',T110,'friction')");
  }
  c.empty(1);
  // Indexed by layer number from 1, so slot 0 is unused.
  std::vector<double> radf(static_cast<size_t>(nlay()) + 1, 0.0);
  for (const HelixValues& h : values) {
    // The repeat count must equal the number of values supplied below: five with a ring layer,
    // where qc goes in ahead of the friction, and four without.
    c.layout(ring ? "(6X,I4,6X,A30,5(5X,G12.6,2X))" : "(6X,I4,6X,A30,4(5X,G12.6,2X))")
        .i(h.l)
        .t(id30(h))
        .d(h.axf)
        .d(h.cin)
        .d(h.cout);
    if (ring) c.d(h.qc);
    c.d(h.afric);
    const double alpha = LAYER_DATA.type(h.l) >= 3
                             ? HELIX_LAYER_DATA.lay_angle(h.t, h.l)
                             : LAYER_DATA.geometry(h.l)(layer_geom::LAY_ANGLE);
    // Sums the net contact force over the layer's types, scaled by nht and by the helix length per
    // unit of pipe length. For example cin = 10, cout = 4, nht = 50 and a cosine of 0.5 add (10 -
    // 4) * 50 / 0.5 = 600.
    radf[static_cast<size_t>(h.l)] +=
        (h.cin - h.cout) * HELIX_LAYER_DATA.nht(h.t, h.l) / std::cos(alpha);
  }
  if (test) {
    section(c, "Test print: Helix layer radial force (from contact force)", 56);
    c.layout("(T6,'Layer',T19,'Radial')");
    c.layout("(T6,'number',T19,'force')");
    c.empty(1);
    for (int l = 1; l <= nlay(); ++l)
      if (helix(l)) c.layout("(6X,I4,5X,G12.6)").i(l).d(radf[static_cast<size_t>(l)]);
  }
  // The axial stress table, heading included, appears only if at least one row has a section.
  bool any = false;
  for (const HelixValues& h : values) any = any || h.stress;
  if (any) {
    // IADOF counts from 1 and q from 0, hence the shift; QPR below takes the number unshifted.
    // With Poisson pipes their share is taken off, so the ratio refers to the remaining load.
    double tt = q[static_cast<size_t>(am.IADOF - 1)];
    if (MODEL_SCALARS.poisson_pipe_count > 0) tt -= am.QPR(am.IADOF);
    section(c, "Helix axial stress", 18);
    c.layout("(T6,'Layer',T17,'Helix Component',T54,'Axial',T71,'Axial stress')");
    c.layout("(T6,'number',T54,'stress (Sx)',T71,'ratio (Sx/Tt)')");
    c.empty(1);
    // The rows are taken by non-const reference because the stress found here is kept in sx for
    // the interface block.
    for (HelixValues& h : values) {
      if (!h.stress) continue;
      double sb = 0.0, x3 = 0.0;
      // The fraction 0 puts the evaluation at the element's centre; sb and x3 are required by the
      // call but not printed in this table.
      element_stress(h, LAYER_DATA.type(h.l) >= 3, 0.0, h.sx, sb, x3);
      c.layout("(6X,I4,6X,A30,2(5X,G12.6,2X))")
          .i(h.l)
          .t(id30(h))
          .d(h.sx)
          .d(tt == 0.0 ? 0.0 : h.sx / tt);
    }
  }
  if (test) {
    section(c, "Test print : Helix component stresses", 36);
    c.layout(
        "(T6,'Layer',T17,'Helix Component',T54,'Axial',T71,'Bending',T94,'x3',T109,'Axial force')");
    c.layout("(T6,'number',T54,'stress',T71,'stress',T93,'coord',T109,'from stress')");
    c.empty(1);
    for (const HelixValues& h : values) {
      if (!h.stress) continue;
      double sx = 0.0, sb = 0.0, x3 = 0.0;
      // Evaluated at half the radial size, so the bending stress is that of the extreme fibre. The
      // element's own geometry is used for layer type 3 only, whereas the table above uses it from
      // type 3 up. The result goes to local variables and leaves the rows' sx as it was.
      element_stress(h, LAYER_DATA.type(h.l) == 3, 0.5, sx, sb, x3);
      // For layer type 1 the bending column is printed as zero, whatever the formula returned.
      if (LAYER_DATA.type(h.l) == 1) sb = 0.0;
      c.layout("(6X,I4,6X,A30,4(5X,G12.6,2X))")
          .i(h.l)
          .t(id30(h))
          .d(sx)
          .d(sb)
          .d(x3)
          .d(HELIX_COMPONENT_DATA.record(h.k)(component_field::AREA) * sx);
    }
  }
  return c;
}

// Builds the interface block from rows whose sx has already been set. The heading lines are
// list-directed, so gfortran puts a blank in front of each, and the test looks for the block with
// that blank.
CaseList helix_block(const std::vector<HelixValues>& values) {
  CaseList c;
  for (const char* t :
       {"AXI HELIX COMPONENT RESPONSE", "** ilay     - layer number",
        "** iht      - helix component number", "** cf_inner - contact force, inner side",
        "** cf_outer - contact force, outer side", "** cf_cricum- cricumferential contact force",
        "** afric    - available friction", "** astress  - axial stress",
        "** ilay, iht,  axf, cf_inner, cf_outer, cf_circum  ,afric,   astress"})
    c.free().t(t);
  // The values are narrowed to float before they are formatted, since digits rendered from single
  // precision can differ from those of the double. Elements are identified by type number here,
  // not by name as in the listing.
  for (const HelixValues& h : values)
    c.layout("(I3,2X,I2,6(2X,G12.6))")
        .i(h.l)
        .i(h.t)
        .r(float(h.axf))
        .r(float(h.cin))
        .r(float(h.cout))
        .r(float(h.qc))
        .r(float(h.afric))
        .r(float(h.sx));
  return c;
}

// --- Cylinder printout.

struct Row {
  // One line of the cylinder interface block. pos is 1, 2 or 3 for the inner, mid and outer wall
  // and 11, 12 or 13 for the same places in local directions; v holds four stresses, then four
  // strains.
  int l, pos;
  double v[8];
};

// The wall names and the labels are padded to ten characters so that they fill the ten-wide
// columns of the layouts.
const char* const kWall[3] = {"Inner wall", "Mid wall  ", "Outer wall"};
const char* const kLabels[8] = {"Stress_11 ", "Stress_22 ", "Stress_33 ", "Stress_23 ",
                                "Strain_11 ", "Strain_22 ", "Strain_33 ", "Strain_23 "};

const SectionRecord& sec(int l) { return LAYER_SECTION_DATA.section(l); }
double wall_r(int l, int k) {
  // k runs from 0 to 2: radii of 100 and 110 give 100, 105 and 110.
  const double a = sec(l)(layer_section::INNER_RADIUS), b = sec(l)(layer_section::OUTER_RADIUS);
  return k == 0 ? a : k == 1 ? (a + b) * 0.5 : b;
}
void layer_dofs(int l, double* u) {
  // Writes only as many entries as the layer has degrees of freedom, so u must have room for them;
  // the callers here provide four.
  for (int j = 1; j <= am.NLDOF(l); ++j) u[j - 1] = am.X(am.LAYDOF(j, l));
}
void ortho(int l, double r, double* sig, double* eps, double* sigl, double* epsl) {
  namespace ls = layer_section;
  // Evaluates one layer at radius r from the current solution. sig and eps come back in the
  // cylinder's directions, sigl and epsl in the ply's own directions; each array must hold four
  // values.
  double u[4];
  layer_dofs(l, u);
  const SectionRecord& s = sec(l);
  ORTHO_PLY_STRESS(s(ls::INNER_RADIUS), s(ls::OUTER_RADIUS), r, s(ls::REFERENCE_DIRECTION),
                   s(ls::E11), s(ls::E22), s(ls::E33), s(ls::G23), s(ls::P12), s(ls::P13),
                   s(ls::P23), u, sig, eps, sigl, epsl);
}
void eight(CaseList& c, const double* sig, const double* eps) {
  for (int i = 0; i < 4; ++i) c.d(sig[i]);
  for (int i = 0; i < 4; ++i) c.d(eps[i]);
}
Row row(int l, int pos, const double* sig, const double* eps) {
  Row r{l, pos, {}};
  for (int i = 0; i < 4; ++i) {
    r.v[i] = sig[i];
    r.v[i + 4] = eps[i];
  }
  return r;
}
// material selects the wording for the ply's own directions instead of the cylinder's. It changes
// only the text, so it must agree with the values the caller prints.
void legend(CaseList& c, bool material) {
  c.empty(1);
  indented(c, "Stress/strain 11  - Radial direction");
  indented(c, material ? "Stress/strain 22  - Normal direction"
                       : "Stress/strain 22  - Hoop   direction");
  indented(c, material ? "Stress/strain 33  - Fibre  direction"
                       : "Stress/strain 33  - Axial  direction");
  indented(c, material ? "Stress/strain 23  - Shear  normal/fibre"
                       : "Stress/strain 23  - Shear  hoop/axial");
  c.empty(1);
}
void column_header(CaseList& c) {
  c.empty(1);
  c.layout("(T6,A,8(2X,A))").t("Location ");
  for (const char* l : kLabels) c.t(l);
  c.empty(1);
}
void layer_header(CaseList& c, int l, const std::string& type) {
  c.empty(2);
  indented(c, std::string(55, '-'));
  c.layout("(5X,A,I6)").t("Layer number ........: ").i(l);
  c.layout("(5X,A,A)").t("Layer identifier.....: ").t(LAYER_SECTION_DATA.identifier(l));
  c.layout("(5X,A,A)").t("Type of layer........: ").t(type);
  indented(c, std::string(55, '-'));
  c.empty(2);
}

CaseList cylinder_listing(std::vector<Row>& rows, CaseList& plots) {
  // Returns the listing and, on the way, appends to rows and plots. Both must therefore be used
  // only after this call, and rows must start empty.
  CaseList c;
  bool outside = false;
  // Looks for a cylinder layer that belongs to no composite pipe. With composite pipes in the
  // model, the general cylinder part is printed only if such a layer exists.
  for (int l = 1; l <= nlay(); ++l)
    outside = outside || (LAYER_DATA.type(l) >= 11 && LAYER_DATA.type(l) <= 14 &&
                          LAYER_SECTION_DATA.composite_pipe(l) == 0);
  const int pipes = MODEL_SCALARS.composite_pipe_count;
  const bool thermal = MODEL_SCALARS.NTHERM_CYL > 0;
  namespace ls = layer_section;
  if (pipes == 0 || outside) {
    banner(c, "--- AXIS-SYMMETRICAL ANALYSIS : Cylinder stress/strains --", 2);
    legend(c, false);
    for (int l = 1; l <= nlay(); ++l) {
      const SectionRecord& s = sec(l);
      double u[4] = {};
      layer_dofs(l, u);
      const int type = LAYER_DATA.type(l);
      if (type == 11) {
        layer_header(c, l, "Thin cylinder");
        double sig[4] = {}, eps[4] = {}, ts[3], te[3];
        CYL_THIN_STRESS(s(ls::INNER_RADIUS), s(ls::OUTER_RADIUS), s(ls::MODULUS),
                        s(ls::POISSON_RATIO), u, sig, eps);
        if (thermal) {
          CYL_THIN_THERMAL_STRESS(0, 0, s(ls::MODULUS), s(ls::POISSON_RATIO),
                                  s(ls::THERMAL_EXPANSION), s(ls::TEMPERATURE_CHANGE), ts, te);
          // Three thermal components are added; the fourth entry, the shear, is left as the
          // formula gave it.
          for (int i = 0; i < 3; ++i) sig[i] += ts[i], eps[i] += te[i];
        }
        c.empty(1);
        c.layout("(T6,8(A,2X))");
        for (const char* lab : kLabels) c.t(lab);
        c.empty(1);
        c.layout("(3X,8(2X,G10.4))");
        eight(c, sig, eps);
        // A thin wall has one set of values, filed under position 2, the mid wall.
        rows.push_back(row(l, 2, sig, eps));
      } else if (type == 12) {
        layer_header(c, l, "Thick cylinder");
        column_header(c);
        // Starting from zeros lets the loop below add these terms unconditionally. The thermal
        // call does not depend on the wall position, so one call serves all three.
        double ts[4] = {}, te[4] = {};
        if (thermal)
          CYL_THICK_THERMAL_STRESS(0, 0, 0, s(ls::MODULUS), s(ls::POISSON_RATIO),
                                   s(ls::THERMAL_EXPANSION), s(ls::TEMPERATURE_CHANGE), ts, te);
        for (int k = 0; k < 3; ++k) {
          double sig[4], eps[4];
          CYL_THICK_STRESS(s(ls::INNER_RADIUS), s(ls::OUTER_RADIUS), wall_r(l, k), s(ls::MODULUS),
                           s(ls::POISSON_RATIO), u, sig, eps);
          for (int i = 0; i < 4; ++i) sig[i] += ts[i], eps[i] += te[i];
          c.layout("(T6,A10,8(2X,G10.4))").t(kWall[k]);
          eight(c, sig, eps);
          rows.push_back(row(l, k + 1, sig, eps));
        }
      } else if (type == 14 && LAYER_SECTION_DATA.composite_pipe(l) == 0) {
        layer_header(c, l, "Orthotropic cylinder");
        c.empty(1);
        indented(c, "Global cylinder stress/strain components");
        c.empty(1);
        column_header(c);
        double sig[4], eps[4], sigl[4], epsl[4];
        for (int k = 0; k < 3; ++k) {
          ortho(l, wall_r(l, k), sig, eps, sigl, epsl);
          c.layout("(T6,A10,8(2X,G10.4))").t(kWall[k]);
          eight(c, sig, eps);
          rows.push_back(row(l, k + 1, sig, eps));
          // Global and local rows alternate, giving positions 1, 11, 2, 12, 3, 13: six rows, as
          // cylinder_block announces for this layer type.
          rows.push_back(row(l, k + 11, sigl, epsl));
        }
        c.empty(2);
        // The direction is held in radians and printed in degrees: 0.5 becomes about 28.65.
        c.layout("(5X,A,E10.4)")
            .t("Local cylinder stress/strain components, direction :")
            .d(s(ls::REFERENCE_DIRECTION) * 57.29577791868205);
        c.empty(1);
        column_header(c);
        // The stresses are evaluated again for the local table, but no rows are added, because the
        // loop above has already filed both sets.
        for (int k = 0; k < 3; ++k) {
          ortho(l, wall_r(l, k), sig, eps, sigl, epsl);
          c.layout("(T6,A10,8(2X,G10.4))").t(kWall[k]);
          eight(c, sigl, epsl);
        }
      }
    }
  }
  if (pipes > 0) {
    banner(c, "--- AXIS-SYMMETRICAL ANALYSIS : Composite pipe stress/strain --", 2);
    for (int p = 1; p <= pipes; ++p) {
      const int first = LAYER_SECTION_DATA.pipe_first_layer(p),
                last = LAYER_SECTION_DATA.pipe_last_layer(p);
      c.empty(2);
      indented(c, std::string(55, '-'));
      c.layout("(5X,A,I3)").t("Composite pipe number..: ").i(p);
      c.layout("(5X,A,I3)").t("First layer............: ").i(first);
      c.layout("(5X,A,I3)").t("Last layer.............: ").i(last);
      indented(c, "Type of layer element..: Orthotropic cylinder");
      indented(c, std::string(55, '-'));
      c.empty(2);
      // Points for this pipe's plots. They are declared inside the pipe loop so that each pipe
      // starts with empty curves.
      std::vector<float> radius, y[4];
      // The first pass prints global components and files the interface rows; the second prints
      // local components and collects the plot points. Doing either job in both passes would
      // duplicate its output.
      for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
          c.empty(1);
          indented(c, "Global cylinder stress/strain components");
          c.empty(1);
        } else {
          c.empty(2);
          indented(c, "Local cylinder stress/strain components");
          c.empty(1);
        }
        legend(c, pass == 1);
        c.empty(1);
        c.layout("(T6,'Ply',T11,A,T23,A,8(2X,A))").t("Direction ").t("Radius    ");
        for (const char* lab : kLabels) c.t(lab);
        c.empty(1);
        for (int l = first; l <= last; ++l) {
          for (int k = 0; k < 3; ++k) {
            double sig[4], eps[4], sigl[4], epsl[4];
            const double r = wall_r(l, k);
            ortho(l, r, sig, eps, sigl, epsl);
            if (k == 0) {
              c.empty(1);
              // Plies are numbered from 1 within the pipe, so layer 7 of a pipe that starts at
              // layer 5 is ply 3. Only the inner wall line shows the ply and its direction.
              c.layout("(T6,I3,10(2X,G10.4))")
                  .i(l - first + 1)
                  .d(sec(l)(layer_section::REFERENCE_DIRECTION) * 57.29577791868205)
                  .d(r);
            } else {
              // T21 replaces the ply and direction columns. Both layouts then place the radius in
              // columns 23 to 32, so the lines stay aligned.
              c.layout("(T21,9(2X,G10.4))").d(r);
            }
            eight(c, pass == 0 ? sig : sigl, pass == 0 ? eps : epsl);
            if (pass == 0) {
              rows.push_back(row(l, k + 1, sig, eps));
              rows.push_back(row(l, k + 11, sigl, epsl));
            } else {
              radius.push_back(float(r));
              // Curve 0 is the local stress 33, along the fibre; curves 1 to 3 are the global
              // stresses 11, 22 and 33. The shear is not plotted.
              y[0].push_back(float(sigl[2]));
              for (int i = 0; i < 3; ++i) y[i + 1].push_back(float(sig[i]));
            }
          }
        }
      }
      const char* titles[4] = {
          "Composite pipe -local stress 33", "Composite pipe -global stress 11",
          "Composite pipe -global stress 22", "Composite pipe -global stress 33"};
      const char* ordinates[4] = {
          "Local stress 33 (fibre direction)*.", "Global stress 11 (radial direction)*.",
          "Global stress 22 (hoop direction)*.", "Global stress 33 (axial direction)*."};
      for (int b = 0; b < 4; ++b) {
        // The extra blank adds to the one that list-directed output puts first, which is why the
        // test searches for this title with two leading blanks.
        plots.free().t(std::string(" ") + titles[b]);
        plots.free().i(1).i(1).i(3);
        // The point count is three for each ply, so a pipe of four plies gives 12. The radii and
        // the ordinates that follow must each have this many values.
        plots.free().i(static_cast<int>(radius.size()));
        plots.free();
        for (float r : radius) plots.r(r);
        plots.free();
        for (float v : y[b]) plots.r(v);
        plots.free().t(std::string(titles[b]) + (b == 0 ? "*." : "."));
        plots.free().t("Pipe radius*.");
        plots.free().t(ordinates[b]);
      }
    }
  }
  return c;
}

CaseList cylinder_block(const std::vector<Row>& rows) {
  CaseList c;
  c.free().t("AXI CYLINDER RESPONSE");
  c.free().t("layer, no of positions");
  for (int l = 1; l <= nlay(); ++l) {
    const int t = LAYER_DATA.type(l);
    // Announces how many rows follow for the layer: one for a thin cylinder, three for a thick one
    // and six for an orthotropic one. These counts must match the rows cylinder_listing adds.
    if (t == 11 || t == 12 || t == 14) c.free().i(l).i(t == 11 ? 1 : t == 12 ? 3 : 6);
  }
  c.free().t("** layer, pos(inner,mid, outer, >10 local),   stress(1:4), strain(1:4)");
  for (const Row& r : rows) {
    c.layout("(2X,I3,2X,I2,8(2X,G10.4))").i(r.l).i(r.pos);
    for (double v : r.v) c.d(v);
  }
  return c;
}

// The lines from the first that starts with `text` (less `before` lines) to the end.
Lines from(const Lines& lines, const std::string& text, size_t before = 0) {
  // The first match must have at least `before` lines ahead of it. Without a match the result is
  // empty, which agrees only with an expectation that is empty too.
  for (size_t k = 0; k < lines.size(); ++k)
    if (lines[k].starts_with(text))
      return Lines(lines.begin() + static_cast<long>(k - before), lines.end());
  return {};
}

class PrintoutsLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected lines are rendered by gfortran itself, so without it there is nothing to
    // compare with and the test is skipped.
    if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  }
  // The model and its settings are global, so they are reset after each test to keep one test's
  // example out of the next.
  void TearDown() override { reset_run_state(); }
};

TEST_F(PrintoutsLayout, ExampleModels) {
  for (const ExampleLoads& e : kExampleLoads) {
    const CrossSectionRead read = read_example_cross_section(e.name);
    ASSERT_EQ(read.status, 0) << read.log;
    const AxiOutputs o = run_with_outputs(1, e.te, 0.0, e.axial_bc, e.torsion_bc, 1);
    ASSERT_EQ(o.status, 0) << e.name;
    std::vector<double> q(static_cast<size_t>(am.NDOF));
    AXI_TOTAL_LOAD(true, e.te, 0.0, q.data());

    // The order from here on matters: helix_listing sets sx before helix_block reads it, and
    // cylinder_listing fills rows and plots before they are used.
    std::vector<HelixValues> values = helix_values();
    std::vector<Row> rows;
    CaseList plots;
    std::vector<CaseList> lists;
    if (MODEL_SCALARS.nhlay > 0) lists.push_back(helix_listing(values, q, true));
    lists.push_back(cylinder_listing(rows, plots));
    lists.push_back(helix_block(values));
    lists.push_back(cylinder_block(rows));
    lists.push_back(plots);
    std::string error;
    const std::vector<Lines> expected = layout_cases::gfortran_lines(lists, error);
    ASSERT_EQ(error, "");
    Lines listing;
    // The last three lists are the two interface blocks and the plots, so only those ahead of them
    // form the log. With helix layers there are five lists and two are joined; without, four lists
    // and one.
    for (size_t k = 0; k + 3 < lists.size(); ++k)
      listing.insert(listing.end(), expected[k].begin(), expected[k].end());
    const size_t n = expected.size();
    const std::string first =
        MODEL_SCALARS.nhlay > 0 ? "     --- AXIS-SYMMETRICAL ANALYSIS : Helix element response ---"
                                : "     --- AXIS-SYMMETRICAL ANALYSIS : Cylinder stress/strains --";
    // The three lines before the title are the banner's two empty lines and its upper row of
    // dashes.
    EXPECT_EQ(layout_cases::first_difference(from(o.log, first, 3), listing), "")
        << e.name << " log";
    // Without helix layers the helix block is still rendered, with its headings alone, but it is
    // left out of the comparison.
    Lines blocks = MODEL_SCALARS.nhlay > 0 ? expected[n - 3] : Lines{};
    blocks.insert(blocks.end(), expected[n - 2].begin(), expected[n - 2].end());
    const Lines interface_tail =
        from(o.interface_file,
             MODEL_SCALARS.nhlay > 0 ? " AXI HELIX COMPONENT RESPONSE" : " AXI CYLINDER RESPONSE");
    EXPECT_EQ(layout_cases::first_difference(interface_tail, blocks), "")
        << e.name << " interface file";
    // An example without a composite pipe has no such title in its plot file and no expected plot
    // lines, so two empty lists are compared.
    EXPECT_EQ(layout_cases::first_difference(from(o.plot, "  Composite pipe -local stress 33"),
                                             expected[n - 1]),
              "")
        << e.name << " plot file";
  }
}

// The tabulation of the flexible pipe's inner armour wire and of the umbilical's SD tube (a
// Poisson pipe in a pitch layer of a model with a contact layer): listing and plot file.
TEST_F(PrintoutsLayout, ResponseTabulation) {
  struct Example {
    const char* name;
    double te;
    int axial_bc, torsion_bc, layer, component;
  };
  for (const Example& e :
       {Example{"flexible_pipe", 1.0e6, 0, 1, 5, 1}, Example{"umbilical", 2.0e5, 0, 0, 3, 1}}) {
    const CrossSectionRead read = read_example_cross_section(e.name);
    ASSERT_EQ(read.status, 0) << read.log;
    // The run comes before the capture below is opened, so its own printout does not end up in the
    // captured log.
    ASSERT_EQ(run_with_outputs(1, e.te, 0.0, e.axial_bc, e.torsion_bc).status, 0);
    const WorkingFolder folder("tabulation_layout");
    UnitCapture log(kOutLog);
    // Starts at a non-zero value so that the check for 0 passes only if ARETAB sets it.
    int status = 9;
    ARETAB(e.layer, e.component, 0.0, 2.0e6, 4, kOutLog, status);
    ASSERT_EQ(status, 0) << e.name;
    const AretabTable& t = ARETAB_TABLE;
    const int k = HELIX_LAYER_DATA.component(e.component, e.layer);
    const double x3 = HELIX_COMPONENT_DATA.record(k)(component_field::RADIAL_SIZE) / 2.0;

    CaseList c;
    const std::string dashes(50, '-');
    c.empty(3);
    indented(c, dashes);
    indented(c, "--  Axis-Symmetrical Response Tabulation   -------");
    indented(c, dashes);
    c.empty(1);
    c.empty(1);
    indented(c, dashes);
    c.layout("(5X,A,I2)").t("Layer number...............: ").i(e.layer);
    c.layout("(5X,A,I2)").t("Helix component ...........: ").i(e.component);
    indented(c, dashes);
    c.empty(1);
    c.empty(1);
    c.layout("(T7,'Effective',T20,'Cont. force',T34,'Cont. force',T48,'Cont. force')");
    c.layout("(T7,'axial force',T20,'inner side',T34,'outer side',T48,'circumf.')");
    c.empty(1);
    // The contact forces are worked out afresh by solving for each tabulated tension. They use the
    // local x, rcf and hcf, not the solution held in the model.
    for (int i = 0; i < t.NTAB; ++i) {
      std::vector<double> x(static_cast<size_t>(am.NDOF)), rcf(static_cast<size_t>(nlay())),
          hcf(static_cast<size_t>(nlay()));
      int ierr = 0;
      AXSYRESP(t.TENSION[i], 0.0, x.data(), rcf.data(), hcf.data(), ierr, kOutLog);
      double f = 0.0, cin = 0.0, cout = 0.0, q = 0.0, qf = 0.0;
      HELIX_CONTACT_FORCE(e.layer, e.component, rcf.data(), x.data(), &am.LAYDOF(1, e.layer),
                          am.HCSTIF.data(), f, cin, cout);
      // Without a ring layer q keeps its 0, and the circumferential column prints that.
      if (MODEL_SCALARS.RING_LAYER_FLAG == 1) HELIX_CONTACT_LINE_LOAD(e.layer, hcf.data(), q, qf);
      c.layout("(3X,4(2X,G12.6))").d(t.TENSION[i]).d(cin).d(cout).d(q);
    }
    c.empty(1);
    c.layout("(5X,A,G12.4)")
        .t("Initial contact pressure included, CPINI= ")
        .d(MODEL_SCALARS.initial_helix_contact_pressure);
    c.empty(3);
    c.layout("(T6,'Effective',T24,'Friction',T34,'Stress from',T48,'Stress from')");
    c.layout("(T6,'axial force',T24,'force',T34,'axial stiff.',T48,'bending stif')");
    c.empty(1);
    // The table holds the bending stress per unit of x3, so it is multiplied by x3 here. A
    // tabulated 2.0 with x3 = 3 prints as 6.0.
    for (int i = 0; i < t.NTAB; ++i)
      c.layout("(3X,4(2X,G12.6))")
          .d(t.TENSION[i])
          .d(t.AFRIC[i])
          .d(t.ASTRESS[i])
          .d(t.BSTRESS[i] * x3);
    c.empty(1);
    c.layout("(5X,A,G12.4)").t("Stress from bending stiffness computed at X3= ").d(x3);

    CaseList p;
    const char* first[3] = {"friction", "bending stress", "Axial stress"};
    // The plot file takes the bending stress as tabulated, without the factor x3, and places it
    // before the axial stress, the reverse of the listing.
    const std::vector<double>* ys[3] = {&t.AFRIC, &t.BSTRESS, &t.ASTRESS};
    const char* label[3] = {"Available friction", "Bending stress", "Axial stress"};
    for (int b = 0; b < 3; ++b) {
      p.free().t(first[b]);
      // Written as text, so the numbers are two blanks apart instead of having the wider spacing
      // of list-directed integers.
      p.free().t("1  1  3");
      p.free().i(t.NTAB);
      p.free();
      for (double v : t.TENSION) p.r(float(v));
      p.free();
      for (double v : *ys[b]) p.r(float(v));
      for (const char* text :
           {"Tabulated axi-symmetric response", "Effective axial force", label[b]})
        p.free().t(text);
    }
    std::string error;
    // The results come back in the order of the lists: index 0 is the listing and index 1 the plot
    // file.
    const std::vector<Lines> expected = layout_cases::gfortran_lines({c, p}, error);
    ASSERT_EQ(error, "");
    // The tabulation's own solves write nothing; the log holds the listing alone.
    EXPECT_EQ(layout_cases::first_difference(log.lines(), expected[0]), "") << e.name;
    EXPECT_EQ(layout_cases::first_difference(
                  file_lines(folder.path() / "tabulated_axi_symmetric_reponse.plo"), expected[1]),
              "")
        << e.name;
  }
}

}  // namespace
