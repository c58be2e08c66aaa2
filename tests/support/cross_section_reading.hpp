#pragma once
// Reading cross-section data in the test process: a call of READ_CROSS_SECTION on a file with
// the log and the result interface file captured, and a digest of the model data that it
// leaves, for comparing two reads.
#include <cstdio>
#include <string>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/interface_units.hpp"
#include "model/model_readers.hpp"
#include "unit_capture.hpp"

struct CrossSectionRead {
  int status = 1;
  int input_unit = 12;  // the unit variable passed, as the reader leaves it
  std::string log;
  std::string interface_file;  // what the reader wrote to the result interface unit
};

inline constexpr int kCrossSectionTestLogUnit = 16;

// Reads the data of the named file (file_flag 1: a file of its own; 0: a main input file)
// after a reset of the run's state; the model stays for the caller to look at.
inline CrossSectionRead read_cross_section(const std::string& path, int file_flag = 1) {
  reset_run_state();
  UnitCapture log(kCrossSectionTestLogUnit);
  UnitCapture interface_file(RESULT_INTERFACE_UNIT);
  CrossSectionRead result;
  std::string name = path;
  READ_CROSS_SECTION(result.input_unit, kCrossSectionTestLogUnit, name, file_flag, 6,
                     result.status);
  log.close();
  interface_file.close();
  result.log = log.text();
  result.interface_file = interface_file.text();
  return result;
}

// The cross-section data of examples/<name>/<name>.csd, read as read_cross_section does.
inline CrossSectionRead read_example_cross_section(const std::string& name) {
  return read_cross_section(std::string(QUELTA_SOURCE_DIR) + "/examples/" + name + "/" + name +
                            ".csd");
}

// The examples of examples/ with the axi-symmetric loads of their main input files: the
// effective axial force and the axial and torsional boundary conditions.
struct ExampleLoads {
  const char* name;
  double te;
  int axial_bc, torsion_bc;
};
inline constexpr ExampleLoads kExampleLoads[] = {
    {"flexible_pipe", 1.0e6, 0, 1}, {"umbilical", 2.0e5, 0, 0}, {"composite_pipe", 1.0e5, 0, 0}};

// Every count, code, value and text of the model data, one line per layer, component and
// constraint, with values written to 17 digits.
inline std::string model_digest() {
  std::string d;
  char buf[64];
  const auto num = [&](double v) {
    std::snprintf(buf, sizeof buf, " %.17g", v);
    d += buf;
  };
  const ModelScalars& m = MODEL_SCALARS;
  for (int v : {m.nlay, m.nhlay, m.nhcomp, m.nhclay, m.helix_component_count, m.poisson_pipe_count,
                m.RING_LAYER_COUNT, m.RING_LAYER_FLAG, m.FRICTION_CAP_FLAG,
                m.COMPONENT_RESULTS_FLAG, m.constraint_count})
    num(v);
  num(m.initial_helix_contact_pressure);
  num(m.additional_endcap_force);
  d += "\n";
  for (int ilay = 1; ilay <= m.nlay; ++ilay) {
    d += "layer";
    num(LAYER_DATA.type(ilay));
    num(LAYER_DATA.ring_flag(ilay));
    for (int f = 1; f <= layer_geom::SIZE; ++f) num(LAYER_DATA.geometry(ilay)(f));
    num(LAYER_DATA.inner_friction(ilay));
    num(LAYER_DATA.outer_friction(ilay));
    num(LAYER_DATA.circumferential_friction(ilay));
    for (int f = 1; f <= layer_section::SIZE; ++f) num(LAYER_SECTION_DATA.section(ilay)(f));
    for (int f = 1; f <= layer_section::GENERAL_STIFFNESS_SIZE; ++f)
      num(LAYER_SECTION_DATA.general_stiffness(ilay)(f));
    num(LAYER_SECTION_DATA.inner_pressure(ilay));
    num(LAYER_SECTION_DATA.outer_pressure(ilay));
    num(LAYER_SECTION_DATA.initial_inner_contact_pressure(ilay));
    num(LAYER_SECTION_DATA.initial_outer_contact_pressure(ilay));
    num(LAYER_SECTION_DATA.initial_contact_flag(ilay));
    d += " [" + LAYER_SECTION_DATA.identifier(ilay) + "]";
    num(HELIX_LAYER_DATA.type_count(ilay));
    num(HELIX_LAYER_DATA.element_count(ilay));
    num(HELIX_LAYER_DATA.first_type_number(ilay));
    for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay) && iht <= MAX_COMPONENT_TYPES; ++iht) {
      num(HELIX_LAYER_DATA.nht(iht, ilay));
      num(HELIX_LAYER_DATA.component(iht, ilay));
      num(HELIX_LAYER_DATA.contact_width(iht, ilay));
      num(HELIX_LAYER_DATA.inner_radius(iht, ilay));
      num(HELIX_LAYER_DATA.pitch_radius(iht, ilay));
      num(HELIX_LAYER_DATA.lay_angle(iht, ilay));
    }
    num(RADIAL_CONSTRAINT_DATA.ncons(ilay));
    d += "\n";
  }
  for (int k = 1; k <= m.helix_component_count; ++k) {
    d += "component";
    for (int f = 1; f <= component_field::SIZE; ++f) num(HELIX_COMPONENT_DATA.record(k)(f));
    num(HELIX_COMPONENT_DATA.element_type(k));
    num(HELIX_COMPONENT_DATA.capacity_curve_flag(k));
    num(HELIX_COMPONENT_DATA.poisson_flag(k));
    d += " [" + HELIX_COMPONENT_DATA.identifier(k) + "] [" + HELIX_COMPONENT_DATA.capacity_curve_file(k) + "]\n";
  }
  for (int c = 1; c <= m.constraint_count; ++c) {
    d += "constraint";
    num(RADIAL_CONSTRAINT_DATA.layer(c));
    num(RADIAL_CONSTRAINT_DATA.activation_displacement(c));
    num(RADIAL_CONSTRAINT_DATA.stiffness(c));
    d += "\n";
  }
  return d;
}
