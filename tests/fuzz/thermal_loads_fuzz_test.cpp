// The thermal loads reader on mutated thermal loads files of the gallery's riser: every file
// ends with status 0 or -1 and the messages that go with it, and loads read with status 0
// are finite numbers, as are the thermal loads they make in the axi-symmetric model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/cross_section_reading.hpp"
#include "../support/fuzz_campaign.hpp"
#include "../support/gallery_files.hpp"
#include "data/model/thermal_load_data.hpp"
#include "model/layer_elements/layer_loads.hpp"

namespace {

bool loads_are_finite() {
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    for (int c = 1; c <= MODEL_SCALARS.helix_component_count; ++c)
      if (!std::isfinite(THERMAL_LOAD_DATA.CTE(l, c)) || !std::isfinite(THERMAL_LOAD_DATA.DT(l, c)))
        return false;
    const SectionRecord& s = LAYER_SECTION_DATA.section(l);
    if (!std::isfinite(s(layer_section::THERMAL_EXPANSION)) ||
        !std::isfinite(s(layer_section::TEMPERATURE_CHANGE)))
      return false;
    LayerLoads loads;
    LAYER_LOADS(l, loads);
    for (const double q : loads.thermal)
      if (!std::isfinite(q)) return false;
  }
  return true;
}

TEST(ReaderFuzz, ThermalLoads) {
  fuzz::Target t;
  t.name = "thermal_loads";
  t.seeds = {gallery_input(gallery_folder() / "flexible_pipe", "flexible_pipe_thermal.dat")};
  t.text.words = {"Carcass strip", "Zeta wire", "Tensile armour wire 12x4", "Pressure sheath"};
  t.check = [](const fuzz::Input&) -> std::string {
    const CrossSectionRead model = read_cross_section("flexible_pipe.csd");
    if (model.status != 0) return "the gallery's model was not read:\n" + model.log;
    UnitCapture log(kCrossSectionTestLogUnit, fuzz::kListingFile);
    std::string name = "flexible_pipe_thermal.dat";
    int status = 99;
    READ_THERMAL_LOADS(12, kCrossSectionTestLogUnit, name, 1, 6, status);
    log.close();
    if (std::string v = fuzz::reader_verdict(status, log.text()); !v.empty()) return v + "\n" + log.text();
    if (status == 0 && !loads_are_finite()) return "thermal loads that are not finite, read with status 0";
    return "";
  };
  fuzz::run_campaign(t);
}

}  // namespace
