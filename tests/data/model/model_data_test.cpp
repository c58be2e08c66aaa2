// The model data areas: their layout as the formulas index them, and the reset of a run.
#include <gtest/gtest.h>

#include "data/model/contact_layer_results.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/hotspot_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "data/model/thermal_load_data.hpp"
#include "data/reset_run_state.hpp"

namespace {

// Pins down how the model tables are laid out in memory and that reset_run_state brings them back
// to zero or empty. Elements are written through indices that start at 1 and read back through raw
// pointers that start at 0, so code that walks the raw storage can rely on the same order. The
// tables are shared by the whole program, and the layout tests therefore reset them before and
// after use, so that no value reaches another test.
TEST(ModelData, TwoIndexTablesRunFirstIndexFastest) {
  reset_run_state();
  HELIX_LAYER_DATA.nht(2, 1) = 7;
  HELIX_LAYER_DATA.nht(1, 2) = 9;
  const int* first = HELIX_LAYER_DATA.nht.data();
  // Element (i, j) lies at (i - 1) + (j - 1) * MAX_COMPONENT_TYPES: (2, 1) at 1, and (1, 2) one
  // full column further on.
  EXPECT_EQ(first[1], 7);
  EXPECT_EQ(first[MAX_COMPONENT_TYPES], 9);
  EXPECT_EQ(HELIX_LAYER_DATA.nht.column(2)[0], 9);
  reset_run_state();
}

// The field constants count from 1, so AREA, found at offset 2, is field 3 and PITCH, at offset 3,
// is field 4. Renumbering them breaks code that reads a record through its pointer.
TEST(ModelData, RecordsAreContiguousWithFieldOneFirst) {
  reset_run_state();
  HELIX_COMPONENT_DATA.record(3)(component_field::AREA) = 2.5;
  EXPECT_EQ(HELIX_COMPONENT_DATA.record(3).data()[2], 2.5);
  LAYER_DATA.geometry(4)(layer_geom::PITCH) = 1.5;
  EXPECT_EQ(LAYER_DATA.geometry(4).data()[3], 1.5);
  reset_run_state();
}

TEST(ModelData, ResetOfTheRunClearsEveryModelArea) {
  MODEL_SCALARS.nlay = 3;
  MODEL_SCALARS.RING_LAYER_FLAG = 1;
  // Many of the values go into the last element of a table, so a reset that stops short of the end
  // is caught.
  LAYER_DATA.type(MAX_LAYERS) = layer_type::THICK_CYLINDER;
  LAYER_TYPE_NAMES(1) = "Helix tendon";
  LAYER_SECTION_DATA.identifier(1) = "Sheath";
  LAYER_SECTION_DATA.general_stiffness(2)(16) = 1.0;
  HELIX_LAYER_DATA.lay_angle(MAX_COMPONENT_TYPES, MAX_LAYERS) = 0.5;
  HELIX_COMPONENT_DATA.identifier(MAX_HELIX_COMPONENTS) = "Wire";
  RADIAL_CONSTRAINT_DATA.stiffness(MAX_RADIAL_CONSTRAINTS) = 1.0;
  // These arrays get their size at run time; the reset has to give the size up too, not merely
  // zero the elements.
  RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX.resize(2, 2);
  CONTACT_LAYER_RESULTS.CONTACT_FORCE.resize(4);
  HOTSPOT_DATA.X3(MAX_HOTSPOTS, MAX_HELIX_COMPONENTS) = 1.0;
  THERMAL_LOAD_DATA.DT(MAX_LAYERS, MAX_HELIX_COMPONENTS) = 20.0;

  reset_run_state();

  EXPECT_EQ(MODEL_SCALARS.nlay, 0);
  EXPECT_EQ(MODEL_SCALARS.RING_LAYER_FLAG, 0);
  EXPECT_EQ(LAYER_DATA.type(MAX_LAYERS), 0);
  EXPECT_TRUE(LAYER_TYPE_NAMES(1).empty());
  EXPECT_TRUE(LAYER_SECTION_DATA.identifier(1).empty());
  EXPECT_EQ(LAYER_SECTION_DATA.general_stiffness(2)(16), 0.0);
  EXPECT_EQ(HELIX_LAYER_DATA.lay_angle(MAX_COMPONENT_TYPES, MAX_LAYERS), 0.0);
  EXPECT_TRUE(HELIX_COMPONENT_DATA.identifier(MAX_HELIX_COMPONENTS).empty());
  EXPECT_EQ(RADIAL_CONSTRAINT_DATA.stiffness(MAX_RADIAL_CONSTRAINTS), 0.0);
  EXPECT_EQ(RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX.cols(), 0);
  EXPECT_EQ(CONTACT_LAYER_RESULTS.CONTACT_FORCE.size(), 0);
  EXPECT_EQ(HOTSPOT_DATA.X3(MAX_HOTSPOTS, MAX_HELIX_COMPONENTS), 0.0);
  EXPECT_EQ(THERMAL_LOAD_DATA.DT(MAX_LAYERS, MAX_HELIX_COMPONENTS), 0.0);
}

}  // namespace
