#include "model/cross_section/model_quantities.hpp"

#include <cfloat>
#include <cmath>
#include <string>

#include "data/model/contact_layer_results.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "model/cross_section/echo_quantities.hpp"
#include "model/cross_section/layer_radial_curve.hpp"
#include "model/helix/helix_layer_geometry.hpp"
#include "model/layer_elements/layer_stiffness.hpp"
#include "model/stiffness_forms.hpp"
#include "numerics/kit/angles.hpp"

namespace {

// The quantity as a message names it: "the <what> of <owner>".
std::string quantity_text(const QuantityName& what, const QuantityName& owner) {
  std::string text = "the " + what.text();
  if (!owner.empty()) text += " of " + owner.text();
  return text;
}

// Throws the read error of a quantity that its place cannot hold, at the line of the value
// behind it: "The <name> <value> makes <quantity> <problem>"; without a value behind it, at the
// current line: "<Quantity> is <problem>".
[[noreturn]] void refuse(const std::string& quantity, const std::string& problem,
                         const ValueSources& sources) {
  const LineValue* behind = VALUE_BEHIND(sources);
  if (behind == nullptr) {
    std::string text = quantity + " is " + problem;
    text[0] = 'T';
    throw reader::ReadError{0, {text}};
  }
  throw reader::ReadError{0,
                          {"The " + std::string(behind->name) + " " + reader::value_text(behind->value) +
                           " makes " + quantity + " " + problem},
                          behind->line};
}

// A quantity that the result interface file holds as a 4-byte real: finite, and within the
// range of those reals.
void require_interface_real(double quantity, const QuantityName& what,
                            const QuantityName& owner, const ValueSources& sources) {
  REQUIRE_FINITE_QUANTITY(quantity, what, owner, sources);
  if (std::fabs(quantity) <= FLT_MAX) return;
  refuse(quantity_text(what, owner) + ", " + reader::value_text(quantity) + ",",
         "beyond the range of the 4-byte reals of the result interface file", sources);
}

// The tails of the names of a layer's quantities that are counted.
constexpr std::string_view kOfType = " of the elements of type ";
constexpr std::string_view kOfConstraint = " of radial constraint ";
constexpr std::string_view kOfCurveLevel = " of the radial curve at level ";
constexpr std::string_view kAtLevel = " at level ";

// The quantities of one layer, with the values they come from.
struct LayerCheck {
  CrossSectionReading& r;
  int ilay;
  QuantityName owner;
  ValueSources sources;

  void finite(double quantity, const QuantityName& what) const {
    REQUIRE_FINITE_QUANTITY(quantity, what, owner, sources);
  }
  void interface_real(double quantity, const QuantityName& what) const {
    require_interface_real(quantity, what, owner, sources);
  }
};

// The layer's geometry record and its radii.
void check_geometry(const LayerCheck& c) {
  static constexpr std::string_view kNames[layer_geom::SIZE] = {
      "lay angle",       "inner radius",       "contact pressure width",
      "pitch",           "outer radius",       "pitch radius",
      "element diameter", "locking pitch radius", "contact force direction factor",
      "ring stiffness",  "geometry value 11",  "geometry value 12",
      "geometry value 13"};
  const LayerGeometry& g = LAYER_DATA.geometry(c.ilay);
  for (int f = 1; f <= layer_geom::SIZE; ++f) c.finite(g(f), kNames[f - 1]);
  const SectionRecord& s = LAYER_SECTION_DATA.section(c.ilay);
  c.finite(s(layer_section::INNER_RADIUS), "inner radius");
  c.finite(s(layer_section::OUTER_RADIUS), "outer radius");
}

// The places of the component types of a helix layer, and the pitch that the echo shows for
// each type of a tendon or beam layer of several types.
void check_component_types(const LayerCheck& c) {
  const int types = HELIX_LAYER_DATA.type_count(c.ilay);
  const int type = LAYER_DATA.type(c.ilay);
  for (int iht = 1; iht <= types; ++iht) {
    c.finite(HELIX_LAYER_DATA.inner_radius(iht, c.ilay), {"inner radius", kOfType, iht});
    c.finite(HELIX_LAYER_DATA.pitch_radius(iht, c.ilay), {"pitch radius", kOfType, iht});
    c.finite(HELIX_LAYER_DATA.lay_angle(iht, c.ilay), {"lay angle", kOfType, iht});
    // The helix formulas of bending and friction divide by the sine of the lay angle: one whose
    // inverse is no number is no helix (a lay angle of 0 in effect).
    c.finite(1.0 / std::sin(HELIX_LAYER_DATA.lay_angle(iht, c.ilay)),
             {"inverse of the sine of the lay angle", kOfType, iht});
    c.finite(HELIX_LAYER_DATA.contact_width(iht, c.ilay), {"contact width", kOfType, iht});
    if (types > 1 && (type == layer_type::HELIX_TENDON || type == layer_type::HELIX_BEAM))
      c.finite(PITCH_FROM_LAY_ANGLE(LAYER_DATA.geometry(c.ilay)(layer_geom::LAY_ANGLE),
                                    HELIX_LAYER_DATA.pitch_radius(iht, c.ilay)),
               {"pitch", kOfType, iht});
  }
}

// The radial constraints of a contact layer, its radial curve as the echo and the result
// interface file show it, and the contact results of its elements' material.
void check_radial_curve(const LayerCheck& c) {
  const RadialConstraintData& rc = RADIAL_CONSTRAINT_DATA;
  for (int i = 1; i <= rc.ncons(c.ilay); ++i) {
    const int k = rc.CONSTRAINT_INDEX(i, c.ilay);
    c.finite(rc.activation_displacement(k), {"activation displacement", kOfConstraint, i});
    c.finite(rc.stiffness(k), {"stiffness", kOfConstraint, i});
  }
  const LayerRadialCurve curve = LAYER_RADIAL_CURVE(c.ilay);
  for (int i = 1; i <= curve.count(); ++i) {
    c.interface_real(curve.activation[static_cast<size_t>(i - 1)], {"activation displacement", kOfConstraint, i});
    c.interface_real(curve.stiffness[static_cast<size_t>(i - 1)], {"radial stiffness", kOfConstraint, i});
  }
  for (int k = 1; k <= c.r.contact.LAYER_FORCE_LEVEL_COUNT(c.ilay); ++k) {
    const double u = c.r.contact.LAYER_FORCE_LEVELS(k, c.ilay);
    c.interface_real(u, {"radial displacement", kOfCurveLevel, k});
    c.interface_real(curve.force(u), {"radial force", kOfCurveLevel, k});
  }
  if (MODEL_SCALARS.COMPONENT_RESULTS_FLAG == 1 && c.r.contact.MATERIAL_CONSTRAINT_COUNT(c.ilay) > 0) {
    const ContactLayerResults& results = CONTACT_LAYER_RESULTS;
    for (int i = 1; i <= results.CONTACT_FORCE.size(); ++i)
      c.finite(results.CONTACT_FORCE(i), {"contact force between the elements", kAtLevel, i});
    for (int i = 1; i <= results.RADIAL_COMPRESSION.size(); ++i)
      c.finite(results.RADIAL_COMPRESSION(i), {"radial compression of an element", kAtLevel, i});
  }
}

// What the echo of a layer shows beside the model's own values.
void check_echo(const LayerCheck& c) {
  const int type = LAYER_DATA.type(c.ilay);
  const LayerGeometry& g = LAYER_DATA.geometry(c.ilay);
  if (layer_type::is_helix(type)) {
    if (type == layer_type::HELIX_CONTACT || type == layer_type::HELIX_RING)
      c.finite(RAD_TO_DEG_D(std::acos(g(layer_geom::CONTACT_DIRECTION))), "circumferential contact force direction");
    if (LAYER_DATA.ring_flag(c.ilay) == 1)
      c.finite(CIRC_TO_RADIAL_STIFFNESS(g(layer_geom::RING_STIFFNESS)), "radial ring stiffness");
    return;
  }
  const SectionRecord& s = LAYER_SECTION_DATA.section(c.ilay);
  if (type == layer_type::ORTHOTROPIC) {
    c.finite(RAD_TO_DEG_D(s(layer_section::REFERENCE_DIRECTION)), "material reference direction");
    const MinorPoissonRatios minor = MINOR_POISSON_RATIOS(c.ilay);
    c.finite(minor.p21, "Poisson's ratio P21 = P12 E22/E11");
    c.finite(minor.p31, "Poisson's ratio P31 = P13 E33/E11");
    c.finite(minor.p32, "Poisson's ratio P32 = P23 E33/E22");
    return;
  }
  if (type == layer_type::GENERAL_3DOF || type == layer_type::GENERAL_4DOF) return;
  const IsotropicCylinderEcho q = ISOTROPIC_CYLINDER_ECHO(c.ilay);
  REQUIRE_POSITIVE_QUANTITY(q.area, "cross-sectional area", c.owner, c.sources);
  c.finite(q.inertia, "second moment of area");
  REQUIRE_POSITIVE_QUANTITY(q.axial_stiffness, "axial stiffness", c.owner, c.sources);
  c.finite(q.bending_stiffness, "bending stiffness");
  c.finite(q.torsional_stiffness, "torsional stiffness");
  c.finite(q.endcap_force, "end-cap force of the pressures");
}

// A cylinder's outer radius is its inner radius plus its thickness: a thickness below the
// precision of the inner radius leaves a layer of no thickness.
void check_thickness(const LayerCheck& c) {
  if (layer_type::is_helix(LAYER_DATA.type(c.ilay))) return;
  const SectionRecord& s = LAYER_SECTION_DATA.section(c.ilay);
  const double inner = s(layer_section::INNER_RADIUS);
  if (s(layer_section::OUTER_RADIUS) > inner) return;
  for (const LineValue& v : c.r.layer_given(c.ilay)) {
    if (v.name != "thickness" && v.name != "ply thickness") continue;
    throw reader::ReadError{0,
                            {"The " + std::string(v.name) + " " + reader::value_text(v.value) +
                             " is below the precision of the inner radius " + reader::value_text(inner) +
                             ": the outer radius of " + c.owner.text() + ", their sum, is the inner radius"},
                            v.line};
  }
  throw reader::ReadError{0, {"The outer radius of " + c.owner.text() + " is not above its inner radius"}};
}

// The dofs of a layer's element that every layer shares: the axial strain and the twist, the
// last two of its dofs.
int axial_dof(int ndof) { return ndof - 1; }
double diagonal(const double* k, int ndof, int i) { return k[(i - 1) * ndof + (i - 1)]; }

}  // namespace

ValueSources LAYER_VALUES(const CrossSectionReading& r, int ilay) {
  ValueSources sources{&r.layer_given(ilay)};
  if (layer_type::is_helix(LAYER_DATA.type(ilay)))
    for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht)
      sources.push_back(&r.component_given(HELIX_LAYER_DATA.component(iht, ilay)));
  return sources;
}

const LineValue* VALUE_BEHIND(const ValueSources& sources) {
  const LineValue* behind = nullptr;
  double most = -1.0;
  for (const LineValues* values : sources)
    for (const LineValue& v : *values) {
      if (v.value == 0.0) continue;
      const double decades = std::fabs(std::log10(std::fabs(v.value)));
      if (decades > most) {
        most = decades;
        behind = &v;
      }
    }
  return behind;
}

std::string QuantityName::text() const {
  std::string text;
  text.reserve(head.size() + tail.size() + 12);
  text.append(head).append(tail);
  if (number > 0) text += std::to_string(number);
  return text;
}

void refuse_not_finite(const QuantityName& what, const QuantityName& owner,
                       const ValueSources& sources) {
  refuse(quantity_text(what, owner), "not a finite number", sources);
}

void REQUIRE_POSITIVE_QUANTITY(double quantity, const QuantityName& what,
                               const QuantityName& owner, const ValueSources& sources) {
  REQUIRE_FINITE_QUANTITY(quantity, what, owner, sources);
  if (quantity > 0.0) return;
  refuse(quantity_text(what, owner), reader::value_text(quantity) + ", not above 0", sources);
}

void CHECK_COMPONENT_QUANTITIES(CrossSectionReading& r, int k) {
  namespace cf = component_field;
  static constexpr std::pair<int, std::string_view> kFields[] = {
      {cf::RADIAL_SIZE, "radial size"},
      {cf::WIDTH, "width"},
      {cf::AREA, "cross-sectional area"},
      {cf::I2, "second moment about the 2-axis"},
      {cf::I3, "second moment about the 3-axis"},
      {cf::TORSION_CONSTANT, "torsion constant"},
      {cf::SHEAR_MODULUS, "shear modulus"},
      {cf::EA, "axial stiffness EA"},
      {cf::EI2, "bending stiffness about the 2-axis"},
      {cf::EI3, "bending stiffness about the 3-axis"},
      {cf::GIT, "torsional stiffness"},
      {cf::PERIMETER, "external surface area"},
  };
  const ComponentRecord& f = HELIX_COMPONENT_DATA.record(k);
  const QuantityName owner{"helix component ", HELIX_COMPONENT_DATA.identifier(k)};
  const ValueSources sources{&r.component_given(k)};
  for (const auto& [field, what] : kFields) REQUIRE_FINITE_QUANTITY(f(field), what, owner, sources);
  // A section of no area (a wall below the precision of its diameter, an area below the
  // smallest number) carries nothing.
  REQUIRE_POSITIVE_QUANTITY(f(cf::AREA), "cross-sectional area", owner, sources);
  REQUIRE_POSITIVE_QUANTITY(f(cf::EA), "axial stiffness EA", owner, sources);
  if (HELIX_COMPONENT_DATA.element_type(k) == element_type::PIPE)
    REQUIRE_FINITE_QUANTITY(PIPE_ENDCAP_FORCE(f), "end-cap force of the pipe's pressures", owner, sources);
}

void CHECK_MODEL_QUANTITIES(CrossSectionReading& r) {
  const int nlay = MODEL_SCALARS.nlay;
  double axial = 0.0, torsional = 0.0;
  ValueSources every;
  for (int ilay = 1; ilay <= nlay; ++ilay) {
    const LayerCheck c{r, ilay, {"layer ", "", ilay}, LAYER_VALUES(r, ilay)};
    check_geometry(c);
    check_thickness(c);
    if (layer_type::is_helix(LAYER_DATA.type(ilay))) check_component_types(c);
    if (RADIAL_CONSTRAINT_DATA.ncons(ilay) > 0) check_radial_curve(c);
    check_echo(c);
    double k[16];
    const int ndof = LAYER_STIFFNESS(ilay, k);
    for (int i = 0; i < ndof * ndof; ++i) c.finite(k[i], "stiffness in the axi-symmetric model");
    axial += diagonal(k, ndof, axial_dof(ndof));
    torsional += diagonal(k, ndof, ndof);
    every.insert(every.end(), c.sources.begin(), c.sources.end());
    REQUIRE_FINITE_QUANTITY(axial, "sum over the layers of their stiffness against axial strain", "", every);
    REQUIRE_FINITE_QUANTITY(torsional, "sum over the layers of their stiffness against twist", "", every);
  }
}
