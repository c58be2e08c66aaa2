#pragma once
// Cross-section models for the tests of the axi-symmetric analysis, written straight into the
// model data as the cross-section reader leaves them after "END", layer by layer from the
// inside out; and a run of the analysis on them with its log captured.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "unit_capture.hpp"
#include "axisym/axisym_analyses.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "data/model/thermal_load_data.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/interface_units.hpp"

struct HelixType {
  int n;          // elements of the type
  int component;  // HELIX_COMPONENT_DATA index
  double r_in = 0.0, alpha = 0.0;  // pitch layers: the type's own inner radius and lay angle
};

class ModelBuilder {
 public:
  ModelBuilder() { reset_run_state(); }

  // A component of the given section and material (radial size d, area, I3, It, E, G).
  int component(double d, double area, double i3, double it, double e, double g,
                int type = element_type::RECTANGULAR) {
    const int k = ++MODEL_SCALARS.helix_component_count;
    ComponentRecord& r = HELIX_COMPONENT_DATA.record(k);
    namespace cf = component_field;
    r(cf::RADIAL_SIZE) = d;
    r(cf::AREA) = area;
    r(cf::I3) = i3;
    r(cf::TORSION_CONSTANT) = it;
    r(cf::MODULUS) = e;
    r(cf::SHEAR_MODULUS) = g;
    HELIX_COMPONENT_DATA.element_type(k) = type;
    return k;
  }
  // A tube of outer diameter od and wall t under its own inner and outer pressure; with
  // poisson its wall's Poisson effect loads the model.
  int pipe(double od, double t, double e, double g, double nu, double p_in, double p_out,
           bool poisson) {
    const double ro = od / 2, ri = ro - t;
    const double pi = 3.141592653589793;
    const int k = component(od, pi * (ro * ro - ri * ri), pi * (ro * ro * ro * ro - ri * ri * ri * ri) / 4,
                            pi * (ro * ro * ro * ro - ri * ri * ri * ri) / 2, e, g, element_type::PIPE);
    ComponentRecord& r = HELIX_COMPONENT_DATA.record(k);
    namespace cf = component_field;
    r(cf::OUTER_DIAMETER) = od;
    r(cf::WALL_THICKNESS) = t;
    r(cf::INNER_PRESSURE) = p_in;
    r(cf::OUTER_PRESSURE) = p_out;
    r(cf::POISSON_RATIO) = nu;
    if (poisson) {
      HELIX_COMPONENT_DATA.poisson_flag(k) = 1;
      ++MODEL_SCALARS.poisson_pipe_count;
    }
    return k;
  }

  // A helix layer of the given type code (1 to 5) from r_in at lay angle alpha (radians).
  int helix(int type, double r_in, double alpha, const std::vector<HelixType>& types) {
    const int l = layer(type);
    LAYER_DATA.geometry(l)(layer_geom::LAY_ANGLE) = alpha;
    LAYER_DATA.geometry(l)(layer_geom::INNER_RADIUS) = r_in;
    HELIX_LAYER_DATA.type_count(l) = static_cast<int>(types.size());
    HELIX_LAYER_DATA.first_type_number(l) = MODEL_SCALARS.nhcomp + 1;
    for (size_t i = 0; i < types.size(); ++i) {
      const int t = static_cast<int>(i) + 1;
      HELIX_LAYER_DATA.nht(t, l) = types[i].n;
      HELIX_LAYER_DATA.component(t, l) = types[i].component;
      HELIX_LAYER_DATA.inner_radius(t, l) = types[i].r_in;
      HELIX_LAYER_DATA.lay_angle(t, l) = types[i].alpha;
      HELIX_LAYER_DATA.element_count(l) += types[i].n;
    }
    MODEL_SCALARS.nhcomp += static_cast<int>(types.size());
    ++MODEL_SCALARS.nhlay;
    if (type == layer_type::HELIX_CONTACT) ++MODEL_SCALARS.nhclay;
    return l;
  }

  // An isotropic cylinder layer (types 11, 12, 13) from a to b under hydrostatic pressures.
  int cylinder(int type, double a, double b, double e, double nu, double p_in = 0.0,
               double p_out = 0.0) {
    const int l = section_layer(type, a, b);
    LAYER_SECTION_DATA.section(l)(layer_section::MODULUS) = e;
    LAYER_SECTION_DATA.section(l)(layer_section::POISSON_RATIO) = nu;
    LAYER_SECTION_DATA.inner_pressure(l) = p_in;
    LAYER_SECTION_DATA.outer_pressure(l) = p_out;
    return l;
  }
  // An orthotropic layer or ply (type 14) with material constants in the section record's order.
  int orthotropic(double a, double b, double angle, double e11, double e22, double e33,
                  double g23, double p12, double p13, double p23) {
    const int l = section_layer(layer_type::ORTHOTROPIC, a, b);
    SectionRecord& s = LAYER_SECTION_DATA.section(l);
    namespace ls = layer_section;
    s(ls::REFERENCE_DIRECTION) = angle;
    s(ls::E11) = e11;
    s(ls::E22) = e22;
    s(ls::E33) = e33;
    s(ls::G23) = g23;
    s(ls::P12) = p12;
    s(ls::P13) = p13;
    s(ls::P23) = p23;
    return l;
  }
  // A general cylinder (type 21 for a 3 by 3 matrix, 22 for 4 by 4; by columns).
  int general(double a, double b, const std::vector<double>& k) {
    const int l = section_layer(k.size() == 9 ? layer_type::GENERAL_3DOF : layer_type::GENERAL_4DOF, a, b);
    for (size_t i = 0; i < k.size(); ++i)
      LAYER_SECTION_DATA.general_stiffness(l)(static_cast<int>(i) + 1) = k[i];
    return l;
  }

  void initial_contact_pressure(int l, double cp_in, double cp_out) {
    LAYER_SECTION_DATA.initial_inner_contact_pressure(l) = cp_in;
    LAYER_SECTION_DATA.initial_outer_contact_pressure(l) = cp_out;
    LAYER_SECTION_DATA.initial_contact_flag(l) = 1;
  }
  void cylinder_thermal(int l, double cte, double dt) {
    LAYER_SECTION_DATA.section(l)(layer_section::THERMAL_EXPANSION) = cte;
    LAYER_SECTION_DATA.section(l)(layer_section::TEMPERATURE_CHANGE) = dt;
    ++MODEL_SCALARS.NTHERM_CYL;
  }
  void helix_thermal(int l, int k, double cte, double dt) {
    THERMAL_LOAD_DATA.CTE(l, k) = cte;
    THERMAL_LOAD_DATA.DT(l, k) = dt;
    ++MODEL_SCALARS.NTHERM_HELIX;
  }
  // Ring stiffness of a helix layer, given as a radial stiffness.
  void ring(int l, double radial_stiffness) {
    LAYER_DATA.ring_flag(l) = 1;
    LAYER_DATA.geometry(l)(layer_geom::RING_STIFFNESS) = radial_stiffness / 39.47841980153157;
    if (LAYER_DATA.type(l) != layer_type::HELIX_CONTACT) ++MODEL_SCALARS.RING_LAYER_COUNT;
  }
  // A radial constraint of a contact layer: activation displacement d, radial stiffness.
  void constraint(int l, double d, double radial_stiffness) {
    const int k = ++MODEL_SCALARS.constraint_count;
    RADIAL_CONSTRAINT_DATA.layer(k) = l;
    RADIAL_CONSTRAINT_DATA.activation_displacement(k) = d;
    RADIAL_CONSTRAINT_DATA.stiffness(k) = radial_stiffness / 39.47841980153157;
    ++RADIAL_CONSTRAINT_DATA.ncons(l);
  }
  // Layers first..last make one composite pipe.
  void composite_pipe(int first, int last) {
    const int p = ++MODEL_SCALARS.composite_pipe_count;
    LAYER_SECTION_DATA.pipe_first_layer(p) = first;
    LAYER_SECTION_DATA.pipe_last_layer(p) = last;
    for (int l = first; l <= last; ++l) LAYER_SECTION_DATA.composite_pipe(l) = p;
  }

  // The constraint index table and the ring flag, as the completion after "END" sets them.
  void finish() {
    const ModelScalars& m = MODEL_SCALARS;
    if (m.nhclay > 0) {
      int widest = 1;
      for (int l = 1; l <= m.nlay; ++l) widest = std::max(widest, RADIAL_CONSTRAINT_DATA.ncons(l));
      RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX.resize(widest, m.nlay);
      std::vector<int> next(static_cast<size_t>(m.nlay) + 1, 0);
      for (int k = 1; k <= m.constraint_count; ++k) {
        const int l = RADIAL_CONSTRAINT_DATA.layer(k);
        RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX(++next[static_cast<size_t>(l)], l) = k;
      }
    }
    MODEL_SCALARS.RING_LAYER_FLAG = m.RING_LAYER_COUNT > 0 || m.nhclay > 0 ? 1 : 0;
    // Where the test gives none, the radii of the helix layers' sections (the mean inner and
    // outer radius of their elements, a type's own inner radius where it has one) and their
    // contact widths (the types' own, or their radial sizes, times their element counts).
    for (int l = 1; l <= m.nlay; ++l) {
      if (!layer_type::is_helix(LAYER_DATA.type(l))) continue;
      LayerGeometry& g = LAYER_DATA.geometry(l);
      double inner = 0.0, outer = 0.0, width = 0.0;
      int n = 0;
      for (int t = 1; t <= HELIX_LAYER_DATA.type_count(l); ++t) {
        const double own = HELIX_LAYER_DATA.inner_radius(t, l);
        const double r = own > 0.0 ? own : g(layer_geom::INNER_RADIUS);
        const double d = HELIX_COMPONENT_DATA.record(HELIX_LAYER_DATA.component(t, l))(component_field::RADIAL_SIZE);
        double& w = HELIX_LAYER_DATA.contact_width(t, l);
        if (w <= 0.0) w = d;
        inner += HELIX_LAYER_DATA.nht(t, l) * r;
        outer += HELIX_LAYER_DATA.nht(t, l) * (r + d);
        width += HELIX_LAYER_DATA.nht(t, l) * w;
        n += HELIX_LAYER_DATA.nht(t, l);
      }
      if (g(layer_geom::CONTACT_WIDTH) <= 0.0) g(layer_geom::CONTACT_WIDTH) = width;
      SectionRecord& section = LAYER_SECTION_DATA.section(l);
      if (n == 0 || section(layer_section::OUTER_RADIUS) != 0.0) continue;  // given by the test
      section(layer_section::INNER_RADIUS) = inner / n;
      section(layer_section::OUTER_RADIUS) = outer / n;
    }
  }

 private:
  static int layer(int type) {
    const int l = ++MODEL_SCALARS.nlay;
    LAYER_DATA.type(l) = type;
    return l;
  }
  static int section_layer(int type, double a, double b) {
    const int l = layer(type);
    LAYER_SECTION_DATA.section(l)(layer_section::INNER_RADIUS) = a;
    LAYER_SECTION_DATA.section(l)(layer_section::OUTER_RADIUS) = b;
    return l;
  }
};

inline constexpr int kAxiLogUnit = 16;

struct AxiRun {
  int status = 99;
  double axial_force = 0.0, torsional_moment = 0.0;  // as the analysis leaves them
  std::string log;
};

// RIZODO3 on the model of the data areas, with its log captured.
inline AxiRun run_axisym(int loads_given, double axial_force, double torsional_moment,
                         int axial_bc = 0, int torsional_bc = 0, int radial_bc = 0) {
  UnitCapture log(kAxiLogUnit);
  AxiRun r;
  r.axial_force = axial_force;
  r.torsional_moment = torsional_moment;
  int bc[3] = {axial_bc, torsional_bc, radial_bc};
  // No plot or result interface file: the models here lack the contact geometry that the
  // completion after "END" derives, which those files' contact results need.
  const int interface_unit = RESULT_INTERFACE_UNIT;
  RESULT_INTERFACE_UNIT = 0;
  RIZODO3(loads_given, r.axial_force, r.torsional_moment, bc, 0, 0, 0, r.status, kAxiLogUnit);
  RESULT_INTERFACE_UNIT = interface_unit;
  log.close();
  r.log = log.text();
  return r;
}
