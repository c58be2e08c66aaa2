// The echo of a cylinder layer: isotropic cylinders with their stiffnesses, orthotropic
// layers and plies of composite pipes with their constants and capacities, general
// cylinders with their stiffness matrix.
#include <span>
#include <string>
#include <string_view>

#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/cross_section/echo_lines.hpp"
#include "model/cross_section/echo_quantities.hpp"
#include "model/cross_section/layer_echo.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {


// The name of a cylinder element: types 11 to 14 from the reader's table, the general
// cylinders by their number of dofs.
std::string_view cylinder_element_name(const EchoNameTables& names, int type) {
  // The table is indexed from 1, so THIN_CYLINDER itself takes entry 1 and the next type code
  // entry 2. The general types need their own cases because their names are not taken from that
  // table.
  switch (type) {
    case layer_type::GENERAL_3DOF:
      return "General 3-dof Cylinder,";
    case layer_type::GENERAL_4DOF:
      return "General 4-dof Cylinder,";
    default:
      return recio::trim_right(names.cylinder_names(type - layer_type::THIN_CYLINDER + 1));
  }
}

// Element name, identifier, thickness and radii: the lines every cylinder layer begins with.
void echo_shell(const EchoLines& out, int ilay, std::string_view name) {
  // Thickness is worked out from the two radii: an inner radius of 0.100 and an outer one of 0.110
  // print as 0.010.
  const SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  out.text("Type of cylinder element..................: ", name);
  out.text("Component identifier......................: ", LAYER_SECTION_DATA.identifier(ilay));
  out.real("Cylinder thickness........................: ",
           s(layer_section::OUTER_RADIUS) - s(layer_section::INNER_RADIUS));
  out.real("Layer inner radius........................: ", s(layer_section::INNER_RADIUS));
  out.real("Layer outer radius........................: ", s(layer_section::OUTER_RADIUS));
}

void echo_pressures(const EchoLines& out, int ilay) {
  out.real("Inner hydrostatic pressure ...............: ", LAYER_SECTION_DATA.inner_pressure(ilay));
  out.real("Outer hydrostatic pressure................: ", LAYER_SECTION_DATA.outer_pressure(ilay));
}

void echo_initial_contact_pressure(const EchoLines& out, int ilay) {
  // The flag decides, not the pressures, so a pressure given as zero is still printed as a number.
  if (LAYER_SECTION_DATA.initial_contact_flag(ilay) == 1) {
    out.real("Inner initial contact pressure............: ",
             LAYER_SECTION_DATA.initial_inner_contact_pressure(ilay));
    out.real("Outer initial contact pressure............: ",
             LAYER_SECTION_DATA.initial_outer_contact_pressure(ilay));
  } else {
    out.line("Initial contact pressure..................:  Not specified");
  }
}

// Besides printing, this counts the layer's stress capacity in MODEL_SCALARS. Running it twice for
// a layer without resetting the count would therefore count that capacity twice.
void echo_isotropic(const EchoLines& out, int ilay, std::string_view name) {
  const SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  // Area, stiffnesses and endcap force are derived for the layer here, while radii, modulus and
  // Poisson's ratio come straight from its section record.
  const IsotropicCylinderEcho q = ISOTROPIC_CYLINDER_ECHO(ilay);
  echo_shell(out, ilay, name);
  out.real("Layer cross-sectional area................: ", q.area);
  out.real("Modulus of elasticity.....................: ", s(layer_section::MODULUS));
  out.real("Poissons ratio............................: ", s(layer_section::POISSON_RATIO));
  out.real("Axial stiffness ..........................: ", q.axial_stiffness);
  out.real("Bending stiffness ........................: ", q.bending_stiffness);
  out.real("Torsional stiffness ......................: ", q.torsional_stiffness);
  echo_pressures(out, ilay);
  out.real("Endcap force..............................: ", q.endcap_force);
  echo_initial_contact_pressure(out, ilay);
  const double capacity = s(layer_section::STRESS_CAPACITY);
  // Zero or less stands for a capacity that was not given; such a layer is listed as not specified
  // and left out of the count.
  if (capacity > 0.0) {
    out.real("Stress capacity...........................: ", capacity);
    ++MODEL_SCALARS.stress_capacity_count;
  } else {
    out.line("Stress capacity...........................:  Not specified");
  }
}

// Unlike the capacity of an isotropic cylinder, a ply capacity is printed without raising a count.
void echo_ply_capacity(const EchoLines& out, std::string_view label, double value) {
  if (value > 0.0) {
    out.real(label, value);
  } else {
    // The label without its last blank, then two blanks.
    out.text(label.substr(0, label.size() - 1), "  Not specified");
  }
}

// Serves both single orthotropic layers and the plies of composite pipes; they share the elastic
// constants and part only at the capacities.
void echo_orthotropic(const EchoLines& out, int ilay, std::string_view name) {
  const SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  echo_shell(out, ilay, name);
  // The angle is kept in radians and turned into degrees for the listing alone, so a stored pi/2
  // prints as 90.
  out.real("Material reference direction (deg)........: ",
           RAD_TO_DEG_D(s(layer_section::REFERENCE_DIRECTION)));
  out.real("E-modulus, E11............................: ", s(layer_section::E11));
  out.real("E-modulus, E22............................: ", s(layer_section::E22));
  out.real("E-modulus, E33............................: ", s(layer_section::E33));
  out.real("Shear modulus, G12........................: ", s(layer_section::G12));
  out.real("Shear modulus, G13........................: ", s(layer_section::G13));
  out.real("Shear modulus, G23........................: ", s(layer_section::G23));
  out.real("Poissons number, P12......................: ", s(layer_section::P12));
  out.real("Poissons number, P13......................: ", s(layer_section::P13));
  out.real("Poissons number, P23......................: ", s(layer_section::P23));
  // The ratios of the other directions, which the stiffness takes from the three given.
  const MinorPoissonRatios minor = MINOR_POISSON_RATIOS(ilay);
  // These follow from the symmetry of the elastic compliances, P12/E11 = P21/E22. With P12 = 0.3,
  // E11 = 120 and E22 = 10, P21 is 0.3 * 10 / 120 = 0.025.
  out.real("Poissons number, P21 = P12 E22/E11........: ", minor.p21);
  out.real("Poissons number, P31 = P13 E33/E11........: ", minor.p31);
  out.real("Poissons number, P32 = P23 E33/E22........: ", minor.p32);
  echo_pressures(out, ilay);
  echo_initial_contact_pressure(out, ilay);
  // A composite pipe number of 0 marks a layer that is no ply, and its echo ends here without the
  // five ply capacities.
  if (LAYER_SECTION_DATA.composite_pipe(ilay) == 0) return;
  out.empty();
  echo_ply_capacity(out, "Fibre tensile stress capacity....................: ",
                    s(layer_section::FIBRE_TENSILE_CAPACITY));
  echo_ply_capacity(out, "Fibre compression stress capacity................: ",
                    s(layer_section::FIBRE_COMPRESSION_CAPACITY));
  echo_ply_capacity(out, "Matrix in-plane shear stress capacity............: ",
                    s(layer_section::MATRIX_SHEAR_CAPACITY));
  echo_ply_capacity(out, "Delamination out-of-plane shear stress capacity..: ",
                    s(layer_section::DELAMINATION_SHEAR_CAPACITY));
  echo_ply_capacity(out, "Delamination out-of-plane tensile stress capacity: ",
                    s(layer_section::DELAMINATION_TENSILE_CAPACITY));
}

void echo_general(const EchoLines& out, int ilay, std::string_view name) {
  // The number of dofs sets both the size of the printed matrix and the stride by which it is
  // stored. A type other than GENERAL_3DOF is taken as 4 dofs, so only the two general types may
  // come here.
  const int n = LAYER_DATA.type(ilay) == layer_type::GENERAL_3DOF ? 3 : 4;
  const GeneralStiffness& k = LAYER_SECTION_DATA.general_stiffness(ilay);
  echo_shell(out, ilay, name);
  echo_pressures(out, ilay);
  echo_initial_contact_pressure(out, ilay);
  out.empty();
  out.line("Element stiffness matrix :");
  out.empty();
  for (int i = 1; i <= n; ++i) {
    // Sized for the larger element; with 3 dofs the last entry stays unset, and the span of n
    // values keeps it out of the output.
    double row[4];
    // The matrix is stored column by column from index 1, packed to n rows. Row 2, column 3 is
    // entry 2 + 2 * 3 = 8 with 3 dofs, but 2 + 2 * 4 = 10 with 4.
    for (int j = 1; j <= n; ++j) row[j - 1] = k(i + (j - 1) * n);
    recio::write(out.unit, "(2X,4(2X,G12.6))", std::span<const double>(row, static_cast<size_t>(n)));
  }
  out.empty();
  // The legend follows the order of the matrix rows. With 4 dofs the radial displacement is split
  // into inner and outer, which moves the axial one from 2 to 3 and the rotation from 3 to 4.
  if (n == 3) {
    out.line("dof no 1 : radial displacement");
    out.line("dof no 2 : Axial  displacement");
    out.line("dof no 3 : rotation");
  } else {
    out.line("dof no 1 : inner radial displacement");
    out.line("dof no 2 : outer radial displacement");
    out.line("dof no 3 : Axial  displacement");
    out.line("dof no 4 : rotation");
  }
}

}  // namespace

void ECHO_CYLINDER_LAYER(const EchoNameTables& names, int listing_unit, int ilay) {
  const EchoLines out{listing_unit};
  const int type = LAYER_DATA.type(ilay);
  const std::string_view name = cylinder_element_name(names, type);
  // A type without a case of its own is echoed as an isotropic cylinder, so a new kind of layer
  // with other section data needs a case here and a name in cylinder_element_name.
  switch (type) {
    case layer_type::ORTHOTROPIC:
      echo_orthotropic(out, ilay, name);
      break;
    case layer_type::GENERAL_3DOF:
    case layer_type::GENERAL_4DOF:
      echo_general(out, ilay, name);
      break;
    default:
      echo_isotropic(out, ilay, name);
  }
}
