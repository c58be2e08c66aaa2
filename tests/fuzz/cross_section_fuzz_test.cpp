// The cross-section reader on mutated cross-section files, read as a file of their own and as
// the main input file: every file ends with status 0 or -1 and the messages that go with it,
// and a model read with status 0 or 1 holds only finite numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/cross_section_reading.hpp"
#include "../support/fuzz_campaign.hpp"
#include "../support/gallery_files.hpp"

namespace {

// Every group and form that the gallery's models do not use, in a model that the reader takes.
const char* const kEveryGroup =
    "HELIX COMPONENT\nWire\nCIRCULAR 0.004 2.07e11 7.96e10 1.1e9\n"
    "HELIX COMPONENT\nTube\nMETALLIC-PIPE 0.01 0.001 2e11 0.3 1e6 0\n"
    "HELIX COMPONENT\nProfile\nGENERAL 0.01 0.004 4e-5 5e-11 3e-10 1e-10 2e11 8e10 CAPACITY-CURVE\ncurve.dat\n"
    "HELIX CONTACT LAYER\n0.0025 0.8\n1\n3 Wire\n0.1 0.1 0.1\n"
    "COMPONENT RADIAL FORCE TABLE\n3\n0.0001 10\n0.0002 30\n0.0003 60\n"
    "HELIX CONTACT LAYER\nCOMPUTE 1.0\n2\n2 Wire\n2 Profile\n0.1 0.1 0.1\n"
    "LAYER RADIAL STIFFNESS TABLE\nNO GAP\n2\n0 1e6\n0.001 2e6\n"
    "HELIX RING STIFFNESS LAYER\nCOMPUTE 2.0\n1\n12 Tube\n0.1 0.1 0.1\n5.0\n"
    "HELIX CONTACT LAYER\n0.03 1.2\n1\n20 Wire\n0.1 0.1 0.1\nLAYER RADIAL FORCE TABLE\n2\n0.001 1e3\n0.002 3e3\n"
    "HELIX CONTACT LAYER\nCOMPUTE 1.5\n1\n4 Tube\n0 0 0\nLAYER CIRCUMFERENTIAL STIFFNESS AND DISPLACEMENT\nCOMPUTE 5.0\n"
    "GENERAL CYLINDER LAYER\nG\n4 0.1 0.01\n10 1 2 3\n10 1 2\n10 1\n10\n0 0\n"
    "HELIX PITCH LAYER\n-2.5\n2\n4 0.12 STRUCTURAL Wire\n2 0.125 0.004 Tube\n0.1 0.1\n"
    "HELIX RING STIFFNESS\n7 1.5 0.2\nRING FRICTION\n1 0.3\n"
    "INITIAL CYLINDER CONTACT PRESSURE\n7 1e5 2e5\nINITIAL CONTACT PRESSURE\n1e4\nADDITIONAL ENDCAP FORCE\n2e3\n"
    "THIN CYLINDER BEAM LAYER\nBeam\n0.2 0.002 1e9 0.3 1e7\n0 0\n"
    "END\n";

bool model_is_finite() {
  const auto finite = [](const auto& record, int size) {
    for (int f = 1; f <= size; ++f)
      if (!std::isfinite(record(f))) return false;
    return true;
  };
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    if (!finite(LAYER_DATA.geometry(ilay), layer_geom::SIZE)) return false;
    if (!finite(LAYER_SECTION_DATA.section(ilay), layer_section::SIZE)) return false;
    for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht)
      for (double v : {HELIX_LAYER_DATA.inner_radius(iht, ilay), HELIX_LAYER_DATA.pitch_radius(iht, ilay),
                       HELIX_LAYER_DATA.lay_angle(iht, ilay), HELIX_LAYER_DATA.contact_width(iht, ilay)})
        if (!std::isfinite(v)) return false;
  }
  for (int k = 1; k <= MODEL_SCALARS.helix_component_count; ++k)
    if (!finite(HELIX_COMPONENT_DATA.record(k), component_field::SIZE)) return false;
  for (int c = 1; c <= MODEL_SCALARS.constraint_count; ++c)
    if (!std::isfinite(RADIAL_CONSTRAINT_DATA.activation_displacement(c)) ||
        !std::isfinite(RADIAL_CONSTRAINT_DATA.stiffness(c)))
      return false;
  return true;
}

TEST(ReaderFuzz, CrossSection) {
  fuzz::Target t;
  t.name = "cross_section";
  for (const char* entry : {"flexible_pipe", "umbilical", "composite_pipe"})
    t.seeds.push_back({{"model.csd", file_text(gallery_folder() / entry / (std::string(entry) + ".csd"))}});
  t.seeds.push_back({{"model.csd", kEveryGroup}});
  // Findings, kept beside the fuzz tests.
  t.seeds.push_back(
      {{"model.csd", file_text(std::string(QUELTA_TEST_DATA_DIR) + "/seeds/umbilical_contact_width_1e308.csd")}});
  t.text.words = {"COMPUTE", "NO GAP", "END", "STRUCTURAL", "CAPACITY-CURVE", "Wire", "Tube", "50", "101", "201"};
  int reads = 0;
  t.check = [&reads](const fuzz::Input&) -> std::string {
    // Read as a file of its own and as the main input file in turn.
    const CrossSectionRead r = read_cross_section("model.csd", ++reads % 2);
    if (std::string v = fuzz::reader_verdict(r.status, r.log); !v.empty()) return v + "\n" + r.log;
    if (r.status >= 0 && !model_is_finite()) return "a model with numbers that are not finite";
    return "";
  };
  fuzz::run_campaign(t);
}

}  // namespace
