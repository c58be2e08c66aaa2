/*
 * Gives the stiffness matrix of any layer and returns its number of dofs. LAYER_STIFFNESS sends
 * cylinders to a switch on the layer type, and for a helix layer sums the matrices of its
 * component types, each weighted by its number of elements. Callers need room for 16 values in k,
 * since the size is known only from the return value. The model data are only read.
 */
#include "model/layer_elements/layer_stiffness.hpp"

#include <algorithm>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/layer_elements/cylinder_elements.hpp"
#include "model/layer_elements/helix_elements.hpp"
#include "model/orthotropic_layer.hpp"
#include "model/stiffness_forms.hpp"

void HELIX_TYPE_STIFFNESS(int l, int t, double* k) {
  namespace cf = component_field;
  const HelixElementView v = helix_stiffness_view_with_pitch_layer_element_geometry(l, t);
  const ComponentRecord& rec = HELIX_COMPONENT_DATA.record(v.component);
  const double ea = v.area * v.e;
  const double git = rec(cf::TORSION_CONSTANT) * rec(cf::SHEAR_MODULUS);
  const double ei = rec(cf::I3) * rec(cf::MODULUS);
  // The layer type less one serves as itype, so type 1 gets the axial terms alone and other types
  // add bending and torsion.
  HELIX_AXI_STIFFNESS(v.rc, v.alpha, ea, git, ei, LAYER_DATA.type(l) - 1, k);
}

int CYLINDER_LAYER_STIFFNESS(int l, double* k) {
  namespace ls = layer_section;
  const SectionRecord& s = LAYER_SECTION_DATA.section(l);
  const double a = s(ls::INNER_RADIUS), b = s(ls::OUTER_RADIUS);
  const double e = s(ls::MODULUS), nu = s(ls::POISSON_RATIO);
  switch (LAYER_DATA.type(l)) {
    case layer_type::THIN_CYLINDER:
      CYL_THIN_STIFFNESS(a, b, e, nu, k);
      return 3;
    case layer_type::THICK_CYLINDER:
      CYL_THICK_STIFFNESS(a, b, e, nu, k);
      return 4;
    case layer_type::THIN_CYLINDER_BEAM:
      CYL_BEAM_STIFFNESS(a, b, e, nu, k);
      return 3;
    case layer_type::ORTHOTROPIC:
      ORTHO_LAYER_STIFFNESS(s(ls::REFERENCE_DIRECTION), s(ls::E11), s(ls::E22), s(ls::E33),
                            s(ls::G23), s(ls::P12), s(ls::P13), s(ls::P23), a, b, k);
      return 4;
    case layer_type::GENERAL_3DOF: {
      const GeneralStiffness& g = LAYER_SECTION_DATA.general_stiffness(l);
      // The stored matrix is copied as it lies in memory, so its first nine values must already be
      // a packed 3 by 3 matrix.
      std::copy_n(g.data(), 9, k);
      return 3;
    }
    default: {  // general 4-dof cylinder
      const GeneralStiffness& g = LAYER_SECTION_DATA.general_stiffness(l);
      std::copy_n(g.data(), 16, k);
      return 4;
    }
  }
}

int LAYER_STIFFNESS(int l, double* k, double* type_matrices) {
  if (!layer_type::is_helix(LAYER_DATA.type(l))) return CYLINDER_LAYER_STIFFNESS(l, k);
  // The types are added into k, so it must start at zero; nine values suffice for the three dofs.
  std::fill_n(k, 9, 0.0);
  for (int t = 1; t <= HELIX_LAYER_DATA.type_count(l); ++t) {
    double own[9];
    // A caller's type_matrices needs 9 values per type, type 3 starting at offset 18. They hold
    // the matrix of a single element, before n_t is applied. For cylinder layers the array is left
    // untouched.
    double* k3 = type_matrices != nullptr ? type_matrices + 9 * (t - 1) : own;
    HELIX_TYPE_STIFFNESS(l, t, k3);
    const double n_t = HELIX_LAYER_DATA.nht(t, l);
    for (int i = 0; i < 9; ++i) k[i] += n_t * k3[i];
  }
  // The ring resists radial displacement only, so it goes to the first diagonal entry. It is added
  // once for the layer, outside the loop, and does not appear in type_matrices.
  if (LAYER_DATA.ring_flag(l) == 1)
    k[0] += CIRC_TO_RADIAL_STIFFNESS(LAYER_DATA.geometry(l)(layer_geom::RING_STIFFNESS));
  return 3;
}
