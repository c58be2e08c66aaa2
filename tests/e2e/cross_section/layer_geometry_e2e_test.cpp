// The geometry of a completed model that no model can have: a layer that begins inside the
// layer below it, and helix elements that do not fit round their circle. The echo warns of
// each, naming the layers with their radii or the count that fits, and the read ends at
// WARNING; the models of the examples are free of it.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../startup/run_quelta.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {

const std::string kHeading = "     ** Warning in routine READ_CROSS_SECTION **";

class LayerGeometryTest : public ScratchFolderTest {
 protected:
  // The example's files into the folder, the model with one text replaced.
  void copy_example(const std::string& entry, const std::string& model, const std::string& from = "",
                    const std::string& to = "") {
    const std::filesystem::path dir = std::filesystem::path(QUELTA_SOURCE_DIR) / "examples" / entry;
    for (const auto& f : std::filesystem::directory_iterator(dir))
      write_file(f.path().filename().string(), file_text(f.path()));
    if (from.empty()) return;
    std::string text = file(model);
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), from.size(), to);
    write_file(model, text);
  }
  // A data check of the model.
  QueltaRun check(const std::string& model) {
    write_file("check.inp", "CROSS SECTION DATA\n" + model + "\nDATA CHECK\nEND\n");
    return run({"-b", "check.inp"});
  }
  std::vector<std::string> log() { return text_lines(file("quelta.log")); }
};

const std::string kWarningEnd =
    "quelta: the run ended with the status WARNING (Read cross-section data from file), see "
    "quelta.log\n";

// The inner sheath given in mm: the armour that the model lays round it at 0.0535 m lies
// inside its outer radius of 53.5 m.
TEST_F(LayerGeometryTest, ALayerGivenInMillimetresOverlapsTheLayersAroundIt) {
  copy_example("umbilical", "umbilical.csd", "0.0495 0.004 8.0e8", "49.5 4.0 8.0e8");
  const QueltaRun r = check("umbilical.csd");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.errors, kWarningEnd);
  EXPECT_TRUE(has_block(log(), {kHeading, "     Layers overlap: a layer begins inside the layer below it",
                                "     Layer number.........................:     5",
                                "     Inner radius of the layer............: 0.535000E-01",
                                "     Layer below..........................:     4",
                                "     Outer radius of the layer below......:  53.5000    "}))
      << file("quelta.log");
}

// Flat wires laid at angle a on the pitch circle of radius R take w / cos a of it each: at
// most floor(2 pi R cos a / w) fit. 150 wires 12 mm wide at 35 degrees on the riser's inner
// armour circle (R = 0.0989 + 0.002) are about 3.5 times that.
TEST_F(LayerGeometryTest, MoreFlatWiresThanTheirCircleHoldsAreWarnedOf) {
  copy_example("flexible_pipe", "flexible_pipe.csd", "40 Tensile armour wire 12x4",
               "150 Tensile armour wire 12x4");
  const QueltaRun r = check("flexible_pipe.csd");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.errors, kWarningEnd);
  const double circle = 2.0 * kPiDouble * (0.0989 + 0.002) * std::cos(35.0 * kPiDouble / 180.0);
  const int fitting = static_cast<int>(std::floor(circle / 0.012));
  ASSERT_EQ(fitting, 43);
  char share[64];
  std::snprintf(share, sizeof share, "%12.1f", 100.0 * 150.0 * 0.012 / circle);
  EXPECT_TRUE(has_block(log(), {kHeading, "     Helix elements do not fit round their circle",
                                "     Layer number.........................:     5",
                                "     Elements of the layer................:        150",
                                "     Elements of this mix that fit........:         43",
                                "     Share of the circle they take (%)....: " + std::string(share)}))
      << file("quelta.log");
}

// Round wires of radius r touch on a circle of radius R when their centres lie 2 asin(r / R)
// apart around the axis: floor(pi / asin(r / R)) fit, 20 wires of 10 mm round a circle of
// 0.03 m (a lay angle of 0.001 degrees: plane).
TEST_F(LayerGeometryTest, MoreRoundWiresThanTouchRoundTheirCircleAreWarnedOf) {
  const double fitting = std::floor(kPiDouble / std::asin(0.005 / 0.03));
  ASSERT_EQ(fitting, 18.0);
  for (const int wires : {18, 19}) {
    SCOPED_TRACE(wires);
    write_file("rods.csd", "HELIX COMPONENT\nRod\nCIRCULAR 0.010 2.0e11 8.0e10\n"
                           "THICK CYLINDER LAYER\nCore\n0.01 0.015 2.0e11 0.3\n0 0\n"
                           "HELIX TENDON LAYER\n0.025 0.001\n1\n" +
                               std::to_string(wires) + " Rod\n0.1 0.1\nEND\n");
    const QueltaRun r = check("rods.csd");
    EXPECT_EQ(r.exit_status, 0);
    if (wires == 18) {
      EXPECT_EQ(r.errors, "");
      continue;
    }
    EXPECT_EQ(r.errors, kWarningEnd);
    EXPECT_TRUE(has_block(log(), {"     Elements of the layer................:         19",
                                  "     Elements of this mix that fit........:         18"}))
        << file("quelta.log");
  }
}

// A contact layer whose ring closes at its computed radius is no misfit; given a pitch radius
// below it, the ring cannot close and is warned of.
TEST_F(LayerGeometryTest, AContactLayerInsideItsClosedRingIsWarnedOf) {
  copy_example("umbilical", "umbilical.csd");
  EXPECT_EQ(check("umbilical.csd").errors, "");
  copy_example("umbilical", "umbilical.csd", "COMPUTE 1.5", "0.016 1.5");
  const QueltaRun r = check("umbilical.csd");
  EXPECT_EQ(r.errors, kWarningEnd);
  EXPECT_TRUE(has_block(log(), {kHeading, "     Helix elements do not fit round their circle",
                                "     Layer number.........................:     1",
                                "     Elements of the layer................:          3",
                                "     Elements of this mix that fit........:          2"}))
      << file("quelta.log");
}

// Every cross-section model of the examples has layers that follow each other and elements
// that fit.
TEST_F(LayerGeometryTest, TheExampleModelsAreFreeOfTheWarnings) {
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QUELTA_SOURCE_DIR) / "examples")) {
    if (!entry.is_directory()) continue;
    copy_example(entry.path().filename().string(), "");
    for (const auto& f : std::filesystem::directory_iterator(entry.path())) {
      if (f.path().extension() != ".csd") continue;
      SCOPED_TRACE(f.path().string());
      const QueltaRun r = check(f.path().filename().string());
      EXPECT_EQ(r.exit_status, 0);
      EXPECT_EQ(r.errors, "");
      EXPECT_EQ(file("quelta.log").find("Warning in routine READ_CROSS_SECTION"), std::string::npos);
    }
  }
}

}  // namespace
