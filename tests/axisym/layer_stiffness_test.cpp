// The matrix and the loads of every kind of layer as the model data give them (LAYER_STIFFNESS,
// LAYER_LOADS), against mechanics: a thin wall and its beam form against membrane theory, a
// thick wall, an orthotropic layer or ply of isotropic constants and a general cylinder of
// Lamé's matrix against Lamé's field, each helix layer type (with and without its ring
// stiffness) against the energy of the deformed helix, pressurised pipe elements against the
// closed- and open-ended Lamé tube, thermal loads against free expansion. Then the same
// matrices and loads are what the analysis assembles and solves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "../support/deformed_helix.hpp"
#include "../support/lame_cylinder.hpp"
#include "framework/settings/run_settings.hpp"
#include "lame_stiffness.hpp"
#include "model/layer_elements/layer_loads.hpp"
#include "model/layer_elements/layer_stiffness.hpp"
#include "model_builder.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

// What a layer of the model should be: its matrix (by columns) and, per element dof, its
// pressure loads summed, its Poisson and its thermal loads.
struct Expected {
  int ndof = 0;
  std::vector<double> k;
  std::vector<double> pressure, poisson, thermal;
};

Expected with_loads(int ndof, std::vector<double> k) {
  const size_t n = static_cast<size_t>(ndof);
  return {ndof, std::move(k), std::vector<double>(n), std::vector<double>(n), std::vector<double>(n)};
}

std::vector<double> times(const std::vector<double>& k, const std::vector<double>& x) {
  const size_t n = x.size();
  std::vector<double> f(n);
  for (size_t j = 0; j < n; ++j)
    for (size_t i = 0; i < n; ++i) f[i] += k[j * n + i] * x[j];
  return f;
}

// An isotropic wall of the tests: inner and outer radius, modulus, Poisson's ratio, pressures,
// initial contact pressures and its thermal entry.
struct WallCase {
  double a, b, e, nu;
  double p_in = 0.0, p_out = 0.0, cp_in = 0.0, cp_out = 0.0, cte = 0.0, dt = 0.0;
};
const WallCase kThickWall{0.10, 0.13, 2.1e11, 0.3, 2.0e7, 1.0e6, 3.0e6, 5.0e5, 1.2e-5, 40.0};
const WallCase kThinWall{0.10, 0.102, 1.0e9, 0.4, 3.0e6, 1.0e6, 2.0e5, 1.0e5, 1.0e-4, 30.0};

// The membrane of a thin wall at its mean radius r_m, thickness t: the forces that hold it at a
// unit radial displacement (hoop strain 1/r_m), a unit axial strain and a unit twist, from the
// plane-stress law. Radial line force per unit length: 2 pi times the hoop force; axial force:
// the axial stress over the wall's area; torque: G J of the tube. beam: the bar form, an axial
// bar (E A, no Poisson coupling) beside a hoop ring held axially.
std::vector<double> membrane_stiffness(const WallCase& w, bool beam) {
  const double rm = (w.a + w.b) / 2, t = w.b - w.a, plane = w.e / (1 - w.nu * w.nu);
  const double g = w.e / (2 * (1 + w.nu)), polar = kPi * (std::pow(w.b, 4) - std::pow(w.a, 4)) / 2;
  const double hoop_of_w = 2 * kPi * t * plane / rm;        // 2 pi (t sigma_theta) at w = 1
  const double axial_of_u = beam ? w.e * 2 * kPi * rm * t : plane * 2 * kPi * rm * t;
  const double coupling = beam ? 0.0 : 2 * kPi * t * w.nu * plane;  // axial force at w = 1
  return {hoop_of_w, coupling, 0, coupling, axial_of_u, 0, 0, 0, g * polar};
}

// The loads of the pressures on a wall: Barlow's radial line loads 2 pi r p at the faces (the
// initial contact pressures too) and the end cap of the hydrostatic pressures alone.
std::vector<double> wall_pressure(const WallCase& w, int ndof) {
  const double inner = 2 * kPi * w.a * (w.p_in + w.cp_in), outer = -2 * kPi * w.b * (w.p_out + w.cp_out);
  const double end_cap = kPi * (w.p_in * w.a * w.a - w.p_out * w.b * w.b);
  if (ndof == 3) return {inner + outer, end_cap, 0};
  return {inner, outer, end_cap, 0};
}

int add_wall(ModelBuilder& m, int type, const WallCase& w) {
  const int l = m.cylinder(type, w.a, w.b, w.e, w.nu, w.p_in, w.p_out);
  m.initial_contact_pressure(l, w.cp_in, w.cp_out);
  m.cylinder_thermal(l, w.cte, w.dt);
  return l;
}

// The free thermal expansion of a wall: every radius and the length grow by cte dt.
std::vector<double> free_expansion(const WallCase& w, int ndof) {
  const double strain = w.cte * w.dt;
  if (ndof == 3) return {(w.a + w.b) / 2 * strain, strain, 0};
  return {w.a * strain, w.b * strain, strain, 0};
}

Expected thin_wall(ModelBuilder& m) {
  add_wall(m, layer_type::THIN_CYLINDER, kThinWall);
  Expected e = with_loads(3, membrane_stiffness(kThinWall, false));
  e.pressure = wall_pressure(kThinWall, 3);
  e.thermal = times(e.k, free_expansion(kThinWall, 3));  // the loads whose solution it is
  return e;
}

Expected beam_wall(ModelBuilder& m) {
  add_wall(m, layer_type::THIN_CYLINDER_BEAM, kThinWall);
  Expected e = with_loads(3, membrane_stiffness(kThinWall, true));
  e.pressure = wall_pressure(kThinWall, 3);
  // The bar's thermal force alone: the beam form takes no hoop expansion.
  e.thermal[1] = kThinWall.e * kPi * (kThinWall.b * kThinWall.b - kThinWall.a * kThinWall.a) *
                 kThinWall.cte * kThinWall.dt;
  return e;
}

std::vector<double> lame_matrix(const WallCase& w) {
  const std::array<double, 16> k = lame_stiffness(w.a, w.b, w.e, w.nu);
  return {k.begin(), k.end()};
}

Expected thick_wall(ModelBuilder& m) {
  add_wall(m, layer_type::THICK_CYLINDER, kThickWall);
  Expected e = with_loads(4, lame_matrix(kThickWall));
  e.pressure = wall_pressure(kThickWall, 4);
  e.thermal = times(e.k, free_expansion(kThickWall, 4));
  return e;
}

// An orthotropic layer of isotropic constants is Lamé's wall at any reference direction; it
// takes the pressures of a 4-dof wall but no thermal load.
Expected isotropic_orthotropic(ModelBuilder& m, bool ply) {
  const WallCase& w = kThickWall;
  const int l = m.orthotropic(w.a, w.b, ply ? 55.0 * kPi / 180 : 0.4, w.e, w.e, w.e,
                              w.e / (2 * (1 + w.nu)), w.nu, w.nu, w.nu);
  LAYER_SECTION_DATA.inner_pressure(l) = w.p_in;
  LAYER_SECTION_DATA.outer_pressure(l) = w.p_out;
  m.initial_contact_pressure(l, w.cp_in, w.cp_out);
  m.cylinder_thermal(l, w.cte, w.dt);
  if (ply) m.composite_pipe(l, l);
  Expected e = with_loads(4, lame_matrix(w));
  e.pressure = wall_pressure(w, 4);
  return e;
}

// A general cylinder is the matrix it is given, under the pressures of its number of dofs.
Expected general_cylinder(ModelBuilder& m, int ndof) {
  const WallCase& w = ndof == 3 ? kThinWall : kThickWall;
  const std::vector<double> k = ndof == 3 ? membrane_stiffness(w, false) : lame_matrix(w);
  const int l = m.general(w.a, w.b, k);
  LAYER_SECTION_DATA.inner_pressure(l) = w.p_in;
  LAYER_SECTION_DATA.outer_pressure(l) = w.p_out;
  m.initial_contact_pressure(l, w.cp_in, w.cp_out);
  m.cylinder_thermal(l, w.cte, w.dt);
  Expected e = with_loads(ndof, k);
  e.pressure = wall_pressure(w, ndof);
  return e;
}

// The components of the helix layers: a flat armour wire, a round wire, and a tube under
// pressures (outer diameter, wall, Poisson's ratio, inner and outer pressure).
struct Section {
  double d, area, i3, it, e, g;
};
const Section kFlatWire{0.004, 4.8e-5, 6.4e-11, 2.0e-10, 2.07e11, 7.96e10};
const Section kRoundWire{0.005, 1.96e-5, 3.07e-11, 6.1e-11, 2.0e11, 7.7e10};
struct Tube {
  double od, t, nu, p_in, p_out;
};
const Tube kTube{0.0127, 0.0015, 0.3, 3.45e7, 1.0e6};

// A tube's section as ModelBuilder::pipe stores it.
Section tube_section(const Tube& t, double e, double g) {
  const double ro = t.od / 2, ri = ro - t.t, r4 = ro * ro * ro * ro - ri * ri * ri * ri;
  return {t.od, kPi * (ro * ro - ri * ri), kPi * r4 / 4, kPi * r4 / 2, e, g};
}

struct HelixPart {
  Section s;
  int n;
  double r_in, alpha;  // where the element lies: its inner radius and lay angle
  double cte = 0.0, dt = 0.0;
};

// A helix layer of the parts (their places those of the layer but for a pitch layer), with
// its ring's radial stiffness when above 0, and every part's thermal entry. tube: the parts are
// pressurised tubes of that wall (their sections tube_section's), with their Poisson load when
// poisson.
Expected helix_layer(ModelBuilder& m, int type, const std::vector<HelixPart>& parts, double ring,
                     const Tube* tube = nullptr, bool poisson = false) {
  std::vector<HelixType> types;
  for (const HelixPart& p : parts) {
    const Section& s = p.s;
    const int k = tube != nullptr ? m.pipe(tube->od, tube->t, s.e, s.g, tube->nu, tube->p_in, tube->p_out, poisson)
                                  : m.component(s.d, s.area, s.i3, s.it, s.e, s.g);
    types.push_back({p.n, k, p.r_in, p.alpha});
  }
  const int l = m.helix(type, parts[0].r_in, parts[0].alpha, types);
  if (ring > 0.0) m.ring(l, ring);
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i].dt != 0.0) m.helix_thermal(l, types[i].component, parts[i].cte, parts[i].dt);

  Expected e = with_loads(3, std::vector<double>(9));
  const bool bending = type != layer_type::HELIX_TENDON;
  for (const HelixPart& p : parts) {
    const Section& s = p.s;
    const double r = p.r_in + s.d / 2, c = std::cos(p.alpha), ea = s.e * s.area;
    const Mat3 k1 = helix_energy_stiffness(r, p.alpha, ea, bending ? s.e * s.i3 : 0.0,
                                           bending ? s.g * s.it : 0.0, LOCAL_BENDING_MODEL != 1);
    for (size_t i = 0; i < 9; ++i) e.k[i] += p.n * k1[i];
    // The work of an axial wire force F per unit pipe length: F times the strain's gradient,
    // over cos(alpha).
    const HelixGradients g = helix_gradients(r, p.alpha, false);
    const double thermal_force = ea * p.cte * p.dt;
    for (size_t i = 0; i < 3; ++i) e.thermal[i] += p.n * thermal_force * g.strain[i] / c;
    if (tube == nullptr) continue;
    const double ro = tube->od / 2, ri = ro - tube->t;
    e.pressure[1] += p.n * kPi * (tube->p_in * ri * ri - tube->p_out * ro * ro);  // closed ends
    if (!poisson) continue;
    // The open-ended tube shortens by -2 nu A/E; the force that would hold it at its length.
    const LameCylinder lame{ri, ro, s.e, tube->nu, tube->p_in, tube->p_out};
    const double hold = 2 * tube->nu * lame.lame_a() * kPi * (ro * ro - ri * ri);
    for (size_t i = 0; i < 3; ++i) e.poisson[i] -= p.n * hold * g.strain[i] / c;
  }
  e.k[0] += ring;
  return e;
}

double rad(double deg) { return deg * kPi / 180.0; }

// Two component types on one layer at its own place; a pitch layer's at their own.
std::vector<HelixPart> two_types(int type) {
  const double r = 0.10, alpha = rad(type == layer_type::HELIX_RING ? 87.0 : 35.0);
  if (type == layer_type::HELIX_PITCH)
    return {{kFlatWire, 40, r, rad(30.0), 1.2e-5, 25.0}, {kRoundWire, 12, r + 0.0005, rad(40.0), 1.1e-5, -10.0}};
  return {{kFlatWire, 40, r, alpha, 1.2e-5, 25.0}, {kRoundWire, 12, r, alpha, 1.1e-5, -10.0}};
}

constexpr double kRing = 3.0e9;  // radial stiffness of a ring, N/m per m

struct LayerKind {
  const char* what;
  std::function<Expected(ModelBuilder&)> build;  // the model's layer 1 and what it should be
};

void PrintTo(const LayerKind& c, std::ostream* os) { *os << c.what; }

LayerKind helix_kind(const char* what, int type, double ring) {
  return {what, [type, ring](ModelBuilder& m) { return helix_layer(m, type, two_types(type), ring); }};
}
LayerKind tube_kind(const char* what, bool poisson) {
  return {what, [poisson](ModelBuilder& m) {
            const Section steel = tube_section(kTube, 2.0e11, 7.7e10), duplex = tube_section(kTube, 2.1e11, 8.1e10);
            return helix_layer(m, layer_type::HELIX_BEAM, {{steel, 6, 0.05, rad(20.0)}, {duplex, 4, 0.05, rad(20.0)}},
                               0.0, &kTube, poisson);
          }};
}

const LayerKind kKinds[] = {
    {"thin cylinder", thin_wall},
    {"thick cylinder", thick_wall},
    {"thin cylinder beam", beam_wall},
    {"orthotropic layer", [](ModelBuilder& m) { return isotropic_orthotropic(m, false); }},
    {"ply of a composite pipe", [](ModelBuilder& m) { return isotropic_orthotropic(m, true); }},
    {"general 3-dof cylinder", [](ModelBuilder& m) { return general_cylinder(m, 3); }},
    {"general 4-dof cylinder", [](ModelBuilder& m) { return general_cylinder(m, 4); }},
    helix_kind("helix tendon layer", layer_type::HELIX_TENDON, 0.0),
    helix_kind("helix tendon layer with a ring", layer_type::HELIX_TENDON, kRing),
    helix_kind("helix beam layer", layer_type::HELIX_BEAM, 0.0),
    helix_kind("helix beam layer with a ring", layer_type::HELIX_BEAM, kRing),
    helix_kind("helix pitch layer", layer_type::HELIX_PITCH, 0.0),
    helix_kind("helix pitch layer with a ring", layer_type::HELIX_PITCH, kRing),
    helix_kind("helix contact layer", layer_type::HELIX_CONTACT, 0.0),
    helix_kind("helix ring stiffness layer", layer_type::HELIX_RING, 0.0),
    helix_kind("helix ring stiffness layer with a ring", layer_type::HELIX_RING, kRing),
    tube_kind("pressurised pipe elements", false),
    tube_kind("pressurised pipe elements with the Poisson flag", true),
};

class LayerKinds : public ::testing::TestWithParam<LayerKind> {
 protected:
  void TearDown() override {
    LOCAL_BENDING_MODEL = 0;
    reset_run_state();
  }
};

// Each entry within rel of the scale of its row and column, sqrt(K_ii K_jj).
void expect_matrix_near(const double* k, const std::vector<double>& oracle, int n, double rel,
                        const std::string& what) {
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const double scale = std::sqrt(std::fabs(oracle[static_cast<size_t>(i * n + i)] * oracle[static_cast<size_t>(j * n + j)]));
      EXPECT_NEAR(k[j * n + i], oracle[static_cast<size_t>(j * n + i)], rel * scale)
          << what << " entry (" << i + 1 << "," << j + 1 << ")";
    }
}

// Each entry within rel of the vector's largest.
void expect_load_near(const double* q, const std::vector<double>& oracle, double rel, const std::string& what) {
  double largest = 0.0;
  for (double v : oracle) largest = std::max(largest, std::fabs(v));
  for (size_t i = 0; i < oracle.size(); ++i) EXPECT_NEAR(q[i], oracle[i], rel * largest) << what << " dof " << i + 1;
}

// The pressure loads of a layer summed at each of its element dofs.
std::vector<double> pressure_by_dof(const LayerLoads& loads) {
  std::vector<double> q(static_cast<size_t>(loads.ndof));
  for (int i = 0; i < loads.pressure_count; ++i) q[static_cast<size_t>(loads.pressure[i].dof - 1)] += loads.pressure[i].value;
  return q;
}

// Both bending measures of the helix elements; the cylinders take neither.
TEST_P(LayerKinds, MatrixAndLoadsAgainstMechanics) {
  for (int model : {0, 1}) {
    LOCAL_BENDING_MODEL = model;
    const std::string what = std::string(GetParam().what) + ", bending model " + std::to_string(model);
    ModelBuilder m;
    const Expected e = GetParam().build(m);
    m.finish();
    double k[16];
    ASSERT_EQ(LAYER_STIFFNESS(1, k), e.ndof) << what;
    // Stiffnesses formed with pi of single precision (2.8e-8 apart), the orthotropic layer by
    // Gauss points across the wall, the helix oracle by differences.
    const bool gauss = LAYER_DATA.type(1) == layer_type::ORTHOTROPIC;
    expect_matrix_near(k, e.k, e.ndof, gauss ? 1e-6 : 1e-7, what);
    LayerLoads loads;
    LAYER_LOADS(1, loads);
    ASSERT_EQ(loads.ndof, e.ndof) << what;
    expect_load_near(pressure_by_dof(loads).data(), e.pressure, 1e-7, what + ", pressures");
    expect_load_near(loads.poisson, e.poisson, 1e-7, what + ", Poisson");
    expect_load_near(loads.thermal, e.thermal, 1e-7, what + ", thermal");
  }
}

// The analysis's element matrix, type matrices and loads are those of LAYER_STIFFNESS and
// LAYER_LOADS, bit for bit, at the layer's dofs of the system.
TEST_P(LayerKinds, AreWhatTheAnalysisAssembles) {
  ModelBuilder m;
  GetParam().build(m);
  m.finish();
  const AxiRun run = run_axisym(1, 1.0e5, 0.0, 0, 1, 1);
  const AxisymModel& am = AXISYM_MODEL;
  double k[16];
  std::vector<double> types(9 * static_cast<size_t>(std::max(HELIX_LAYER_DATA.type_count(1), 1)));
  const int ndof = LAYER_STIFFNESS(1, k, types.data());
  ASSERT_EQ(am.NLDOF(1), ndof) << run.log;
  for (int i = 0; i < ndof * ndof; ++i) EXPECT_EQ(am.LAYSTIF(i + 1, 1), k[i]) << "entry " << i;
  for (int t = 1; t <= HELIX_LAYER_DATA.type_count(1); ++t)
    for (int i = 1; i <= 9; ++i)
      EXPECT_EQ(am.HCSTIF(i, t), types[static_cast<size_t>(9 * (t - 1) + i - 1)]) << "type " << t << " entry " << i;
  LayerLoads loads;
  LAYER_LOADS(1, loads);
  const std::vector<double> pressure = pressure_by_dof(loads);
  for (int i = 1; i <= ndof; ++i) {
    const int dof = am.LAYDOF(i, 1);
    EXPECT_EQ(am.QP(dof), pressure[static_cast<size_t>(i - 1)]) << "dof " << i;
    EXPECT_EQ(am.QPR(dof), MODEL_SCALARS.poisson_pipe_count > 0 ? loads.poisson[i - 1] : 0.0) << "dof " << i;
    EXPECT_EQ(am.QDT(dof), loads.thermal[i - 1]) << "dof " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LayerKinds, ::testing::ValuesIn(kKinds), [](const auto& info) {
  std::string name;
  bool upper = true;
  for (const char* p = info.param.what; *p != '\0'; ++p) {
    if (!std::isalnum(static_cast<unsigned char>(*p))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
    upper = false;
  }
  return name;
});

}  // namespace
