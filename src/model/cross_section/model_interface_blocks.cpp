/*
 * Writes the finished model as commented text blocks to the result interface file, reading the
 * shared model tables without changing them. The layer list comes first, followed by helix and
 * cylinder identifiers where there are such layers. If the model has contact layers, their
 * constraints and tabulated radial curves follow, with the forces recomputed from the ramps.
 */
#include "model/cross_section/model_interface_blocks.hpp"

#include <initializer_list>
#include <string_view>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "model/cross_section/layer_radial_curve.hpp"
#include "platform/units.hpp"

namespace {

void comments(int unit, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) recio::write_free(unit, line);
}

void write_layer_types(int unit) {
  const ModelScalars& m = MODEL_SCALARS;
  int ncyl = 0;
  // Each true test adds 1, so two matching layers among six give 2. The count also decides whether
  // the cylinder identifier block is written.
  for (int ilay = 1; ilay <= m.nlay; ++ilay) ncyl += layer_type::counts_as_cylinder(LAYER_DATA.type(ilay));
  comments(unit, {"MODEL LAYER TYPES", "** ------ key model parameters",
                  "** nlay   - total number of layers", "** nhlay  - total number of helix layers",
                  "** ncyl   - total number of cylinder  layers", "** nhcomp - number helix components",
                  "** nhclay - number of helix contact layers layers",
                  "** nlay,   nhlay,  ncyl,  nhcomp,  nhclay"});
  // The five numbers must keep the order announced by the last heading line above.
  recio::write_free(unit, m.nlay, m.nhlay, ncyl, m.nhcomp, m.nhclay);
  comments(unit, {"** layer number,    type of layer "});
  for (int ilay = 1; ilay <= m.nlay; ++ilay)
    recio::write_free(unit, ilay, LAYER_TYPE_NAMES(LAYER_DATA.type(ilay)));
  if (m.nhlay > 0) {
    comments(unit, {"** ------- Helix component identifiers", "** ilay - layer number",
                    "** iht  - helix component number",
                    "** nht  - number of helx components of type iht",
                    "** ilay, iht , nht,    identifier"});
    for (int ilay = 1; ilay <= m.nlay; ++ilay) {
      if (!layer_type::is_helix(LAYER_DATA.type(ilay))) continue;
      for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht)
        recio::write_free(unit, ilay, iht, HELIX_LAYER_DATA.nht(iht, ilay),
                          HELIX_COMPONENT_DATA.identifier(HELIX_LAYER_DATA.component(iht, ilay)));
    }
  }
  if (ncyl > 0) {
    comments(unit, {"** -------Cylinder layer identifiers", "** ilay - layer number",
                    "** ilay  ,  identifier"});
    for (int ilay = 1; ilay <= m.nlay; ++ilay)
      if (layer_type::counts_as_cylinder(LAYER_DATA.type(ilay)))
        recio::write_free(unit, ilay, LAYER_SECTION_DATA.identifier(ilay));
  }
}

// The constraints and the tabulated radial curve of each contact layer, reals rounded to
// single precision (the curve's force is summed in double precision first).
void write_radial_constraints(const ContactLayerTables& tables, int unit) {
  comments(unit, {"MODEL RADIAL CONSTRAINT STIFFNESS", "** number of helix contact layers"});
  recio::write_free(unit, MODEL_SCALARS.nhclay);
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    const int ncons = RADIAL_CONSTRAINT_DATA.ncons(ilay);
    // Layers without constraints are passed over and write nothing.
    if (ncons <= 0) continue;
    const int nforce = tables.LAYER_FORCE_LEVEL_COUNT(ilay);
    const LayerRadialCurve curve = LAYER_RADIAL_CURVE(ilay);
    comments(unit, {"** ilay  - layer number", "** ncons  - number of constraints",
                    "** nforce - number of tabulated force levels", "**  ilay, ncons, nforce "});
    recio::write_free(unit, ilay, ncons, nforce);
    comments(unit, {"**Constraint , Radial activation, Radial ",
                    "**number     , displacement      ,stiffness"});
    // Constraints are numbered from 1 within the layer, so the vectors are read at i - 1.
    for (int i = 1; i <= ncons; ++i)
      recio::write_free(unit, i, static_cast<float>(curve.activation[i - 1]),
                        static_cast<float>(curve.stiffness[i - 1]));
    // The count written above tells a reader of the file whether a table follows; with 0 there is
    // none.
    if (nforce <= 0) continue;
    comments(unit, {"** Radial layer    , Radial layer", "** displacement    , force "});
    for (int k = 1; k <= nforce; ++k) {
      // The stored level is a displacement, already shifted by any gap, as the activations are.
      // One ramp of stiffness 200 from 0.5 on gives a force of 60 at 0.8.
      const double u = tables.LAYER_FORCE_LEVELS(k, ilay);
      recio::write_free(unit, static_cast<float>(u), static_cast<float>(curve.force(u)));
    }
  }
}

}  // namespace

void WRITE_MODEL_INTERFACE_BLOCKS(const ContactLayerTables& tables, int interface_unit) {
  // A unit of 0 or below means there is no interface file, and nothing is written.
  if (interface_unit <= 0) return;
  write_layer_types(interface_unit);
  if (MODEL_SCALARS.nhclay > 0) write_radial_constraints(tables, interface_unit);
}
